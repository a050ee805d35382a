#pragma once

#include "engine/assets/content.hpp"
#include "engine/scene/scene_object.hpp"

#include <set>

namespace ContentCheck {

/// All the content of the running application, loaded but not woken, and the faults found in it so far. Loading
/// follows every reference; a file with a fault is reported and left out.
class Inspection final {
public:
    Inspection();

    Engine::Content& Content() const { return _content; }

    /// The addresses of the files that could be parsed.
    const std::vector<std::string>& Addresses() const { return _addresses; }

    /// Runs a check and reports what it throws. A fault that has no file and line gets those of `where`.
    void Try(const Engine::Node& where, Engine::FunctionRef<void()> check);

    /// Checks each asset file of a type.
    template <class T>
    void ForEachAsset(Engine::FunctionRef<void(T&)> check)
    {
        for (const auto& asset : _assets) {
            if (T* wanted = dynamic_cast<T*>(asset.get())) {
                Try(_content.Document(asset->Address()), [&] { check(*wanted); });
            }
        }
    }

    /// Checks each component of a type in the scenes.
    template <class T>
    void ForEachComponent(Engine::FunctionRef<void(T&)> check)
    {
        for (const auto& [address, root] : _sceneRoots) {
            for (const auto& component : root->GetComponentsInChildren<T>()) {
                Try(_content.Document(address), [&] { check(*component); });
            }
        }
    }

    /// Each once, as "file:line: what is wrong".
    const std::set<std::string>& Faults() const { return _faults; }

private:
    void Load(const std::string& address, const Engine::Node& document);

    Engine::Content& _content;
    std::vector<std::string> _addresses;
    std::vector<Engine::Asset<Engine::AAsset>> _assets;
    std::vector<std::pair<std::string, std::shared_ptr<Engine::SceneObject>>> _sceneRoots;
    std::set<std::string> _faults;
};

} // namespace ContentCheck
