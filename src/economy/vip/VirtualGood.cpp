/*
 * Grants the contents of a bank good after a store purchase and keeps a log of bought product ids
 * on the device. Purchase finds the good through the current BankBundles component, hands its
 * available contents to the player's items, appends the id to the log, saves the player and raises
 * the event. Separately, EnsureReport hooks a line into the device report whose count and sum are
 * read back from that log. The sum is cached in _buysum, where a negative value means it has to be
 * computed again.
 */
#include "economy/vip/VirtualGood.h"

#include <fmt/format.h>

#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Math.h"
#include "billing/bundles/BundlesController.h"
#include "billing/bundles/GoodBundle.h"
#include "core/config/CurrentBundle.h"
#include "items/PlayerItems.h"
#include "platform/Preferences.h"
#include "player/Player.h"
#include "player/storage/PlayerProfile.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestManager.h"

namespace Dravik {

DESCRIBE(VirtualGood)
void VirtualGood::Describe(Engine::Type<VirtualGood>& type) {
    type.Field("Tag", &VirtualGood::Tag);
    type.Field("price", &VirtualGood::price);
    type.Field("priceLoaded", &VirtualGood::priceLoaded);
    type.Field("priceText", &VirtualGood::priceText);
    type.Field("currency", &VirtualGood::currency);
    type.Field("CanPurchase", &VirtualGood::CanPurchase);
    type.Field("MaxItems", &VirtualGood::MaxItems);
    type.Field("BundleContent", &VirtualGood::BundleContent);
    type.Field("Page", &VirtualGood::Page);
    type.Field("Image", &VirtualGood::Image);
    type.Field("Sticker", &VirtualGood::Sticker);
}

DESCRIBE_NESTED(VirtualGood::Content, VirtualGoodContent)
void VirtualGood::Content::Describe(Engine::Type<Content>& type) {
    type.Field("Item", &Content::Item);
    type.Field("QuestsRequired", &Content::QuestsRequired);
}

DESCRIBE(BankBundles)
void BankBundles::Describe(Engine::Type<BankBundles>& type) { type.Field("savedList", &BankBundles::savedList); }

// Without player items the held count is 0 and without a player the level is 1, so the formula can
// still be evaluated.
double VirtualGood::Content::GetAmount() {
    PlayerItems* items = PlayerItems::Current();
    Player* player = Player::Current();
    const double held = items ? items->ItemCount(Item.id()) : 0;
    return Item.GetCount({{"C", held}, {"L", player ? static_cast<double>(player->level()) : 1.0}});
}

// With no quest manager, a content that lists quests stays locked, while one with an empty list is
// available.
bool VirtualGood::Content::IsAvailable() const {
    if (QuestsRequired.empty()) return true;
    QuestManager* quests = QuestManager::Current();
    for (int32_t id : QuestsRequired)
        if (!quests || !quests->IsComplete(QuestDatabase::Find(id))) return false;
    return true;
}

Dravik::Item VirtualGood::Content::GetItem() { return Dravik::Item(Item.Data(), GetAmount()); }

std::string VirtualGood::ShopTag() const { return Tag + "." + CurrentBundle::identifier(); }

std::string VirtualGood::PriceText() const {
    if (!priceText.empty()) return priceText;
    return fmt::format("{0} {1}", price, Currency());
}

// Looks at the first content only, whether or not its quests are complete.
double VirtualGood::Amount() { return BundleContent.empty() ? 0 : BundleContent.front().GetAmount(); }

std::vector<Dravik::Item> VirtualGood::GetItems() {
    std::vector<Dravik::Item> granted;
    for (Content& content : BundleContent) {
        // Locked contents use up no place: with MaxItems 2 and the second of four contents locked,
        // the first and third are granted. The cast keeps the comparison signed, so a negative
        // limit grants nothing instead of turning into a huge unsigned one.
        if (static_cast<int32_t>(granted.size()) >= MaxItems) break;
        if (content.IsAvailable()) granted.push_back(content.GetItem());
    }
    return granted;
}

bool VirtualGood::Contains(int32_t itemId) const {
    for (const Content& content : BundleContent)
        if (content.id() == itemId) return true;
    return false;
}

void VirtualGood::Purchase(const std::string& productId) {
    VirtualGood* good = BankBundles::getBySKU(productId);
    if (!good) {
        Engine::Log::Error("Not found good for " + productId);
        return;
    }
    if (PlayerItems* items = PlayerItems::Current()) {
        // The amounts are computed before anything is added, so two contents of the same item both
        // see the count held before the purchase.
        const std::vector<Dravik::Item> granted = good->GetItems();
        items->AddItems(&granted, nullptr, ProcessMethod::NoCheck, DisplayType::Normal);
    }
    BankBundles::AddBuy(productId);
    if (Player* player = Player::Current()) player->Save(false);
    // The pointer leads into savedList, so a listener must not keep it beyond a change of that
    // list.
    OnGlobalPurchased.Raise(good);
}

void BankBundles::OnCreate() {
    // The component created last becomes the one that the static lookups use.
    current = Engine::Ref<BankBundles>(this);
    EnsureReport();
}

// Reached from both OnCreate and AddBuy; the flag keeps a second call from adding the line twice.
void BankBundles::EnsureReport() {
    if (reportAdded) return;
    reportAdded = true;
    _buysum = -1;
    CurrentBundle::InfoCollector.Add(Engine::Key("bank goods report"), [](std::string& report) {
        report += "\r\n";
        report += fmt::format("IAP: amo: {0} pcs: {1}", BuySum(), BuyCount());
    });
}

void BankBundles::ResetStatics() {
    // The line and its flag are cleared together: with the flag left set, EnsureReport would not
    // add the line again.
    CurrentBundle::InfoCollector.RemoveAll(Engine::Key("bank goods report"));
    reportAdded = false;
    _buysum = -1;
    current = {};
}

std::vector<VirtualGood>* BankBundles::list() { return current ? &current->savedList : nullptr; }

VirtualGood* BankBundles::getBySKU(const std::string& productId) {
    if (std::vector<VirtualGood>* goods = list())
        for (VirtualGood& good : *goods)
            if (good.ShopTag() == productId) return &good;
    return nullptr;
}

VirtualGood* BankBundles::getByTag(const std::string& tag) {
    if (std::vector<VirtualGood>* goods = list())
        for (VirtualGood& good : *goods)
            if (good.Tag == tag) return &good;
    return nullptr;
}

std::string BankBundles::Buyed() {
    const Engine::Preferences* prefs = PlayerProfileLocal::Preferences();
    return prefs ? prefs->GetString(PrefsKey) : std::string();
}

void BankBundles::AddBuy(const std::string& productId) {
    EnsureReport();
    _buysum = -1;
    Engine::Preferences* prefs = PlayerProfileLocal::Preferences();
    if (!prefs) return;
    const std::optional<std::string> old = prefs->Get(PrefsKey);
    // Appending keeps the oldest purchase first: "a.x" followed by "b.y" is stored as "a.x b.y".
    prefs->Set(PrefsKey, old ? *old + " " + productId : productId);
}

std::vector<std::string> BankBundles::Records() {
    std::string text = Buyed();
    const size_t first = text.find_first_not_of(" \t\r\n");
    // A blank log has to end here, because the loop below would turn it into one empty entry and
    // BuyCount would return 1.
    if (first == std::string::npos) return {};
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    std::vector<std::string> entries;
    size_t start = 0;
    for (;;) {
        const size_t blank = text.find(' ', start);
        entries.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    return entries;
}

int32_t BankBundles::BuyCount() { return static_cast<int32_t>(Records().size()); }

int32_t BankBundles::BuySum() {
    // Zero is a valid cached sum, so the mark for "not computed" is negative.
    if (_buysum < 0) {
        int32_t sum = 0;
        // An id without a bundle adds nothing, and a repeated id counts each time. Default prices
        // of 4.99 and 2.5 round to 5 and 2, which gives 7.
        for (const std::string& entry : Records())
            if (const GoodBundle* bundle = BundlesController::GetBundle(entry))
                sum += static_cast<int32_t>(Engine::RoundHalfEven(bundle->DefaultPrice()));
        _buysum = sum;
    }
    return _buysum;
}

}  // namespace Dravik
