/*
 * Fills one bubble with different kinds of content and keeps it tied to the thing that was tapped.
 * Each Init overload that builds content first asks TryOpenHint, which refuses, closes a repeated
 * target, or hands back an emptied bubble; it then fills its parts and ends with OnInit, which
 * finds the owner window and places the bubble. That order matters, because content set before
 * TryOpenHint would be wiped by the reset. Requests with a timer also leave RefreshTimer on the
 * clock's tick until the timer is stopped, the target changes or the hint closes. OnClose drops
 * the owner, the remembered target and the tick.
 */
#include "windows/hints/UIItemHint.h"

#include <cmath>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "core/tools/NativeTools.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "engine/ui/layout/LayoutElement.h"
#include "entities/EntityData.h"
#include "entities/production/ItemCraftData.h"
#include "gui/GUIManager.h"
#include "gui/requests/GUIController.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemCategorySettings.h"
#include "items/definitions/ItemData.h"
#include "town/GameCamera.h"
#include "windows/items/ItemPrefab.h"
#include "windows/sources/ExItems.h"

namespace Dravik {

DESCRIBE(UIItemHint)

void UIItemHint::Describe(Engine::Type<UIItemHint>& type) {
    type.Field("sourceImage", &UIItemHint::sourceImage);
    type.Field("titleText", &UIItemHint::titleText);
    type.Field("descriptionText", &UIItemHint::descriptionText);
    type.Field("componentsItems", &UIItemHint::componentsItems);
    type.Field("freeText", &UIItemHint::freeText);
    type.Field("timePanel", &UIItemHint::timePanel);
    type.Field("timeText", &UIItemHint::timeText);
    type.Field("timeDescription", &UIItemHint::timeDescription);
    type.Field("ShowButton", &UIItemHint::ShowButton);
    type.Field("purchaseButton", &UIItemHint::purchaseButton);
    type.Field("purchaseList", &UIItemHint::purchaseList);
    type.Field("defaultWidth", &UIItemHint::defaultWidth);
    // The quoted names are what gets registered, odd spelling included, so renaming one breaks
    // whatever refers to it by that name.
    type.Field("maxTextLenght", &UIItemHint::maxTextLenght);
    type.Method("HideShowButton", &UIItemHint::HideShowButton);
}

namespace {

// Characters, not bytes: a Russian description is as long as it reads.
size_t CharacterCount(const std::string* text) {
    if (!text) return 0;
    size_t count = 0;
    // In UTF-8 every byte after the first of a character has the form 10xxxxxx, so only bytes of
    // another form are counted. A Cyrillic letter stored as D0 9F counts once: D0 masks to C0 and
    // is counted, 9F masks to 80 and is not.
    for (const unsigned char c : *text) count += (c & 0xC0) != 0x80;
    return count;
}

// Builds a text key from the product, the components in their order and the time, so equal recipes
// held in different objects count as one target. One of item 12 made from three of item 7 in 60
// seconds gives a key like "recipe 12x1 7x3 60".
std::string RecipeIdentity(const ItemCraftData& recipe) {
    std::string identity =
        "recipe " + std::to_string(recipe.Item.id()) + "x" + ItemPrefab::PlainNumber(recipe.Item.Count());
    for (const Item& component : recipe.Components)
        identity += " " + std::to_string(component.id()) + "x" + ItemPrefab::PlainNumber(component.Count());
    return identity + " " + std::to_string(recipe.Time);
}

}  // namespace

UIItemHint::UIItemHint() {
    // OnInit skips secondary windows when it looks for an owner, so this flag also keeps the hint
    // from becoming its own owner.
    settings = WindowSettings::Secondary | WindowSettings::NoCloseallOnOpen | WindowSettings::HideDarkBack;
}

void UIItemHint::Initialize() {
    UIHint::Initialize();
    // Both parts are required together: the request form of Init uses the two pointers without
    // testing them again once this is true.
    hasPurchaseButton = purchaseButton && purchaseList;
    // Init is overloaded, so the cast is needed to name the form that takes a HintData.
    GUIController::CallHint.Add(this,
                                static_cast<void (UIItemHint::*)(Engine::Node*, const HintData&)>(&UIItemHint::Init));
}

// Switches the whole node rather than the component, so a hidden part also leaves the layout. A
// part that is not set is skipped.
void UIItemHint::Show(Engine::Component* part, bool visible) {
    if (part) part->GetNode().SetActive(visible);
}

void UIItemHint::OnOpen() {
    UIHint::OnOpen();
    ResetContent();
}

// Leaves the title, the timer caption and the purchase button alone, so an Init that fills the
// bubble must set or hide those itself or the previous hint's would stay.
void UIItemHint::ResetContent() {
    Show(descriptionText.Get(), false);
    Show(freeText.Get(), false);
    // The panel is held as a node, not a component, so Show cannot be used for it.
    if (Engine::Node* panel = timePanel.Get()) panel->SetActive(false);
    Show(sourceImage.Get(), false);
    Show(ShowButton.Get(), false);
    // An empty row of entries would still keep its height in the bubble's layout.
    if (GUIList* entries = componentsItems.Get()) {
        entries->Clear();
        entries->GetNode().SetActive(false);
    }
}

bool UIItemHint::TryOpenHint(Engine::Key identity, Engine::Node* tapTarget) {
    // The permission check applies only to opening; a hint that is already open may change its
    // content without it.
    if (!IsOpened() && !CheckCanOpen()) return false;
    // Either match is enough: the same content tapped through another node, or the same node with
    // other content, closes the hint instead of refilling it.
    if (IsOpened() && (identity == previousTarget || tapTarget == previousTapTarget.Get())) {
        Close();
        return false;
    }
    previousTarget = identity;
    previousTapTarget = Engine::Ref<Engine::Node>(tapTarget);
    // A new target of an open hint starts from an empty bubble too, and without the old target's timer.
    Clocks::OnTick.Remove(this, &UIItemHint::RefreshTimer);
    // An open window does not go through OnOpen again, so its content is reset directly; otherwise
    // Open leads to the same reset through OnOpen.
    if (IsOpened())
        ResetContent();
    else
        Open();
    // Opening may still have been refused, so the caller fills the bubble only if it is really
    // open.
    return IsOpened();
}

void UIItemHint::OnInit(Engine::Node* tapTarget) {
    WindowBase* first = nullptr;
    // The first open window that is not secondary becomes the owner. With none open the owner is
    // null, which also detaches the hint from an earlier one.
    for (const auto& window : Opened()) {
        if (window && !_WindowssHelper::IsSecondary(window->Settings())) {
            first = window.Get();
            break;
        }
    }
    owner(first);
    UIHint::OnInit(tapTarget);
}

// Unsubscribes from the old window before subscribing to the new one, so an earlier owner can no
// longer close the hint and setting the same window twice leaves a single subscription.
void UIItemHint::owner(WindowBase* value) {
    if (WindowBase* old = _owner.Get()) old->OnThisClosed.Remove(this, &UIItemHint::OwnerClosed);
    _owner = Engine::Ref<WindowBase>(value);
    if (value) value->OnThisClosed.Add(this, &UIItemHint::OwnerClosed);
}

void UIItemHint::OwnerClosed() {
    if (IsOpened()) Close();
}

void UIItemHint::HidePurchase() { Show(purchaseButton.Get(), false); }

void UIItemHint::HideShowButton() { Show(ShowButton.Get(), false); }

void UIItemHint::FitDescription(const std::string* text, float factor) {
    Engine::Text* label = descriptionText.Get();
    auto* layout = label ? label->GetNode().GetComponent<Engine::LayoutElement>() : nullptr;
    if (!layout) return;
    const auto length = static_cast<float>(CharacterCount(text));
    // Short texts keep the default width. From the limit on, the width grows with the square root
    // of the length, so the extra text is shared between width and height. With the defaults 245
    // and 250 and a factor of 1, 1000 characters give 245 * sqrt(4) = 490. The comparison is
    // strict, so exactly 250 characters already use the formula.
    layout->SetPreferredWidth(maxTextLenght > length ? defaultWidth
                                                     : defaultWidth * std::sqrt(length * factor / maxTextLenght));
}

// A null text hides the label, while a text that is merely empty leaves it active. With localize
// set the text is taken as a localization key, otherwise it is shown as it is.
void UIItemHint::SetDescription(const std::string* text, bool localize) {
    Engine::Text* label = descriptionText.Get();
    if (!label) return;
    label->SetText(text ? (localize ? ExLocalization::Localize(*text) : *text) : std::string());
    label->GetNode().SetActive(text != nullptr);
}

void UIItemHint::FillEntries(const std::vector<Item>& entries) {
    GUIList* list = componentsItems.Get();
    if (!list) return;
    list->Clear();
    // Without entries the row is switched off, so it takes no height in the bubble.
    list->GetNode().SetActive(!entries.empty());
    for (size_t i = 0; i < entries.size(); ++i)
        if (auto* view = list->GetItem<ItemPrefab>(static_cast<int>(i), true))
            view->Init(&entries[i], true, true, true);
}

// Only the definition is passed on, so the count is not shown and two stacks of the same item are
// the same target.
void UIItemHint::Init(const Item* item, Engine::Node* tapTarget) {
    if (item && item->Data()) Init(item->Data(), tapTarget);
}

void UIItemHint::Init(ItemData* item, Engine::Node* tapTarget) {
    if (!item || !TryOpenHint(Engine::Key(item), tapTarget)) return;
    HidePurchase();
    if (Engine::Text* title = titleText.Get()) {
        title->SetEnabled(true);
        title->SetText(ExLocalization::CapitalLocalize(item->Name()));
    }
    std::string description;
    Engine::SpriteHandle icon;
    ExItemDescription::GetDecription(*item, ItemDescription::Type::info, description, icon);
    // The description arrives as finished text, so it must not be localized a second time.
    SetDescription(&description, false);
    if (Engine::Ui::Image* image = sourceImage.Get()) {
        image->SetSprite(icon);
        image->GetNode().SetActive(!icon.Empty());
    }
    if (Engine::Button* show = ShowButton.Get()) {
        const bool offered = !item->IsUnique() && (GameCamera::GetRestrictions() & GameCamera::Restrictions::UI) == 0;
        show->GetNode().SetActive(offered);
        // The button is reused between hints; without this a press would also run the actions of
        // earlier ones.
        show->onClick.RemoveAllListeners();
        // The listener holds a plain pointer, so the item definition has to exist for as long as
        // the button can be pressed.
        show->onClick.Listeners().Add(static_cast<const Engine::Object*>(this), [this, item] { ShowItem(item); });
    }
    if (Engine::Node* panel = timePanel.Get()) panel->SetActive(false);
    OnInit(tapTarget);
}

void UIItemHint::Init(const std::string* title, const std::string* description, const Engine::SpriteHandle& icon,
                      Engine::Node* tapTarget, std::function<void()> showAction) {
    // The description is the identity here, so another node with the same description counts as a
    // repeated tap.
    if (!TryOpenHint(Engine::Key(description ? *description : std::string()), tapTarget)) return;
    if (Engine::Text* label = titleText.Get()) {
        label->SetEnabled(title != nullptr);
        label->SetText(title ? *title : std::string());
    }
    HidePurchase();
    SetDescription(description, false);
    // The larger factor makes the bubble step wider at the limit: with the defaults, 249
    // characters keep 245, while 250 give 245 * sqrt(1.5), about 300.
    FitDescription(description, 1.5f);
    if (Engine::Ui::Image* image = sourceImage.Get()) {
        image->SetSprite(icon);
        image->GetNode().SetActive(!icon.Empty());
    }
    if (Engine::Button* show = ShowButton.Get()) {
        // The action must be tested before it is moved into the listener below, since a moved-from
        // function may no longer tell whether it was set.
        show->GetNode().SetActive(static_cast<bool>(showAction));
        show->onClick.RemoveAllListeners();
        if (showAction) show->onClick.Listeners().Add(static_cast<const Engine::Object*>(this), std::move(showAction));
    }
    if (Engine::Node* panel = timePanel.Get()) panel->SetActive(false);
    OnInit(tapTarget);
}

void UIItemHint::Init(EntityData* entity, Engine::Node* tapTarget) {
    if (!entity || !TryOpenHint(Engine::Key(entity), tapTarget)) return;
    if (Engine::Text* title = titleText.Get()) {
        title->SetEnabled(true);
        // The table's title key when it has one: entity names are not all texts.
        title->SetText(ExLocalization::CapitalLocalize(entity->Title.empty() ? entity->Name() : entity->Title));
    }
    // The description is a key derived from the name, for example "mill" gives "mill_info", and
    // SetDescription localizes it.
    const std::string description = entity->Name() + "_info";
    SetDescription(&description, true);
    HidePurchase();
    HideShowButton();
    if (Engine::Node* panel = timePanel.Get()) panel->SetActive(false);
    OnInit(tapTarget);
}

void UIItemHint::Init(const ItemCraftData* recipe, Engine::Node* tapTarget, bool free) {
    if (!recipe || !TryOpenHint(Engine::Key(RecipeIdentity(*recipe)), tapTarget)) return;
    if (Engine::Text* title = titleText.Get()) {
        const ItemData* product = recipe->Item.Data();
        const std::string name = product ? ExLocalization::CapitalLocalize(product->Name()) : std::string();
        // A recipe whose product has no definition gets no title, but its time and components
        // still show.
        title->SetEnabled(!name.empty());
        title->SetText(name);
    }
    HidePurchase();
    if (Engine::Node* panel = timePanel.Get()) panel->SetActive(recipe->Time > 0);
    // A request may have left its caption switched on inside the shared panel, and the reset does
    // not hide it.
    Show(timeDescription.Get(), false);
    if (Engine::Text* time = timeText.Get()) time->SetText(Language::SecToTime(static_cast<float>(recipe->Time)));
    Show(freeText.Get(), free);
    // A free recipe passes an empty list, which hides the row of components.
    FillEntries(free ? std::vector<Item>() : recipe->Components);
    OnInit(tapTarget);
}

void UIItemHint::Init(const std::string& title, const std::vector<Item>* items, const std::string* description,
                      Engine::Node* tapTarget) {
    if (!items || !TryOpenHint(Engine::Key(title), tapTarget)) return;
    if (Engine::Text* label = titleText.Get()) {
        label->SetEnabled(!title.empty());
        label->SetText(title);
    }
    HidePurchase();
    Show(sourceImage.Get(), false);
    SetDescription(description, false);
    // With a factor of 1 the width grows smoothly from the default at the limit, without a step.
    FitDescription(description, 1);
    if (Engine::Node* panel = timePanel.Get()) panel->SetActive(false);
    FillEntries(*items);
    OnInit(tapTarget);
}

void UIItemHint::Init(Engine::Node* requestTarget, const HintData& request) {
    if (!TryOpenHint(Engine::Key(requestTarget), requestTarget)) return;
    targetItem = nullptr;
    // Kept as a copy because RefreshTimer goes on reading the timer and flags on later ticks,
    // after this call has returned.
    data = request;
    target = Engine::Ref<Engine::Node>(requestTarget);
    Engine::Text* description = descriptionText.Get();
    auto* layout = description ? description->GetNode().GetComponent<Engine::LayoutElement>() : nullptr;
    // An earlier hint may have widened the label, so the width starts from the default before the
    // flags are applied.
    if (layout) layout->SetPreferredWidth(defaultWidth);
    Show(freeText.Get(), false);
    // Flags are applied in list order, so if both width flags are present the later one wins: the
    // default 245 becomes 735 for WideX3 and 490 for WideX2.
    for (const HintFlags flag : data.flags) {
        if (flag == HintFlags::Bonus) Show(freeText.Get(), true);
        if (flag == HintFlags::WideX3 && layout) layout->SetPreferredWidth(defaultWidth * 3);
        if (flag == HintFlags::WideX2 && layout) layout->SetPreferredWidth(defaultWidth * 2);
    }
    if (Engine::Text* title = titleText.Get()) {
        const bool assigned = StringLocale::IsAssigned(&data.title);
        title->SetEnabled(assigned);
        if (assigned) title->SetText(data.title.Text());
    }
    if (StringLocale::IsAssigned(&data.description))
        SetDescription(&data.description.Tag(), !data.Has(HintFlags::CleanDescription));
    else
        SetDescription(nullptr, false);
    if (Engine::Ui::Image* image = sourceImage.Get()) {
        image->SetSprite(data.icon);
        image->GetNode().SetActive(!data.icon.Empty());
    }
    FillEntries(data.items);
    if (Engine::Button* show = ShowButton.Get()) {
        show->GetNode().SetActive(!data.buttons.empty());
        show->onClick.RemoveAllListeners();
        if (!data.buttons.empty()) {
            const ButtonData& first = data.buttons.front();
            // Only the first button is used, and its link takes precedence over its action. A link
            // made of nothing but blanks counts as no link.
            if (first.link.find_first_not_of(" \t\r\n") == std::string::npos) {
                if (first.action) show->onClick.Listeners().Add(static_cast<const Engine::Object*>(this), first.action);
            } else {
                // The link is copied into the listener because the stored request is replaced by
                // the next one.
                const std::string link = first.link;
                show->onClick.Listeners().Add(static_cast<const Engine::Object*>(this),
                                              [link] { NativeTools::OpenURL(link); });
            }
        }
    }
    if (hasPurchaseButton) {
        Engine::Button* buy = purchaseButton.Get();
        const bool offered = !data.purchasePrice.empty();
        buy->GetNode().SetActive(offered);
        // Without a price the button is hidden, so its listeners and price icons can wait until
        // the next offer replaces them.
        if (offered) {
            buy->onClick.RemoveAllListeners();
            if (data.purchaseAction)
                buy->onClick.Listeners().Add(static_cast<const Engine::Object*>(this), data.purchaseAction);
            GUIList* prices = purchaseList.Get();
            prices->Clear();
            for (size_t i = 0; i < data.purchasePrice.size(); ++i) {
                const Item& price = data.purchasePrice[i];
                if (auto* icon = prices->GetItem<IconPrefab>(static_cast<int>(i), true))
                    icon->Init(price.Icon(), ItemPrefab::PlainNumber(price.Count()), false);
            }
        }
    }
    if (data.targetItem) targetItem = data.targetItem;

    Clocks::OnTick.Remove(this, &UIItemHint::RefreshTimer);
    // A running timer gives an end time and must lie in the future, while a stopped one gives the
    // remaining seconds and so is not compared with the clock. At clock 1000 an end of 1090 is
    // live, and a stopped value of 90 is live too.
    const bool live = data.timer && (data.timer() > Clocks::time() || data.Has(HintFlags::TimerStopped));
    const bool blankCaption = data.timerDescription.find_first_not_of(" \t\r\n") == std::string::npos;
    // A caption alone is enough to show the panel, but only a live timer subscribes to the tick.
    if (live || !blankCaption) {
        if (Engine::Node* panel = timePanel.Get()) panel->SetActive(true);
        if (Engine::Text* caption = timeDescription.Get()) {
            caption->GetNode().SetActive(!blankCaption);
            caption->SetText(data.timerDescription);
        }
        if (live) {
            // Subscribe before the first refresh: for a stopped timer RefreshTimer removes the
            // subscription again, and in the reverse order it would stay. The direct call also
            // draws the time without waiting for a tick.
            Clocks::OnTick.Add(this, &UIItemHint::RefreshTimer);
            RefreshTimer();
        }
    } else if (Engine::Node* panel = timePanel.Get()) {
        panel->SetActive(false);
    }
    OnInit(requestTarget);
}

void UIItemHint::RefreshTimer() {
    nextTimer = data.timer ? data.timer() : 0;
    Engine::Text* time = timeText.Get();
    // A stopped timer is drawn once as a plain duration and then needs no more ticks.
    if (data.Has(HintFlags::TimerStopped)) {
        Clocks::OnTick.Remove(this, &UIItemHint::RefreshTimer);
        if (time) time->SetText(Language::SecToTime(static_cast<float>(nextTimer)));
        return;
    }
    // The end time is asked for anew on each tick, so a moved end shows at once. An end of 1090 at
    // clock 1000 shows 90 seconds; once it has passed, the text stays at zero.
    if (time) time->SetText(Language::SecToTime(static_cast<float>(std::max<int64_t>(0, nextTimer - Clocks::time()))));
}

void UIItemHint::ShowItem(ItemData* item) {
    if (GUIManager* manager = GUIManager::Instance()) manager->CloseAllWindows(false);
    // Closing the windows may already have closed the hint through its owner, hence the test.
    if (IsOpened()) Close();
    // Captures only the item, so the delayed call does not depend on the hint, which is closed by
    // then.
    Delay::Call([item] { ExItems::ShowProducerDefault(item, ProducerType::Everything); });
}

void UIItemHint::OnClose() {
    // Goes through the setter so that the subscription to the owner's closing ends as well.
    owner(nullptr);
    previousTarget = {};
    previousTapTarget = {};
    nextTimer = -1;
    Clocks::OnTick.Remove(this, &UIItemHint::RefreshTimer);
    StopAllRoutines();
    UIHint::OnClose();
}

}  // namespace Dravik
