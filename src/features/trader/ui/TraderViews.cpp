/*
 * Keeps the trader's stall and the shop button in step with the trader's events. The stall hooks
 * one trader in Init and answers its events by redrawing the goods, the coin bubble and the
 * animation; CheckRewards ends in RefreshSoldItems, so a reward event redraws the goods too. The
 * button follows each trader in its list that exists and rebuilds that set when a profile loads or
 * a building is repaired. Both drop their old subscriptions before hooking anew, so repeated setup
 * does not double a handler.
 */
#include "features/trader/ui/TraderViews.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Random.h"
#include "base/Routine.h"
#include "core/queue/Delay.h"
#include "engine/anim/Animator.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "entities/EntityBase.h"
#include "entities/EntityDataCodec.h"
#include "entities/PlayerEntities.h"
#include "features/repair/ComponentRepairable.h"
#include "features/trader/EntityTrader.h"
#include "player/Player.h"
#include "town/bubbles/BubbleKinds.h"
#include "town/bubbles/BubbleNode.h"
#include "town/bubbles/BubbleType.h"
#include "town/bubbles/Bubbles.h"
#include "town/objects/ComponentMapObject.h"

namespace Dravik {

DESCRIBE(EntityTraderView)
DESCRIBE(MergeShopButtonView)

void EntityTraderView::Describe(Engine::Type<EntityTraderView>& type) {
    type.Field("Animators", &EntityTraderView::Animators);
    type.Field("Images", &EntityTraderView::Images);
    type.Field("ImagesSpecial", &EntityTraderView::ImagesSpecial);
    type.Field("CollectOnTap", &EntityTraderView::CollectOnTap);
    type.Field("isIdle", &EntityTraderView::isIdle);
}

void MergeShopButtonView::Describe(Engine::Type<MergeShopButtonView>& type) {
    type.Field("pin", &MergeShopButtonView::pin);
    type.Field("button", &MergeShopButtonView::button);
    type.Field("pinShowTime", &MergeShopButtonView::pinShowTime);
    type.Field("tradersList", &MergeShopButtonView::tradersList);
}

namespace {
constexpr const char* kCoinGroup = "coin";

// Takes a checked reference and not a bare pointer, because the view can be destroyed during the
// frame of waiting.
Engine::Routine PlayTraderStateLater(Engine::Ref<EntityTraderView> view, std::string state) {
    co_await Engine::NextFrame();
    if (view)
        for (const auto& animator : view->Animators)
            if (animator && animator->HasState(state)) animator->Play(state);
}
}  // namespace

EntityTrader* EntityTraderView::Trader() const { return dynamic_cast<EntityTrader*>(trd.Get()); }

void EntityTraderView::Init(EntityBase& entity, EntityData& /*definition*/) {
    auto* trader = dynamic_cast<EntityTrader*>(&entity);
    if (!trader) return;
    // Must come before trd changes: Unhook finds the trader to leave through trd.
    Unhook();
    trd = Engine::Ref<EntityBase>(trader);
    trader->OnSend.Add(this, [this] {
        // Unless idle, RefreshSoldItems plays "on" or "off" at once; the delayed "start" comes a
        // frame later, so that call does not override it.
        PlayAnimLater("start");
        RefreshSoldItems();
    });
    trader->OnAvailable.Add(this, [this] {
        PlayAnimLater("end");
        CheckRewards();
    });
    trader->OnItemUpdate.Add(this, &EntityTraderView::RefreshSoldItems);
    trader->OnGotReward.Add(this, [this](const Item&) { CheckRewards(); });
    trader->OnRewardReady.Add(this, [this](const Item&) { CheckRewards(); });
    if (CollectOnTap) {
        if (auto* map = trader->GetData<ComponentMapObjectData>()) {
            Engine::Ref<EntityTraderView> self(this);
            map->OnSelectFirst.emplace_back(Engine::Key(this),
                                            [self](bool own) { return self ? self->DoCollect(own) : false; });
        }
    }
    if (!isIdle) PlayState(trader->IsSold() ? "off" : "on");
    CheckRewards();
}

void EntityTraderView::PlayState(const std::string& state) {
    for (const auto& animator : Animators)
        if (animator && animator->HasState(state)) animator->Play(state);
}

void EntityTraderView::PlayAnimLater(const std::string& state) {
    // Drops a state still waiting for its frame, so of two quick requests just the later one
    // plays.
    StopAllRoutines();
    StartRoutine(PlayTraderStateLater(Engine::Ref<EntityTraderView>(this), state));
}

void EntityTraderView::SetIdle(bool active) {
    PlayState(active ? "on" : "off");
    // While idle, Init and RefreshSoldItems do not pick "on" or "off", so the state set here holds
    // through item updates.
    isIdle = !active;
}

void EntityTraderView::CheckRewards() {
    EntityTrader* trader = Trader();
    if (!trader) return;
    auto* node = dynamic_cast<BubbleNode*>(trader->BubbleNode());
    if (node) {
        // Hidden first in either case, so a repeat call does not stack a second coin and a
        // collected reward takes its coin away.
        Bubbles::Hide(node, kCoinGroup, 0);
        if (trader->IsPendingReward()) {
            if (auto* coin = dynamic_cast<BubbleIcon*>(Bubbles::BPrefab(BubbleType::Drop))) {
                // The count of 1 serves just to get the coin's icon; it is not the sum waiting.
                coin->Init(Item(Item::CoinID(), 1).Icon(), SpriteMode::Normal);
                const std::vector<Bubble*> shown{coin};
                Bubbles::ShowCustom(node, std::string(kCoinGroup), &shown);
            }
        }
    }
    RefreshSoldItems();
}

void EntityTraderView::RefreshSoldItems() {
    EntityTrader* trader = Trader();
    if (!trader) return;
    const std::vector<Item> running = trader->GetItemsBeeingSold();
    if (!running.empty()) {
        std::vector<Item> pool;
        for (size_t i = Images.size(); i-- > 0;) {
            // Entries are drawn without repeats until the pool runs dry, then it is refilled. With
            // 2 entries on sale and 5 images, refills come at indexes 4, 2 and 0, so each entry
            // appears at least twice and one of them three times. An empty renderer slot still
            // uses up a draw.
            if (pool.empty()) pool = running;
            const size_t drawn =
                static_cast<size_t>(Engine::Random::Stream("stall").Range(0, static_cast<int>(pool.size())));
            if (Images[i]) Images[i]->SetSprite(pool[drawn].Icon());
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(drawn));
        }
    } else {
        for (const auto& image : Images)
            if (image) image->SetSprite({});
        for (const auto& image : ImagesSpecial)
            if (image) image->SetSprite({});
    }
    if (!isIdle) PlayState(trader->IsSold() ? "off" : "on");
}

bool EntityTraderView::DoCollect(bool /*own*/) {
    EntityTrader* trader = Trader();
    // The checks run in order, so GetReward is reached just when proceeds wait and the trader is
    // available; otherwise the tap reports false.
    return trader && trader->IsPendingReward() && trader->IsAvailable() && trader->GetReward();
}

void EntityTraderView::Unhook() {
    EntityTrader* trader = Trader();
    if (!trader) return;
    // Several handlers are lambdas, which cannot be named for removal, so all are dropped by the
    // key made from this view.
    const Engine::Key key(this);
    for (auto* event : {&trader->OnSend, &trader->OnAvailable, &trader->OnItemUpdate}) event->RemoveAll(key);
    trader->OnGotReward.RemoveAll(key);
    trader->OnRewardReady.RemoveAll(key);
    if (auto* map = trader->GetData<ComponentMapObjectData>())
        std::erase_if(map->OnSelectFirst, [key](const auto& entry) { return entry.first == key; });
}

void EntityTraderView::OnDestroy() {
    Unhook();
    trd = {};
}

EntityTrader* MergeShopButtonView::Trader(const EntityData* definition) {
    Player* player = Player::Current();
    PlayerEntities* registry = player ? EntitiesHelpers::Entities(player) : nullptr;
    return registry && definition ? dynamic_cast<EntityTrader*>(registry->GetEntity(definition)) : nullptr;
}

void MergeShopButtonView::OnEnable() {
    if (pin) pin->SetActive(false);
    // These events are static and outlive this button, so OnDisable must remove both handlers.
    Player::OnLoadFinished.Add(this, [this](Player*, bool) { Watch(); });
    ComponentRepairable::OnRepaired.Add(this, [this](EntityBase*) { Watch(); });
    Watch();
}

void MergeShopButtonView::OnDisable() {
    Player::OnLoadFinished.RemoveAll(Engine::Key(this));
    ComponentRepairable::OnRepaired.RemoveAll(Engine::Key(this));
    Unwatch();
}

void MergeShopButtonView::Watch() {
    Unwatch();
    bool open = false;
    for (const EntityData* definition : tradersList) {
        if (EntityTrader* trader = Trader(definition)) {
            trader->OnAvailable.Add(this, &MergeShopButtonView::ProcessPin);
            watched.emplace_back(trader);
            // One repaired trader is enough to show the button.
            open = open || trader->IsRepaired();
        }
    }
    if (button) button->SetActive(open);
}

void MergeShopButtonView::Unwatch() {
    // Traders destroyed since Watch leave an empty reference and are skipped.
    for (const auto& trader : watched)
        if (auto* live = dynamic_cast<EntityTrader*>(trader.Get()))
            live->OnAvailable.Remove(this, &MergeShopButtonView::ProcessPin);
    watched.clear();
}

void MergeShopButtonView::ProcessPin() {
    if (button) button->SetActive(true);
    if (pin) pin->SetActive(true);
    DelayPinDisable();
}

void MergeShopButtonView::DelayPinDisable() {
    // The delay may fire after the button is destroyed, hence the reference checked inside the
    // callback.
    Engine::Ref<MergeShopButtonView> self(this);
    Delay::CallIn(
        [self] {
            if (self && self->pin) self->pin->SetActive(false);
        },
        pinShowTime);
}

}  // namespace Dravik
