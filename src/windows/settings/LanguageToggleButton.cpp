/*
 * Shows one language as a flag that follows the game's current language. OnCreate prepares the
 * label, the two flag sizes and the tap. From then on Follow, called on enabling and by
 * OnLanguageChanged, compares the current language with myLanguage and hands the result to
 * SetActive. A tap just raises OnPress, so the look changes when the language does.
 */
#include "windows/settings/LanguageToggleButton.h"

#include "base/Describe.h"
#include "core/tools/StringUtils.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "core_ext/localization/LanguageReciever.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Dravik {

DESCRIBE(LanguageToggleButton)

void LanguageToggleButton::Describe(Engine::Type<LanguageToggleButton>& type) {
    type.Field("okImage", &LanguageToggleButton::okImage);
    type.Field("frameImage", &LanguageToggleButton::frameImage);
    type.Field("activeText", &LanguageToggleButton::activeText);
    type.Field("passiveText", &LanguageToggleButton::passiveText);
    type.Field("flagImage", &LanguageToggleButton::flagImage);
    type.Field("shadow", &LanguageToggleButton::shadow);
    type.Field("myLanguage", &LanguageToggleButton::myLanguage);
    type.Field("OnPress", &LanguageToggleButton::OnPress);
}

std::string LanguageToggleButton::ToStandartRegister(const std::string& text) {
    size_t characters = 0;
    // Counts UTF-8 characters instead of bytes: continuation bytes have the form 10xxxxxx, so
    // masking them with 0xC0 gives 0x80. A single accented letter of two bytes counts as 1 and is
    // returned unchanged.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    if (characters < 2) return text;
    // Lowering comes first, so that the one capital left is the one Upper puts back: "EN" goes to
    // "en" and then to "En".
    return ExLocalization::Upper(StringUtils::ToLower(text), true);
}

void LanguageToggleButton::OnCreate() {
    const std::string label = ToStandartRegister(ExLocalization::GetLanguageLabel(myLanguage));
    for (Engine::Text* text : {activeText.Get(), passiveText.Get()})
        if (text) text->SetText(label);
    if (flagImage)
        if (const auto* rect = flagImage->GetNode().GetComponent<Engine::RectTransform>()) {
            // Measured once, so that switching back and forth sets one of two fixed sizes and does
            // not enlarge the flag again each time. A width of 50 gives 60 when selected.
            defaultSize = rect->SizeDelta();
            selectedSize = defaultSize * 1.2f;
        }
    if (auto* button = GetNode().GetComponent<Engine::Button>())
        button->onClick.Listeners().Add(this, &LanguageToggleButton::Press);
}

void LanguageToggleButton::Press() { OnPress.Invoke(std::string(LanguageCodeName(myLanguage))); }

void LanguageToggleButton::OnEnable() {
    // The language may have changed while the button was disabled and not subscribed, so the look
    // is brought up to date here.
    Follow(Language::CurrentLanguage());
    LanguageReciever::OnLanguageChanged.Add(this, &LanguageToggleButton::Follow);
}

void LanguageToggleButton::OnDisable() {
    LanguageReciever::OnLanguageChanged.Remove(this, &LanguageToggleButton::Follow);
}

void LanguageToggleButton::Follow(LanguageCode current) { SetActive(current == myLanguage); }

void LanguageToggleButton::SetActive(bool active) {
    if (okImage) okImage->SetActive(active);
    if (frameImage) frameImage->SetActive(!active);
    if (passiveText) passiveText->GetNode().SetActive(!active);
    if (activeText) activeText->GetNode().SetActive(active);
    if (shadow) shadow->SetActive(active);
    SizeFlag(active ? selectedSize : defaultSize);
}

void LanguageToggleButton::SizeFlag(Engine::Vec2 size) {
    if (!flagImage) return;
    if (auto* rect = flagImage->GetNode().GetComponent<Engine::RectTransform>()) rect->SetSizeDelta(size);
}

}  // namespace Dravik
