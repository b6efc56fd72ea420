/*
 * Connects the settings buttons to the sound, music, advertising, language and support services.
 * Initialize adds the listeners once, and OnOpen redraws the three switches from the stored
 * settings each time. The advertising and report buttons open dialogs whose actions run later, so
 * those actions capture what they need and return through ReopenSettings. MakeReport gathers the
 * typed text, the state of the player and the stored save into a mail link.
 */
#include "windows/settings/UISettingsInterface.h"

#include <fmt/format.h>

#include <memory>

#include "base/Describe.h"
#include "base/Log.h"
#include "billing/spending/PlayerValue.h"
#include "core/config/CurrentBundle.h"
#include "core/config/NetworkConfig.h"
#include "core/tools/NativeTools.h"
#include "core/tools/StringUtils.h"
#include "core_ext/localization/Language.h"
#include "core_ext/localization/LocalizationSettings.h"
#include "effects/sound/SoundManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/requests/DialogElement.h"
#include "gui/requests/GUIController.h"
#include "items/PlayerItems.h"
#include "platform/Preferences.h"
#include "player/Player.h"
#include "player/storage/PlayerProfile.h"
#include "services/ads/InterstitialsDravik.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/settings/UILanguageSelect.h"
#include "windows/settings/UISystemInfo.h"

namespace Dravik {

DESCRIBE(UISettingsInterface)

void UISettingsInterface::Describe(Engine::Type<UISettingsInterface>& type) {
    type.Field("closeButton", &UISettingsInterface::closeButton);
    type.Field("soundButton", &UISettingsInterface::soundButton).Required();
    type.Field("musicButton", &UISettingsInterface::musicButton).Required();
    type.Field("languageButton", &UISettingsInterface::languageButton);
    type.Field("adsButton", &UISettingsInterface::adsButton);
    type.Field("forumButton", &UISettingsInterface::forumButton);
    type.Field("helpButton", &UISettingsInterface::helpButton);
    type.Field("policyButton", &UISettingsInterface::policyButton);
    type.Field("termsOfServiceButton", &UISettingsInterface::termsOfServiceButton);
    type.Field("infoButton", &UISettingsInterface::infoButton);
    type.Field("setOnTitle", &UISettingsInterface::setOnTitle);
    type.Field("setOnText", &UISettingsInterface::setOnText);
    type.Field("setOffTitle", &UISettingsInterface::setOffTitle);
    type.Field("setOffText", &UISettingsInterface::setOffText);
    type.Method("ToggleAds", &UISettingsInterface::ToggleAds);
    type.Method("OpenPolicy", &UISettingsInterface::OpenPolicy);
    type.Method("OpenTermsOfService", &UISettingsInterface::OpenTermsOfService);
    type.Method("OpenSystemInfo", &UISettingsInterface::OpenSystemInfo);
    type.Method("ToggleSound", &UISettingsInterface::ToggleSound);
    type.Method("ToggleMusic", &UISettingsInterface::ToggleMusic);
    type.Method("OpenLanguages", &UISettingsInterface::OpenLanguages);
    type.Method("SwitchLanguage", &UISettingsInterface::SwitchLanguage);
}

namespace {
// The switches carry their button on the same node. A missing switch or button gives null, which
// Initialize passes over.
Engine::Button* ButtonOf(ModeSwitcher* switcher) {
    return switcher ? switcher->GetNode().GetComponent<Engine::Button>() : nullptr;
}
// A free function, so that a dialog's action can bring the settings back without holding on to the
// window.
void ReopenSettings() {
    if (GUIManager* root = GUIManager::Instance()) root->OpenWindow<UISettingsInterface>();
}
}  // namespace

void UISettingsInterface::Initialize() {
    WindowBase::Initialize();
    if (closeButton) closeButton->onClick.Listeners().Add(this, [this] { Close(); });
    if (Engine::Button* button = ButtonOf(soundButton.Get()))
        button->onClick.Listeners().Add(this, &UISettingsInterface::ToggleSound);
    if (Engine::Button* button = ButtonOf(musicButton.Get()))
        button->onClick.Listeners().Add(this, &UISettingsInterface::ToggleMusic);
    if (languageButton) languageButton->onClick.Listeners().Add(this, &UISettingsInterface::OpenLanguages);
    if (Engine::Button* button = ButtonOf(adsButton.Get()))
        button->onClick.Listeners().Add(this, &UISettingsInterface::ToggleAds);
    if (forumButton) forumButton->onClick.Listeners().Add(this, &UISettingsInterface::Forums);
    if (helpButton) helpButton->onClick.Listeners().Add(this, [] { Help(); });
    if (policyButton) policyButton->onClick.Listeners().Add(this, &UISettingsInterface::OpenPolicy);
    if (termsOfServiceButton)
        termsOfServiceButton->onClick.Listeners().Add(this, &UISettingsInterface::OpenTermsOfService);
    if (infoButton) infoButton->onClick.Listeners().Add(this, &UISettingsInterface::OpenSystemInfo);
}

void UISettingsInterface::OnOpen() {
    // In full: the switches may have been drawn for a setting that changed while the window was closed.
    for (ModeSwitcher* switcher : {soundButton.Get(), musicButton.Get(), adsButton.Get()})
        if (switcher) switcher->ResetMode();
    // On all three switches 0 stands for on and 1 for off. Disabled() asks the opposite question,
    // so its two values are the other way round.
    if (soundButton) soundButton->Mode(SoundManager::sfx() ? 0 : 1);
    if (musicButton) musicButton->Mode(SoundManager::music() ? 0 : 1);
    if (adsButton) adsButton->Mode(InterstitialsDravik::Disabled() ? 1 : 0);
}

void UISettingsInterface::ToggleSound() {
    // Read once before anything changes, so that the switch and the setting move to the same
    // state: from on, the switch gets mode 1 and ToggleSound gets false.
    const bool wasOn = SoundManager::sfx();
    if (soundButton) soundButton->Mode(wasOn ? 1 : 0);
    SoundManager::ToggleSound(!wasOn);
}

void UISettingsInterface::ToggleMusic() {
    // Same order as in ToggleSound: the old state is kept first, and both the switch and the
    // manager get its opposite.
    const bool wasOn = SoundManager::music();
    if (musicButton) musicButton->Mode(wasOn ? 1 : 0);
    SoundManager::ToggleMusic(!wasOn);
}

void UISettingsInterface::ToggleAds() {
    // The dialog's action may run long after this call has returned, so it holds a Ref to the
    // switch and tests it.
    Engine::Ref<ModeSwitcher> shown = adsButton;
    auto list = std::make_shared<DialogList>();
    auto label = std::make_shared<TextLabel>();
    auto confirm = std::make_shared<ButtonBlue>();
    auto cancel = std::make_shared<ButtonRed>();
    confirm->Text = Language::Get("confirm");
    cancel->Text = Language::Get("cancel");
    // The dialog takes the settings' place; either way back leads to them again, unless the bank opens.
    cancel->Action = [] { ReopenSettings(); };
    std::string title;
    // There are three cases. With advertising off, a dialog asks whether to turn it on. With it
    // on, a paying player turns it off at once and sees no dialog, while for others the dialog's
    // confirm button leads to the bank.
    if (InterstitialsDravik::Disabled()) {
        title = Language::Get(setOnTitle);
        label->Text = Language::Get(setOnText);
        confirm->Action = [shown] {
            InterstitialsDravik::Disabled(false);
            // The mode is read back from Disabled() instead of assumed, so the switch shows the
            // setting as it stands after the call.
            if (shown) shown->Mode(InterstitialsDravik::Disabled() ? 1 : 0);
            ReopenSettings();
        };
    } else {
        const PlayerValue* value = PlayerValue::Current();
        // A missing PlayerValue counts as not paying and leads to the dialog.
        if (value && value->isPaying()) {
            InterstitialsDravik::Disabled(true);
            if (shown) shown->Mode(InterstitialsDravik::Disabled() ? 1 : 0);
            return;
        }
        title = Language::Get(setOffTitle);
        label->Text = Language::Get(setOffText);
        confirm->Action = [] { GUIController::ShowBank(Item::GemID()); };
    }
    list->push_back(label);
    list->push_back(confirm);
    list->push_back(cancel);
    GUIController::ShowDialog(title, list);
    // Neither dialog has changed the setting yet, so this draws the switch in its stored state
    // while the question is open.
    if (shown) shown->Mode(InterstitialsDravik::Disabled() ? 1 : 0);
}

void UISettingsInterface::OpenPolicy() { NativeTools::OpenURL(NetworkConfig::PrivacyPolicyURL()); }
void UISettingsInterface::Forums() { NetworkConfig::OpenForum(); }
void UISettingsInterface::OpenTermsOfService() { NativeTools::OpenURL(NetworkConfig::LicenceAgreementURL()); }

void UISettingsInterface::OpenSystemInfo() {
    // Without a GUI manager or an information window the tap does nothing.
    if (GUIManager* root = GUIManager::Instance())
        if (auto* info = root->GetWindow<UISystemInfo>()) info->Show(CurrentBundle::fullInfo());
}

void UISettingsInterface::Help() {
    // Shared by the input and the send button, since both outlive this call. If nothing is typed
    // it stays empty, and MakeReport then writes its data-only subject.
    auto typed = std::make_shared<std::string>();
    auto list = std::make_shared<DialogList>();
    auto input = std::make_shared<TextInput>();
    input->Text = Language::Get("report_write");
    input->OnChange = [typed](const std::string& text) { *typed = text; };
    auto send = std::make_shared<ButtonDefault>();
    send->Text = Language::Get("continue");
    send->Action = [typed] {
        MakeReport(*typed);
        ReopenSettings();
    };
    list->push_back(input);
    list->push_back(send);
    GUIController::ShowDialog(Language::Get("make_report"), list);
}

std::string UISettingsInterface::PlayerValueString() {
    const Player* player = Player::Current();
    const PlayerValue* value = PlayerValue::Current();
    // Stays in place when there is no PlayerValue, and also for a category that matches no case of
    // the switch.
    std::string category = "FreeCustomer";
    if (value) {
        switch (value->SpendingCategory()) {
            case PlayerValue::SpendingValue::FreeCustomer: category = "FreeCustomer"; break;
            case PlayerValue::SpendingValue::PayingCustomer: category = "PayingCustomer"; break;
            case PlayerValue::SpendingValue::FormerSubscriber: category = "FormerSubscriber"; break;
            case PlayerValue::SpendingValue::CurrentSubscriber: category = "CurrentSubscriber"; break;
        }
    }
    // A missing player is reported as level 0.
    return fmt::format("Level: {0}\r\nStatus: {1}", player ? player->level() : 0, category);
}

void UISettingsInterface::MakeReport(const std::string& additionalText) {
    // The save as it is stored: the protected archive's text. Its password is derived on the device and stays there.
    std::string save;
    // Without a store, or without a value under this key, the save stays empty and the report is
    // still made.
    if (Engine::Preferences* store = PlayerProfileLocal::Preferences())
        save = store->Get(PlayerProfileLocal::Key(0)).value_or("");
    // The provider is tested before it is called; without one the subject ends right after "from
    // ".
    const std::string id = ProfileIdProvider ? ProfileIdProvider() : std::string();
    std::string subject;
    std::string body;
    // The subject tells the two kinds of report apart: with an id of 42, an empty text gives "Game
    // data from 42" and a typed one "Issue report from 42", with the text at the head of the body.
    if (additionalText.empty()) {
        subject = "Game data from " + id;
    } else {
        subject = "Issue report from " + id;
        body = additionalText + "\n\n";
    }
    // Load error and save blockers are added just when there are any, so a report without them
    // goes straight on to the bundle information.
    if (const Player* player = Player::Current()) {
        if (!player->LastLoadError.empty()) body += "Last Load Error:\n" + player->LastLoadError + "\n";
        const std::string blockers = player->GetSaveBlockerList();
        if (!blockers.empty()) body += blockers + "\n";
    }
    body += CurrentBundle::fullInfo() + "\n";
    body += PlayerValueString() + "\n";
    // The save comes last, after the readable parts, so its length does not push them down.
    body += "\n" + save + "\n";
    // Subject and body are escaped one by one. An unescaped "&" or line break in the typed text
    // would otherwise cut the body short or start another field of the link.
    NativeTools::OpenURL("mailto:" + NetworkConfig::HelpEmail() + "?subject=" + StringUtils::EscapeURL(subject) +
                         "&body=" + StringUtils::EscapeURL(body));
}

void UISettingsInterface::SwitchLanguage(const std::string& code) {
    // An unknown code is logged and stops here, before GetLanguageEnum is asked to convert it. A
    // known code the game has no texts for passes this test, but HasLanguage below then leaves the
    // language as it is, without a log entry.
    if (!LocalizationSettings::IsLanguageCode(code)) {
        Engine::Log::Error("settings: there is no language \"{}\"", code);
        return;
    }
    const LanguageCode language = LocalizationSettings::GetLanguageEnum(code);
    if (Language::HasLanguage(language)) Language::CurrentLanguage(language);
}

void UISettingsInterface::OpenLanguages() {
    if (GUIManager* root = GUIManager::Instance()) root->OpenWindow<UILanguageSelect>();
}

}  // namespace Dravik
