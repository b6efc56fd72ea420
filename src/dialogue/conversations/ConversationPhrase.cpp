/*
 * Registers the data fields of phrases, answers and animation overrides, and works out a phrase's
 * localized text and its lookup from character to animation. Each call to `Text` asks `Language`
 * again with the current arguments, while the lookup is built once and kept.
 */
#include "dialogue/conversations/ConversationPhrase.h"

#include <stdexcept>

#include "base/Describe.h"
#include "core_ext/localization/Language.h"
#include "entities/EntityDataCodec.h"
#include "items/values/ItemCodec.h"

namespace Dravik {

DESCRIBE(ConversationCustomAnimation)
DESCRIBE(ConversationPhrase)
DESCRIBE(ConversationAnswer)

void ConversationCustomAnimation::Describe(Engine::Type<ConversationCustomAnimation>& type) {
    type.Field("speaker", &ConversationCustomAnimation::speaker);
    type.Field("animation", &ConversationCustomAnimation::animation);
}

void ConversationPhrase::Describe(Engine::Type<ConversationPhrase>& type) {
    // `args` and `tag` are not registered here; they are set at run time through `SetArgs` and
    // `SetTag`.
    type.Field("text", &ConversationPhrase::text);
    type.Field("sound", &ConversationPhrase::sound);
    type.Field("activeSpeakers", &ConversationPhrase::activeSpeakers);
    type.Field("customAnimations", &ConversationPhrase::customAnimations);
}

void ConversationAnswer::Describe(Engine::Type<ConversationAnswer>& type) {
    type.Field("text", &ConversationAnswer::text);
    type.Field("isDefault", &ConversationAnswer::isDefault);
    type.Field("price", &ConversationAnswer::price);
}

std::string ConversationPhrase::Text() const { return Language::Get(text.Tag(), args); }

// `customAnimations` must be complete before the first successful call, because later changes to
// it do not reach the kept map.
const std::unordered_map<const EntityData*, std::string>& ConversationPhrase::CustomAnimations() const {
    if (!customAnimationsCache) {
        std::unordered_map<const EntityData*, std::string> cache;
        for (const auto& custom : customAnimations) {
            // A null speaker is a key like the others, so two overrides without a speaker throw as
            // well. The map is still local here, so a throw leaves the cache unset and the next
            // call throws again.
            if (!cache.emplace(custom.speaker, custom.animation).second)
                throw std::runtime_error("phrase \"" + text.Tag() + "\" gives one speaker two animations");
        }
        customAnimationsCache = std::move(cache);
    }
    return *customAnimationsCache;
}

}  // namespace Dravik
