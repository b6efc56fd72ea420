#pragma once
// How prefab content names a quest: by its name in the quest table. For .cpp files only.
#include "base/Describe.h"
#include "quests/quests/QuestData.h"

namespace Engine {
template <>
struct Codec<Dravik::QuestData*> {
    static void Read(Dravik::QuestData*& out, const JsonValue& value, LoadContext& context) {
        out = nullptr;
        if (value.IsNull()) return;
        const Dravik::QuestDatabase* table = Dravik::QuestDatabase::Instance();
        if (const std::string* name = value.TryString()) {
            out = table ? (*table)[*name] : nullptr;
            if (!out) context.Error("no quest is named \"" + *name + "\"");
            return;
        }
        context.Error("expected the name of a quest");
    }
    static JsonValue Write(Dravik::QuestData* const& v) { return v ? JsonValue(v->Name()) : JsonValue(); }
    static void Copy(Dravik::QuestData*& target, Dravik::QuestData* const& source, CloneContext&) { target = source; }
    static std::string Name() { return "quest"; }
};
}  // namespace Engine
