/*
 * Lists the next stages of the room behind the screens as cells, takes payment for one and then
 * has the stage finished and its rewards given. A cell compares the stage's price with the
 * player's items to choose its mode, and both ways of paying, with the items themselves or through
 * Payment, end in the same finishing step. The same test of the price orders the list of stages
 * and drives the count of payable ones. Cells and windows hold plain pointers to rooms and stages,
 * so these must outlive their use here. A watcher reports changes of items, of the loaded room and
 * of targets once the player has loaded.
 */
#include "rooms/ui/UIRoomStage.h"

#include <algorithm>

#include "base/Describe.h"
#include "board/model/MergeContext.h"
#include "board/ui/PlayButton.h"
#include "board/ui/UIMerge.h"
#include "core/queue/Delay.h"
#include "core/requests/AudioController.h"
#include "core_ext/localization/Language.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/lists/GUIList.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"
#include "items/payment/Payment.h"
#include "items/pricing/GamePricing.h"
#include "items/targets/ItemTargets.h"
#include "player/Player.h"
#include "rooms/model/Room.h"
#include "rooms/ui/UIInteriorControlPanel.h"
#include "rooms/ui/UIInteriorController.h"
#include "rooms/view/InteriorBubbles.h"
#include "rooms/view/InteriorView.h"
#include "rooms/view/RoomBackgroundController.h"
#include "visuals/sound/Sound.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefabCustom.h"
#include "windows/soaring/SoaringText.h"

namespace Dravik {

namespace {

// Null while there is no background controller, so callers have to be ready for having no room.
IRoom* RoomBehindScreens() {
    RoomBackgroundController* background = RoomBackgroundController::Instance();
    return background ? background->CurrentRoom() : nullptr;
}

/// Gives the room's due milestone once the stage's look is really there: a look shown after a delay finishes the
/// stage only then.
void GiveRewardWhenDone(std::weak_ptr<IRoom> weakRoom, IRoom* room, const RoomStage* stage,
                        Engine::Ref<Engine::Node> source, int frames) {
    // Each call tests once and, if the look is not there yet, schedules itself again with one try
    // less. At zero tries the reward is asked for anyway, so a stage that never reports itself
    // complete cannot keep this going forever.
    if (!room || !stage) return;
    if (room->StepComplete(*stage) || frames <= 0) {
        room->GiveReward(source.Get(), nullptr);
        return;
    }
    Delay::CallIn(
        [weakRoom, room, stage, source, frames] {
            // The raw room pointer may be used only after this test, since the room can be gone by
            // the time the delayed call runs.
            if (weakRoom.expired()) return;
            GiveRewardWhenDone(weakRoom, room, stage, source, frames - 1);
        },
        0);
}

}  // namespace

// A cell for one stage of a room: its title, icon, price, rewards and the gem price of whatever
// the player still lacks.
DESCRIBE(UIRoomStage)
void UIRoomStage::Describe(Engine::Type<UIRoomStage>& type) {
    type.Field("price", &UIRoomStage::price);
    type.Field("rewards", &UIRoomStage::rewards);
    type.Field("soundOnPossiblyCompletedQuest", &UIRoomStage::soundOnPossiblyCompletedQuest);
    type.Field("_modeSwitcher", &UIRoomStage::_modeSwitcher);
    type.Method("OnCompleteClick", &UIRoomStage::OnCompleteClick);
    type.Method("OnBuyButtonClick", &UIRoomStage::OnBuyButtonClick);
    type.Method("OnPlayClick", &UIRoomStage::OnPlayClick);
}

IBindingDataType* UIRoomStage::FindBinding(std::string_view name) {
    if (name == "Title") return &Title;
    if (name == "Icon") return &Icon;
    if (name == "BuyPrice") return &BuyPrice;
    return nullptr;
}

// Compares the price line by line with what the player holds. Holding exactly the asked count is
// enough, and a stage without a price is payable as soon as there are player items; without those
// nothing is.
bool UIRoomStage::Payable(const RoomStage& stage) {
    PlayerItems* items = PlayerItems::Current();
    if (!items) return false;
    for (const Item& item : stage.price)
        if (items->ItemCount(item.id()) < item.Count()) return false;
    return true;
}

void UIRoomStage::Init(IRoom* room, const RoomStage* stage) {
    // The ready sound is armed again only for a different stage, so filling the cell anew with the
    // same one does not repeat it.
    if (stage != _roomStage) statusNotifyPlayed = false;
    _room = room;
    _roomStage = stage;
    // Removing before adding keeps a single subscription however often the cell is filled without
    // a Deinit in between.
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &UIRoomStage::ItemsChanged);
    PlayerItems::OnGlobalItemsUpdate.Add(this, &UIRoomStage::ItemsChanged);
    if (stage) {
        Title.Set(stage->nameTag);
        const RoomItemGroup* group = room ? room->Data().GetGroup(stage->name) : nullptr;
        // Levels count from 1 and the vector from 0: level 3 of 3 takes the icon at index 2. Level
        // 0, or level 4 of 3, leaves the icon as it was.
        if (group && stage->level >= 1 && static_cast<size_t>(stage->level) <= group->levels.size())
            Icon.Set(group->levels[static_cast<size_t>(stage->level) - 1].icon);
    }
    Refresh();
    GUIItem::Init();
}

void UIRoomStage::Deinit() {
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &UIRoomStage::ItemsChanged);
    GUIItem::Deinit();
}

void UIRoomStage::OnEnable() {
    GUIItem::OnEnable();
    // After the price cells under it have woken up with it.
    Engine::Ref<UIRoomStage> self(this);
    // By the time this runs the cell may be gone or may never have been filled, hence both tests.
    Delay::Call([self] {
        if (self && self->IsInitialized()) self->Refresh();
    });
}

void UIRoomStage::OnDestroy() {
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &UIRoomStage::ItemsChanged);
    GUIItem::OnDestroy();
}

// Rebuilds the whole cell from the current items. For a price of 5 with 3 held, the shortage is 2,
// the price cell is marked "notComplete", the mode becomes NotReady and BuyPrice is the gem price
// of those 2. Without player items everything counts as missing.
void UIRoomStage::Refresh() {
    if (!_roomStage) return;
    PlayerItems* items = PlayerItems::Current();
    std::vector<Item> shortage;
    if (price) price->Clear();
    int position = 0;
    for (const Item& item : _roomStage->price) {
        const double held = items ? items->ItemCount(item.id()) : 0;
        if (held < item.Count()) shortage.emplace_back(item.id(), item.Count() - held);
        if (ItemPrefabCustom* cell = price ? price->GetItem<ItemPrefabCustom>(position++, true) : nullptr)
            cell->Init(item, held >= item.Count() ? "Alt" : "notComplete");
    }
    // Sounds at the first refresh that finds nothing missing. The flag stays set if items later
    // run short again, so regaining them is silent until the cell gets another stage.
    if (shortage.empty() && !statusNotifyPlayed) {
        if (!soundOnPossiblyCompletedQuest.empty()) Sound::Play(soundOnPossiblyCompletedQuest, 1, 0, 0);
        statusNotifyPlayed = true;
    }
    if (rewards) {
        rewards->Clear();
        int index = 0;
        for (const Item& item : _roomStage->stepReward)
            if (ItemPrefabCustom* cell = rewards->GetItem<ItemPrefabCustom>(index++, true)) cell->Init(item, "");
    }
    currentMode = shortage.empty() ? Mode::Ready : Mode::NotReady;
    if (_modeSwitcher) _modeSwitcher->Mode(static_cast<int>(currentMode));
    if (shortage.empty()) {
        // With nothing missing there is nothing to buy, so the binding is emptied rather than set
        // to a price of zero.
        BuyPrice.Set(nullptr);
    } else {
        BuyPrice.Set(std::make_shared<Item>(Item::GemID(), GamePricing::ItemPrice(shortage)));
    }
}

// Pays with the player's own items. The price has to be gone before FinishPaid, which does not
// look at it again.
void UIRoomStage::OnCompleteClick() {
    PlayerItems* items = PlayerItems::Current();
    if (!_room || !_roomStage || !items) return;
    // A stage that cannot be paid is not finished, nor rewarded.
    if (!items->CanRemoveItems(&_roomStage->price) ||
        !items->RemoveItems(&_roomStage->price, nullptr, DisplayType::Normal))
        return;
    FinishPaid();
}

// Expects the price to have been taken already, by OnCompleteClick or by Payment. The step rewards
// are added first, then the look is picked, which finishes the stage, and the milestone comes
// last.
void UIRoomStage::FinishPaid() {
    // Local copies keep the remaining steps on the same room and stage even if the cell is filled
    // anew meanwhile.
    IRoom* room = _room;
    const RoomStage* stage = _roomStage;
    if (!room || !stage) return;
    // The stage window is told the stage is paid: neither its swap nor its chooser asks the price again.
    if (GUIManager* manager = GUIManager::Instance())
        if (UIInteriorController* window = manager->GetWindow<UIInteriorController>()) window->Open(stage, true);
    if (PlayerItems* items = PlayerItems::Current())
        items->AddItems(&stage->stepReward, &GetNode(), ProcessMethod::Reject, DisplayType::Normal);
    const IRoom::SelectedVariant& selected = room->CurrentSelectedVariant();
    // A look chosen for another stage is no look of this one; without the stage window's choice a stage that
    // chooses a look takes the one a swap would place, so that it is done all the same.
    room->PickVariantInStage(
        *stage, selected.first == stage ? selected.second : UIInteriorControlPanel::SwapVariant(*room, *stage));
    // The milestone is counted after the stage: it is paid by the stage that reaches it, the last one included.
    std::weak_ptr<IRoom> weak;
    if (auto* shared = dynamic_cast<Room*>(room)) weak = shared->weak_from_this();
    // Without a delay the milestone is asked for at once. With a delayOnComplete of 2, the first
    // test comes after that delay and up to 600 more follow, each scheduled with zero delay.
    const int frames = stage->delayOnComplete > 0 ? 600 : 0;
    Engine::Ref<Engine::Node> source(&GetNode());
    if (frames == 0) {
        room->GiveReward(source.Get(), nullptr);
    } else {
        Delay::CallIn([weak, room, stage, source, frames] { GiveRewardWhenDone(weak, room, stage, source, frames); },
                      stage->delayOnComplete);
    }
}

// Pays through Payment, for a player who may lack part of the price. Windows are closed before the
// payment starts, and the callback holds a reference it tests, as the cell may no longer exist
// when the payment is accepted.
void UIRoomStage::OnBuyButtonClick() {
    if (!_roomStage) return;
    if (GUIManager* manager = GUIManager::Instance()) manager->CloseAllWindows(false);
    Engine::Ref<UIRoomStage> self(this);
    // The payment takes the price itself; accepting it only finishes the stage.
    Payment::Pay(
        _roomStage->price,
        [self] {
            if (self) self->FinishPaid();
        },
        nullptr, nullptr, true, DisplayType::Normal, std::nullopt);
}

// Opens the merge window on the current board; without a board the click does nothing.
void UIRoomStage::OnPlayClick() {
    GUIManager* root = GUIManager::Instance();
    MergeContext* board = PlayButton::CurrentBoard();
    if (!root || !board) return;
    if (UIMerge* window = root->GetWindow<UIMerge>()) window->Open(board);
}

// The window listing stages to pay for: the one handed to Open, or all next steps of the room when
// none was.
DESCRIBE(UIRoomTargets)
void UIRoomTargets::Describe(Engine::Type<UIRoomTargets>& type) {
    type.Field("bubbles", &UIRoomTargets::bubbles);
    type.Field("targets", &UIRoomTargets::targets);
    type.Field("disabledTag", &UIRoomTargets::disabledTag);
}

void UIRoomTargets::OnCreate() {
    WindowBase::OnCreate();
    if (bubbles) bubbles->OnOfferVariantSelect.Add(this, &UIRoomTargets::Open);
}

void UIRoomTargets::OnDestroy() {
    if (bubbles) bubbles->OnOfferVariantSelect.Remove(this, &UIRoomTargets::Open);
    WindowBase::OnDestroy();
}

// A finished stage goes to the stage window instead, where its look can be seen. The room given
// here serves only for that test: OnOpen hands the cells the room behind the screens.
void UIRoomTargets::Open(IRoom* room, const RoomStage* step) {
    if (!room || !step) return;
    if (room->StepComplete(*step)) {
        if (GUIManager* manager = GUIManager::Instance())
            if (UIInteriorController* window = manager->GetWindow<UIInteriorController>()) window->Open(step);
        return;
    }
    // Has to come before the base Open: TryOpen fills the list with all next steps only when it
    // finds it empty, so this entry is what narrows the window to the tapped stage.
    nextSteps.push_back(step);
    WindowBase::Open();
}

// Refuses to open when there are no stages to show. Listeners of OnEmptyTargets take precedence,
// and the toast appears only when there are none and a tag is set.
bool UIRoomTargets::TryOpen() {
    if (nextSteps.empty())
        if (IRoom* room = RoomBehindScreens()) nextSteps = room->GetNextSteps();
    if (!nextSteps.empty()) return WindowBase::TryOpen();
    if (!OnEmptyTargets.Empty())
        OnEmptyTargets.Raise();
    else if (!disabledTag.empty())
        SoaringText::Show(Language::Get(disabledTag), 2.5f);
    // The toast says there is nothing to do: an empty window behind it would only have to be closed.
    return false;
}

void UIRoomTargets::OnOpen() {
    WindowBase::OnOpen();
    IRoom* room = RoomBehindScreens();
    if (!targets) return;
    targets->Clear();
    int position = 0;
    for (const RoomStage* stage : nextSteps)
        if (UIRoomStage* cell = targets->GetItem<UIRoomStage>(position++, true)) cell->Init(room, stage);
}

void UIRoomTargets::OnAfterClose() {
    WindowBase::OnAfterClose();
    if (targets) targets->Clear();
    // A stage left here would make the next TryOpen skip asking the room and show the old list
    // again.
    nextSteps.clear();
}

// Base for whatever must follow the payable stages: it gathers the events that can alter them into
// calls of Changed and ItemsChanged.
DESCRIBE(RoomTargetsWatcher)
void RoomTargetsWatcher::Describe(Engine::Type<RoomTargetsWatcher>&) {}

// Items, room view and targets are subscribed to only after the player has loaded, in
// PlayerLoaded.
void RoomTargetsWatcher::OnCreate() { Player::OnLoadFinished.Add(this, &RoomTargetsWatcher::PlayerLoaded); }

void RoomTargetsWatcher::OnEnable() { Changed(); }

// Runs for one load only, as it first takes itself off the event. Unsubscribe then clears earlier
// subscriptions, so none is doubled.
void RoomTargetsWatcher::PlayerLoaded(Player*, bool) {
    Player::OnLoadFinished.Remove(this, &RoomTargetsWatcher::PlayerLoaded);
    Unsubscribe();
    PlayerItems::OnGlobalItemsUpdate.Add(this, &RoomTargetsWatcher::ItemsChanged);
    RoomBackgroundController* background = RoomBackgroundController::Instance();
    if (background && background->RoomView()) {
        // The view and the targets are remembered, so that Unsubscribe detaches from the very
        // objects subscribed to, even if others have become current since.
        listenedView = Engine::Ref<InteriorView>(background->RoomView());
        listenedView->OnRoomLoad.Add(this, &RoomTargetsWatcher::Changed);
    }
    if (ItemTargets* targets = ItemTargets::Current()) {
        listenedTargets = Engine::Ref<ItemTargets>(targets);
        listenedTargets->OnTargetsChangedEvent.Add(this, &RoomTargetsWatcher::Changed);
    }
    // What was already in place before subscribing raises no event, so the state is brought up to
    // date by hand.
    Changed();
}

void RoomTargetsWatcher::Unsubscribe() {
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &RoomTargetsWatcher::ItemsChanged);
    if (listenedView) listenedView->OnRoomLoad.Remove(this, &RoomTargetsWatcher::Changed);
    if (listenedTargets) listenedTargets->OnTargetsChangedEvent.Remove(this, &RoomTargetsWatcher::Changed);
    listenedView = {};
    listenedTargets = {};
}

// The load handler is removed as well, because the component can be destroyed before the player
// has loaded.
void RoomTargetsWatcher::OnDestroy() {
    Player::OnLoadFinished.Remove(this, &RoomTargetsWatcher::PlayerLoaded);
    Unsubscribe();
}

DESCRIBE(RoomTargetsComponent)
void RoomTargetsComponent::Describe(Engine::Type<RoomTargetsComponent>& type) {
    type.Field("targets", &RoomTargetsComponent::targets);
}

// Moves payable stages to the front and keeps the room's order within both groups: of A, B and C
// with only B and C payable, the result is B, C, A. A null stage counts as not payable.
std::vector<const RoomStage*> RoomTargetsComponent::Ordered(std::vector<const RoomStage*> stages) {
    std::stable_partition(stages.begin(), stages.end(),
                          [](const RoomStage* stage) { return stage && UIRoomStage::Payable(*stage); });
    return stages;
}

// Without a room it returns before clearing, so the cells already shown stay.
void RoomTargetsComponent::Refresh() {
    IRoom* room = RoomBehindScreens();
    if (!room || !targets) return;
    targets->Clear();
    int position = 0;
    for (const RoomStage* stage : Ordered(room->GetNextSteps()))
        if (UIRoomStage* cell = targets->GetItem<UIRoomStage>(position++, true)) cell->Init(room, stage);
}

DESCRIBE(UITargetReadyIndicator)
void UITargetReadyIndicator::Describe(Engine::Type<UITargetReadyIndicator>& type) {
    type.Field("targetReadyIndicator", &UITargetReadyIndicator::targetReadyIndicator);
    type.Field("targetCountIndicator", &UITargetReadyIndicator::targetCountIndicator);
    type.Field("notifySound", &UITargetReadyIndicator::notifySound);
}

// Counts stages one at a time against the full inventory. Two stages that each need the same 5
// items both count when 5 are held, although paying one uses them up.
int UITargetReadyIndicator::ReadyCount() {
    IRoom* room = RoomBehindScreens();
    if (!room) return 0;
    int count = 0;
    for (const RoomStage* stage : room->GetNextSteps())
        if (stage && UIRoomStage::Payable(*stage)) ++count;
    return count;
}

void UITargetReadyIndicator::Check() {
    const int count = ReadyCount();
    SetActive(count > 0, count);
}

// Sound and visibility change only when the indicator switches between hidden and shown, while the
// number is written on every call. Going from 0 to 1 plays the sound; going from 1 to 3 only
// changes the text.
void UITargetReadyIndicator::SetActive(bool active, int count) {
    if (targetReadyIndicator && targetReadyIndicator->GetNode().ActiveSelf() != active) {
        if (active && !notifySound.empty()) AudioController::Play(notifySound, 1);
        targetReadyIndicator->GetNode().SetActive(active);
        if (targetCountIndicator) targetCountIndicator->GetNode().SetActive(active);
    }
    if (targetCountIndicator) targetCountIndicator->SetText(std::to_string(count));
}

// A button that opens the stage window for the stage its owner currently shows.
DESCRIBE(BtnOpenRoomTargetsUI)
void BtnOpenRoomTargetsUI::Describe(Engine::Type<BtnOpenRoomTargetsUI>& type) {
    type.Field("button", &BtnOpenRoomTargetsUI::button);
    type.Field("closeAllUI", &BtnOpenRoomTargetsUI::closeAllUI);
    type.Field("owner", &BtnOpenRoomTargetsUI::owner);
}

void BtnOpenRoomTargetsUI::OnCreate() {
    // An owner that is no IHaveRoomStage gives null here, and the button then keeps the listeners
    // it had. Otherwise they are replaced by OnClick alone.
    tOwner = owner ? dynamic_cast<IHaveRoomStage*>(owner.Get()) : nullptr;
    if (!tOwner || !button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.Listeners().Add(this, &BtnOpenRoomTargetsUI::OnClick);
}

void BtnOpenRoomTargetsUI::OnDestroy() {
    if (button) button->onClick.Listeners().Remove(this, &BtnOpenRoomTargetsUI::OnClick);
    tOwner = nullptr;
}

void BtnOpenRoomTargetsUI::OnClick() {
    RoomBackgroundController* background = RoomBackgroundController::Instance();
    IRoom* room = background && background->RoomView() ? background->RoomView()->CurrentLoadRoom() : nullptr;
    // While a room loads there is none to list the stage of.
    if (!room || !tOwner) return;
    if (closeAllUI)
        if (GUIManager* manager = GUIManager::Instance()) manager->CloseAllWindows(false);
    // The stage is read now and captured by value, so the delayed call needs neither this button
    // nor its owner, which may belong to a window just closed. Opening through the delay also puts
    // it after the closing of the windows.
    const RoomStage* stage = tOwner->GetRoomStage();
    Delay::Call([room, stage] {
        if (GUIManager* manager = GUIManager::Instance())
            if (UIRoomTargets* window = manager->GetWindow<UIRoomTargets>()) window->Open(room, stage);
    });
}

}  // namespace Dravik
