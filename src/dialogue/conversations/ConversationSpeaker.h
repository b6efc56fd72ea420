#pragma once
// A character slot of a conversation node.
#include <cstddef>
#include <string>

#include "entities/CharacterPrefabs.h"

namespace Dravik {

/// Who stands where: a position of the conversation table, the character shown there and the name it goes by.
/// Two speakers are equal when they stand at the same position and show the same character, so a portrait
/// stays put from one node to the next; a speaker without a character equals only itself.
struct ConversationSpeaker {
    DESCRIBED_STRUCT(ConversationSpeaker)
    const std::string& Position() const { return position; }
    const CharacterPrefabs::DisplayCharacter& Character() const { return character; }
    bool HasCharacter() const { return character.Entity != nullptr; }
    /// The custom name's key when one is used, else the name of the character's entity.
    std::string NameTag() const;
    /// The custom animation unless it is blank, else the character's own.
    const std::string& Animation() const;
    /// An empty value is ignored while the table keeps custom animations between phrases.
    void Animation(const std::string* value);
    bool IsActive() const { return isActive; }
    void IsActive(bool value) { isActive = value; }

    bool operator==(const ConversationSpeaker& other) const;
    size_t Hash() const;

    std::string position;
    CharacterPrefabs::DisplayCharacter character;
    bool useCustomName = false;
    std::string customName;
    std::string customAnimation;
    bool isActive = false;
};

struct ConversationSpeakerHash {
    size_t operator()(const ConversationSpeaker& speaker) const { return speaker.Hash(); }
};

}  // namespace Dravik
