/*
 * Stores a room pointer in JSON as the room's name and finds it again by that name in the room
 * table, so a copy shares the same pointer rather than making a new room.
 */
#pragma once
// How content names a room of the room table: by its asset name. For .cpp files only.
#include "base/Describe.h"
#include "rooms/model/RoomData.h"

namespace Engine {
template <>
struct Codec<Dravik::RoomData*> {
    static void Read(Dravik::RoomData*& out, const JsonValue& value, LoadContext& context) {
        out = nullptr;
        if (value.IsNull()) return;
        const std::string* name = value.TryString();
        if (!name) {
            context.Error("expected the name of a room");
            return;
        }
        // A blank name means no room, just as null does, and raises no error; a name that is not
        // found, or a table that is not there, does.
        if (name->empty()) return;
        const Dravik::RoomDatabase* table = Dravik::RoomDatabase::Instance();
        out = table ? table->GetByName(*name) : nullptr;
        if (!out) context.Error("no room is named \"" + *name + "\"");
    }
    static JsonValue Write(Dravik::RoomData* const& v) { return v ? JsonValue(v->Name()) : JsonValue(); }
    static void Copy(Dravik::RoomData*& target, Dravik::RoomData* const& source, CloneContext&) { target = source; }
    static std::string Name() { return "room"; }
};
}  // namespace Engine
