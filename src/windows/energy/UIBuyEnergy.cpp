/*
 * Sells energy by two routes, a video and a gem payment, which both end in AddEnergy. Initialize
 * hooks up the save section and the shortage signal; OnOpen fills the texts and attaches the
 * buttons, and OnClose detaches them. The count of gem purchases links the parts: a completed
 * payment raises it, RubyPrice feeds it into the price formula, and the save section carries it
 * between sessions.
 */
#include "windows/energy/UIBuyEnergy.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "items/PlayerItems.h"
#include "items/payment/Payment.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "services/ads/AdsDravik.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(UIBuyEnergy)

void UIBuyEnergy::Describe(Engine::Type<UIBuyEnergy>& type) {
    type.Field("adsEnergy", &UIBuyEnergy::adsEnergy).Required();
    type.Field("rubyEnergy", &UIBuyEnergy::rubyEnergy).Required();
    type.Field("closeButton", &UIBuyEnergy::closeButton);
    type.Field("adsButton", &UIBuyEnergy::adsButton).Required();
    type.Field("rubyButton", &UIBuyEnergy::rubyButton).Required();
    type.Field("priceText", &UIBuyEnergy::priceText).Required();
    type.Field("energyForAds", &UIBuyEnergy::energyForAds);
    type.Field("energyForRuby", &UIBuyEnergy::energyForRuby);
    type.Field("expressionRubyPrice", &UIBuyEnergy::expressionRubyPrice);
    type.Field("adTag", &UIBuyEnergy::adTag);
    type.Field("energyId", &UIBuyEnergy::energyId);
    type.Method("WatchVideo", &UIBuyEnergy::WatchVideo);
    type.Method("BuyForGems", &UIBuyEnergy::BuyForGems);
}

void UIBuyEnergy::Initialize() {
    WindowBase::Initialize();
    Engine::Ref<UIBuyEnergy> self(this);
    // Clears an earlier subscription under the same key, so a repeated Initialize does not leave
    // two.
    PlayerData::SerializationUnsubscribe(SaveKey);
    // Both callbacks hold a ref: once the window is gone, the writer offers no section and the
    // reader does nothing.
    PlayerData::SerializationSubscribe(
        SaveKey,
        [self](Player&) -> std::optional<Engine::JsonValue> {
            if (!self) return std::nullopt;
            return Engine::JsonValue(Engine::JsonObject{{"c", static_cast<int64_t>(self->buyingCount)}});
        },
        [self](Player& player, const Engine::JsonValue* section) {
            if (!self) return;
            // Starts at 0, so a missing section or a value that is no number resets the count
            // instead of keeping the one loaded before.
            int64_t count = 0;
            const Engine::JsonObject* object = section ? section->TryObject() : nullptr;
            const Engine::JsonValue* stored = object ? object->Find("c") : nullptr;
            if (stored && stored->IsNumber()) count = static_cast<int64_t>(stored->AsNumber());
            // A saved 4 loads as 4 on the same day and as 0 once the date has changed; a negative
            // value loads as 0.
            self->buyingCount =
                player.IsDateChanged ? 0 : static_cast<int32_t>(std::clamp<int64_t>(count, 0, INT32_MAX));
        },
        PlayerData::Pass::Default, false);
    // The signal must be filled before this runs, because a null pointer here means no
    // subscription and nothing tries again later.
    if (shortageSignal) shortageSignal->Add(this, &UIBuyEnergy::OpenOnShortage);
}

void UIBuyEnergy::OnDestroy() {
    if (shortageSignal) shortageSignal->Remove(this, &UIBuyEnergy::OpenOnShortage);
    WindowBase::OnDestroy();
}

Item UIBuyEnergy::RubyPrice() {
    // `C` is the number of purchases already made, so the first one is priced with 0. An empty
    // formula is not evaluated and gives a price of 0.
    const double count = expressionRubyPrice.Formula().empty()
                             ? 0
                             : expressionRubyPrice.Evaluate({{"C", static_cast<double>(buyingCount)}});
    return Item(Item::GemID(), count);
}

void UIBuyEnergy::OnOpen() {
    // Asked once per opening: without a ready video both the item and its button are hidden for as
    // long as the window stays open.
    const bool videoReady = AdsDravik::RewardVideoReady(adTag);
    adsEnergy->GetNode().SetActive(videoReady);
    adsButton->GetNode().SetActive(videoReady);
    if (videoReady) adsEnergy->Init(energyId, std::to_string(energyForAds), true);
    rubyEnergy->Init(energyId, std::to_string(energyForRuby), true);
    // Written once per opening. A purchase closes the window, so the next price appears when it
    // opens again.
    priceText->SetText(fmt::format("{}", RubyPrice().Count()));
    adsButton->onClick.Listeners().Add(this, &UIBuyEnergy::WatchVideo);
    rubyButton->onClick.Listeners().Add(this, &UIBuyEnergy::BuyForGems);
    if (closeButton) closeButton->onClick.Listeners().Add(this, [this] { Close(); });
}

void UIBuyEnergy::OnClose() {
    // Clears the whole list, since the close button's listener is a lambda with no method to name
    // for removal. Listeners that other code puts on these buttons go as well.
    adsButton->onClick.RemoveAllListeners();
    rubyButton->onClick.RemoveAllListeners();
    if (closeButton) closeButton->onClick.RemoveAllListeners();
}

void UIBuyEnergy::WatchVideo() {
    Engine::Ref<UIBuyEnergy> self(this);
    // The answer comes after the video, when the window may be gone, hence the ref.
    AdsDravik::ShowRewardVideo(
        [self](bool success) {
            if (success && self) self->AddEnergy(Item(self->energyId, self->energyForAds));
        },
        adTag);
}

void UIBuyEnergy::BuyForGems() {
    Engine::Ref<UIBuyEnergy> self(this);
    // The price is worked out before the payment and the count rises only after it, so a purchase
    // never pays for its own increase.
    Payment::Pay(
        RubyPrice(),
        [self] {
            if (!self) return;
            self->AddEnergy(Item(self->energyId, self->energyForRuby));
            self->buyingCount++;
        },
        nullptr, &GetNode());
}

void UIBuyEnergy::AddEnergy(const Item& energy) {
    // Past the storage's maximum: what was paid for is always granted.
    if (PlayerItems* items = PlayerItems::Current())
        items->AddItem(&energy, &GetNode(), ProcessMethod::NoCheck, DisplayType::Normal);
    Close();
}

}  // namespace Dravik
