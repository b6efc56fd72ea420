#pragma once
// The quest box of the day's rewarded videos: one reward per video watched, up to the tag's shows per day.
#include <string>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "items/values/ItemDynamic.h"
#include "windows/quests/UIQuestBox.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace Dravik {

/// What the video box knows: the state of a tag and the press of its button. A tag whose shows of the day are used up
/// is finished even though no video is ready any more; without an ad manager the box is not ready.
class VideoOfferQuestController {
public:
    static UIQuestBox::Modes Status(const std::string& tag);
    /// Only while ready: shows a video of the tag and, when it was watched, gives the reward. Redraws at once and
    /// again after the video.
    static void QuestButtonPressed(const std::string& tag, const Item& reward);
    static void GiveReward(const Item& reward);

    static inline Engine::Event<> OnUpdateData;
};

/// Fills one quest box from a rewarded-video tag: "watched/pool" in the title, the pool in the description and the
/// reward for the current player's level.
class VideoOfferViewController : public Engine::Component {
    DESCRIBED(VideoOfferViewController, Engine::Component)

public:
    void OnUpdateData();
    /// The tag's shows a day, and how many of them were watched today.
    void GetPoolCount(int32_t& pool, int32_t& watched) const;
    Item rewardOnLevel();
    virtual void ChangedLanguage();
    virtual void SetTextInfo(int32_t pool, int32_t watched);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Engine::Ref<UIQuestBox> questBox;
    ItemDynamic reward;
    std::string ActionID;
    std::string titleText = "video_quest_title";
    std::string descriptionText = "video_quest_description";

private:
    void Pressed();
};

/// The video box with its explanation behind a question button: the title counts the videos, and the description
/// ("up to N videos a day") opens as a hint at `hintTarget`, or at the box without one.
class VideoOfferViewWithHint : public VideoOfferViewController {
    DESCRIBED(VideoOfferViewWithHint, VideoOfferViewController)

public:
    void SetTextInfo(int32_t pool, int32_t watched) override;
    void ShowHint();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    Engine::Ref<Engine::RectTransform> hintTarget;
    Engine::Ref<Engine::Button> faqButton;
    /// The shows a day that the last redraw found.
    int32_t currentPool = 0;
};

}  // namespace Dravik
