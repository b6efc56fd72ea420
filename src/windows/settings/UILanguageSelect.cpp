/*
 * Builds one entry per available language and connects each to Language::SwitchLanguage.
 * Initialize wires the back and close buttons, while the list waits for the first opening, which
 * calls Init.
 */
#include "windows/settings/UILanguageSelect.h"

#include "base/Describe.h"
#include "core_ext/localization/Language.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/lists/GUIList.h"
#include "windows/settings/UILanguageSelectButton.h"
#include "windows/settings/UISettingsInterface.h"

namespace Dravik {

DESCRIBE(UILanguageSelect)

void UILanguageSelect::Describe(Engine::Type<UILanguageSelect>& type) {
    type.Field("BackButton", &UILanguageSelect::BackButton);
    type.Field("CloseButton", &UILanguageSelect::CloseButton);
    type.Field("Options", &UILanguageSelect::Options).Required();
    type.Method("Back", &UILanguageSelect::Back);
}

void UILanguageSelect::Initialize() {
    WindowBase::Initialize();
    if (BackButton) BackButton->onClick.Listeners().Add(this, &UILanguageSelect::Back);
    if (CloseButton) CloseButton->onClick.Listeners().Add(this, [this] { Close(); });
}

void UILanguageSelect::Back() {
    if (GUIManager* root = GUIManager::Instance()) root->OpenWindow<UISettingsInterface>();
}

void UILanguageSelect::Init() {
    // A call without Options leaves isInit unset, so a later call can still build the list.
    if (isInit || !Options) return;
    isInit = true;
    for (LanguageCode code : Language::AvailableLanguageCodes()) {
        // The predicate accepts entries whose node is switched off, so an entry already showing a
        // language is not taken for the next one.
        auto* entry = dynamic_cast<UILanguageSelectButton*>(
            Options->GetItem([](const GUIItem& item) { return !item.GetNode().ActiveSelf(); }, true));
        if (!entry) continue;
        entry->Init(code);
        if (Engine::Button* button = entry->GetButton()) {
            // An entry used before may still carry this window's listener for another language;
            // without the removal one tap would switch twice.
            button->onClick.Listeners().RemoveAll(this);
            button->onClick.Listeners().Add(this, [code] { Language::SwitchLanguage(code); });
        }
    }
}

}  // namespace Dravik
