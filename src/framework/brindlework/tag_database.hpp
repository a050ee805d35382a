#pragma once

#include "engine/assets/content_reference.hpp"
#include "engine/core/listener_list.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_name.hpp"
#include "framework/prelude.hpp"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Brindlework {

template <class T>
class ITaggedObject {
public:
    virtual ~ITaggedObject() = default;

    virtual const std::string& Tag() const = 0;
    virtual const T& Value() const = 0;
};

/// Values looked up by tag, with one parent database to fall back on. Each value type has one current database, which
/// the application holds; setting it tells every listener of that type.
template <class T>
class TagDatabase : public Engine::AAsset {
public:
    using ChangeListener = std::function<void(const Asset<TagDatabase>&)>;

    /// Null until one is set.
    static Asset<TagDatabase> CurrentInstance()
    {
        const Shared* shared = Engine::Runtime::Find<Shared>();
        return shared ? shared->instance : nullptr;
    }

    /// Rebuilds the maps of the database and of its parent, then tells the listeners. A duplicate tag stops it there,
    /// with the database already current.
    static void SetCurrentInstance(Asset<TagDatabase> database)
    {
        if (!database) {
            throw std::invalid_argument("The current tag database cannot be none");
        }
        Shared& shared = Engine::Runtime::Get<Shared>();
        shared.instance = database;
        if (const Asset<TagDatabase> parent = database->InheritFrom()) {
            parent->ReinitializeDictionary();
        }
        database->ReinitializeDictionary();
        shared.onDatabaseChanged.Notify(database);
    }

    static Subscription OnDatabaseChanged(ChangeListener listener)
    {
        return Engine::Runtime::Get<Shared>().onDatabaseChanged.Add(std::move(listener));
    }

    virtual Asset<TagDatabase> InheritFrom() const = 0;
    virtual std::vector<std::reference_wrapper<const ITaggedObject<T>>> GetAllValues() const = 0;

    /// Looks in this database, then in its parent's own values; never further up.
    bool TryGetValue(const std::string& label, T& result)
    {
        if (const T* found = FindOwn(label)) {
            result = *found;
            return true;
        }
        if (const Asset<TagDatabase> parent = InheritFrom()) {
            if (const T* found = parent->FindOwn(label)) {
                result = *found;
                return true;
            }
        }
        result = T{};
        return false;
    }

    /// A tag that comes twice fails the rebuild there; the tags before it stay.
    void ReinitializeDictionary()
    {
        _dictionary.emplace();
        for (const ITaggedObject<T>& tagged : GetAllValues()) {
            if (!_dictionary->emplace(tagged.Tag(), tagged.Value()).second) {
                throw std::logic_error(fmt::format("The tag {} comes twice in {}", tagged.Tag(), Where()));
            }
        }
    }

private:
    struct Shared {
        Engine::ListenerList<ChangeListener> onDatabaseChanged;
        Asset<TagDatabase> instance;
    };

    /// A database written inside another file, or made in code, has no address to name.
    std::string Where() const
    {
        return Address().empty() ? "an unnamed " + Engine::TypeName(typeid(*this)) : Address();
    }

    const T* FindOwn(const std::string& label)
    {
        if (!_dictionary) {
            ReinitializeDictionary();
        }
        const auto found = _dictionary->find(label);
        return found == _dictionary->end() ? nullptr : &found->second;
    }

    std::optional<std::map<std::string, T>> _dictionary;
};

class SceneObjectTagEntry final : public ITaggedObject<Engine::Prefab> {
public:
    const std::string& Tag() const override { return _tag; }
    const Engine::Prefab& Value() const override { return _value; }

private:
    std::string _tag;
    Engine::Prefab _value;

    ENGINE_FIELDS(SceneObjectTagEntry, (), _tag, _value)
};

/// Scene-object templates by tag.
class SceneObjectTagDatabase final : public TagDatabase<Engine::Prefab> {
public:
    Asset<TagDatabase> InheritFrom() const override { return _inheritFrom; }
    std::vector<std::reference_wrapper<const ITaggedObject<Engine::Prefab>>> GetAllValues() const override
    {
        return {_values.begin(), _values.end()};
    }

private:
    Asset<SceneObjectTagDatabase> _inheritFrom;
    std::vector<SceneObjectTagEntry> _values;

    ENGINE_FIELDS(SceneObjectTagDatabase, (), _inheritFrom, _values)
};

} // namespace Brindlework
