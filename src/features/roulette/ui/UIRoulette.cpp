/*
 * Runs the roulette window from the choice of prizes to the handing out of the one won. What the
 * player may do follows from State, which is derived from the prize stored in the owner and from
 * isRoll. DoRoll collects a waiting prize, shows a video, sells the missing chips or starts the
 * wheel; the wheel's finish event reaches StopRolling, which stores the prize in the owner, and
 * TakeReward credits it and prepares new prizes. CheckState brings the buttons in line after each
 * such change. A badge for the bonus and a view of a price against the held count complete the
 * window.
 */
#include "features/roulette/ui/UIRoulette.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Random.h"
#include "billing/bonuses/Bonus.h"
#include "billing/bonuses/BonusManagerController.h"
#include "core/queue/Delay.h"
#include "core/requests/AudioController.h"
#include "core_ext/localization/Language.h"
#include "effects/distortion/RenderOverride.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "entities/PlayerEntities.h"
#include "features/repair/ComponentRepairable.h"
#include "features/roulette/EntityCasino.h"
#include "features/roulette/ui/RouletteBarbViewController.h"
#include "gui/lists/FontColorSettings.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"
#include "items/payment/Payment.h"
#include "player/Player.h"
#include "services/ads/AdsDravik.h"
#include "visuals/anim/TextEffects.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ClickableItemPrefab.h"
#include "windows/labels/CounterText.h"
#include "windows/soaring/SoaringText.h"
#include "windows/video/UIVideoButton.h"

namespace Dravik {

DESCRIBE(UIRoulette)
DESCRIBE(RouletteVIPIndikator)
DESCRIBE(PriceItemView)

void UIRoulette::Describe(Engine::Type<UIRoulette>& type) {
    type.Field("barbViewController", &UIRoulette::barbViewController);
    type.Field("rollButton", &UIRoulette::rollButton);
    type.Field("rollButtonMode", &UIRoulette::rollButtonMode);
    type.Field("videoCount", &UIRoulette::videoCount);
    type.Field("closeButton", &UIRoulette::closeButton);
    type.Field("rewardButton", &UIRoulette::rewardButton);
    type.Field("bonusButton", &UIRoulette::bonusButton);
    type.Field("soundTakeReward", &UIRoulette::soundTakeReward);
    type.Field("soundWin", &UIRoulette::soundWin);
    type.Field("rewardIcon", &UIRoulette::rewardIcon);
    type.Field("rewardCount", &UIRoulette::rewardCount);
    type.Field("pattern", &UIRoulette::pattern);
    type.Field("priceItem", &UIRoulette::priceItem);
    type.Field("rouletteMode", &UIRoulette::rouletteMode);
    type.Field("_bonus", &UIRoulette::_bonus);
    type.Field("ripplePower", &UIRoulette::ripplePower);
    type.Field("rippleRadius", &UIRoulette::rippleRadius);
}

void RouletteVIPIndikator::Describe(Engine::Type<RouletteVIPIndikator>& type) {
    type.Field("counterText", &RouletteVIPIndikator::counterText);
    type.Field("badge", &RouletteVIPIndikator::badge);
    type.Field("roulette", &RouletteVIPIndikator::roulette);
    type.Field("text", &RouletteVIPIndikator::text);
}

void PriceItemView::Describe(Engine::Type<PriceItemView>& type) {
    type.Field("priceItem", &PriceItemView::priceItem);
    type.Field("textX", &PriceItemView::textX);
}

namespace {
// Rounds to a whole number with halves going to the even side: 2.5 is shown as 2 and 3.5 as 4.
std::string RouletteCountText(double count) {
    return fmt::format("{}", static_cast<int64_t>(Engine::RoundHalfEven(count)));
}
}  // namespace

void UIRoulette::Initialize() {
    WindowBase::Initialize();
    // Taken once from the wheel; ShowPrizes later measures the owner's prize list against it.
    prizeCount = barbViewController ? barbViewController->GetPrizesCount() : 0;
    if (closeButton) closeButton->onClick.Listeners().Add(this, [this] { Close(); });
    if (rollButton) rollButton->onClick.Listeners().Add(this, [this] { DoRoll(); });
    if (rewardButton) rewardButton->onClick.Listeners().Add(this, [this] { TakeReward(1); });
    // Added for the window's whole life and not per opening, so Flicked checks for itself that the
    // window is open.
    if (barbViewController) barbViewController->OnFlick.Add(this, &UIRoulette::Flicked);
    Player::OnLevelUp.Add(this, &UIRoulette::LevelUp);
    CasinoController::OnGenerateRewards.Add(this, &UIRoulette::PrizesGenerated);
    AdsDravik::OnVideoReady.Add(this, &UIRoulette::VideoReady);
}

// These events belong to no single window and outlive this one, so its handlers must come off
// here.
void UIRoulette::OnDestroy() {
    Player::OnLevelUp.Remove(this, &UIRoulette::LevelUp);
    CasinoController::OnGenerateRewards.Remove(this, &UIRoulette::PrizesGenerated);
    AdsDravik::OnVideoReady.Remove(this, &UIRoulette::VideoReady);
    WindowBase::OnDestroy();
}

// Takes an entity of the roulette's type from the current player's registry and keeps it; while
// none is found, each call searches again.
EntityCasino* UIRoulette::Owner() {
    if (!_owner)
        if (PlayerEntities* registry = EntitiesHelpers::Entities(Player::Current()))
            _owner = Engine::Ref<EntityCasino>(dynamic_cast<EntityCasino*>(registry->GetEntity(
                [](const EntityBase& entity) { return dynamic_cast<const EntityCasino*>(&entity) != nullptr; })));
    return _owner.Get();
}

IBarbViewController* UIRoulette::BarbViewController() const { return barbViewController.Get(); }

// Reads the kept _owner and does not search, so a waiting prize is seen only once Owner has found
// the roulette. A stored prize outranks isRoll.
UIRoulette::RouletteState UIRoulette::State() const {
    if (_owner && _owner->CurrentReward) return RouletteState::GetPrize;
    return isRoll ? RouletteState::Rolling : RouletteState::Idle;
}

UIRoulette::ButtonState UIRoulette::ButtonMode() const {
    return rollButtonMode ? static_cast<ButtonState>(rollButtonMode->Mode()) : ButtonState::Roll;
}

void UIRoulette::ButtonMode(ButtonState value) {
    if (rollButtonMode) rollButtonMode->Mode(static_cast<int>(value));
}

Item UIRoulette::Price() {
    EntityCasino* owner = Owner();
    return owner ? owner->RollPrice() : Item();
}
std::string UIRoulette::AdTag() {
    EntityCasino* owner = Owner();
    return owner ? owner->AdTag() : std::string();
}
std::string UIRoulette::AdTagDB() {
    EntityCasino* owner = Owner();
    return owner ? owner->AdTagDB() : std::string();
}

// A video is offered only to a player who cannot pay: at a price of 1, one held chip turns it off.
// DoRoll relies on this to go on to the spin once a watched video has added the price.
bool UIRoulette::adsEnabled() {
    PlayerItems* items = PlayerItems::Current();
    const Item price = Price();
    return items && !items->CanRemoveItem(&price) && AdsDravik::RewardVideoReady(AdTag());
}

Bonus* UIRoulette::bonus() const { return _bonus.empty() ? nullptr : BonusManagerController::GetBonus(_bonus); }

bool UIRoulette::BonusIsActive() const {
    const Bonus* found = bonus();
    return found && found->IsActive();
}

// Without a roulette, or with one still to be repaired, the window does not open.
bool UIRoulette::TryOpen() {
    EntityCasino* owner = Owner();
    if (!owner) return false;
    const auto* repair = owner->GetData<ComponentRepairableData>();
    return !(repair && repair->IsRepairable() && !repair->IsRepaired());
}

// A spin in progress holds the window open, because OnClose would take off the handler that
// receives its prize.
bool UIRoulette::TryClose() { return !isRoll; }

void UIRoulette::OnOpen() {
    isRoll = false;
    // The looks are applied whole at the first choice after opening, whatever the content left switched on.
    if (rouletteMode) rouletteMode->ResetMode();
    if (rollButtonMode) rollButtonMode->ResetMode();
    // The prizes come first, since StartingSector searches them for the prize that is waiting.
    RefreshPrizes();
    RefreshPrice();
    StartingSector();
    if (rewardCount)
        if (const FontColorSettings* palette = FontColorSettings::Instance())
            rewardCount->SetColor(palette->standartColor);
    if (barbViewController) {
        // The wheel is listened to only while the window is open. OnClose takes off the same four
        // handlers, so each opening adds them once.
        barbViewController->OnFinish().Add(this, &UIRoulette::StopRolling);
        barbViewController->OnChangeReward().Add(this, &UIRoulette::RefreshReward);
        barbViewController->OnStartEvent().Add(this, &UIRoulette::OnBarbRoll);
        barbViewController->OnStartEvent().Add(this, &UIRoulette::RefreshPrice);
    }
}

void UIRoulette::OnClose() {
    // A prize not yet collected is credited on closing, without the video's doubling; when none is
    // waiting the call does nothing.
    TakeReward(1);
    if (barbViewController) {
        barbViewController->OnFinish().Remove(this, &UIRoulette::StopRolling);
        barbViewController->OnChangeReward().Remove(this, &UIRoulette::RefreshReward);
        barbViewController->OnStartEvent().Remove(this, &UIRoulette::OnBarbRoll);
        barbViewController->OnStartEvent().Remove(this, &UIRoulette::RefreshPrice);
    }
}

void UIRoulette::StartingSector() {
    EntityCasino* owner = Owner();
    if (!barbViewController || !owner || prizeCount <= 0) return;
    // The random sector stands unless a waiting prize is found on the wheel. The search does not
    // stop at the first match, so with several sectors of the same type the last one is used.
    int32_t sector = Engine::Random::Shared().Range(0, prizeCount);
    if (owner->CurrentReward)
        for (int32_t i = 0; i < static_cast<int32_t>(owner->CurrentPrizes.size()) && i < prizeCount; ++i)
            if (owner->CurrentPrizes[static_cast<size_t>(i)].IsSameType(&*owner->CurrentReward)) sector = i;
    barbViewController->SetPosition(sector);
    // A waiting prize is shown from the owner itself, even if no sector matched it.
    RefreshReward(owner->CurrentReward ? *owner->CurrentReward : barbViewController->GetReward());
}

void UIRoulette::RefreshPrizes() { ShowPrizes(true); }

void UIRoulette::PrizesGenerated(EntityCasino* ent) {
    // Only shows them: making prizes here again would raise this very event again.
    if (ent && ent == _owner.Get()) ShowPrizes(false);
}

void UIRoulette::ShowPrizes(bool generate) {
    EntityCasino* owner = Owner();
    if (!owner || !barbViewController) return;
    // The list must have one prize per sector, and its first must have an id of 0 or more. The
    // lambda reads the front element, so both callers test for an empty list first.
    const auto fits = [this, owner] {
        return static_cast<int32_t>(owner->CurrentPrizes.size()) == prizeCount &&
               owner->CurrentPrizes.front().id() >= 0;
    };
    // New prizes are made only when the stored ones cannot be used: 6 prizes for a wheel of 8 are
    // replaced, while 8 fitting ones survive a reopening.
    if (generate && (owner->CurrentPrizes.empty() || !fits())) CasinoController::GenerateRewards(*owner, prizeCount);
    if (owner->CurrentPrizes.empty() || !fits()) {
        // Logged when a good list has been lost or when this call tried to make one; repeated
        // events about the same bad list stay quiet.
        if (prizesShown || generate)
            Engine::Log::Error("The roulette {} has {} prizes for a wheel of {} sectors; it does not spin",
                               owner->ToString(), owner->CurrentPrizes.size(), prizeCount);
        // DoRoll refuses to spin while this is false.
        prizesShown = false;
        CheckState();
        return;
    }
    prizesShown = true;
    barbViewController->SetRewards(owner->CurrentPrizes);
    RefreshReward(barbViewController->GetReward());
    CheckState();
}

void UIRoulette::RefreshPrice() {
    EntityCasino* owner = Owner();
    PlayerItems* items = PlayerItems::Current();
    if (!owner || !items || !priceItem) return;
    const Item price = owner->RollPrice();
    const double count = price.Count();
    double held = items->ItemCount(price.id());
    // During a spin and while a prize waits, the count is shown less one price: 5 held at a price
    // of 1 reads 4. The colour below uses the reduced count, so a player's last chip turns the
    // price to the bad colour as soon as the spin begins.
    if (State() != RouletteState::Idle) held = std::max(std::floor(held - count), 0.0);
    const FontColorSettings* palette = FontColorSettings::Instance();
    const Engine::Color color =
        palette ? (held >= count ? palette->goodColor : palette->badColor) : Engine::Color{1, 1, 1, 1};
    // The price stands before the held count, so 3 asked and 5 held read 3/5; a price of 1 shows
    // the held count alone.
    const std::string text =
        count != 1 ? RouletteCountText(count) + "/" + RouletteCountText(held) : RouletteCountText(held);
    priceItem->Init(price.Data(), color, text);
}

void UIRoulette::RefreshReward(const Item& prize) {
    if (rewardIcon) rewardIcon->SetSprite(prize.Icon());
    // The pattern comes from the window's data and is parsed at run time, so it must be valid for
    // one argument; fmt throws on one that is not.
    if (rewardCount) rewardCount->SetText(fmt::format(fmt::runtime(pattern), prize.Label()));
}

void UIRoulette::CheckState() {
    const RouletteState state = State();
    if (rouletteMode) rouletteMode->Mode(static_cast<int>(state));
    if (rollButton) rollButton->GetNode().SetActive(state != RouletteState::Rolling);
    if (state == RouletteState::GetPrize) {
        // The video button collects the waiting prize with a factor of 2, where the plain button
        // uses 1.
        if (UIVideoButton* video = bonusButton ? bonusButton->GetComponent<UIVideoButton>() : nullptr)
            video->Init([this] { TakeReward(2); }, AdTagDB(), false, nullptr);
        // Raised whenever this runs with a prize waiting, not just once per spin: opening the
        // window on an uncollected prize raises it too, so listeners must bear repeats. State has
        // already shown that _owner and its prize exist.
        OnRolled.Raise(*_owner->CurrentReward);
        return;
    }
    if (adsEnabled()) {
        ButtonMode(ButtonState::Watch);
        if (videoCount) {
            const std::string tag = AdTag();
            const int32_t pool = AdsDravik::GetPoolSize(tag);
            // Shows videos used out of the pool: a pool of 5 with 2 left reads 3/5.
            videoCount->SetText(fmt::format("{0}/{1}", pool - AdsDravik::GetLeftCount(tag), pool));
        }
    } else {
        ButtonMode(ButtonState::Roll);
    }
}

// Credits the waiting prize and sets the window up for the next spin. The factors multiply: kBonus
// 2 with a VIPBonus of 2 asks for 4. It returns false and changes nothing in the window when no
// prize waits or the controller refuses.
bool UIRoulette::TakeReward(int32_t kBonus) {
    EntityCasino* owner = Owner();
    if (!owner || !owner->CurrentReward) return false;
    // A copy, so that OnTakeReward can still tell the prize after the controller has dealt with
    // the owner's.
    const Item prize = *owner->CurrentReward;
    if (!CasinoController::TakeReward(*owner, kBonus * VIPBonus())) return false;
    if (!soundTakeReward.empty()) AudioController::Play(soundTakeReward, 1);
    OnTakeReward.Raise(prize);
    CasinoController::GenerateRewards(*owner, barbViewController ? barbViewController->GetPrizesCount() : 0);
    ShowPrizes(false);
    CheckState();
    RefreshPrice();
    return true;
}

void UIRoulette::StopRolling(const Item& prize) {
    // Cleared first, so that State can leave Rolling and the window may be closed again.
    isRoll = false;
    if (!soundWin.empty()) AudioController::Play(soundWin, 1);
    CounterTextAnimated* counter = rewardCount ? rewardCount->GetNode().GetComponent<CounterTextAnimated>() : nullptr;
    if (BonusIsActive() && counter) {
        const UIRouletteSector* selected = UIRouletteSector::CurrentlySelected();
        // The highlighted sector's own count is preferred to the event's. With the bonus active a
        // prize of 50 counts up to 100.
        const double count = selected ? selected->MyItem().Count() : prize.Count();
        // The callback holds the icon itself and not the window, since it runs when the count has
        // ended.
        const Engine::Ref<Engine::Ui::Image> icon = rewardIcon;
        counter->Set(count, count * 2, [icon](Engine::Text* text) {
            if (!text) return;
            if (const FontColorSettings* palette = FontColorSettings::Instance()) text->SetColor(palette->goodColor);
            text->SetText("x" + std::string(text->GetText()));
            if (auto* anim = text->GetNode().GetComponent<Engine::Animator>()) anim->CrossFade("pulse", 0);
            if (icon)
                if (auto* anim = icon->GetNode().GetComponent<Engine::Animator>()) anim->CrossFade("pulse", 0);
        });
    }
    if (EntityCasino* owner = Owner()) {
        // From here State is GetPrize, which the CheckState below turns into the collecting
        // buttons. Without an owner nothing is stored and the window falls back to Idle.
        owner->CurrentReward = prize;
        if (RenderOverride* ripple = RenderOverride::Instance();
            ripple && barbViewController && IsBigPrize(prize, owner->CurrentPrizes))
            ripple->SampleExplosion(barbViewController->GetNode(), ripplePower, rippleRadius);
    }
    CheckState();
}

// Worth is count times basic price, and an item without data is worth 0. Ties count as big: 10
// items at 5 and one at 50 both qualify when nothing on the wheel is worth more than 50. A prize
// worth nothing never does, even if all the others are worth nothing too.
bool UIRoulette::IsBigPrize(const Item& prize, const std::vector<Item>& prizes) {
    const auto worth = [](const Item& item) {
        const ItemData* data = item.Data();
        return data ? item.Count() * data->BasicPrice : 0.0;
    };
    const double own = worth(prize);
    if (own <= 0) return false;
    return std::all_of(prizes.begin(), prizes.end(), [&](const Item& other) { return worth(other) <= own; });
}

void UIRoulette::VideoReady() {
    // A video that finished loading while the window is open offers its free spin at once.
    if (IsOpened() && !isRoll) CheckState();
}

void UIRoulette::OnBarbRoll() {
    isRoll = true;
    OnRoll.Raise();
}

void UIRoulette::Flicked() {
    // With a prize waiting DoRoll would close the window, which a flick is not meant to do.
    if (IsOpened() && State() == RouletteState::Idle) DoRoll();
}

// Goes on from the present state and may run more than once for one spin: the video and the
// purchase both come back here after supplying the price, and the next pass reaches the branch
// that starts the wheel.
void UIRoulette::DoRoll() {
    if (isRoll) return;
    EntityCasino* owner = Owner();
    PlayerItems* items = PlayerItems::Current();
    if (!owner || !items) return;
    const RouletteState state = State();
    if (state == RouletteState::GetPrize) {
        // Closing collects the prize, through OnClose.
        Close();
    } else if (state == RouletteState::Idle) {
        const Item price = owner->RollPrice();
        if (!prizesShown) {
            Engine::Log::Warning("The roulette's prizes do not fit its wheel: no spin");
        } else if (adsEnabled()) {
            // The video may outlast the window, so the callback checks that it still exists.
            const Engine::Ref<UIRoulette> self(this);
            AdsDravik::ShowRewardVideo(
                [self, price](bool watched) {
                    if (!self) return;
                    if (watched) {
                        // The reward for watching is the spin's price itself, added without
                        // display. The price can then be paid, so the DoRoll that follows does not
                        // offer a video again.
                        if (PlayerItems* held = PlayerItems::Current())
                            held->AddItem(price.id(), price.Count(), nullptr, ProcessMethod::NoCheck,
                                          DisplayType::Hidden);
                        self->DoRoll();
                        return;
                    }
                    SoaringText::Show(Language::Get("ads_skipped"), UIVideoButton::SkippedNoticeSeconds);
                    self->Close();
                },
                AdTag());
        } else if (!items->CanRemoveItem(&price)) {
            // Chips are sold only where the roulette allows spins for currency; otherwise the
            // press does nothing.
            if (!owner->CanRollByCurrency()) return;
            const Engine::Ref<UIRoulette> self(this);
            Payment::PurchaseShortage(
                {price},
                [self] {
                    if (!self) return;
                    // The window was closed for the purchase, so it must be opened again before
                    // the spin.
                    self->Open();
                    self->DoRoll();
                },
                nullptr, &GetNode(), true, std::nullopt);
            Close();
        } else {
            RefreshPrice();
            const Engine::Ref<RouletteBarbViewController> wheel = barbViewController;
            Delay::Call([wheel] {
                if (wheel) wheel->Run();
            });
            // Set at once although the wheel starts only in the delayed call: until then this
            // stops a second press from queuing another spin and keeps the window from closing.
            isRoll = true;
        }
    }
    CheckState();
    RefreshPrice();
}

// Credits a waiting prize on a level-up even if the window is closed. Unlike the window's own
// TakeReward, it plays no sound and makes no new prizes here.
void UIRoulette::LevelUp(Player* /*player*/) {
    if (_owner && _owner->CurrentReward) CasinoController::TakeReward(*_owner, VIPBonus());
}

void RouletteVIPIndikator::OnCreate() {
    UIRoulette::OnRolled.Add(this, &RouletteVIPIndikator::Run);
    UIRoulette::OnRoll.Add(this, &RouletteVIPIndikator::Hide);
    if (!text && counterText) text = Engine::Ref<Engine::Text>(counterText->GetNode().GetComponent<Engine::Text>());
}

void RouletteVIPIndikator::OnDestroy() {
    UIRoulette::OnRolled.Remove(this, &RouletteVIPIndikator::Run);
    UIRoulette::OnRoll.Remove(this, &RouletteVIPIndikator::Hide);
}

void RouletteVIPIndikator::Run(const Item& prize) {
    // Also hides a badge left from an earlier spin once the bonus has run out.
    if (!roulette || !roulette->BonusIsActive()) {
        Hide();
        return;
    }
    if (badge) {
        badge->SetActive(true);
        if (auto* anim = badge->GetComponent<Engine::Animator>()) anim->Play("appear");
    }
    // Rounded before doubling, so a count of 2.5 runs from 2 to 4.
    const int count = static_cast<int>(Engine::RoundHalfEven(prize.Count()));
    if (counterText) counterText->RunCounter(count, count * 2);
}

void RouletteVIPIndikator::Hide() {
    if (badge) badge->SetActive(false);
}

// A price without item data is stored, but UpdateView then returns early and the old text stays.
void PriceItemView::Init(const Item& price) {
    _priceItem = price.Data();
    _price = price.Count();
    if (priceItem && _priceItem) priceItem->Init(_priceItem, Engine::Color{1, 1, 1, 1}, price.Name());
    UpdateView();
}

void PriceItemView::UpdateView() {
    PlayerItems* items = PlayerItems::Current();
    if (!items || !_priceItem) return;
    const double held = items->ItemCount(_priceItem->ID());
    if (const FontColorSettings* palette = FontColorSettings::Instance(); palette && textX)
        textX->SetColor(held >= _price ? palette->standartColor : palette->badColor);
    // Here the held count comes first, the reverse of the window's own price: 5 held at a price of
    // 3 read 5/3, and a price of 1 shows 5 alone.
    std::string shown = RouletteCountText(held);
    if (_price != 1) shown += "/" + RouletteCountText(_price);
    if (textX) textX->SetText(shown);
    // Raised after the text is set, so listeners find the new count already shown.
    ItemCountUpdate.Raise();
}

}  // namespace Dravik
