#pragma once

#include "engine/assets/content_reference.hpp"
#include "framework/brindlework/entry_database.hpp"

namespace Brindlework {

/// Attaches one piece of data to every name of an entry database.
template <class TData>
class IDataProvider : public virtual IEntryDatabase {
public:
    /// The data of the first item with that name, or TData's default value and false.
    virtual bool TryGetData(const std::string& name, TData& data) const = 0;
    /// The data of the first item with that name; fails when there is none.
    virtual const TData& GetData(const std::string& name) const = 0;
};

/// A configuration asset that keeps one item per name of its database. Each time it is loaded its list follows the
/// database: items of names that have gone are dropped, the rest keep their order and data, and each new name gets an
/// item with the default value at the end. Its names are the database's; its data are its own items'.
template <class TData>
class ADataProvider : public Engine::AAsset, public IDataProvider<TData> {
public:
    class Item final {
    public:
        Item() = default;
        Item(std::string name, TData data) : _name(std::move(name)), _data(std::move(data)) {}

        const std::string& Name() const { return _name; }
        const TData& Data() const { return _data; }

    private:
        std::string _name;
        TData _data{};

        ENGINE_FIELDS(Item, (), _name, _data)
    };

    const Asset<AEntryDatabase>& Database() const { return _database; }
    const std::vector<Item>& Entries() const { return _entries; }

    bool TryGetData(const std::string& name, TData& data) const override { return Items(_entries).TryGet(name, data); }

    const TData& GetData(const std::string& name) const override
    {
        return Items(_entries).Get(name, "Can't find entry for ");
    }

    /// Without a database a provider has no names.
    std::vector<std::string> GetAllEntries() const override
    {
        return _database ? _database->GetAllEntries() : std::vector<std::string>{};
    }

    bool HasEntry(const std::string& name) const override { return _database && _database->HasEntry(name); }

    void UpdateEntries()
    {
        if (!_database) {
            _entries.clear();
            return;
        }
        const std::vector<std::string> names = _database->GetAllEntries();
        std::erase_if(_entries, [&](const Item& item) { return std::ranges::find(names, item.Name()) == names.end(); });
        const std::size_t kept = _entries.size();
        for (const std::string& name : names) {
            if (!Items(std::span(_entries).first(kept)).Find(name)) {
                _entries.emplace_back(name, TData{});
            }
        }
    }

private:
    using Items = NamedList<Item, &Item::Data>;

    void Validate() override { UpdateEntries(); }

    Asset<AEntryDatabase> _database;
    std::vector<Item> _entries;

    ENGINE_FIELDS(ADataProvider, (), _database, _entries)
};

/// A scene-object template for each name of its database.
class SceneObjectDatabase final : public ADataProvider<Engine::Prefab> {
    ENGINE_FIELDS(SceneObjectDatabase, (ADataProvider<Engine::Prefab>))
};

} // namespace Brindlework
