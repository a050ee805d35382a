#pragma once

#include "framework/brindlework/named_list.hpp"
#include "framework/prelude.hpp"

#include <string>
#include <vector>

namespace Brindlework {

/// A list of names that other configuration looks things up by. Names compare exactly, case included.
class IEntryDatabase {
public:
    virtual ~IEntryDatabase() = default;

    virtual std::vector<std::string> GetAllEntries() const = 0;
    virtual bool HasEntry(const std::string& name) const = 0;
};

/// A database of named objects.
template <class TEntity>
class IEntityDatabase : public virtual IEntryDatabase {
public:
    /// The first object of that name, or TEntity's default value and false.
    virtual bool TryGetEntity(const std::string& name, TEntity& entity) const = 0;
    /// The first object of that name; fails when there is none.
    virtual const TEntity& GetEntity(const std::string& name) const = 0;
};

/// The configuration asset behind every list of names.
class AEntryDatabase : public Engine::AAsset, public virtual IEntryDatabase {};

/// Only the names, in the order written.
class EntryDatabase final : public AEntryDatabase {
public:
    std::vector<std::string> GetAllEntries() const override { return _entries; }
    bool HasEntry(const std::string& name) const override;

private:
    std::vector<std::string> _entries;

    ENGINE_FIELDS(EntryDatabase, (), _entries)
};

/// Named objects, written in the editor as a list; where a name comes twice the first item counts.
template <class TEntity>
class AEntityDatabase : public AEntryDatabase, public IEntityDatabase<TEntity> {
public:
    class Item final {
    public:
        const std::string& Name() const { return _name; }
        const TEntity& Entity() const { return _entity; }

    private:
        std::string _name;
        TEntity _entity{};

        ENGINE_FIELDS(Item, (), _name, _entity)
    };

    std::vector<std::string> GetAllEntries() const override { return Items(_entries).Names(); }
    bool HasEntry(const std::string& name) const override { return Items(_entries).Find(name) != nullptr; }

    bool TryGetEntity(const std::string& name, TEntity& entity) const override
    {
        return Items(_entries).TryGet(name, entity);
    }

    const TEntity& GetEntity(const std::string& name) const override
    {
        return Items(_entries).Get(name, "Can't find entity ");
    }

private:
    using Items = NamedList<Item, &Item::Entity>;

    std::vector<Item> _entries;

    ENGINE_FIELDS(AEntityDatabase, (), _entries)
};

} // namespace Brindlework
