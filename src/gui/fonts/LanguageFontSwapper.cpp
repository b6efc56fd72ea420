/*
 * Swaps label fonts by language and undoes it from recorded states. Enabling the component or
 * changing the language leads to ChangedLanguage, which first reverts a swap in force, then looks
 * up the language's swaps, records the labels if needed and applies them. The order matters:
 * recording has to come after the revert and before the first change, or a swapped look would be
 * kept as the label's own.
 */
#include "gui/fonts/LanguageFontSwapper.h"

#include "base/Describe.h"
#include "core_ext/localization/Language.h"
#include "engine/ui/Text.h"
#include "gui/fonts/LanguageFontSwapperSettings.h"

namespace Dravik {

DESCRIBE(LanguageFontSwapper)
DESCRIBE_NESTED(LanguageFontSwapper::OrignalState, LanguageFontSwapperOrignalState)
DESCRIBE(LanguageFontSwapperException)

void LanguageFontSwapper::Describe(Engine::Type<LanguageFontSwapper>& type) {
    type.Field("possibleTargets", &LanguageFontSwapper::possibleTargets);
    type.Field("isSwapped", &LanguageFontSwapper::isSwapped);
    type.Field("RevertInfo", &LanguageFontSwapper::RevertInfo);
}

void LanguageFontSwapper::OrignalState::Describe(Engine::Type<OrignalState>& type) {
    type.Field("Target", &OrignalState::Target);
    type.Field("Font", &OrignalState::Font);
    type.Field("size", &OrignalState::size);
    type.Field("spacing", &OrignalState::spacing);
    type.Field("rich", &OrignalState::rich);
}

void LanguageFontSwapperException::Describe(Engine::Type<LanguageFontSwapperException>& type) {
    type.Field("ThisObjectOnly", &LanguageFontSwapperException::ThisObjectOnly);
}

// A null label still yields a state, with an empty Target, so the list stays as long as
// possibleTargets and DoRevert passes over it.
LanguageFontSwapper::OrignalState::OrignalState(Engine::Text* label) : Target(label) {
    if (!label) return;
    Font = {label->GetFont()};
    size = label->FontSize();
    spacing = label->LineSpacing();
    rich = label->RichText();
}

void LanguageFontSwapper::OrignalState::DoRevert() const {
    Engine::Text* label = Target.Get();
    if (!label) return;
    label->SetFont(Font.name);
    label->SetFontSize(size);
    label->SetLineSpacing(spacing);
    label->SetRichText(rich);
}

void LanguageFontSwapper::Revert() {
    if (!RevertInfo) return;
    // Going backwards, the first state is applied last and wins if a label has several.
    for (auto it = RevertInfo->rbegin(); it != RevertInfo->rend(); ++it) it->DoRevert();
}

// States stored with a prefab describe a look that is no longer the label's: start from the label itself.
void LanguageFontSwapper::OnCreate() {
    Revert();
    RevertInfo.reset();
    isSwapped = false;
}

void LanguageFontSwapper::OnEnable() {
    LanguageReciever::OnEnable();
    // The current language is applied at once, without waiting for a change.
    ChangedLanguage(Language::CurrentLanguage());
}

void LanguageFontSwapper::ChangedLanguage(LanguageCode code) {
    // Without this the factors would pile up: a size of 20 with fontResize 0.5 becomes 10, and a
    // second call would make it 5 instead of 10 again.
    if (isSwapped) Revert();
    isSwapped = false;
    const LanguageFontSwapperSettings::SwapInfo* info = LanguageFontSwapperSettings::GetInfo(code);
    if (!info) return;
    isSwapped = true;
    // The states are recorded once and reused for later switches; they are taken afresh only when
    // the list of labels has outgrown them.
    if (!RevertInfo || RevertInfo->size() < possibleTargets.size()) {
        RevertInfo.emplace();
        for (const auto& target : possibleTargets) RevertInfo->emplace_back(target.Get());
    }
    for (auto target = possibleTargets.rbegin(); target != possibleTargets.rend(); ++target) {
        Engine::Text* label = target->Get();
        if (!label) continue;
        // The last swap of the label's font wins.
        for (auto swap = info->Swaps.rbegin(); swap != info->Swaps.rend(); ++swap) {
            // The break below ends the search at the first match, so with swaps A to B and B to C
            // a label in A ends in B.
            if (swap->Source.name != label->GetFont()) continue;
            label->SetFont(swap->Target.name);
            // The result is cut to a whole number: 21 times 0.5 is 10.5 and gives 10. A factor of
            // 0 or less keeps the size.
            if (swap->fontResize > 0) label->SetFontSize(std::trunc(swap->fontResize * label->FontSize()));
            label->SetLineSpacing(label->LineSpacing() * swap->spacingResize);
            // A swap can only switch tags on; switching them off again is left to the revert.
            if (swap->enrichText) label->SetRichText(true);
            break;
        }
    }
}

}  // namespace Dravik
