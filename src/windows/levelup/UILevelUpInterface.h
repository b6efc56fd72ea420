#pragma once
// The level-up window.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "gui/windows/WindowBase.h"
#include "items/levels/PlayerExperience.h"

namespace Engine {
class Button;
class Node;
class Text;
}  // namespace Engine

namespace Dravik {

class GUIList;
class ModeSwitcher;
class Player;
class Slider;
class UILevelUpVideoButton;

/// Shows a reached level with the rewards that came with it and the experience the next one needs, and offers to
/// double those rewards for a video; tapped from the level button it previews the next level's rewards instead,
/// greyed and without the video. Every presented level-up opens it.
class UILevelUpInterface : public WindowBase {
    DESCRIBED(UILevelUpInterface, WindowBase)

public:
    enum class WindowMode : int32_t { CurrentLevel = 0, NextLevel = 1 };

    static UILevelUpInterface* Instance();
    /// Opens the registered window for the range: the rewards of levels `fromLevel` to `toLevel` - 1.
    static void Show(int32_t fromLevel, int32_t toLevel);
    static void Show(int32_t level) { Show(0, level); }
    /// The preview of the next level.
    static void Show() { Show(-1, -1); }
    void OpenLevelUpWindow(int32_t level) { Show(0, level); }
    void OpenPreview() { Show(); }
    void Open(int32_t from, int32_t to);
    using WindowBase::Open;

    void DisplayItemsToPlayer(const std::vector<PlayerExperience::Reward>& rewards, int countCoeff, WindowMode mode);
    WindowMode Mode() const { return mode; }
    const std::vector<PlayerExperience::Reward>& Collected() const { return collected; }

    void Initialize() override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitMode(WindowMode shownMode);
    void LevelUpPresented(Player* player, int32_t level);

    Engine::Ref<Engine::Button> takeButton;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Text> expText;
    Engine::Ref<Engine::Text> levelMessageText;
    Engine::Ref<UILevelUpVideoButton> adsButton;
    Engine::Ref<GUIList> mainItemsPanel;
    Engine::Ref<GUIList> secondaryItemsPanel;
    Engine::Ref<Slider> expShowSlider;
    Engine::Ref<ModeSwitcher> onWhatLevelModeShowSwitcher;
    std::string LevelUpSound;
    int32_t fromLevel = -1;
    int32_t toLevel = -1;
    WindowMode mode = WindowMode::CurrentLevel;
    std::vector<PlayerExperience::Reward> collected;

    static inline Engine::Ref<UILevelUpInterface> instance;
};

}  // namespace Dravik
