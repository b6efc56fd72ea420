/*
 * Runs the offer wall from connection to payout. OnCreate copies the key and calls Connect; a
 * successful answer leads to SetUp, which asks for the balance, creates the placement and starts
 * CheckReady on each tick until content is ready. Reported amounts pass through ReceiveCurrency
 * onto the main queue and into Grant, which spends them at the service and adds the item. Failures
 * and returns from pause clear isConnected and call Connect a second later, so SetUp runs anew.
 * The static instance and placement are what the buttons read through OffersCached, and
 * OnOffersChanged tells them to look again.
 */
#include "services/offerwall/TapjoyDravik.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/config/BundleManager.h"
#include "core/queue/Delay.h"
#include "core/queue/GCF.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/Language.h"
#include "engine/scene/Node.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"
#include "items/values/Item.h"
#include "items/values/LabeledItemIcon.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(BundleDataTapJoy)
DESCRIBE(TapjoyDravik)
DESCRIBE(UITapJoyButton)

void BundleDataTapJoy::Describe(Engine::Type<BundleDataTapJoy>& type) {
    type.Field("SDKKey", &BundleDataTapJoy::SDKKey);
}

void TapjoyDravik::Describe(Engine::Type<TapjoyDravik>& type) {
    type.Field("minLevel", &TapjoyDravik::minLevel);
    type.Field("OfferWallPlacementName", &TapjoyDravik::OfferWallPlacementName);
}

void UITapJoyButton::Describe(Engine::Type<UITapJoyButton>& type) {
    type.Method("ShowOffer", &UITapJoyButton::ShowOffer);
}

bool TapjoyDravik::OffersCached() {
    const Player* player = Player::Current();
    // The null checks come first because the later terms dereference these pointers. With minLevel
    // 5, a player at level 4 gets false even when content is ready, and one at level 5 gets true.
    return instance && offerWallPlacement && player && player->level() >= instance->minLevel &&
           offerWallPlacement->IsContentReady();
}

void TapjoyDravik::ShowOffers() {
    if (!offerWallPlacement) {
        Messages::Show(Language::Get("no_internet"));
        return;
    }
    // A placement whose content is not ready shows nothing here; the refresh below then requests
    // its content, subject to its own time limit.
    if (offerWallPlacement->IsContentReady()) offerWallPlacement->ShowContent();
    if (instance) instance->RefreshPlacements();
}

void TapjoyDravik::ResetStatics() {
    // After this OffersCached answers false, and ShowOffers reports no connection until SetUp
    // creates a placement again.
    instance.Reset();
    offerWallPlacement.reset();
    OnOffersChanged.Clear();
}

void TapjoyDravik::OnCreate() {
    // Set before the key check, so Instance() finds the component even in a build without a key.
    instance = Engine::Ref<TapjoyDravik>(this);
    const BundleDataTapJoy* data = BundleManager::GetData<BundleDataTapJoy>();
    if (!data || data->SDKKey.empty()) {
        Engine::Log::Error("The offer wall's SDK key is not set for this build");
        return;
    }
    // The member stays empty on the early return above, and Paused and OnDestroy use that to tell
    // that no connection was ever begun.
    SDKKey = data->SDKKey;
    Engine::OfferWall::Current().SetOnEarned(ReceiveCurrency());
    Player::OnLevelUp.Add(this, &TapjoyDravik::LevelUp);
    // Must precede Connect, since SetUp reads it to decide between creating the placement and
    // dropping it.
    useOfferWall = true;
    Connect();
    Delay::OnPaused.Add(this, &TapjoyDravik::Paused);
}

void TapjoyDravik::OnDestroy() {
    // The handler was installed only when there was a key, so it is cleared only then.
    if (!SDKKey.empty()) Engine::OfferWall::Current().SetOnEarned(nullptr);
    Player::OnLevelUp.Remove(this, &TapjoyDravik::LevelUp);
    Player::OnAfterLoaded.Remove(this, &TapjoyDravik::AfterLoaded);
    Clocks::OnTick.Remove(this, &TapjoyDravik::CheckReady);
    Delay::OnPaused.Remove(this, &TapjoyDravik::Paused);
}

// Wraps a member function in a callable holding a Ref instead of a bare this, so a queued or
// delayed step can outlive the component.
Delay::Action TapjoyDravik::Step(void (TapjoyDravik::*step)()) {
    Engine::Ref<TapjoyDravik> self(this);
    return [self, step] {
        if (self) (self.Get()->*step)();
    };
}

void TapjoyDravik::Later(void (TapjoyDravik::*step)(), float seconds) { Delay::CallIn(Step(step), seconds); }

void TapjoyDravik::Connect() {
    // The service may answer from any thread: the steps run on the main one.
    Engine::OfferWall::Current().Connect(
        SDKKey, [setUp = Step(&TapjoyDravik::SetUp)] { Delay::Call(setUp); },
        [reconnect = Step(&TapjoyDravik::Reconnect)](const std::string&) { Delay::Call(reconnect); });
}

// Reached from a failed connection and from a failed balance request. Clearing isConnected lets
// the next SetUp get past its first line.
void TapjoyDravik::Reconnect() {
    isConnected = false;
    Later(&TapjoyDravik::Connect, 1);
}

void TapjoyDravik::SetUp() {
    if (isConnected) return;
    AskBalance();
    // Must be true before ApplyLevel runs below: with it false, ApplyLevel would call SetUp again
    // and the two would recurse.
    isConnected = true;
    if (useOfferWall) {
        offerWallPlacement = Engine::OfferWall::Current().CreatePlacement(OfferWallPlacementName);
        if (offerWallPlacement) offerWallPlacement->RequestContent();
    } else {
        offerWallPlacement.reset();
    }
    // Removing before adding keeps a single registration, as SetUp runs again after each
    // reconnection.
    Clocks::OnTick.Remove(this, &TapjoyDravik::CheckReady);
    Clocks::OnTick.Add(this, &TapjoyDravik::CheckReady);
    const Player* player = Player::Current();
    // The level can be applied only once the player has loaded; otherwise AfterLoaded does it
    // later.
    if (player && player->LoadingPhase >= Player::LoadPhase::AfterLoad) {
        ApplyLevel();
    } else {
        Player::OnAfterLoaded.Remove(this, &TapjoyDravik::AfterLoaded);
        Player::OnAfterLoaded.Add(this, &TapjoyDravik::AfterLoaded);
    }
}

void TapjoyDravik::AfterLoaded(Player* player, bool) {
    // Loads of other players are ignored and the listener stays until the current one arrives.
    if (player != Player::Current()) return;
    Player::OnAfterLoaded.Remove(this, &TapjoyDravik::AfterLoaded);
    ApplyLevel();
}

void TapjoyDravik::LevelUp(Player*) {
    ApplyLevel();
    // The level may have just reached the wall's: its entries show without waiting for the next refresh.
    OnOffersChanged.Raise();
}

void TapjoyDravik::ApplyLevel() {
    const Player* player = Player::Current();
    if (!player) return;
    // When connected, this only reports the level. Otherwise a player who has reached minLevel
    // triggers SetUp, which sets isConnected and comes back here for the first branch.
    if (isConnected) {
        Engine::OfferWall::Current().SetUserLevel(player->level());
    } else if (player->level() >= minLevel) {
        SetUp();
    }
}

void TapjoyDravik::RefreshPlacements() {
    const int64_t now = Clocks::time();
    // Limits how often content is requested. If the last refresh was at 100, a call at 109 gives 9
    // and is put off by 5 seconds, while a call at 110 gives 10 and goes through.
    if (now - lastRefresh > 9) {
        lastRefresh = now;
        if (offerWallPlacement && !offerWallPlacement->IsContentReady()) {
            offerWallPlacement->RequestContent();
            Clocks::OnTick.Remove(this, &TapjoyDravik::CheckReady);
            Clocks::OnTick.Add(this, &TapjoyDravik::CheckReady);
        }
        OnOffersChanged.Raise();
        return;
    }
    Later(&TapjoyDravik::RefreshPlacements, 5);
}

void TapjoyDravik::CheckReady() {
    // Keeps polling while a placement is still loading. With no placement there is nothing to wait
    // for, so polling ends as well.
    if (offerWallPlacement && !offerWallPlacement->IsContentReady()) return;
    GCF::Collect();
    Clocks::OnTick.Remove(this, &TapjoyDravik::CheckReady);
    OnOffersChanged.Raise();
}

void TapjoyDravik::AskBalance() {
    Engine::OfferWall::Current().GetCurrencyBalance(
        ReceiveCurrency(),
        [reconnect = Step(&TapjoyDravik::Reconnect)](const std::string&) { Delay::Call(reconnect); });
}

// Serves both as the earned handler and as the answer to AskBalance, so both ways of learning an
// amount end in Grant. A zero balance, usual after connecting with nothing earned, is dropped
// before it is queued.
Engine::OfferWall::Currency TapjoyDravik::ReceiveCurrency() {
    // Called from any thread: only the call queue is touched there.
    return [self = Engine::Ref<TapjoyDravik>(this)](const std::string&, int amount) {
        if (amount <= 0) return;
        Delay::Call([self, amount] {
            if (self) self->Grant(amount);
        });
    };
}

void TapjoyDravik::Grant(int amount) {
    const int64_t now = Clocks::time();
    // Payouts closer than 3 apart are put off: after one at 100, an amount arriving at 102 is not
    // granted or spent, and the balance is asked for again 5 seconds later.
    if (now - lastTimeAdd < 3) {
        Later(&TapjoyDravik::AskBalance, 5);
        return;
    }
    PlayerItems* items = PlayerItems::Current();
    const ItemDatabase* table = ItemDatabase::Instance();
    if (!items || !table) {
        Engine::Log::Error("The offer wall cannot pay {} without the player's items", amount);
        return;
    }
    // Set only after the checks above, so an attempt that could not pay does not delay the next
    // one.
    lastTimeAdd = now;
    Engine::OfferWall::Current().SpendCurrency(amount);
    const Item item(table->bankCurrencyId(), amount);
    // Effects raised by AddItem between Begin and End are gathered into a batch and run from the
    // dialog's callback. The shared pointer lets copies of that callback refer to one batch, which
    // is moved out when it runs.
    PlayerItems::EffectDelayBegin();
    items->AddItem(&item, &GetNode(), ProcessMethod::NoCheck, DisplayType::Normal);
    auto batch = std::make_shared<PlayerItems::EffectStack>(PlayerItems::EffectDelayEnd());
    Messages::ShowDialogQueued(Language::Get("gift_default_title"),
                               [batch](int32_t) { PlayerItems::EffectDelayExecute(std::move(*batch), -1); },
                               Language::Get("gift_text"), Messages::Icons{std::make_shared<LabeledItemIcon>(item)},
                               {Language::Get("collect")});
    GCF::Collect();
}

void TapjoyDravik::Paused(bool paused) {
    // Acts on the return to the game only. The new connection leads to SetUp, whose balance
    // request picks up currency earned in the meantime.
    if (paused || SDKKey.empty()) return;
    isConnected = false;
    Later(&TapjoyDravik::Connect, 1);
}

void UITapJoyButton::OnCreate() {
    TapjoyDravik::OnOffersChanged.Remove(this, &UITapJoyButton::Refresh);
    // Listens from creation to destruction, not just while enabled: Refresh may switch this node
    // off, and the event must still reach it to switch it on again.
    TapjoyDravik::OnOffersChanged.Add(this, &UITapJoyButton::Refresh);
    Refresh();
}

void UITapJoyButton::OnDestroy() { TapjoyDravik::OnOffersChanged.Remove(this, &UITapJoyButton::Refresh); }

void UITapJoyButton::Refresh() { GetNode().SetActive(TapjoyDravik::OffersCached()); }

}  // namespace Dravik
