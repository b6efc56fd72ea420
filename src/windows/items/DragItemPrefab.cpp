/*
 * Draws an item or recipe slot whose icon can be dragged out, with a level lock, an owned count, a
 * timer bar and a hint. The colour-and-text Init is the common reset; the basket and recipe
 * overloads call it first and add their own state afterwards. A drag lifts the icon to another
 * parent, follows the pointer and returns the icon before the end events go out. The fields recipe
 * and recipeItemShown later decide which count and which hint appear, while clock ticks drive the
 * timer.
 */
#include "windows/items/DragItemPrefab.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "billing/bonuses/BonusManagerController.h"
#include "core/clock/Clocks.h"
#include "core/numbers/DoubleShortened.h"
#include "core/queue/Delay.h"
#include "core_ext/localization/ExLocalization.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "entities/EntityCategorySettings.h"
#include "gui/GUIManager.h"
#include "gui/requests/GUIController.h"
#include "gui/sliders/UIValueSlider.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"
#include "items/definitions/ItemDescription.h"
#include "player/Player.h"
#include "town/GameCamera.h"
#include "windows/hints/UIItemHint.h"
#include "windows/sources/ExItems.h"

namespace Dravik {

DESCRIBE(DragItemPrefab)

void DragItemPrefab::Describe(Engine::Type<DragItemPrefab>& type) {
    type.Field("tagFreeSeed", &DragItemPrefab::tagFreeSeed);
    type.Field("BG", &DragItemPrefab::BG);
    type.Field("DragParent", &DragItemPrefab::DragParent);
    type.Field("NeedLevelText", &DragItemPrefab::NeedLevelText);
    type.Field("NeedLevelStar", &DragItemPrefab::NeedLevelStar);
    type.Field("DragAnim", &DragItemPrefab::DragAnim);
    type.Field("ProgressPanel", &DragItemPrefab::ProgressPanel);
    type.Field("Progress", &DragItemPrefab::Progress);
    type.Field("DefaultTextColor", &DragItemPrefab::DefaultTextColor);
    type.Field("myCanvas", &DragItemPrefab::myCanvas);
    type.Field("appearAnimationName", &DragItemPrefab::appearAnimationName);
    type.Field("stopAppearAnimationName", &DragItemPrefab::stopAppearAnimationName);
    type.Field("useBonusTag", &DragItemPrefab::useBonusTag);
    type.Field("Draggable", &DragItemPrefab::Draggable);
    type.Field("freeSeedsBonus", &DragItemPrefab::freeSeedsBonus);
    type.Field("modes", &DragItemPrefab::modes);
    type.Method("UpdateTextOnDrag", &DragItemPrefab::UpdateTextOnDrag);
    type.Method("StopTimer", &DragItemPrefab::StopTimer);
    type.Method("SetProgress", &DragItemPrefab::SetProgress);
    type.Method("ShowBG", &DragItemPrefab::ShowBG);
    type.Method("SetInactiveText", &DragItemPrefab::SetInactiveText);
}

void DragItemPrefab::OnCreate() {
    ItemPrefab::OnCreate();
    if (!myCanvas)
        if (Engine::Canvas* canvas = GetNode().GetComponentInParent<Engine::Canvas>())
            myCanvas = Engine::Ref<Engine::Canvas>(canvas->RootCanvas());
    // Captures the icon's home, which ReturnToSlot restores, so it must run before anything moves
    // the icon to the drag parent.
    if (Engine::Node* icon = ClickTarget.Get()) {
        DefaultSiblingIndex = icon->SiblingIndex();
        DefaultScale = icon->LocalScale();
        DefeaultParent = Engine::Ref<Engine::Node>(icon->Parent());
    }
    // Without a drag parent of its own, the icon stays under its usual parent while it is dragged.
    if (!DragParent) DragParent = DefeaultParent;
    if (!ProgressPanel)
        if (UIValueSlider* bar = Progress.Get()) ProgressPanel = Engine::Ref<Engine::Node>(&bar->GetNode());
}

void DragItemPrefab::OnEnable() {
    ItemPrefab::OnEnable();
    // The flag prevents a second subscription. A timer keeps its end time while the view is
    // disabled, so this picks it up again, and one that ran out meanwhile ends on the next tick.
    // With no timer set, the first tick unsubscribes itself.
    if (Progress && !listening) {
        Clocks::OnTick.Add(this, &DragItemPrefab::Tick);
        listening = true;
    }
}

void DragItemPrefab::OnDisable() {
    Clocks::OnTick.Remove(this, &DragItemPrefab::Tick);
    listening = false;
    // A list that hides the view in the middle of a drag hides its icon with it.
    if (isDragging) ReturnToSlot();
    ItemPrefab::OnDisable();
    if (Engine::Node* icon = ClickTarget.Get()) icon->SetLocalRotation(Engine::Quat(1, 0, 0, 0));
}

void DragItemPrefab::OnDestroy() {
    Clocks::OnTick.Remove(this, &DragItemPrefab::Tick);
    listening = false;
    // An icon still under the drag parent goes with its view.
    if (Engine::Node* icon = ClickTarget.Get())
        if (icon->Parent() != DefeaultParent.Get() && !icon->IsChildOf(GetNode())) icon->Destroy();
    ItemPrefab::OnDestroy();
}

void DragItemPrefab::Init() {
    ItemPrefab::Init();
    StopTimer();
}

void DragItemPrefab::Deinit() {
    StopTimer();
    ItemPrefab::Deinit();
}

// -1 means there is no mode switcher.
int DragItemPrefab::Mode() const {
    const ModeSwitcher* switcher = modes.Get();
    return switcher ? switcher->Mode() : -1;
}

void DragItemPrefab::Mode(int value) {
    if (ModeSwitcher* switcher = modes.Get()) switcher->Mode(value);
}

void DragItemPrefab::SetLook(ItemMode look) {
    if (ModeSwitcher* switcher = modes.Get()) {
        switcher->ResetMode();
        switcher->Mode(static_cast<int>(look));
    }
}

// Clears what an earlier recipe or basket left on a reused view, so callers must set
// ownerSettings, recipe and the count action after this call, not before. The last argument is
// ignored: the base call is given true whatever the caller passes.
void DragItemPrefab::Init(DatabaseEntry* shown, const Engine::Color& color, const std::string& text, bool isActive,
                          bool) {
    ActionOnDrag = nullptr;
    recipe = nullptr;
    recipeItemShown = nullptr;
    if (Engine::Text* level = NeedLevelText.Get()) {
        level->GetNode().SetActive(false);
        if (Engine::Node* star = NeedLevelStar.Get()) star->SetActive(false);
        level->SetText("");
    }
    SetLook(ItemMode::NotEnough);
    ReturnToSlot();
    ownerSettings = nullptr;
    ItemPrefab::Init(shown, color, text, isActive, true);
}

void DragItemPrefab::Init(DatabaseEntry* shown, double needed, double owned, bool isActive, bool useFontColorSettings) {
    ItemPrefab::Init(shown, needed, owned, isActive, useFontColorSettings);
    // Set after the base call, because the reset above leaves the look at NotEnough. Owning
    // exactly the needed amount is Enough.
    SetLook(owned >= needed ? ItemMode::Enough : ItemMode::NotEnough);
}

void DragItemPrefab::Init(const Engine::SpriteHandle& basket, EntityCategorySettings* ownerCategory, bool isActive) {
    Init(static_cast<DatabaseEntry*>(nullptr), DefaultTextColor, "", isActive, true);
    ownerSettings = ownerCategory;
    // Comes last, since the reset was given no entry to take an icon from.
    SetImage(basket);
}

void DragItemPrefab::Init(const ItemCraftData* shownRecipe, EntityCategorySettings* ownerCategory, bool showItemCount,
                          int32_t componentIndex, std::optional<bool> isActive) {
    if (!shownRecipe) {
        ItemPrefab::Init(static_cast<DatabaseEntry*>(nullptr), "", true, true);
        return;
    }
    const Player* player = Player::Current();
    const bool reached = player && player->level() >= shownRecipe->Level;
    // A true isActive opens the recipe below its level, but a false one does not close a recipe
    // already reached. For level 12, a player at level 10 needs the override, while one at level
    // 12 has it open either way.
    const bool open = (isActive && *isActive) || reached;
    // The question mark is only a first text; the count action run further down replaces it.
    Init(static_cast<DatabaseEntry*>(shownRecipe->Item.Data()), DefaultTextColor, open && showItemCount ? "?" : "",
         open, true);
    ownerSettings = ownerCategory;
    recipe = shownRecipe;
    // A negative index or a recipe without components shows the product. Any other index must be
    // below the number of components, as it is used directly.
    recipeItemShown = componentIndex >= 0 && !shownRecipe->Components.empty()
                          ? shownRecipe->Components[static_cast<size_t>(componentIndex)].Data()
                          : shownRecipe->Item.Data();
    // The reset drew the product's icon; this puts the chosen component's icon in its place.
    SetImage(recipeItemShown ? recipeItemShown->Icon() : Engine::SpriteHandle());
    if (Engine::Text* level = NeedLevelText.Get()) {
        if (!open) {
            level->GetNode().SetActive(true);
            level->SetText(std::to_string(shownRecipe->Level));
            if (Engine::Node* star = NeedLevelStar.Get()) star->SetActive(true);
        } else {
            if (Engine::Node* star = NeedLevelStar.Get()) star->SetActive(false);
            // The level label and the count label may be the same object; it then has to stay
            // active to show the count of an open recipe.
            level->GetNode().SetActive(level == Text.Get());
        }
    }
    if (open && showItemCount) {
        // Has to follow the assignment of recipe, which decides the action chosen. Running that
        // action at once fills in the count without waiting for a drag.
        UpdateTextOnDrag();
        if (ActionOnDrag) ActionOnDrag();
    }
    // This is the case where open is false; it replaces the NotEnough look left by the reset.
    if (!reached && !(isActive && *isActive)) SetLook(ItemMode::Inactive);
}

// Only selects the action that will refresh the label; the text itself changes when ActionOnDrag
// is run, as it is on each drag move.
void DragItemPrefab::UpdateTextOnDrag() {
    if (recipe)
        ActionOnDrag = [this] { RefreshRecipeCount(); };
    else
        ActionOnDrag = [this] { RefreshEntryCount(); };
}

void DragItemPrefab::RefreshRecipeCount() {
    Engine::Text* label = Text.Get();
    if (!label) return;
    PlayerItems* held = PlayerItems::Current();
    if (!recipeItemShown || !held) {
        label->SetText("");
        return;
    }
    const double owned = held->ItemCount(recipeItemShown->ID());
    label->SetText(_DoubleShortenedHelper::ToStringShortened(owned));
    // The product itself has no needed amount to compare with, so it takes the default colour and
    // the look stays as it was.
    if (recipeItemShown == Entry() || !recipe) {
        ExtendedChangeColor(DefaultTextColor, label);
        return;
    }
    // Adds up repeated entries of the same component: listed as 2 and as 3, it needs 5, so owning
    // 4 gives the bad colour and NotEnough, and owning 5 gives Enough.
    double needed = 0;
    for (const Item& component : recipe->Components)
        if (component.Data() == recipeItemShown) needed += component.Count();
    const bool enough = owned >= needed;
    ExtendedChangeColor(enough ? DefaultTextColor : BadColor(), label);
    SetLook(enough ? ItemMode::Enough : ItemMode::NotEnough);
}

void DragItemPrefab::RefreshEntryCount() {
    Engine::Text* label = Text.Get();
    if (!label) return;
    PlayerItems* held = PlayerItems::Current();
    // A missing entry or inventory shows as zero here, while the recipe count above goes blank.
    const double owned = held && Entry() ? held->ItemCount(Entry()->ID()) : 0;
    label->SetText(_DoubleShortenedHelper::ToStringShortened(owned));
    ExtendedChangeColor(DefaultTextColor, label);
}

void DragItemPrefab::SetInactiveText(const std::string& text) {
    SetLook(ItemMode::Inactive);
    if (Engine::Text* level = NeedLevelText.Get()) {
        level->GetNode().SetActive(true);
        level->SetText(text);
    }
}

void DragItemPrefab::ShowBG(bool visible) {
    if (Engine::Node* background = BG.Get()) background->SetActive(visible);
}

void DragItemPrefab::SetAnimSpeed(float speed) {
    ItemPrefab::SetAnimSpeed(speed);
    if (Engine::Animator* animator = DragAnim.Get()) animator->speed = speed;
}

// Ends a drag, and also runs on each reset when no drag took place, which is why the parent is
// changed only if it differs. Order and scale come from the values captured in OnCreate, but the
// position returns to the slot's origin. The icon's place is thus restored whatever the drag did
// to it.
void DragItemPrefab::ReturnToSlot() {
    if (Engine::Node* icon = ClickTarget.Get()) {
        if (Engine::Node* slot = DefeaultParent.Get()) {
            if (icon->Parent() != slot) icon->SetParent(slot, false);
            icon->SetSiblingIndex(DefaultSiblingIndex);
        }
        icon->SetLocalPosition(Engine::Vec3(0));
        icon->SetLocalRotation(Engine::Quat(1, 0, 0, 0));
        icon->SetLocalScale(DefaultScale);
        Engine::Canvas::MarkHierarchyChanged(*icon);
    }
    isDragging = false;
    ShowBG(true);
    if (Engine::Animator* animator = DragAnim.Get()) animator->Play(appearAnimationName, 0);
    if (Engine::Animator* animator = ItemAnim.Get()) animator->Play(appearAnimationName, 0);
}

// With no custom tap listener, pressing opens the hint and the later click does nothing. With one,
// pressing does nothing and the click goes to the base class, so a tap is not answered twice.
void DragItemPrefab::OnPointerDown(Engine::PointerEventData&) {
    if (showHint && OnTapCustom().Empty()) ShowHint();
}

void DragItemPrefab::OnPointerClick(Engine::PointerEventData& data) {
    if (!OnTapCustom().Empty()) ItemPrefab::OnPointerClick(data);
}

void DragItemPrefab::OnBeginDrag(Engine::PointerEventData&) {
    if (!Active() || !Draggable) return;
    HideHint();
    isDragging = true;
    if (Engine::Node* icon = ClickTarget.Get()) {
        if (Engine::Node* parent = DragParent.Get()) {
            // Keeping the world position stops the icon from jumping when its parent changes; as
            // the last child it is drawn over its new siblings.
            icon->SetParent(parent, true);
            icon->SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
            Engine::Canvas::MarkHierarchyChanged(*icon);
        }
    }
    OnDragStart.Raise(EntryID());
    if (Engine::Animator* animator = DragAnim.Get()) animator->Play(stopAppearAnimationName, 0);
}

void DragItemPrefab::OnDrag(Engine::PointerEventData& data) {
    if (!Active() || !Draggable) return;
    // The pointer position is in screen coordinates and needs the canvas to become a world
    // position. Without a canvas the icon stays put, but the count is still refreshed.
    if (Engine::Node* icon = ClickTarget.Get())
        if (Engine::Canvas* canvas = myCanvas.Get()) icon->SetWorldPosition(canvas->ScreenToWorld(data.position));
    if (ActionOnDrag) ActionOnDrag();
}

void DragItemPrefab::OnEndDrag(Engine::PointerEventData& data) {
    if (!Active() || !Draggable) return;
    // The icon is home and isDragging is false before listeners run, so one that redraws or hides
    // this view finds no drag in progress.
    ReturnToSlot();
    const Engine::Vec2 moved = data.position - data.pressPosition;
    // Measures the straight line from press to release, not the path, so a drag brought back close
    // to its start counts as cancelled. The end events are raised either way and carry the result.
    const bool canceled = std::sqrt(moved.x * moved.x + moved.y * moved.y) < CancelDistance;
    // Read once, so both events report the same id even if a listener of the first redraws the
    // view with another entry.
    const int32_t id = EntryID();
    OnDragEnd.Raise(id, canceled);
    OnAfterDragEnd.Raise(id, canceled);
}

// Without a progress bar no timer starts and onEnd is not called. A timer already running is
// replaced, and its callback is dropped without being run.
void DragItemPrefab::StartTimer(int64_t nextTimer, int32_t duration, std::function<void()> onEnd) {
    if (!Progress) return;
    StopTimer();
    timerNext = nextTimer;
    timerDuration = duration;
    onTimerEnd = std::move(onEnd);
    if (Engine::Node* panel = ProgressPanel.Get()) panel->SetActive(true);
    // Removing before adding leaves one subscription, whatever state the view was in.
    Clocks::OnTick.Remove(this, &DragItemPrefab::Tick);
    Clocks::OnTick.Add(this, &DragItemPrefab::Tick);
    listening = true;
}

// Cancels without calling the end callback. The -1 in timerNext is what Tick takes as having no
// timer.
void DragItemPrefab::StopTimer() {
    if (!Progress) return;
    timerDuration = 0;
    timerNext = -1;
    onTimerEnd = nullptr;
    if (Engine::Node* panel = ProgressPanel.Get()) panel->SetActive(false);
    Clocks::OnTick.Remove(this, &DragItemPrefab::Tick);
    listening = false;
}

void DragItemPrefab::Tick() {
    if (timerNext <= 0) {
        Clocks::OnTick.Remove(this, &DragItemPrefab::Tick);
        listening = false;
        return;
    }
    const int64_t now = Clocks::time();
    // With an end at 100 and a duration of 30, a tick at 90 sets the bar to 10 of 30 and one at
    // 100 to 0 of 30; the timer ends on the first tick after 100.
    if (timerNext >= now) {
        if (UIValueSlider* bar = Progress.Get())
            bar->Set(static_cast<double>(timerNext - now), static_cast<double>(timerDuration), true);
        return;
    }
    // Taken out before StopTimer clears it and called last, so the callback can start a new timer
    // on this view without having it stopped again.
    std::function<void()> ended = std::move(onTimerEnd);
    StopTimer();
    if (ended) ended();
}

void DragItemPrefab::SetProgress(float progress) {
    UIValueSlider* bar = Progress.Get();
    if (!bar) return;
    // A value above zero brings the panel up, but zero does not hide it; that is left to
    // StopTimer. The bar itself is kept within 0 and 1, so 1.5 fills it just like 1.
    if (progress > 0)
        if (Engine::Node* panel = ProgressPanel.Get()) panel->SetActive(true);
    bar->Set(std::clamp(progress, 0.0f, 1.0f), 1.0, true);
}

namespace {

bool InterfaceRestrictedForDrag() { return (GameCamera::GetRestrictions() & GameCamera::Restrictions::UI) != 0; }

}  // namespace

// Builds the index from item id to bonus on the first call and reuses it while indexToolBuilt is
// set, so a bonus that joins the list later is not picked up here. If several bonuses name the
// same item, the first one in the list is kept.
BonusItemRegenerate* DragItemPrefab::FindTool(int32_t itemId) {
    if (!indexToolBuilt) {
        for (const auto& [key, bonus] : BonusManagerController::GetBonusList())
            if (auto* tool = dynamic_cast<BonusItemRegenerate*>(bonus))
                indexTool.try_emplace(tool->item, Engine::Ref<BonusItemRegenerate>(tool));
        indexToolBuilt = true;
    }
    const auto found = indexTool.find(itemId);
    return found == indexTool.end() ? nullptr : found->second.Get();
}

// A view without a recipe goes to the tool hint. A recipe showing its product lists the components
// in the hint; one showing a component describes that component and may offer a button to its
// producers.
void DragItemPrefab::ShowHint() {
    if (!recipe) {
        ShowToolHint();
        return;
    }
    ItemData* product = recipe->Item.Data();
    if (!product || recipe->Item.Count() <= 0) return;
    // Copied so that the timer closures do not read the recipe, which a redraw of this view
    // clears.
    const int32_t time = recipe->Time;
    HintData data;
    std::string description;
    if (recipeItemShown == product) {
        const bool bonus = useBonusTag && (product->TagMask & tagFreeSeed) == 1;
        ExItemDescription::GetDecription(*product, ItemDescription::Type::info, description, data.icon);
        // The description call may fill in an icon; the product hint goes without it, while the
        // component hint below keeps it.
        data.icon = {};
        data.title = StringLocale(product->Name());
        data.description = StringLocale(description);
        // Returns the fixed crafting time on each call instead of a countdown, in step with the
        // TimerStopped flag set below.
        data.timer = [time] { return static_cast<int64_t>(time); };
        data.items = recipe->Components;
        data.targetItem = product;
        if (bonus)
            data.flags = {HintFlags::Bonus, HintFlags::CleanDescription, HintFlags::TimerStopped};
        else
            data.flags = {HintFlags::CleanDescription, HintFlags::TimerStopped};
    } else {
        ItemData* component = recipeItemShown;
        if (!component) return;
        ExItemDescription::GetDecription(*component, ItemDescription::Type::info, description, data.icon);
        data.title = StringLocale(component->Name());
        data.description = StringLocale(description);
        data.timer = [time] { return static_cast<int64_t>(time); };
        data.targetItem = component;
        data.flags = {HintFlags::CleanDescription, HintFlags::TimerStopped};
        // The button leads away from the current screen, so it is left out for a unique product
        // and while the camera restrictions include the interface.
        if (!product->IsUnique() && !InterfaceRestrictedForDrag()) {
            ButtonData& show = data.buttons.emplace_back();
            show.text = ExLocalization::Localize("show");
            show.action = [component] {
                if (GUIManager* manager = GUIManager::Instance()) manager->CloseAllWindows(false);
                // The windows are told to close first and the producer is shown through Delay. The
                // closures hold the component and not this view, which may be gone with its window
                // by then.
                Delay::Call([component] { ExItems::ShowProducerDefault(component, ProducerType::Everything); });
            };
        }
    }
    GUIController::ShowHint(&GetNode(), data);
}

// An entry that is not an item gets no hint, and an item without a regenerating bonus gets the
// base class's hint.
void DragItemPrefab::ShowToolHint() {
    auto* item = dynamic_cast<ItemData*>(Entry());
    if (!item) return;
    BonusItemRegenerate* tool = FindTool(item->ID());
    if (!tool) {
        ItemPrefab::ShowHint();
        return;
    }
    HintData data;
    std::string description;
    ExItemDescription::GetDecription(*item, ItemDescription::Type::info, description, data.icon);
    data.title = StringLocale(item->Name());
    data.description = StringLocale(description);
    data.targetItem = item;
    data.flags = {HintFlags::CleanDescription};
    // The timer is added only while there is time left to wait. Its closure checks the reference
    // on each call and gives 0 once the bonus is gone.
    if (tool->SecondsTill() > 0) {
        const Engine::Ref<BonusItemRegenerate> held(tool);
        data.timer = [held] { return held ? held->Timer() : int64_t{0}; };
    }
    GUIController::ShowHint(&GetNode(), data);
}

}  // namespace Dravik
