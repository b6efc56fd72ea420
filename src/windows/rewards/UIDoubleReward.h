#pragma once
// The window that shows a reward already granted and offers to multiply it for a rewarded video.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "gui/windows/WindowBase.h"
#include "items/values/Item.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dravik {

class GUIList;
class ModeSwitcher;
class UIVideoButton;

/// Lists rewards that whoever opened it has granted already. Taking them only plays their gain; the increase
/// button, a video button shown while a video of the tag is ready, adds each reward `increaseCoefficient` - 1
/// times more after a watched video (hidden, without a capacity check) and plays the gain of the whole, then the
/// window closes. A video not watched leaves the window open and adds nothing. Closed any other way, it plays the
/// gain as taking does, so that the counters show what was granted.
class UIDoubleReward : public WindowBase {
    DESCRIBED(UIDoubleReward, WindowBase)

public:
    void Show(const Item& reward, const std::string& adTag, const std::string& modeName);
    void Show(std::vector<Item> rewards, const std::string& adTag, const std::string& modeName);
    void Refresh();
    /// The take button: plays each reward's gain and closes.
    void PlayRewardEffect();
    /// The increase button: plays a video of the tag.
    void DoubleReward();

    const std::vector<Item>& CurrentReward() const { return currentReward; }
    const std::string& DoubleRewardTag() const { return doubleRewardTag; }
    /// The caption of the increase button: the text of `doubleLocalTag` for a coefficient of 2 when the language
    /// has it, else "x" and the coefficient.
    std::string IncreaseCaption() const;

    float increaseCoefficient = 2;
    std::string doubleLocalTag = "double_reward";

protected:
    void OnOpen() override;
    void OnClose() override;

    Engine::Ref<Engine::Button> takeReward;
    Engine::Ref<UIVideoButton> increaseReward;
    Engine::Ref<Engine::Text> increaseText;
    Engine::Ref<GUIList> rewards;
    Engine::Ref<ModeSwitcher> modeSwitcher;

private:
    void Watched();
    /// The node a reward's gain flies from: its view, else the window.
    Engine::Node* Source(size_t index) const;

    /// Plays the gain of the rewards shown up to the multiple given, beyond what was played already: a video
    /// watched after the window closed adds the rest of its multiple.
    void PlayGain(double multiple);

    std::vector<Item> currentReward;
    std::string doubleRewardTag;
    double playedMultiple = 0;
};

}  // namespace Dravik
