#pragma once

#include "engine/assets/content_reference.hpp"
#include "engine/assets/remote_content.hpp"
#include "engine/di/container_builder.hpp"
#include "framework/customization/skin_factory.hpp"

#include <memory>
#include <vector>

namespace Quorbel::Customization {

/// What every factory shares: the two templates, the base skins, and the database once it is built.
class ASkinFactoryBase : public ISkinFactory {
public:
    std::shared_ptr<SkinItemDatabase> Database() const override { return _database; }
    bool Prepare(SpineSkinController& skin) override;

protected:
    ASkinFactoryBase(Asset<DefaultSpineSkinSetup> setup, Engine::Prefab controllerTemplate,
                     Engine::Prefab uiControllerTemplate);

    /// A copy of the template at the root of the newest scene, dressed in the base skins and the first item of every
    /// slot; null while there is no database. Without a base-skin setup it wears no base skins.
    Ref<SpineSkinController> Spawn(const Engine::Prefab& prefab);

    /// Loads until the factory is ready, with one load for every caller: a call made while a load runs waits for it,
    /// and one made after a load that left the factory unready loads again.
    Task<> LoadOnce();
    virtual bool IsReady() const = 0;
    virtual Task<> Load() = 0;

    Asset<DefaultSpineSkinSetup> _setup;
    Engine::Prefab _controllerTemplate;
    Engine::Prefab _uiControllerTemplate;
    std::shared_ptr<SkinItemDatabase> _database;

private:
    bool _isLoading = false;
};

/// Builds the database from items that its installer lists; nothing is loaded.
class EditorSkinFactory final : public ASkinFactoryBase {
public:
    EditorSkinFactory(Named<"setup", Asset<DefaultSpineSkinSetup>> setup,
                      Named<"controllerTemplate", Engine::Prefab> controllerTemplate,
                      Named<"uiControllerTemplate", Engine::Prefab> uiControllerTemplate,
                      Named<"items", std::vector<Asset<ASpineSkinItem>>> items);

    Task<> Initialize() override { return LoadOnce(); }
    Ref<SpineSkinController> SpawnSkin() override { return Spawn(_controllerTemplate); }
    Ref<SpineSkinController> SpawnUISkin() override { return Spawn(_uiControllerTemplate); }

private:
    bool IsReady() const override { return _database != nullptr; }
    /// A build that throws leaves the factory unready, to be built again by the next call.
    Task<> Load() override;

    std::vector<Asset<ASpineSkinItem>> _items;
};

/// Loads the template of a character from remote content: the first file that carries both its tag and "Skin". It
/// keeps the first template it has loaded, whatever tag it is asked for later; the template's root carries `T`.
template <class T>
class SkinLoader final {
public:
    explicit SkinLoader(std::shared_ptr<Engine::RemoteContent> source) : _source(std::move(source)) {}

    /// Throws when no file carries both, or when the template cannot be loaded; a later call tries again.
    Task<Engine::Prefab> Load(std::string tag)
    {
        if (_result) {
            co_return *_result;
        }
        const auto addresses = _source->WithLabels({tag, "Skin"});
        if (addresses.empty()) {
            throw std::runtime_error(fmt::format("no character template is labelled {} and Skin", tag));
        }
        _loadingOperation = _source->LoadTemplate(addresses.front());
        co_await _loadingOperation->Completion();
        if (_loadingOperation->Status() != Engine::ContentStatus::Succeeded) {
            throw std::runtime_error(fmt::format("the character template {} cannot be loaded: {}", addresses.front(),
                                                 _loadingOperation->Error()));
        }
        _result = _loadingOperation->Result();
        co_return *_result;
    }

    void Dispose()
    {
        if (_result) {
            _source->Release(_result->Address());
        }
        _result.reset();
        _loadingOperation.reset();
    }

private:
    std::shared_ptr<Engine::RemoteContent> _source;
    std::optional<Engine::ContentOperation<Engine::Prefab>> _loadingOperation;
    std::optional<Engine::Prefab> _result;
};

/// The wardrobe of a remote catalog: its items, its two character templates and its base-skin setup.
class SkinFactory final : public ASkinFactoryBase {
public:
    /// Each download must end within `timeout` of its start.
    SkinFactory(Named<"url", std::string> url, Named<"cacheFolder", std::string> cacheFolder,
                Named<"timeout", Seconds> timeout, Ref<Engine::IHttp> http);

    /// Calls that overlap share one load. Ready once the database is loaded and both templates are. An item that
    /// fails is logged and left out; a failed catalog, template, or every item failing, is logged and leaves the
    /// factory to try again at the next call. Nothing is thrown.
    Task<> Initialize() override { return LoadOnce(); }
    Ref<SpineSkinController> SpawnSkin() override;
    Ref<SpineSkinController> SpawnUISkin() override;

private:
    bool IsReady() const override;
    Task<> Load() override;

    std::string _url;
    std::shared_ptr<Engine::RemoteContent> _source;
    SkinLoader<SpineSkinController> _worldLoader;
    SkinLoader<SpineSkinController> _uiLoader;
    std::optional<Engine::Prefab> _worldTemplate;
    std::optional<Engine::Prefab> _uiTemplate;
};

/// Registers the wardrobe of the catalog at `url` as the `ISkinFactory`, its downloads kept in `cacheFolder`.
void InstallRemoteSkinFactory(Engine::ContainerBuilder& builder, std::string url, std::string cacheFolder,
                              Seconds timeout);

} // namespace Quorbel::Customization
