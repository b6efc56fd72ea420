/*
 * Drives two quest boxes: a social quest in stages and an offer wall. The social quest's progress
 * is static state shared by its views and stored with the player's data; QuestStage registers it
 * for saving on first use. A tap goes through FBButtonPressed, which may move the stage and pay,
 * then raises onUpdateData so that the views read Status again. The offer wall keeps no progress:
 * its box follows whether offers are cached, and its tap shows them.
 */
#include "windows/quests/SocialQuests.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "core/config/NetworkConfig.h"
#include "core_ext/localization/Language.h"
#include "core_ext/localization/LanguageReciever.h"
#include "items/PlayerItems.h"
#include "items/values/ItemCodec.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "services/offerwall/TapjoyDravik.h"

namespace Dravik {

namespace {

// With 9 friends the last stage still waits; with 10 it can be collected.
constexpr int32_t kFriendsNeeded = 9;  // more than this many

// A missing object, a missing key or a value that is not a number reads as 0, the start of the
// quest.
int32_t StageField(const Engine::JsonValue* data, std::string_view key) {
    const Engine::JsonObject* object = data ? data->TryObject() : nullptr;
    const Engine::JsonValue* value = object ? object->Find(key) : nullptr;
    return value && value->IsNumber() ? static_cast<int32_t>(value->AsNumber()) : 0;
}

void AddSocialReward(const Item& reward) {
    if (PlayerItems* items = PlayerItems::Current())
        items->AddItem(&reward, nullptr, ProcessMethod::NoCheck, DisplayType::Normal);
}

}  // namespace

// ---- the social quest

ISocialQuestAdapter* FaceBookQuestController::social() {
    // The provider is asked again on each call until it returns an adapter, which is then kept.
    if (!_social && socialProvider) _social = socialProvider();
    return _social;
}

void FaceBookQuestController::ResetStatics() {
    // -1 marks the quest as not registered, so the next QuestStage call runs Init again and
    // subscribes afresh.
    questStage = -1;
    rewardStage = 0;
    _social = nullptr;
    onUpdateData.Clear();
    PlayerData::SerializationUnsubscribe(SaveKey);
}

int32_t FaceBookQuestController::QuestStage() {
    if (questStage == -1) Init();
    return questStage;
}

void FaceBookQuestController::Init() {
    const bool first = questStage == -1;
    // Leaves -1 before registering, because subscribing may write the stored stage straight away;
    // counting up afterwards would turn a stored 2 into 3.
    ++questStage;
    if (!first) return;
    // Registering reads the stored stages at once when the player is loaded.
    PlayerData::SerializationUnsubscribe(SaveKey);
    PlayerData::SerializationSubscribe(SaveKey, &FaceBookQuestController::OnSerialize,
                                       &FaceBookQuestController::OnDeserialize, PlayerData::Pass::Default, false);
}

bool FaceBookQuestController::PendingReward() {
    // Must come before rewardStage is read below, since this call may be the one that loads both
    // values.
    const int32_t stage = QuestStage();
    const ISocialQuestAdapter* adapter = social();
    if (stage <= 0) return adapter && adapter->IsLoggedIn();
    if (stage == 1) return rewardStage > 0;
    if (stage == 2) return adapter && adapter->FriendsCount() > kFriendsNeeded;
    return false;
}

UIQuestBox::Modes FaceBookQuestController::Status() {
    // Without an adapter the box shows NotReady at any stage, even when the quest is finished.
    if (!social()) return UIQuestBox::Modes::NotReady;
    if (QuestStage() >= 3) return UIQuestBox::Modes::Finish;
    if (PendingReward()) return UIQuestBox::Modes::Collect;
    return UIQuestBox::Modes::Ready;
}

// Each stage pays the reward once, by moving the stage on in the same tap. Logging in and visiting
// the forum pay nothing themselves: the first tap sends the player there and a later tap collects.
// For example, at stage 1 the first tap sets rewardStage to 1 and opens the forum, and the second
// moves to stage 2 and pays.
void FaceBookQuestController::FBButtonPressed(const Item& reward) {
    ISocialQuestAdapter* adapter = social();
    const int32_t stage = QuestStage();
    if (stage <= 0) {
        if (!adapter || !adapter->IsLoggedIn()) {
            if (adapter) adapter->Login();
            // This branch returns early, so it has to notify the views itself.
            onUpdateData.Raise();
            return;
        }
        questStage = 1;
        AddSocialReward(reward);
    } else if (stage == 1) {
        if (rewardStage <= 0) {
            rewardStage = 1;
            NetworkConfig::OpenForum();
        } else {
            questStage = 2;
            AddSocialReward(reward);
        }
    } else if (stage == 2 && adapter && adapter->FriendsCount() > kFriendsNeeded) {
        questStage = 3;
        AddSocialReward(reward);
    }
    onUpdateData.Raise();
}

std::optional<Engine::JsonValue> FaceBookQuestController::OnSerialize(Player&) {
    Engine::JsonObject data;
    data.Set("questStage", questStage);
    data.Set("rewardStage", rewardStage);
    return Engine::JsonValue(std::move(data));
}

// Null data sets both values to 0, so a player with no stored progress starts from the beginning.
void FaceBookQuestController::OnDeserialize(Player&, const Engine::JsonValue* data) {
    questStage = StageField(data, "questStage");
    rewardStage = StageField(data, "rewardStage");
}

DESCRIBE(FaceBookViewController)
void FaceBookViewController::Describe(Engine::Type<FaceBookViewController>& type) {
    type.Field("questBox", &FaceBookViewController::questBox).Required();
    type.Field("needFriends", &FaceBookViewController::needFriends);
    type.Field("reward", &FaceBookViewController::reward);
    type.Field("titleText", &FaceBookViewController::titleText);
    type.Field("descriptionText", &FaceBookViewController::descriptionText);
}

void FaceBookViewController::OnCreate() {
    FaceBookQuestController::onUpdateData.Add(this, &FaceBookViewController::OnUpdateData);
    questBox->QuestButtonTap.Add(this, &FaceBookViewController::Pressed);
    questBox->SetReward(&reward);
    LanguageReciever::OnLanguageChanged.Add(this, [this](LanguageCode) { OnUpdateData(); });
}

void FaceBookViewController::OnDestroy() {
    FaceBookQuestController::onUpdateData.Remove(this, &FaceBookViewController::OnUpdateData);
}

// Redraws when the box is shown, so it does not depend on an event having come first.
void FaceBookViewController::OnEnable() { OnUpdateData(); }

void FaceBookViewController::Pressed() { FaceBookQuestController::FBButtonPressed(reward); }

void FaceBookViewController::OnUpdateData() {
    if (!questBox) return;
    questBox->Mode(FaceBookQuestController::Status());
    const int32_t stage = FaceBookQuestController::QuestStage();
    questBox->Title(fmt::format("{0} {1}/{2}", Language::Get(titleText), stage, descriptionText.size()));
    // Has to precede the clamp below, where size() - 1 on an empty list would wrap around to a
    // huge index.
    if (descriptionText.empty()) return;
    // The finished stage has no text of its own: with 3 descriptions, stage 3 shows index 2, the
    // last one.
    const size_t at = std::min(static_cast<size_t>(std::max(stage, 0)), descriptionText.size() - 1);
    // needFriends only fills in the text; the number actually tested is kFriendsNeeded.
    questBox->Description(Language::Get(descriptionText[at], std::to_string(needFriends)));
}

// ---- the offer wall's quest

UIQuestBox::Modes TapjoyQuestController::Status() {
    return TapjoyDravik::OffersCached() ? UIQuestBox::Modes::Ready : UIQuestBox::Modes::NotReady;
}

// No reward is added here and no progress is recorded; the tap only shows the offers.
void TapjoyQuestController::QuestButtonPressed() { TapjoyDravik::ShowOffers(); }

DESCRIBE(TapjoyViewController)
void TapjoyViewController::Describe(Engine::Type<TapjoyViewController>& type) {
    type.Field("questBox", &TapjoyViewController::questBox).Required();
    type.Field("titleText", &TapjoyViewController::titleText);
    type.Field("descriptionText", &TapjoyViewController::descriptionText);
}

void TapjoyViewController::OnCreate() {
    TapjoyQuestController::onUpdateData.Add(this, &TapjoyViewController::OnUpdateData);
    // Offers may become cached after the box was drawn, and this event is what moves it between
    // NotReady and Ready.
    TapjoyDravik::OnOffersChanged.Add(this, &TapjoyViewController::OnUpdateData);
    LanguageReciever::OnLanguageChanged.Add(this, [this](LanguageCode) { OnUpdateData(); });
    questBox->QuestButtonTap.Add(this, [] { TapjoyQuestController::QuestButtonPressed(); });
}

void TapjoyViewController::OnDestroy() {
    TapjoyQuestController::onUpdateData.Remove(this, &TapjoyViewController::OnUpdateData);
    // Both events are static and outlive this view, so its handlers have to be taken off before it
    // goes.
    TapjoyDravik::OnOffersChanged.Remove(this, &TapjoyViewController::OnUpdateData);
}

void TapjoyViewController::OnEnable() { OnUpdateData(); }

void TapjoyViewController::OnUpdateData() {
    if (!questBox) return;
    questBox->Mode(TapjoyQuestController::Status());
    questBox->Title(Language::Get(titleText));
    questBox->Description(Language::Get(descriptionText));
}

}  // namespace Dravik
