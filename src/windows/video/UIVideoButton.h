#pragma once
// A button that plays a rewarded video and grants what it shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "items/ItemEnums.h"
#include "items/values/Item.h"

namespace Engine {
class Button;
class Node;
}  // namespace Engine

namespace Dravik {

class GUIList;
class ModeSwitcher;

/// Plays a rewarded video for its advertising tag and, once the video was watched to the end, grants its rewards
/// to the current player without a capacity check and calls back its owner. Its look follows whether a video can
/// be shown now, is still loading or is not available at all; a skipped or failed video grants nothing and says so.
class UIVideoButton : public Engine::Component {
    DESCRIBED(UIVideoButton, Engine::Component)

public:
    /// The values are the mode indices of the button's switcher.
    enum class Modes : uint8_t { Ready = 0, Loading = 1, HasNotVideo = 2 };
    using Callback = std::function<void()>;

    Modes Mode() const { return mode; }
    void Mode(Modes value);

    /// An empty tag and a null owner keep the ones set on the button; the callback always replaces the old one.
    void Init(Callback onWatch, const std::string& actionID, bool canBeSkipped, Engine::Node* owner);
    /// The reward becomes the only one; without a reward the list stays as it was.
    void Init(const std::optional<Item>& reward, Callback onWatch, const std::string& actionID, bool canBeSkipped,
              Engine::Node* owner);
    /// The list is shared with the caller: a later change of it changes what the next video grants.
    void Init(std::shared_ptr<std::vector<Item>> rewards, Callback onWatch, const std::string& actionID,
              bool canBeSkipped, Engine::Node* owner);
    /// Redraws the listed rewards and the mode.
    virtual void Refresh();
    /// Plays the video; what it grants is fixed now, whom it tells when it ends.
    void PlayVideo();

    const std::string& ActionId() const { return actionId; }
    const std::vector<Item>& Rewards() const { return *rewards; }
    /// The rewards a watched video grants: the filter applied to the list.
    std::vector<Item> FilteredRewards() const;

    /// How long the "skipped" notice stays, in seconds.
    static constexpr float SkippedNoticeSeconds = 2.5f;

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;
    void SetRewards(std::vector<Item> items);

    std::string actionId;
    /// What content lists; the shared list starts from it when the button is created.
    std::vector<Item> configuredRewards;
    std::shared_ptr<std::vector<Item>> rewards = std::make_shared<std::vector<Item>>();
    Engine::Ref<Engine::Button> button;
    Engine::Ref<GUIList> rewardList;
    std::string pattern = "+{0}";
    DisplayType displayType = DisplayType::Normal;
    bool useAsBlackList = false;
    bool whiteListInRewardList = false;
    /// Item ids.
    std::vector<int32_t> filterList;
    Engine::Ref<ModeSwitcher> modeSwitcher;
    Modes mode = Modes::HasNotVideo;
    Engine::Ref<Engine::Node> owner;
    Callback onWatchVideo;

private:
    void Watched(bool success, std::vector<Item> granted);
    void RefreshOnVideoReady() { Refresh(); }
    bool Filtered(int32_t id) const;
};

}  // namespace Dravik
