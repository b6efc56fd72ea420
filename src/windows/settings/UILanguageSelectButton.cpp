/*
 * Shows a language's name in a matching font and keeps its mark in step with the current language.
 * Init stores usedCode first, because both ChangedLanguage and ApplyFontSwap read it. After that
 * OnLanguageChanged drives the mark for as long as the entry is subscribed.
 */
#include "windows/settings/UILanguageSelectButton.h"

#include <cmath>

#include "base/Describe.h"
#include "core_ext/localization/Language.h"
#include "core_ext/localization/LanguageReciever.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/fonts/LanguageFontSwapperSettings.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(UILanguageSelectButton)

void UILanguageSelectButton::Describe(Engine::Type<UILanguageSelectButton>& type) {
    type.Field("Text", &UILanguageSelectButton::Text).Required();
    type.Field("Button", &UILanguageSelectButton::Button).Required();
    type.Field("ActiveLanguageTick", &UILanguageSelectButton::ActiveLanguageTick);
    type.Field("modeSwitcher", &UILanguageSelectButton::modeSwitcher);
}

void UILanguageSelectButton::Init(LanguageCode code) {
    GUIItem::Init();
    usedCode = code;
    ChangedLanguage(Language::CurrentLanguage());
    ApplyFontSwap();
    // A code missing from the table gives an empty label, not the name left from an earlier use.
    auto found = Language::AvailableLanguages().find(code);
    if (Text) Text->SetText(found == Language::AvailableLanguages().end() ? std::string() : found->second);
}

void UILanguageSelectButton::ApplyFontSwap() {
    Engine::Text* label = Text.Get();
    if (!label) return;
    // originalFont also tells whether this has run before. The first call records the label's
    // look, and later calls restore it before swapping.
    if (!originalFont) {
        originalFont = label->GetFont();
        originalSize = label->FontSize();
        originalLineSpacing = label->LineSpacing();
    } else {
        label->SetFont(*originalFont);
        label->SetFontSize(originalSize);
        label->SetLineSpacing(originalLineSpacing);
    }
    const LanguageFontSwapperSettings::SwapInfo* info = LanguageFontSwapperSettings::GetInfo(usedCode);
    // A language without swap data keeps the look just recorded or restored.
    if (!info) return;
    for (const LanguageFontSwapperSettings::SwapTarget& swap : info->Swaps) {
        // Matched against the recorded font, not the current one. The first match ends the loop,
        // so size and spacing are scaled once.
        if (swap.Source.name != *originalFont) continue;
        label->SetFont(swap.Target.name);
        // A fontResize of 0 or less keeps the size. The product is cut to a whole number: 30 at
        // 1.25 gives 37.5 and is set as 37.
        if (swap.fontResize > 0) label->SetFontSize(std::trunc(swap.fontResize * label->FontSize()));
        label->SetLineSpacing(label->LineSpacing() * swap.spacingResize);
        break;
    }
}

void UILanguageSelectButton::ChangedLanguage(LanguageCode current) {
    if (Engine::Node* tick = ActiveLanguageTick.Get()) tick->SetActive(current == usedCode);
    if (ModeSwitcher* switcher = modeSwitcher.Get()) switcher->Mode(current == usedCode ? 1 : 0);
}

void UILanguageSelectButton::OnEnable() {
    // While the GUI is initializing, enabling neither marks the entry nor subscribes it.
    if (GUIManager::IsInitializing()) return;
    ChangedLanguage(Language::CurrentLanguage());
    LanguageReciever::OnLanguageChanged.Add(this, &UILanguageSelectButton::ChangedLanguage);
}

void UILanguageSelectButton::OnDisable() {
    LanguageReciever::OnLanguageChanged.Remove(this, &UILanguageSelectButton::ChangedLanguage);
}

}  // namespace Dravik
