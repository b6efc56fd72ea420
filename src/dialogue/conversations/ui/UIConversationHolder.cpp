/*
 * Writes a phrase or a speaker's name into a set of labels after switching the look to the
 * speaker's position. Both Init overloads go through SetLook first and then offer the text to each
 * holder, which takes it only while its label is enabled and active.
 */
#include "dialogue/conversations/ui/UIConversationHolder.h"

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(UIConversationHolder)
DESCRIBE_NESTED(UIConversationHolder::Holder, UIConversationHolderHolder)

void UIConversationHolder::Describe(Engine::Type<UIConversationHolder>& type) {
    type.Field("holders", &UIConversationHolder::holders);
    type.Field("switcher", &UIConversationHolder::switcher);
}

void UIConversationHolder::Holder::Describe(Engine::Type<Holder>& type) { type.Field("text", &Holder::text); }

void UIConversationHolder::Holder::SetText(const std::string& value) const {
    if (!text || !text->Enabled() || !text->GetNode().ActiveInHierarchy()) return;
    text->SetText(value);
}

void UIConversationHolder::SetLook(const std::string& position) {
    if (!switcher) return;
    switcher->ResetMode();
    switcher->SetMode(position);
}

void UIConversationHolder::Init(const ConversationPhrase& phrase, const std::vector<ConversationSpeaker>& speakers) {
    std::string position;
    for (const auto& speaker : speakers)
        if (speaker.IsActive()) {
            position = speaker.Position();
            break;
        }
    // The look comes before the text: the switcher may turn labels on or off, and SetText skips
    // inactive ones. With no active speaker the position passed on is empty.
    SetLook(position);
    const std::string text = phrase.Text();
    for (const Holder& holder : holders) holder.SetText(text);
}

void UIConversationHolder::Init(const ConversationSpeaker& speaker) {
    SetLook(speaker.Position());
    // Without a character only the look changes, and the labels keep their earlier text.
    if (!speaker.HasCharacter()) return;
    const std::string name = ExLocalization::Localize(speaker.NameTag());
    for (const Holder& holder : holders) holder.SetText(name);
}

}  // namespace Dravik
