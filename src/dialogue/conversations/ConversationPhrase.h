#pragma once
// What a conversation node carries: a phrase, an answer and a per-phrase animation override.
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Type.h"
#include "core_ext/localization/StringLocale.h"
#include "items/values/Item.h"

namespace Dravik {

class EntityData;

/// One character's animation for one phrase.
struct ConversationCustomAnimation {
    DESCRIBED_STRUCT(ConversationCustomAnimation)
    EntityData* Speaker() const { return speaker; }
    const std::string& Animation() const { return animation; }

    EntityData* speaker = nullptr;
    std::string animation;
};

/// A spoken line: its text key, sound, who speaks and how they move. The node that shows it fills `args` and
/// `tag`. Two overrides for one character throw when the overrides are first read.
struct ConversationPhrase {
    DESCRIBED_STRUCT(ConversationPhrase)
    std::string Text() const;
    const std::string& Tag() const { return tag; }
    const std::string& Sound() const { return sound; }
    const std::vector<EntityData*>& ActiveSpeakers() const { return activeSpeakers; }
    const std::unordered_map<const EntityData*, std::string>& CustomAnimations() const;
    void SetArgs(std::vector<std::string> value) { args = std::move(value); }
    void SetTag(std::string value) { tag = std::move(value); }

    StringLocale text;
    std::string sound;
    std::vector<EntityData*> activeSpeakers;
    std::vector<ConversationCustomAnimation> customAnimations;
    std::vector<std::string> args;
    std::string tag;

private:
    mutable std::optional<std::unordered_map<const EntityData*, std::string>> customAnimationsCache;
};

/// A choice offered with a question; a priced one is paid for before it counts.
struct ConversationAnswer {
    DESCRIBED_STRUCT(ConversationAnswer)
    std::string Text() const { return text.Text(); }
    bool IsDefault() const { return isDefault; }
    const std::vector<Item>& Price() const { return price; }
    bool IsFree() const { return price.empty(); }

    StringLocale text;
    bool isDefault = false;
    std::vector<Item> price;
};

}  // namespace Dravik
