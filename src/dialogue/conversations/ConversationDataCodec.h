/*
 * Lets a content field hold a pointer to a conversation while the JSON holds just its name. Read
 * looks the name up in the conversation table, so the table must be filled before such fields are
 * read; Write turns the pointer back into the name, with null standing for no conversation in both
 * directions.
 */
#pragma once
// How content names a conversation: by its name in the conversation table. For .cpp files only.
#include "base/Describe.h"
#include "dialogue/conversations/ConversationDatabase.h"

namespace Engine {
template <>
struct Codec<Dravik::ConversationData*> {
    static void Read(Dravik::ConversationData*& out, const JsonValue& value, LoadContext& context) {
        out = nullptr;
        if (value.IsNull()) return;
        const std::string* name = value.TryString();
        if (!name) {
            context.Error("expected the name of a conversation");
            return;
        }
        // With no table at all, the name is reported just like an unknown one, and the field stays
        // null.
        const Dravik::ConversationDatabase* table = Dravik::ConversationDatabase::Instance();
        out = table ? (*table)[*name] : nullptr;
        if (!out) context.Error("no conversation is named \"" + *name + "\"");
    }
    static JsonValue Write(Dravik::ConversationData* const& v) { return v ? JsonValue(v->Name()) : JsonValue(); }
    // The copy points at the same table entry; the conversation is not cloned.
    static void Copy(Dravik::ConversationData*& target, Dravik::ConversationData* const& source, CloneContext&) {
        target = source;
    }
    static std::string Name() { return "conversation"; }
};
}  // namespace Engine
