/*
 * Turns the state of the player's pot entity into binding values for the window and sends taps
 * back to the pot. OnOpen finds the pot, subscribes to its events and the clock, wires the actions
 * and ends in GlobalRefresh; OnClose undoes the subscriptions. Selecting a slot leads to
 * RefreshViews, which reads the chosen order again and rebuilds slots, wants, rewards and the
 * video offer from it. Delivery runs from BuyItemsForPot through SendToPot, which locks the
 * selection while timed steps play, to TryCompleteQuest, which unlocks it and hands the order to
 * the pot.
 */
#include "features/delivery_pot/ui/UIPot.h"

#include <algorithm>

#include "base/Describe.h"
#include "board/model/Board.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/definitions/IRecipe.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "core_ext/localization/Language.h"
#include "entities/PlayerEntities.h"
#include "features/delivery_pot/EntityQueuedInstantDelivery.h"
#include "items/PlayerItems.h"
#include "items/payment/Payment.h"
#include "services/ads/AdsDravik.h"
#include "visuals/sound/Sound.h"
#include "visuals/sound/SoundObject.h"
#include "windows/soaring/SoaringText.h"

namespace Dravik {

DESCRIBE_ENUM(PotSwitcher, {"Disabled", 0}, {"Enabled", 1}, {"AdditionalMode", 2}, {"AdditionalSecondary", 3})

DESCRIBE(UIPot)
void UIPot::Describe(Engine::Type<UIPot>& type) {
    type.Field("backgroundSound", &UIPot::backgroundSound);
    type.Field("MaxMergeLevel", &UIPot::MaxMergeLevel);
    type.Field("AdTagBoard", &UIPot::AdTagBoard);
    type.Field("AdTagDouble", &UIPot::AdTagDouble);
    type.Method("GlobalRefresh", static_cast<void (UIPot::*)()>(&UIPot::GlobalRefresh));
    type.Method("BuyItemsForPot", &UIPot::BuyItemsForPot);
    type.Method("TryCompleteQuest", &UIPot::TryCompleteQuest);
    type.Method("TryCompleteQuestDoubled", &UIPot::TryCompleteQuestDoubled);
}

namespace {
using Sw = PotSwitcher;

Sw Flag(bool on) { return on ? Sw::Enabled : Sw::Disabled; }

// The list serves both as the holdings test and as the price in BuyItemsForPot, so the two agree
// on what is asked.
std::vector<Item> Wanted(const QuestInfo& order) {
    std::vector<Item> wanted;
    for (const QuestTask& line : order.Tasks) wanted.push_back(line.Item());
    return wanted;
}
}  // namespace

// "Timer" is the switch for a running refill, while "TimerText" is the time itself. An unknown
// name gives null.
IBindingDataType* UIPot::FindBinding(std::string_view name) {
    if (name == "AdsBlock") return &AdsBlock;
    if (name == "Down") return &Down;
    if (name == "SpeedUpSwitcher") return &SpeedUpSwitcher;
    if (name == "Pot") return &Pot;
    if (name == "DoubleRewardButton") return &DoubleRewardButton;
    if (name == "Timer") return &Timer;
    if (name == "WindowMode") return &WindowMode;
    if (name == "SendToPotAction") return &SendToPotAction;
    if (name == "GetReward") return &GetReward;
    if (name == "GetDoubleReward") return &GetDoubleReward;
    if (name == "DismissTask") return &DismissTask;
    if (name == "SpeedUp") return &SpeedUp;
    if (name == "AdsInvoke") return &AdsInvoke;
    if (name == "SpeedUpPrice") return &SpeedUpPrice;
    if (name == "AdsShowItem") return &AdsShowItem;
    if (name == "TimerText") return &TimerText;
    if (name == "Rewards") return &Rewards;
    if (name == "Requests") return &Requests;
    if (name == "CurrentRewards") return &CurrentRewards;
    return nullptr;
}

EntityQueuedInstantDelivery* UIPot::FindPot() {
    PlayerEntities* registry = PlayerEntities::Current();
    if (!registry) return nullptr;
    return dynamic_cast<EntityQueuedInstantDelivery*>(registry->GetEntity(
        [](const EntityBase& entity) { return dynamic_cast<const EntityQueuedInstantDelivery*>(&entity) != nullptr; }));
}

// The unchecked cast holds because OnOpen alone fills deliveryPot, with what FindPot returned.
EntityQueuedInstantDelivery* UIPot::DeliveryPot() const {
    return static_cast<EntityQueuedInstantDelivery*>(deliveryPot.Get());
}

// The life record is captured beside `this` and tested first, so a callback that outlasts the
// window returns before it touches a member.
BindingAction UIPot::Action(void (UIPot::*method)()) {
    return std::make_shared<const std::function<void()>>([life = Life(), this, method] {
        if (life->alive) (this->*method)();
    });
}

// questInfo is read when the tap happens, not when the action is made, so one action serves
// whichever order is chosen then.
BindingAction UIPot::DropAction() {
    return std::make_shared<const std::function<void()>>([life = Life(), this] {
        if (life->alive && DeliveryPot() && questInfo) DeliveryPot()->TryDropTask(questInfo);
    });
}

bool UIPot::HoldsAll(const QuestInfo& order) {
    PlayerItems* items = PlayerItems::Current();
    std::vector<Item> wanted = Wanted(order);
    return items && items->CanRemoveItems(&wanted);
}

// An empty slot or a completed order counts as waiting; without a pot the answer is false.
bool UIPot::AnyActive() const {
    const EntityQueuedInstantDelivery* pot = DeliveryPot();
    if (!pot) return false;
    return std::any_of(pot->Requests().begin(), pot->Requests().end(),
                       [](const QuestPtr& order) { return order && !order->IsComplete(); });
}

void UIPot::OnOpen() {
    selector = -1;
    questInfo.reset();
    deliveryPot = FindPot();
    needCache.clear();
    if (EntityQueuedInstantDelivery* pot = DeliveryPot()) {
        pot->OnRegenerateTask.Add(this, &UIPot::RefreshViews);
        pot->OnCompleteTask.Add(this, &UIPot::OnPotComplete);
    }
    Clocks::OnTick.Add(this, &UIPot::OnTick);
    CheckTimer();
    SendToPotAction.Set(Action(&UIPot::BuyItemsForPot));
    GetReward.Set(Action(&UIPot::TryCompleteQuest));
    GetDoubleReward.Set(Action(&UIPot::TryCompleteQuestDoubled));
    DismissTask.Set(DropAction());
    SpeedUp.Set(std::make_shared<const std::function<void()>>([life = Life(), this] {
        if (life->alive && DeliveryPot() && questInfo) DeliveryPot()->TrySpeedUp(questInfo);
    }));
    // The price is read once per opening; RefreshViews does not renew it.
    if (EntityQueuedInstantDelivery* pot = DeliveryPot())
        SpeedUpPrice.Set(std::make_shared<Item>(pot->RegeneratePrice()));
    WindowMode.Set(Sw::Disabled);
    Pot.Set(Sw::Disabled);
    SpeedUpSwitcher.Set(Sw::Disabled);
    if (!backgroundSound.empty()) currentPlayng = Sound::Play(backgroundSound, 1, 0, 0);
    // Must come before GlobalRefresh: a lock left by a delivery that was cut short would make
    // OnSelect return early, and with every slot waiting none would be chosen.
    lockedSelection = false;
    GlobalRefresh();
    EntityWindowBase::OnOpen();
}

void UIPot::OnClose() {
    WindowMode.Set(Sw::Disabled);
    Pot.Set(Sw::Disabled);
    SpeedUpSwitcher.Set(Sw::Disabled);
    // The handlers have to come off the same pot that OnOpen subscribed to, which is why
    // deliveryPot is kept and not looked up again.
    if (EntityQueuedInstantDelivery* pot = DeliveryPot()) {
        pot->OnRegenerateTask.Remove(this, &UIPot::RefreshViews);
        pot->OnCompleteTask.Remove(this, &UIPot::OnPotComplete);
    }
    Clocks::OnTick.Remove(this, &UIPot::OnTick);
    if (currentPlayng && currentPlayng->IsPlaying()) currentPlayng->Stop();
    currentPlayng = {};
    EntityWindowBase::OnClose();
}

void UIPot::OnTick() { CheckTimer(); }

void UIPot::CheckTimer() {
    const EntityQueuedInstantDelivery* pot = DeliveryPot();
    // A time already past is shown as zero: a LeftTime of -3 is raised to 0 before it is
    // formatted.
    TimerText.Set(pot ? Language::SecToTime(static_cast<float>(std::max<int64_t>(pot->LeftTime(), 0))) : "");
    Timer.Set(Flag(pot && pot->IsRegenerating()));
}

// Drops the selection and redraws. While at least one order is active no slot is chosen, so
// RefreshViews clears the wants and the offer.
void UIPot::GlobalRefresh() {
    selector = -1;
    Pot.Set(Sw::Disabled);
    Down.Set(Sw::AdditionalMode);
    if (AnyActive()) {
        RefreshViews();
        return;
    }
    // With every slot waiting the first one is shown, and selecting it needs the slots' view models first.
    RefreshQuests();
    OnSelect(0);
}

// RefreshViews runs even when OnSelect refuses the slot because of the lock or the range, so the
// views are redrawn either way.
void UIPot::GlobalRefresh(int32_t slot) {
    OnSelect(slot);
    RefreshViews();
}

void UIPot::OnSelect(int32_t slot) {
    // While a delivery plays, a tap must not swap questInfo, because TryCompleteQuest hands in the
    // order it holds at that time.
    if (lockedSelection) return;
    // localData is only rebuilt to grow, so it can be longer than the pot's present list;
    // RefreshViews checks the index again against the pot.
    if (slot < 0 || slot >= static_cast<int32_t>(localData.size())) return;
    selector = slot;
    questInfo = localData[static_cast<size_t>(slot)]->Quest;
    RefreshViews();
}

void UIPot::RefreshViews() {
    const EntityQueuedInstantDelivery* pot = DeliveryPot();
    const bool chosen = pot && selector >= 0 && selector < static_cast<int32_t>(pot->Requests().size());
    // The order is fetched by index again, as the slot may hold another one by now.
    // RefreshRequests and RefreshAds read questInfo, so it has to be set before they run.
    questInfo = chosen ? pot->Requests()[static_cast<size_t>(selector)] : nullptr;
    SpeedUpSwitcher.Set(Flag(questInfo && questInfo->IsComplete()));
    // A waiting slot offers only its refill: the lower panel has nothing to hand in or skip for it.
    if (!chosen || !questInfo || questInfo->IsComplete())
        Down.Set(Sw::AdditionalMode);
    else
        Down.Set(Flag(HoldsAll(*questInfo)));
    // Overrides the choice above: with no active order the panel takes this look whichever slot is
    // selected.
    if (!AnyActive()) Down.Set(Sw::AdditionalSecondary);
    RefreshQuests();
    RefreshRequests();
    RefreshAds();
    CheckTimer();
}

void UIPot::RefreshQuests() {
    const EntityQueuedInstantDelivery* pot = DeliveryPot();
    const size_t slots = pot ? pot->Requests().size() : 0;
    // Models are rebuilt only when the pot has more slots than before; otherwise the same objects
    // are refilled. Each tap handler keeps its index, so a model must stay at its position.
    if (localData.size() < slots) {
        localData.clear();
        for (size_t i = 0; i < slots; ++i) {
            auto data = std::make_shared<PotDeliveryData>();
            data->OnClick = [life = Life(), this, i] {
                if (life->alive) OnSelect(static_cast<int32_t>(i));
            };
            localData.push_back(std::move(data));
        }
    }
    std::vector<std::shared_ptr<PotDeliveryData>> shown;
    CurrentRewards.Clear();
    for (size_t i = 0; i < slots; ++i) {
        PotDeliveryData& data = *localData[i];
        data.Quest = pot->Requests()[i];
        const bool active = data.Quest && !data.Quest->IsComplete();
        // With MaxRequests at 4, an active order in slot 3 takes AdditionalMode and those in slots
        // 0 to 2 take Enabled.
        const bool last = static_cast<int32_t>(i) >= pot->MaxRequests() - 1;
        data.Mode = !active ? Sw::Disabled : last ? Sw::AdditionalMode : Sw::Enabled;
        data.Selector = Flag(static_cast<int32_t>(i) == selector);
        shown.push_back(localData[i]);
    }
    Rewards.Replace(std::move(shown));
}

void UIPot::RefreshRequests() {
    Requests.Clear();
    CurrentRewards.Clear();
    if (!questInfo || questInfo->IsComplete()) {
        // Nothing to show: the look of an order chosen before goes.
        if (!lockedSelection) Pot.Set(Sw::Disabled);
        return;
    }
    Pot.Set(Sw::Enabled);
    std::vector<std::shared_ptr<PotDeliveryGoalData>> wanted;
    for (const QuestTask& line : questInfo->Tasks) {
        auto goal = std::make_shared<PotDeliveryGoalData>();
        goal->Data = line.Item();
        wanted.push_back(std::move(goal));
    }
    Requests.Replace(std::move(wanted));
    std::vector<Item> rewards;
    for (const auto& reward : questInfo->Rewards)
        if (reward && reward->id() >= 0) rewards.push_back(reward->Item());
    CurrentRewards.Replace(std::move(rewards));
}

// A wanted item qualifies when the player lacks the asked count, it is no currency and its element
// sits early in its recipe's chain. The block starts Disabled, so each early return leaves no
// offer showing.
void UIPot::RefreshAds() {
    needCache.clear();
    AdsBlock.Set(Sw::Disabled);
    if (!questInfo || questInfo->IsComplete()) return;
    PlayerItems* items = PlayerItems::Current();
    const EntityQueuedInstantDelivery* pot = DeliveryPot();
    const MergeContext* merge = nullptr;
    if (PlayerEntities* registry = pot ? pot->Controller() : nullptr)
        merge = dynamic_cast<const MergeContext*>(registry->GetEntity(
            [](const EntityBase& entity) { return dynamic_cast<const MergeContext*>(&entity) != nullptr; }));
    const Board* board = merge ? merge->Board() : nullptr;
    if (!items || !board) return;
    for (const QuestTask& line : questInfo->Tasks) {
        const ItemData* data = line.Data();
        if (!data || items->CanRemoveItem(line.id(), line.Count()) || data->IsCurrency()) continue;
        const ElementData* element = ElementDatabase::GetElementDataFromItemData(data);
        const IRecipe* recipe = element ? board->GetRecipe(element) : nullptr;
        if (!recipe) continue;
        const auto& chain = recipe->Elements();
        const auto at = std::find(chain.begin(), chain.end(), element);
        // Positions count from zero: with MaxMergeLevel at 4, places 0 to 3 pass and place 4 is
        // skipped.
        if (at == chain.end() || at - chain.begin() >= MaxMergeLevel) continue;
        needCache.push_back(Item(line.id(), 1));
    }
    // An offer that no video can pay now would only end in the "no reward" note.
    if (needCache.empty() || !AdsDravik::RewardVideoReady(AdTagBoard)) return;
    AdsBlock.Set(Sw::Enabled);
    AdsShowItem.Set(std::make_shared<Item>(needCache.front()));
    // The callbacks get a copy, since a refresh while the video plays clears needCache; the player
    // receives the item that was offered.
    const Item offered = needCache.front();
    AdsInvoke.Set(std::make_shared<const std::function<void()>>([life = Life(), this, offered] {
        if (!life->alive) return;
        AdsDravik::ShowRewardVideo(
            [life, this, offered](bool watched) {
                if (!life->alive) return;
                if (watched) {
                    if (PlayerItems* owned = PlayerItems::Current())
                        owned->AddItem(offered.id(), 1, nullptr, ProcessMethod::NoCheck, DisplayType::Normal);
                } else {
                    SoaringText::Show(Language::Get("ads_skipped"), 2.5f);
                }
                RefreshViews();
            },
            AdTagBoard);
    }));
}

void UIPot::BuyItemsForPot() {
    if (!questInfo || questInfo->IsComplete()) return;
    if (HoldsAll(*questInfo)) {
        SendToPot();
        return;
    }
    // Copied into the callback so that the items given back are the ones charged, even if the
    // chosen order has changed by then.
    const std::vector<Item> wanted = Wanted(*questInfo);
    Payment::Pay(
        wanted,
        [life = Life(), this, wanted] {
            if (!life->alive) return;
            // The payment took what was held: it goes back, to be handed in with the delivery.
            if (PlayerItems* items = PlayerItems::Current())
                items->AddItems(&wanted, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
            RefreshViews();
            // SendToPot tests the holdings again, so the items must be back before this call.
            SendToPot();
        },
        nullptr, nullptr, true, DisplayType::Normal, std::nullopt);
}

// Plays the delivery and ends by setting WindowMode to Enabled; the hand-in itself is left to
// TryCompleteQuest.
void UIPot::SendToPot() {
    if (!questInfo || questInfo->IsComplete() || !HoldsAll(*questInfo)) return;
    lockedSelection = true;
    DoubleRewardButton.Set(Sw::Enabled);
    Pot.Set(Sw::AdditionalMode);
    Down.Set(Sw::Disabled);
    // Both actions stay empty until the last timed step sets them again, so a second tap can
    // neither start another delivery nor drop the order meanwhile.
    SendToPotAction.Set(nullptr);
    DismissTask.Set(nullptr);
    const auto goals = Requests.List().Items();
    // With three wants the items turn at 0.5, 1.0 and 1.5 seconds, and the closing step runs at
    // 0.5 * 4 + 1.0 = 3.0 seconds.
    for (size_t i = 0; i < goals.size(); ++i) {
        std::weak_ptr<PotDeliveryGoalData> goal = goals[i];
        Delay::CallIn(
            [goal] {
                if (auto held = goal.lock()) held->Disable();
            },
            0.5f * static_cast<float>(i + 1));
    }
    Delay::CallIn(
        [life = Life(), this] {
            if (!life->alive) return;
            // The doubling is offered only when a video can be watched now.
            if (!AdsDravik::RewardVideoReady(AdTagDouble)) DoubleRewardButton.Set(Sw::Disabled);
            WindowMode.Set(Sw::Enabled);
            SendToPotAction.Set(Action(&UIPot::BuyItemsForPot));
            DismissTask.Set(DropAction());
        },
        0.5f * static_cast<float>(goals.size() + 1) + 1.0f);
}

void UIPot::TryCompleteQuest() {
    // The lock goes first: a completion event from the pot leads to GlobalRefresh, which may need
    // OnSelect(0) to work.
    lockedSelection = false;
    if (questInfo && !questInfo->IsComplete())
        if (EntityQueuedInstantDelivery* pot = DeliveryPot()) {
            // The copy keeps the order alive while the pot works, since a refresh raised from
            // inside the call would reassign questInfo.
            const QuestPtr order = questInfo;
            pot->TryCompleteTask(order, doubleReward);
            doubleReward = false;
        }
    WindowMode.Set(Sw::Disabled);
    GlobalRefresh();
}

// Only arms the doubling: a watched video sets the flag and raises OnDoubleReward, and the next
// TryCompleteQuest passes the flag to the pot and resets it. A skipped video leaves button and
// flag as they were.
void UIPot::TryCompleteQuestDoubled() {
    if (!questInfo) return;
    AdsDravik::ShowRewardVideo(
        [life = Life(), this](bool watched) {
            if (!life->alive) return;
            if (!watched) {
                SoaringText::Show(Language::Get("ads_skipped"), 2.5f);
                return;
            }
            DoubleRewardButton.Set(Sw::Disabled);
            doubleReward = true;
            OnDoubleReward.Raise();
        },
        AdTagDouble);
}

// The arguments are there to fit the request's signature; neither callback is run.
void UIPot::RequestClose(const std::vector<Item>& /*items*/, const std::function<void()>& /*onAccept*/,
                         const std::function<void()>& /*onDecline*/, const Item& /*price*/,
                         const std::string& /*tag*/) {
    Close();
}

}  // namespace Dravik
