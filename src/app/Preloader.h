#pragma once
// The loading screen of the first scene.
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "base/Ref.h"
#include "core_ext/localization/StringLocale.h"
#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "gui/sliders/Slider.h"
#include "player/Player.h"
#include "player/startup/PreloaderRules.h"

namespace Dravik {

/// Covers the start: it survives the change to `RoomName`, loads that scene over frames behind a progress bar and
/// rotating tips, and fades out and removes itself once both the scene and the player's profile have loaded. A
/// new profile load brings it back and loads the scene again. The first profile load waits for the scene. A scene that
/// fails to load is logged and the screen fades out on what is there. It keeps the screen awake, and when it goes it
/// releases `AssetsToUnLoad`, which only it needed.
class Preloader : public Engine::Component {
    DESCRIBED(Preloader, Engine::Component)

public:
    /// Shows the next tip of the working list, or the default tip once it is used up.
    void RefreshMessage();
    bool IsFinalizing() const { return rules.Finalizing(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Routine Animate();
    void Restart();
    void FollowLoad();
    void Pulse(double stepSeconds);
    void ShowTip(const StringLocale& tip);
    void ShowPercent(const std::string& text);
    void PlayerBeforeLoad(Dravik::Player* player, bool firstLoad);
    void PlayerAfterLoaded(Dravik::Player* player, bool firstLoad);
    static double RealNow();

    std::string RoomName = std::string(Game::GameScene);
    Engine::Ref<Engine::Text> LoadingText;
    Engine::Ref<Engine::Text> percentText;
    Engine::Ref<Dravik::Slider> Progressbar;
    Engine::Ref<Engine::Node> LoadingIcon;
    Engine::Ref<Engine::Node> Background;
    Engine::Ref<Engine::CanvasGroup> AlphaCanvas;
    Engine::Ref<Engine::CanvasGroup> AlphaProgressbar;
    float deltaTime = 8;
    std::vector<StringLocale> LoadingMessages;
    StringLocale DefaultLoadMessage;
    std::vector<Engine::AssetPath> AssetsToUnLoad;

    PreloaderRules rules{{}, {}, 8};
    std::optional<Engine::SceneLoad> loader;
    double time = 0;
    bool isFirstLoad = true;
    bool profileReady = false;
    bool filling = false;
    Engine::RoutineHandle animation;
};

}  // namespace Dravik
