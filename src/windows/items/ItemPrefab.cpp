/*
 * Draws an item or entity kind as an icon with a label and answers taps on it. The forms taking an
 * item, an id, a count or texts reduce their input to an entry, a colour and a string, which the
 * virtual colour form hands to `DisplayEntry`; the sprite form draws through the icon base. The
 * needed-against-owned form also subscribes to the player's items and runs again when that item's
 * count changes. The values it stores let the hint offer the missing amount for purchase. Drawing
 * drops subscription and values, so both are set after it.
 */
#include "windows/items/ItemPrefab.h"

#include <iomanip>
#include <sstream>

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "core/queue/Delay.h"
#include "core_ext/localization/ExLocalization.h"
#include "engine/anim/Animator.h"
#include "entities/EntityData.h"
#include "gui/GUIManager.h"
#include "gui/requests/GUIController.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemCategorySettings.h"
#include "items/definitions/ItemData.h"
#include "items/payment/Payment.h"
#include "items/pricing/GamePricing.h"
#include "town/ExShow.h"
#include "town/GameCamera.h"
#include "windows/hints/UIItemHint.h"
#include "windows/sources/ExItems.h"

namespace Dravik {

DESCRIBE(ItemPrefab)

void ItemPrefab::Describe(Engine::Type<ItemPrefab>& type) {
    type.Field("ClickTarget", &ItemPrefab::ClickTarget);
    type.Field("showHint", &ItemPrefab::showHint);
    type.Field("isPurchasable", &ItemPrefab::isPurchasable);
    type.Field("mask", &ItemPrefab::mask);
    type.Field("InstantShowButton", &ItemPrefab::InstantShowButton);
    type.Field("ShowFulfilled", &ItemPrefab::ShowFulfilled);
    type.Method("ShowHint", &ItemPrefab::ShowHint);
    type.Method("HideHint", &ItemPrefab::HideHint);
    type.Method("PlayAnimation", &ItemPrefab::PlayAnimation);
    type.Method("ShowItemSource", &ItemPrefab::ShowItemSource);
}

namespace {

// Closes the windows now and runs the action on the next frame, once they have begun to close.
void CloseWindowsThen(Delay::Action action) {
    if (GUIManager* manager = GUIManager::Instance()) manager->CloseAllWindows(false);
    Delay::Call(std::move(action));
}

// Tests the UI bit alone, so other restrictions do not count here.
bool InterfaceRestricted() { return (GameCamera::GetRestrictions() & GameCamera::Restrictions::UI) != 0; }

}  // namespace

void ItemPrefab::OnCreate() {
    IconPrefab::OnCreate();
    // A target that is already assigned is kept; the image's node is only the fallback.
    if (!ClickTarget)
        if (Engine::Ui::Image* image = Image.Get()) ClickTarget = Engine::Ref<Engine::Node>(&image->GetNode());
    if (Engine::Button* button = InstantShowButton.Get())
        button->onClick.Listeners().Add(this, &ItemPrefab::ShowItemSource);
}

// Drops the subscription but keeps the stored needed and owned values. Enabling the view does not
// subscribe again by itself: following resumes with the next needed-against-owned `Init`.
void ItemPrefab::OnDisable() {
    IconPrefab::OnDisable();
    if (followed) followed->ItemsUpdatedEvent.Remove(this, &ItemPrefab::ItemsUpdated);
    followed = {};
}

void ItemPrefab::OnDestroy() {
    if (Engine::Button* button = InstantShowButton.Get()) button->onClick.RemoveAllListeners();
    // The event holds a pointer to this view, so a subscription left behind would call into a
    // destroyed object.
    Unfollow();
    IconPrefab::OnDestroy();
}

// An empty view answers -1.
int32_t ItemPrefab::EntryID() const { return entry ? entry->ID() : -1; }

void ItemPrefab::Init(const IItem* item, bool showWithOwnedCount, bool isActive, bool useFontColorSettings) {
    if (!item) {
        // The cast steers overload choice: with a bare `nullptr`, the literal "?" converts to bool
        // more readily than to `std::string`, which could pick this same form again without end.
        Init(static_cast<DatabaseEntry*>(nullptr), "?", isActive, useFontColorSettings);
        return;
    }
    Init(item->Data(), item->Count(), showWithOwnedCount, isActive, useFontColorSettings);
}

void ItemPrefab::Init(ItemData* shown, double count, bool showWithOwnedCount, bool isActive,
                      bool useFontColorSettings) {
    if (!shown) {
        Init(static_cast<DatabaseEntry*>(nullptr), "?", isActive, true);
    } else if (showWithOwnedCount) {
        // Without player items the owned count is taken as 0, so the view still draws.
        PlayerItems* held = PlayerItems::Current();
        Init(static_cast<DatabaseEntry*>(shown), count, held ? held->ItemCount(shown->ID()) : 0, isActive,
             useFontColorSettings);
    } else {
        // Passes the label's present colour back in, so a plain count keeps the colour it has
        // instead of turning good or bad.
        const Engine::Text* label = Text.Get();
        Init(shown, label ? label->Color() : Engine::Color{1, 1, 1, 1},
             _DoubleShortenedHelper::ToStringShortened(count), isActive, useFontColorSettings);
    }
}

void ItemPrefab::Init(DatabaseEntry* shown, const Engine::Color& color, const std::string& text, bool isActive,
                      bool useFontColorSettings) {
    // Comes before drawing so that a later count change cannot overwrite the new content with the
    // previously followed item.
    Unfollow();
    DisplayEntry(shown, color, text, isActive, useFontColorSettings);
}

void ItemPrefab::DisplayEntry(DatabaseEntry* shown, const Engine::Color& color, const std::string& text, bool isActive,
                              bool useFontColorSettings) {
    IconPrefab::Init(!UseAnimDelay);
    Active(isActive);
    entry = shown;
    SetImage(shown ? shown->Icon() : Engine::SpriteHandle());
    // An empty text hides the whole panel, not just the label.
    if (Engine::Node* panel = TextPanel.Get()) panel->SetActive(!text.empty());
    if (Engine::Text* label = Text.Get()) {
        label->SetText(text);
        if (useFontColorSettings) ExtendedChangeColor(color, label);
    }
    // An entity kind gets the button in any case, an item only with `ShowFulfilled`; a null entry
    // fails both casts and hides it.
    SetShowButton((dynamic_cast<ItemData*>(shown) && ShowFulfilled) || dynamic_cast<EntityData*>(shown));
}

void ItemPrefab::Init(DatabaseEntry* shown, const std::string& text, bool isActive, bool useFontColorSettings) {
    Init(shown, StandartColor(), text, isActive, useFontColorSettings);
}

// Owned 5 of needed 20 sums to 25, so both numbers are shown, in the bad colour. Owned 60 of
// needed 150 sums to 210, so only the needed number is shown and the colour alone tells that it
// falls short. Owned equal to needed counts as enough.
void ItemPrefab::Init(DatabaseEntry* shown, double needed, double owned, bool isActive, bool useFontColorSettings) {
    const bool enough = owned >= needed;
    const std::string text = needed + owned >= 200 ? _DoubleShortenedHelper::ToStringShortened(needed)
                                                   : _DoubleShortenedHelper::ToStringShortened(owned) + "/" +
                                                         _DoubleShortenedHelper::ToStringShortened(needed);
    Init(shown, enough ? GoodColor() : BadColor(), text, isActive, useFontColorSettings);
    // Repeats the choice made while drawing, because only here is it known that the item falls
    // short, which shows the button even without `ShowFulfilled`.
    SetShowButton((dynamic_cast<ItemData*>(shown) && (!enough || ShowFulfilled)) || dynamic_cast<EntityData*>(shown));

    // Has to follow the drawing call above: that call goes through `Unfollow`, which would wipe
    // these values.
    currentItem = shown;
    currentItemNeeded = needed;
    currentItemOwned = owned;
    currentItemIsActive = isActive;
    currentUseFontColorSettings = useFontColorSettings;
    PlayerItems* held = PlayerItems::Current();
    if (followed && followed.Get() != held) followed->ItemsUpdatedEvent.Remove(this, &ItemPrefab::ItemsUpdated);
    followed = Engine::Ref<PlayerItems>(held);
    if (held) {
        // Removing before adding keeps one subscription per view; a second one would redraw twice
        // for each change.
        held->ItemsUpdatedEvent.Remove(this, &ItemPrefab::ItemsUpdated);
        held->ItemsUpdatedEvent.Add(this, &ItemPrefab::ItemsUpdated);
    }
}

// Ignores changes of other items and reads the full held count anew instead of using the event's
// second argument. The redraw goes through the virtual form, so a derived view keeps its own look.
void ItemPrefab::ItemsUpdated(int32_t id, double) {
    if (!currentItem || currentItem->ID() != id) return;
    PlayerItems* held = followed.Get();
    Init(currentItem, currentItemNeeded, held ? held->ItemCount(id) : 0, currentItemIsActive,
         currentUseFontColorSettings);
}

// The active and colour flags may stay as they are: they are read only while `currentItem` is set.
void ItemPrefab::Unfollow() {
    if (followed) followed->ItemsUpdatedEvent.Remove(this, &ItemPrefab::ItemsUpdated);
    followed = {};
    currentItem = nullptr;
    currentItemNeeded = 0;
    currentItemOwned = 0;
}

void ItemPrefab::Init(int itemId, const std::string& text, bool useFontColorSettings) {
    Init(Item::Get(itemId), text, useFontColorSettings, true);
}

void ItemPrefab::Init(ItemData* entryData, const std::vector<std::string>& texts, bool isActive,
                      bool useFontColorSettings) {
    std::string text;
    // An empty list leaves the text empty whatever the mask holds, which hides the text panel.
    if (!texts.empty()) text = mask.empty() ? texts.front() : FormatMask(mask, texts);
    Init(entryData, text, isActive, useFontColorSettings);
}

// Handles one marker at a time: "{0}/{1}" with "3" and "5" becomes "3/{1}", then "3/5". The search
// resumes behind the inserted text, so a text containing its own marker does not loop forever.
// Markers without a matching text stay in the result.
std::string ItemPrefab::FormatMask(std::string text, const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string marker = "{" + std::to_string(i) + "}";
        for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + texts[i].size()))
            text.replace(at, marker.size(), texts[i]);
    }
    return text;
}

std::string ItemPrefab::PlainNumber(double value) {
    std::ostringstream out;
    // The classic locale fixes the point and the missing group separator whatever the program's
    // global locale is.
    out.imbue(std::locale::classic());
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 gives 0.3, while the stream's
    // default of six would turn 1234567 into exponent form.
    out << std::setprecision(15) << value;
    return out.str();
}

void ItemPrefab::Init(const Engine::SpriteHandle& sprite, DatabaseEntry* databaseEntry, const std::string& text,
                      bool useFontColorSettings) {
    // This form bypasses the colour form, so it must stop following itself; otherwise the next
    // count change would replace the given sprite with the old item's icon.
    Unfollow();
    IconPrefab::Init(sprite, text, useFontColorSettings);
    entry = databaseEntry;
    SetShowButton((dynamic_cast<ItemData*>(databaseEntry) && ShowFulfilled) ||
                  dynamic_cast<EntityData*>(databaseEntry));
}

void ItemPrefab::SetShowButton(bool visible) {
    if (Engine::Button* button = InstantShowButton.Get()) button->GetNode().SetActive(visible);
}

// `any_cast` matches the exact stored type: an `ItemData*` does not match `DatabaseEntry*` and
// goes on to the base class. An empty shared pointer does match and shows "?".
void ItemPrefab::ApplyDataContext(const std::any& data) {
    if (const auto* shown = std::any_cast<DatabaseEntry*>(&data)) {
        Init(*shown, "", true, true);
    } else if (const auto* data_item = std::any_cast<std::shared_ptr<IItem>>(&data)) {
        Init(data_item->get(), false, true, true);
    } else if (const auto* plain = std::any_cast<Item>(&data)) {
        Init(plain, false, true, true);
    } else {
        IconPrefab::ApplyDataContext(data);
    }
}

void ItemPrefab::OnPointerDown(Engine::PointerEventData&) {}

void ItemPrefab::OnPointerUp(Engine::PointerEventData&) {}

void ItemPrefab::OnPointerClick(Engine::PointerEventData& data) {
    if (!Active() || data.dragging || !data.pointerEnter || !data.pointerPress) return;
    // The pointer must still be over the pressed node or one of its children, so sliding off
    // before the release cancels the tap.
    if (!data.pointerEnter->IsChildOf(*data.pointerPress) && data.pointerEnter.Get() != data.pointerPress.Get()) return;
    if (!onTapCustom.Empty())
        onTapCustom.Raise(*this);
    else
        ShowHint();
}

void ItemPrefab::ShowHint() {
    if (!showHint || !entry) return;
    if (auto* entity = dynamic_cast<EntityData*>(entry)) {
        if (GUIManager* manager = GUIManager::Instance())
            if (auto* hint = manager->GetWindow<UIItemHint>()) hint->Init(entity, &GetNode());
        return;
    }
    auto* item = dynamic_cast<ItemData*>(entry);
    // Currencies and entries that are neither item nor entity kind open no hint.
    if (!item || item->IsCurrency()) return;
    HintData data;
    std::string description;
    ExItemDescription::GetDecription(*item, ItemDescription::Type::info, description, data.icon);
    data.targetItem = item;
    data.title = StringLocale(item->Name());
    data.description = StringLocale(description);
    data.flags = {HintFlags::CleanDescription};
    // The purchase offer sits inside this condition too, so unique items and a restricted
    // interface get neither button.
    if (!item->IsUnique() && !InterfaceRestricted()) {
        ButtonData& show = data.buttons.emplace_back();
        show.text = ExLocalization::Localize("show");
        show.action = [item] {
            CloseWindowsThen([item] { ExItems::ShowProducerDefault(item, ProducerType::Everything); });
        };
        // After any other form both values are 0, so only the needed-against-owned form can lead
        // to an offer. With 20 needed and 5 owned, the price is worked out for 15.
        if (isPurchasable && currentItemNeeded > currentItemOwned) {
            const double missing = currentItemNeeded - currentItemOwned;
            const Item wanted(item, missing);
            const Item price(Item::GemID(), GamePricing::ItemPrice(&wanted));
            data.purchasePrice = {price};
            Engine::Node* source = &GetNode();
            const int32_t id = item->ID();
            // Price and amount are copied when the hint opens, so a later count change does not
            // alter this offer.
            data.purchaseAction = [price, source, id, missing] {
                Payment::Pay(
                    price,
                    [id, missing] {
                        // Looks up the player's items when the callback runs instead of holding on
                        // to those present when the hint opened.
                        if (PlayerItems* held = PlayerItems::Current())
                            held->AddItem(id, missing, nullptr, ProcessMethod::NoCheck, DisplayType::Normal);
                    },
                    {}, source);
            };
        }
    }
    GUIController::ShowHint(&GetNode(), data);
}

void ItemPrefab::HideHint() {
    if (GUIManager* manager = GUIManager::Instance()) manager->CloseWindow<UIItemHint>();
}

void ItemPrefab::PlayAnimation(const std::string& name) {
    if (Engine::Animator* animator = ItemAnim.Get()) animator->Play(name);
}

// Picks the entry before the windows close and passes on only that pointer, so the delayed action
// does not depend on this view still existing. An empty view does nothing and leaves the windows
// open.
void ItemPrefab::ShowItemSource() {
    if (auto* item = dynamic_cast<ItemData*>(entry)) {
        CloseWindowsThen([item] { ExItems::ShowProducerDefault(item, ProducerType::Everything); });
    } else if (auto* entity = dynamic_cast<EntityData*>(entry)) {
        CloseWindowsThen([entity] { ExShow::ShowObject(GameCamera::Instance(), entity, entity); });
    }
}

}  // namespace Dravik
