#pragma once
// One entry of a content table.
#include <cstdint>
#include <string>

#include "base/Object.h"
#include "base/Type.h"
#include "engine/render/sprites/SpriteHandle.h"

namespace Dravik {

class Database;
class DatabaseSettings;

/// An entry with its explicit id, which saves and other content store as the reference to it. Entries are owned
/// by their table; ids are never renumbered.
class DatabaseEntry : public Engine::Object {
    DESCRIBED(DatabaseEntry, Engine::Object)

public:
    Database* Owner() const { return owner; }
    void setOwner(Database* table) { owner = table; }
    int32_t ID() const { return id; }
    void ID(int32_t value) { id = value; }
    const std::string& Name() const { return name; }
    const Engine::SpriteHandle& Icon() const { return icon; }
    void Icon(Engine::SpriteHandle sprite) { icon = std::move(sprite); }

    /// The entry of ParentID in the same table, or null.
    DatabaseEntry* Parent() const;
    void Parent(const DatabaseEntry* parent) { ParentID = parent ? parent->id : -1; }
    /// The settings group of the nearest settings folder above the entry, else the table's default.
    DatabaseSettings* Settings() const;
    /// Sets the group; null finds it again as on reading.
    void Settings(DatabaseSettings* group);
    int32_t Category() const;
    /// "name [ #id ] Settings: group".
    std::string ToString() const;

    /// Called by the table once it is loaded.
    virtual void Init() {}

    int32_t ParentID = -1;

private:
    friend class Database;
    Database* owner = nullptr;
    int32_t id = -1;
    std::string name;
    Engine::SpriteHandle icon;
    mutable DatabaseSettings* settings = nullptr;
};

}  // namespace Dravik
