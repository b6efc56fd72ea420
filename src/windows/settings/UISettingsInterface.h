#pragma once
// The settings window and the support report.
#include <functional>
#include <string>

#include "base/Ref.h"
#include "gui/windows/WindowBase.h"

namespace Engine {
class Button;
}

namespace Dravik {

class ModeSwitcher;

/// The player's switches for sound effects and music (mode 0 on, 1 off), each taking effect and being stored at
/// the tap, the interstitial switch (mode 1 off), the privacy and terms pages, the system information, the support
/// report and the way to the language window. A switch without its button cannot be tapped but still shows the
/// setting. Turning interstitials off is a paying player's choice: anyone else is offered the bank instead.
class UISettingsInterface : public WindowBase {
    DESCRIBED(UISettingsInterface, WindowBase)

public:
    void ToggleSound();
    void ToggleMusic();
    void OpenLanguages();
    /// The game's language by its code ("RU"), as a language's flag asks; an unknown code changes nothing.
    void SwitchLanguage(const std::string& code);
    void ToggleAds();
    void OpenPolicy();
    void OpenTermsOfService();
    void OpenSystemInfo();
    /// Opens the game's community page.
    void Forums();

    /// The report dialog: the player describes the problem, then the mail opens.
    static void Help();
    /// Opens a mail to the support address with the text, the last load's errors, what blocks saving, the device
    /// and build, the level and spending category and the stored save, as it is kept (never a key to it).
    static void MakeReport(const std::string& additionalText);
    static std::string PlayerValueString();
    /// The id of the server profile the report names; filled by the network at start-up, empty without one.
    static inline std::function<std::string()> ProfileIdProvider;

    void Initialize() override;

protected:
    void OnOpen() override;

private:
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<ModeSwitcher> soundButton;
    Engine::Ref<ModeSwitcher> musicButton;
    Engine::Ref<Engine::Button> languageButton;
    Engine::Ref<ModeSwitcher> adsButton;
    Engine::Ref<Engine::Button> forumButton;
    Engine::Ref<Engine::Button> helpButton;
    Engine::Ref<Engine::Button> policyButton;
    Engine::Ref<Engine::Button> termsOfServiceButton;
    Engine::Ref<Engine::Button> infoButton;
    std::string setOnTitle = "ad_title";
    std::string setOnText = "ad_on";
    std::string setOffTitle = "ad_title";
    std::string setOffText = "ad_off";
};

}  // namespace Dravik
