/*
 * Chooses between a speaker's own overrides and its character's data for the name and animation,
 * and defines the equality and hash by which speakers are matched.
 */
#include "dialogue/conversations/ConversationSpeaker.h"

#include <functional>

#include "base/Describe.h"
#include "core/tools/StringUtils.h"
#include "dialogue/conversations/ConversationDatabase.h"
#include "entities/EntityData.h"

namespace Dravik {

DESCRIBE(ConversationSpeaker)

void ConversationSpeaker::Describe(Engine::Type<ConversationSpeaker>& type) {
    type.Field("position", &ConversationSpeaker::position);
    type.Field("character", &ConversationSpeaker::character);
    type.Field("useCustomName", &ConversationSpeaker::useCustomName);
    type.Field("customName", &ConversationSpeaker::customName);
}

std::string ConversationSpeaker::NameTag() const {
    if (useCustomName) return customName;
    return character.Entity ? character.Entity->Name() : std::string();
}

const std::string& ConversationSpeaker::Animation() const {
    return StringUtils::IsBlank(customAnimation) ? character.Animation : customAnimation;
}

// Null means no override was given: the old one is cleared, unless a table exists and keeps custom
// animations. A pointer to a blank string is stored instead, and the getter then falls back to the
// character's animation.
void ConversationSpeaker::Animation(const std::string* value) {
    if (!value) {
        const ConversationDatabase* table = ConversationDatabase::Instance();
        if (table && table->SaveCustomAnimation()) return;
        customAnimation.clear();
        return;
    }
    customAnimation = *value;
}

bool ConversationSpeaker::operator==(const ConversationSpeaker& other) const {
    if (this == &other) return true;
    if (!character.Entity || !other.character.Entity) return false;
    return position == other.position && character.Entity == other.character.Entity;
}

size_t ConversationSpeaker::Hash() const {
    // Uses the same two members as `operator==`, so equal speakers hash alike. Name, animation and
    // active state must stay out of it, since they may differ between equal speakers.
    size_t hash = std::hash<std::string>()(position) * 397;
    if (character.Entity) hash ^= std::hash<const void*>()(character.Entity);
    return hash;
}

}  // namespace Dravik
