/*
 * Joins quest boxes to the rewarded videos of a tag. A redraw asks the controller for the tag's
 * state and the ad manager for its counts, then fills the box; a press goes the other way, from
 * the box through the controller to the video and the reward. The update event is static and
 * carries no tag, so a press on one box also redraws the boxes of other tags. The variant with a
 * hint changes only where the description is shown.
 */
#include "windows/quests/VideoOfferQuest.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "core_ext/localization/Language.h"
#include "core_ext/localization/LanguageReciever.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "gui/requests/GUIController.h"
#include "gui/requests/HintData.h"
#include "items/PlayerItems.h"
#include "player/Player.h"
#include "services/ads/AdsDravik.h"

namespace Dravik {

UIQuestBox::Modes VideoOfferQuestController::Status(const std::string& tag) {
    // The shows left come first: once they are used up no video is ready, and the box is finished, not waiting.
    // Without an ad manager no shows are left either, and the box only waits.
    if (AdsDravik::Instance() && AdsDravik::GetLeftCount(tag) <= 0) return UIQuestBox::Modes::Finish;
    if (!AdsDravik::RewardVideoReady(tag)) return UIQuestBox::Modes::NotReady;
    return UIQuestBox::Modes::Ready;
}

void VideoOfferQuestController::QuestButtonPressed(const std::string& tag, const Item& reward) {
    // The state is asked again at the press, since the box may still show an older one. A press in
    // another state gives nothing and only redraws.
    if (Status(tag) == UIQuestBox::Modes::Ready) {
        // The callback holds its own copy of the reward: the one passed in is a temporary of the
        // caller, gone by the time a video ends.
        AdsDravik::ShowRewardVideo(
            [reward](bool watched) {
                if (watched) GiveReward(reward);
                // Raised after the reward is given, and for a video broken off too, so the redraw
                // reads the state that the video left.
                OnUpdateData.Raise();
            },
            tag);
    }
    OnUpdateData.Raise();
}

void VideoOfferQuestController::GiveReward(const Item& reward) {
    if (PlayerItems* items = PlayerItems::Current())
        items->AddItem(reward.id(), reward.Count(), nullptr, ProcessMethod::Reject, DisplayType::Normal);
}

DESCRIBE(VideoOfferViewController)
void VideoOfferViewController::Describe(Engine::Type<VideoOfferViewController>& type) {
    type.Field("questBox", &VideoOfferViewController::questBox).Required();
    type.Field("reward", &VideoOfferViewController::reward).Required();
    type.Field("ActionID", &VideoOfferViewController::ActionID).Required();
    type.Field("titleText", &VideoOfferViewController::titleText);
    type.Field("descriptionText", &VideoOfferViewController::descriptionText);
}

Item VideoOfferViewController::rewardOnLevel() {
    const Player* player = Player::Current();
    // The level goes in under the name "L" at each call, so the reward follows the player as the
    // level rises. Without a current player it is worked out for level 1.
    return reward.AsItem({{"L", static_cast<double>(player ? player->level() : 1)}});
}

void VideoOfferViewController::OnCreate() {
    VideoOfferQuestController::OnUpdateData.Add(this, &VideoOfferViewController::OnUpdateData);
    // A video can become ready with no press at all; this redraw is what turns a waiting box into
    // a ready one.
    AdsDravik::OnVideoReady.Add(this, &VideoOfferViewController::OnUpdateData);
    LanguageReciever::OnLanguageChanged.Add(this, [this](LanguageCode) { ChangedLanguage(); });
    const Item shown = rewardOnLevel();
    questBox->SetReward(&shown);
    questBox->QuestButtonTap.Add(this, &VideoOfferViewController::Pressed);
}

void VideoOfferViewController::OnDestroy() {
    VideoOfferQuestController::OnUpdateData.Remove(this, &VideoOfferViewController::OnUpdateData);
    AdsDravik::OnVideoReady.Remove(this, &VideoOfferViewController::OnUpdateData);
}

// The redraw reads state, counts and reward afresh, so whatever changed while the box was disabled
// shows once it is enabled.
void VideoOfferViewController::OnEnable() { OnUpdateData(); }
void VideoOfferViewController::ChangedLanguage() { OnUpdateData(); }

// The reward is worked out at the press, so a level gained since the last redraw already counts.
void VideoOfferViewController::Pressed() { VideoOfferQuestController::QuestButtonPressed(ActionID, rewardOnLevel()); }

void VideoOfferViewController::OnUpdateData() {
    if (!questBox) return;
    questBox->Mode(VideoOfferQuestController::Status(ActionID));
    int32_t pool = 0, watched = 0;
    GetPoolCount(pool, watched);
    // The texts go through a virtual method, so a subclass can place them differently and keep the
    // rest of the redraw.
    SetTextInfo(pool, watched);
    const Item shown = rewardOnLevel();
    questBox->SetReward(&shown);
}

void VideoOfferViewController::GetPoolCount(int32_t& pool, int32_t& watched) const {
    pool = AdsDravik::GetPoolSize(ActionID);
    // The ad manager tells the shows left, not those watched: a pool of 5 with 3 left gives 2
    // watched, and the title gets "2/5".
    watched = pool - AdsDravik::GetLeftCount(ActionID);
}

void VideoOfferViewController::SetTextInfo(int32_t pool, int32_t watched) {
    questBox->Title(Language::Get(titleText, fmt::format("{}/{}", watched, pool)));
    questBox->Description(Language::Get(descriptionText, pool));
}

DESCRIBE(VideoOfferViewWithHint)
void VideoOfferViewWithHint::Describe(Engine::Type<VideoOfferViewWithHint>& type) {
    type.Field("hintTarget", &VideoOfferViewWithHint::hintTarget);
    type.Field("faqButton", &VideoOfferViewWithHint::faqButton).Required();
}

void VideoOfferViewWithHint::OnCreate() {
    VideoOfferViewController::OnCreate();
    faqButton->onClick.Listeners().Add(this, &VideoOfferViewWithHint::ShowHint);
}

void VideoOfferViewWithHint::OnDestroy() {
    if (faqButton) faqButton->onClick.Listeners().Remove(this, &VideoOfferViewWithHint::ShowHint);
    VideoOfferViewController::OnDestroy();
}

void VideoOfferViewWithHint::SetTextInfo(int32_t pool, int32_t watched) {
    questBox->Title(Language::Get(titleText, fmt::format("{}/{}", watched, pool)));
    // The description is not written to the box here. The pool is kept instead, because the hint
    // needs it later, when the button is pressed.
    currentPool = pool;
}

void VideoOfferViewWithHint::ShowHint() {
    // A box set up without a description key opens no hint.
    if (descriptionText.empty()) return;
    HintData hint;
    // Looked up at the press, so the hint is in the language then in use, while the number comes
    // from the last redraw.
    hint.description = StringLocale(Language::Get(descriptionText, currentPool));
    hint.flags = {HintFlags::CleanDescription};
    Engine::Node* target = hintTarget ? &hintTarget->GetNode() : &GetNode();
    GUIController::ShowHint(target, hint);
}

}  // namespace Dravik
