/*
 * Shows rooms to the player: lists to choose one from, a window that runs the chosen one, a
 * progress panel with its rewards, and a separate window for picking a look. In the room window,
 * Open starts a load, the end of the load attaches buttons, bubbles and progress, a bubble hands
 * its stage to the control panel, and the panel's close request brings the bubbles back.
 * Definitions come from RoomDatabase and the player's progress from InteriorController; the
 * windows hold plain pointers to both. Since a window can be opened many times, handlers come off
 * on closing or just before they are added again.
 */
#include "rooms/ui/UIInteriorWindow.h"

#include <cmath>

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "core_ext/localization/ExLocalization.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityDataCodec.h"
#include "entities/views/EntityView.h"
#include "gui/GUIManager.h"
#include "gui/lists/GUIList.h"
#include "gui/lists/GUIModeItem.h"
#include "gui/sliders/UIMultistageSlider.h"
#include "player/Player.h"
#include "rooms/model/InteriorController.h"
#include "rooms/model/Room.h"
#include "rooms/model/RoomDataCodec.h"
#include "rooms/ui/UIInteriorControlPanel.h"
#include "rooms/view/InteriorBubbles.h"
#include "rooms/view/InteriorView.h"
#include "rooms/view/InteriorViewController.h"
#include "rooms/view/RoomBackgroundController.h"
#include "rooms/view/RoomEffectsSpawner.h"
#include "town/map/Map.h"
#include "town/objects/MapObject.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"
#include "windows/items/ItemPrefabCustom.h"
#include "windows/soaring/SoaringText.h"

namespace Dravik {

namespace {

InteriorController* Rooms() { return InteriorController::Current(); }

// A room is closed to the player without a controller or while the rooms are unavailable, whatever
// its own state. Past that, one unlock is enough: the player's own or the default one of the
// definition.
bool RoomsClosedTo(const IRoom& room) {
    InteriorController* controller = Rooms();
    return !controller || !controller->Availiable() || !(room.IsUnlock() || room.Data().DefaultUnlock());
}

}  // namespace

DESCRIBE(UIRoomRewardHint)
void UIRoomRewardHint::Describe(Engine::Type<UIRoomRewardHint>& type) {
    type.Field("rewardItems", &UIRoomRewardHint::rewardItems);
}

// Null or empty `items` hide the hint, so a tap on something without a reward also puts away a
// hint still showing.
void UIRoomRewardHint::Init(const std::vector<Item>* items, Engine::Node* target) {
    if (!items || items->empty()) {
        Hide();
        return;
    }
    // Hidden first when it already shows, so that SetActive(true) below is a real change of state
    // and not a call without effect.
    if (GetNode().ActiveSelf()) Hide();
    // The release of the tap that opened the hint must not close it, so releases in the first 0.1
    // seconds are ignored: opened at 12.0, it stays on a release at 12.05 and hides on one at
    // 12.2. Unscaled time keeps this working while the game's time is slowed or stopped.
    openTime = static_cast<float>(Engine::Time::UnscaledNow()) + 0.1f;
    if (target) GetNode().SetWorldPosition(target->WorldPosition());
    GetNode().SetActive(true);
    if (!rewardItems) return;
    rewardItems->Clear();
    int position = 0;
    for (const Item& item : *items)
        if (ItemPrefab* entry = rewardItems->GetItem<ItemPrefab>(position++, true))
            entry->Init(&item, false, true, true);
}

void UIRoomRewardHint::Hide() { GetNode().SetActive(false); }

void UIRoomRewardHint::Update() {
    // A release of the pointer after the hint opened closes it.
    const bool down = Engine::Input::Main().PointerDown();
    // Only the change from held to released counts, so `wasDown` is stored after this test;
    // storing it earlier would make the two values equal and the hint would never close.
    if (wasDown && !down && Engine::Time::UnscaledNow() >= openTime) Hide();
    wasDown = down;
}

DESCRIBE(UIProgressPanel)
void UIProgressPanel::Describe(Engine::Type<UIProgressPanel>& type) {
    type.Field("collect", &UIProgressPanel::collect);
    type.Field("progressSlider", &UIProgressPanel::progressSlider);
    type.Field("hint", &UIProgressPanel::hint);
    type.Field("rewardDelay", &UIProgressPanel::rewardDelay);
    type.Field("modeSwitcher", &UIProgressPanel::modeSwitcher);
}

// Enabled before it has a room, the panel draws nothing; the window calls Show itself once the
// room has loaded.
void UIProgressPanel::OnEnable() {
    if (_room) Show();
}

// Show puts both handlers back, and OnEnable calls it when the panel is switched on again.
void UIProgressPanel::OnDisable() {
    if (progressSlider) progressSlider->OnDelimiterClick.Remove(this, &UIProgressPanel::MarkClicked);
    if (collect) collect->onClick.RemoveAllListeners();
}

void UIProgressPanel::MarkClicked(Engine::Node* mark, float stageValue) {
    if (_room) StageClick(_room->Data(), mark, stageValue);
}

// Draws the panel afresh from the room's finished count and may be called any number of times, so
// each handler is removed before it is added. When a reward is due it also queues the payment, and
// the end of that raises OnRewardCollected, on which the room window closes.
void UIProgressPanel::Show() {
    if (!_room) return;
    const RoomData& data = _room->Data();
    const int32_t finished = _room->GetFinishedCount();
    const bool due = !_room->RewardCollected(finished);
    const auto stages = static_cast<double>(data.stages.size());
    if (progressSlider) {
        progressSlider->SetMax(stages);
        progressSlider->Set(finished, false);
        if (!data.rewards.empty()) {
            std::vector<float> marks;
            // The last reward gets no mark, as the collect button's hint stands for the reward of
            // the full count. With 10 stages and rewards at 3, 6 and 10, the marks are 0.3 and
            // 0.6.
            for (size_t index = 0; index + 1 < data.rewards.size(); ++index)
                marks.push_back(static_cast<float>(data.rewards[index].stepCount) / static_cast<float>(stages));
            progressSlider->SetStages(marks);
            progressSlider->OnDelimiterClick.Remove(this, &UIProgressPanel::MarkClicked);
            progressSlider->OnDelimiterClick.Add(this, &UIProgressPanel::MarkClicked);
        }
    }
    if (collect) {
        collect->onClick.RemoveAllListeners();
        // While a reward is due the button has no click handler, because the payment queued below
        // comes by itself. Otherwise a tap shows what the finished room will bring.
        if (!due) {
            Engine::Ref<UIProgressPanel> self(this);
            collect->onClick.Listeners().Add(this, [self] {
                if (self && self->_room) self->ShowRewardHint(self->_room->Data());
            });
        }
    }
    if (due) {
        Engine::Ref<UIProgressPanel> self(this);
        // Panel and room are tested again when the entry runs, and the panel once more when the
        // reward has been given, since either wait can outlast it. Only whole delays are passed
        // on: a `rewardDelay` of 1.8 becomes 1.
        Delay::CallInQueueLate(
            [self] {
                if (!self || !self->_room) return;
                self->_room->GiveReward(&self->GetNode(), [self] {
                    if (self) self->OnRewardCollected.Raise();
                });
            },
            Delay::EntryOwner(this), static_cast<int>(std::floor(rewardDelay)));
    }
    // Mode 1 means that all stages are done, whether or not the last reward has been paid.
    if (modeSwitcher) modeSwitcher->Mode(finished == static_cast<int32_t>(data.stages.size()) ? 1 : 0);
}

// Asks for the reward at the full number of stages, whatever the present progress, and places the
// hint at the collect button.
void UIProgressPanel::ShowRewardHint(const RoomData& data) {
    if (hint)
        hint->Init(data.GetReward(static_cast<int32_t>(data.stages.size())), collect ? &collect->GetNode() : nullptr);
}

// If the room has no reward for this mark, the hint gets an empty list or null and hides.
void UIProgressPanel::StageClick(const RoomData& data, Engine::Node* mark, float stageValue) {
    if (hint) hint->Init(data.GetReward(stageValue), mark);
}

DESCRIBE(UIInteriorWindow)
void UIInteriorWindow::Describe(Engine::Type<UIInteriorWindow>& type) {
    type.Field("roomView", &UIInteriorWindow::roomView);
    type.Field("bubbles", &UIInteriorWindow::bubbles);
    type.Field("modeSwitcher", &UIInteriorWindow::modeSwitcher);
    type.Field("_progressPanel", &UIInteriorWindow::_progressPanel);
    type.Field("_effectsSpawner", &UIInteriorWindow::_effectsSpawner);
    type.Field("remake", &UIInteriorWindow::remake);
    type.Field("close", &UIInteriorWindow::close);
    type.Field("controlPanel", &UIInteriorWindow::controlPanel);
}

// The room's state is looked up by its definition, and an unknown or null one closes the window.
// Past that, only the load starts here; the buttons, bubbles and progress wait for OnRoomLoaded.
void UIInteriorWindow::Open(const RoomData* data) {
    // An empty price clears what listeners showed for the room before; the new total follows from
    // UpdatePrice after the load.
    onPriceUpdate.Raise(this, std::vector<Item>{});
    InteriorController* controller = Rooms();
    IRoom* room = controller && data ? controller->GetRoomByRoomData(data) : nullptr;
    if (!room) {
        Close();
        return;
    }
    _currentRoom = room;
    WindowBase::Open();
    if (roomView) {
        roomView->OnRoomLoad.Remove(this, &UIInteriorWindow::OnRoomLoaded);
        // Attached before LoadRoom, so that a load which ends at once is heard too.
        roomView->OnRoomLoad.Add(this, &UIInteriorWindow::OnRoomLoaded);
        roomView->LoadRoom(room, nullptr);
    }
}

// Sets up one opening of the window and takes itself off the event first, so another load in the
// view does not reset `repeat` or the handlers.
void UIInteriorWindow::OnRoomLoaded() {
    if (roomView) roomView->OnRoomLoad.Remove(this, &UIInteriorWindow::OnRoomLoaded);
    repeat = false;
    if (_effectsSpawner) {
        // The spawner lets go of the room it had from an earlier opening before it takes the new
        // one.
        _effectsSpawner->DeInitialize();
        _effectsSpawner->Initialize(_currentRoom);
    }
    if (_progressPanel) _progressPanel->Init(_currentRoom);
    if (close) {
        close->onClick.RemoveAllListeners();
        close->onClick.Listeners().Add(this, &UIInteriorWindow::CloseWindow);
    }
    if (remake) {
        remake->onClick.RemoveAllListeners();
        remake->onClick.Listeners().Add(this, &UIInteriorWindow::Remake);
    }
    if (bubbles) {
        bubbles->OnOfferVariantSelect.Remove(this, &UIInteriorWindow::OpenVariant);
        bubbles->OnOfferVariantSelect.Add(this, &UIInteriorWindow::OpenVariant);
    }
    if (_progressPanel) {
        _progressPanel->OnRewardCollected.Remove(this, &UIInteriorWindow::CloseWindow);
        // Attached before Show, because Show may queue a due reward, and the end of that payment
        // has to close this window.
        _progressPanel->OnRewardCollected.Add(this, &UIInteriorWindow::CloseWindow);
        _progressPanel->Show();
    }
    InteriorViewController::CallDrawRoom(_currentRoom, nullptr);
    ShowBubbles(false);
}

// Each tap switches between the steps still to do and the ones to do over. The choice is kept in
// `repeat`, so OnBackPress returns to the same kind of bubbles.
void UIInteriorWindow::Remake() {
    repeat = !repeat;
    ShowBubbles(repeat);
}

// Switcher mode, bubbles, remake button and price are brought up to date together, so callers
// change the kind of bubbles through here and not piece by piece.
void UIInteriorWindow::ShowBubbles(bool repeatSteps) {
    if (!_currentRoom) return;
    SetMode(repeatSteps ? InteriorWindowMode::Repeat : InteriorWindowMode::Bubbles);
    if (bubbles) bubbles->OfferSteps(_currentRoom, repeatSteps);
    // Without a stage that can be done over, the remake button would lead to an empty offer, so it
    // is hidden.
    if (remake) remake->GetNode().SetActive(!_currentRoom->GetRepeatable().empty());
    UpdatePrice();
}

void UIInteriorWindow::SetMode(InteriorWindowMode mode) {
    if (modeSwitcher) modeSwitcher->Mode(static_cast<int>(mode));
}

// Gathers the prices of the room's next steps into one list, skipping null stages. The work is
// spared when nobody listens.
void UIInteriorWindow::UpdatePrice() {
    if (!_currentRoom || onPriceUpdate.Empty()) return;
    std::vector<Item> total;
    for (const RoomStage* stage : _currentRoom->GetNextSteps())
        if (stage) Item::AddItemsToListWithoutDuplicates(stage->price, total);
    onPriceUpdate.Raise(this, total);
}

// The bubbles and the remake button make way for the panel, and ShowBubbles brings them back after
// it. Init gets no paid flag, so the panel still asks the price of an unpaid stage.
void UIInteriorWindow::OpenVariant(IRoom* room, const RoomStage* stage) {
    if (bubbles) bubbles->HideSteps();
    if (remake) remake->GetNode().SetActive(false);
    if (!controlPanel) return;
    // The panel can be opened for one stage after another, and removing first keeps OnBackPress
    // from running twice for one request.
    controlPanel->OnNeedClose.Remove(this, &UIInteriorWindow::OnBackPress);
    controlPanel->OnNeedClose.Add(this, &UIInteriorWindow::OnBackPress);
    controlPanel->Init(room, stage);
}

// Runs on the panel's close request, which comes after a picked look as well as from its back
// button.
void UIInteriorWindow::OnBackPress() {
    // Read before DeInit, which may clear the panel's stage; the delayed offer below still needs
    // it.
    const RoomStage* stage = controlPanel ? controlPanel->CurrentStage() : nullptr;
    if (controlPanel) {
        controlPanel->OnNeedClose.Remove(this, &UIInteriorWindow::CloseWindow);
        controlPanel->OnNeedClose.Remove(this, &UIInteriorWindow::OnBackPress);
        controlPanel->DeInit();
    }
    if (_progressPanel) _progressPanel->Show();
    if (_currentRoom) _currentRoom->SelectVariant(nullptr, "");
    ShowBubbles(repeat);
    // A look placed after a delay finishes its stage only then, so its bubble would stay: the bubbles are offered
    // again once it has landed, unless the panel is busy with another stage by then.
    if (!stage || !_currentRoom || stage->delayOnComplete <= 0 || _currentRoom->StepComplete(*stage)) return;
    Engine::Ref<UIInteriorWindow> self(this);
    // The pointer is kept only to be compared in the callback, to tell whether the window still
    // shows the same room.
    IRoom* room = _currentRoom;
    // The wait is worked out now, so the callback does not need the stage. The extra 0.05 seconds
    // lets the look land first: a delay of 1.5 gives 1.55.
    Delay::CallIn(
        [self, room] {
            // During the wait the window may have closed, gone to another room or been destroyed;
            // the bubbles are then left alone.
            if (!self || self->_currentRoom != room || !self->IsOpened()) return;
            if (self->controlPanel && self->controlPanel->Mode() != UIInteriorControlPanel::InteriorWindowMode::AllHide)
                return;
            // `repeat` is read now and not when the call was queued, so a tap on remake during the
            // wait counts.
            self->ShowBubbles(self->repeat);
        },
        stage->delayOnComplete + 0.05f);
}

// Takes off what OnRoomLoaded and OpenVariant attached, and hides the bubbles. The next opening
// attaches everything again after its own load.
void UIInteriorWindow::OnClose() {
    WindowBase::OnClose();
    // The window can close before its room has loaded; without this, the late load would set up a
    // closed window.
    if (roomView) roomView->OnRoomLoad.Remove(this, &UIInteriorWindow::OnRoomLoaded);
    if (_progressPanel) _progressPanel->OnRewardCollected.Remove(this, &UIInteriorWindow::CloseWindow);
    if (bubbles) {
        bubbles->OnOfferVariantSelect.Remove(this, &UIInteriorWindow::OpenVariant);
        bubbles->HideSteps();
    }
    if (controlPanel) {
        controlPanel->OnNeedClose.Remove(this, &UIInteriorWindow::CloseWindow);
        controlPanel->OnNeedClose.Remove(this, &UIInteriorWindow::OnBackPress);
        controlPanel->DeInit();
    }
    SetMode(InteriorWindowMode::AllHide);
    if (close) close->onClick.RemoveAllListeners();
    if (remake) remake->onClick.RemoveAllListeners();
}

DESCRIBE(UIInteriorSelectVariantWindow)
void UIInteriorSelectVariantWindow::Describe(Engine::Type<UIInteriorSelectVariantWindow>& type) {
    type.Field("roomView", &UIInteriorSelectVariantWindow::roomView);
    type.Field("bubbles", &UIInteriorSelectVariantWindow::bubbles);
    type.Field("listenBubbles", &UIInteriorSelectVariantWindow::listenBubbles);
    type.Field("controlPanel", &UIInteriorSelectVariantWindow::controlPanel);
}

// With `listenBubbles` set, the window opens itself when a bubble offers a stage; otherwise Open
// has to be called from elsewhere.
void UIInteriorSelectVariantWindow::OnCreate() {
    WindowBase::OnCreate();
    if (bubbles && listenBubbles) bubbles->OnOfferVariantSelect.Add(this, &UIInteriorSelectVariantWindow::Open);
}

void UIInteriorSelectVariantWindow::OnDestroy() {
    if (bubbles) bubbles->OnOfferVariantSelect.Remove(this, &UIInteriorSelectVariantWindow::Open);
    WindowBase::OnDestroy();
}

// A null room or stage is ignored before the window opens, so it never shows without something to
// choose for.
void UIInteriorSelectVariantWindow::Open(IRoom* shown, const RoomStage* stage) {
    if (!shown || !stage) return;
    WindowBase::Open();
    if (bubbles) bubbles->HideSteps();
    // Kept for OnClose, which redraws this room and offers its bubbles again.
    room = shown;
    if (!controlPanel) return;
    controlPanel->OnNeedClose.Remove(this, &UIInteriorSelectVariantWindow::PanelDone);
    controlPanel->OnNeedClose.Add(this, &UIInteriorSelectVariantWindow::PanelDone);
    controlPanel->Init(shown, stage);
}

void UIInteriorSelectVariantWindow::OnClose() {
    WindowBase::OnClose();
    if (controlPanel) {
        controlPanel->OnNeedClose.Remove(this, &UIInteriorSelectVariantWindow::PanelDone);
        // The close handler is already off here, so nothing raised by DeInit comes back to this
        // window.
        controlPanel->DeInit();
    }
    // Closed before a room was ever handed over, the window has nothing to redraw.
    if (!room) return;
    InteriorViewController::CallDrawRoom(room, nullptr);
    if (bubbles) bubbles->OfferSteps(room, false);
}

DESCRIBE(UIRoomList)
void UIRoomList::Describe(Engine::Type<UIRoomList>& type) {
    type.Field("showButton", &UIRoomList::showButton);
    type.Field("nameRoom", &UIRoomList::nameRoom);
    type.Field("progressSlider", &UIRoomList::progressSlider);
    type.Field("stateSwitch", &UIRoomList::stateSwitch);
    type.Field("preview", &UIRoomList::preview);
    type.Field("leftArrow", &UIRoomList::leftArrow);
    type.Field("rightArrow", &UIRoomList::rightArrow);
    type.Field("points", &UIRoomList::points);
}

// A switcher with fewer modes than there are states falls back to mode 0: value 4 on a switcher
// with 3 modes shows 0. `state` keeps the real value.
void UIRoomList::RoomMode(RoomState value) {
    state = value;
    if (!stateSwitch) return;
    const int mode = static_cast<int>(value);
    stateSwitch->Mode(mode < stateSwitch->Count() ? mode : 0);
}

// The rooms stay owned by the controller, and the list only borrows them. Nulls are left out,
// which the search in OnOpen relies on.
std::vector<IRoom*> UIRoomList::GetRoomList() {
    std::vector<IRoom*> list;
    if (InteriorController* controller = Rooms())
        for (const auto& [id, room] : controller->Rooms())
            if (room) list.push_back(room.get());
    return list;
}

// Builds the list anew on each opening and chooses the page to start on. The click handlers are
// added only here and removed in OnClose, so moving between pages does not double them.
void UIRoomList::OnOpen() {
    WindowBase::OnOpen();
    if (points) points->Clear();
    roomList = GetRoomList();
    if (roomList.empty()) {
        // Nothing to page through: the window does not stay open on a room it does not have.
        Delay::Call([self = Engine::Ref<UIRoomList>(this)] {
            // The window is still inside its own opening when the empty list is found, so the
            // close is put off.
            if (self) self->Close();
        });
        return;
    }
    InteriorController* controller = Rooms();
    // The first page is the most useful one: a room with something to complete, else one with a
    // present, else an unfinished one.
    IRoom* shown = controller ? controller->GetRoomWithCompletableAction(&roomList) : nullptr;
    if (!shown && controller) shown = controller->GetRoomWithPresent(&roomList);
    if (!shown && controller) shown = controller->GetUncompletedRoom(&roomList);
    // When none of the three searches finds a room, `shown` is null, matches no entry and leaves
    // the first page chosen.
    roomIndex = 0;
    for (size_t index = 0; index < roomList.size(); ++index)
        if (roomList[index] == shown) roomIndex = static_cast<int32_t>(index);
    Refresh();
    if (showButton) showButton->onClick.Listeners().Add(this, &UIRoomList::ShowRoom);
    if (roomList.size() > 1) {
        if (rightArrow) rightArrow->onClick.Listeners().Add(this, &UIRoomList::NextRoom);
        if (leftArrow) leftArrow->onClick.Listeners().Add(this, &UIRoomList::PrevRoom);
    }
}

// Fills the page for `roomIndex`; an index outside the list changes nothing. The final state is
// known only when the preview has loaded and OnRoomLoaded runs.
void UIRoomList::Refresh() {
    if (roomIndex < 0 || static_cast<size_t>(roomIndex) >= roomList.size()) return;
    currentRoom = roomList[static_cast<size_t>(roomIndex)];
    if (!currentRoom) return;
    const RoomData& data = currentRoom->Data();
    if (nameRoom) nameRoom->SetText(ExLocalization::Localize(data.Name()));
    // Kept in a member because OnRoomLoaded and ShowRoom judge the room by the same count the page
    // displays.
    currentProgress = currentRoom->GetFinishedCount();
    // Set before the load starts, so a preview that loads at once can put its own state over it
    // and is not left on Loading.
    RoomMode(RoomState::Loading);
    if (preview) {
        Engine::Ref<UIRoomList> self(this);
        preview->LoadRoom(currentRoom, [self](bool success) {
            if (self) self->OnRoomLoaded(success);
        });
    }
    if (progressSlider) progressSlider->Set(currentProgress, static_cast<double>(data.stages.size()), false);
    const bool several = roomList.size() > 1;
    if (several && points) {
        points->Clear();
        for (size_t index = 0; index < roomList.size(); ++index)
            if (GUIModeItem* dot = points->GetItem<GUIModeItem>(static_cast<int>(index), true)) {
                dot->Init();
                dot->SetDisplayMode(static_cast<int32_t>(index) == roomIndex ? 1 : 0);
            }
    }
    // The pages do not wrap around. Of 3 rooms, index 0 shows only the right arrow, 1 shows both
    // and 2 only the left; a single room shows neither.
    if (leftArrow) leftArrow->GetNode().SetActive(several && roomIndex > 0);
    if (rightArrow) rightArrow->GetNode().SetActive(several && static_cast<size_t>(roomIndex) + 1 < roomList.size());
}

// The order of the tests matters: a failed load goes before everything, and a completed room shows
// as completed even while the rooms are closed to the player. A null room means that the list was
// closed during the load.
void UIRoomList::OnRoomLoaded(bool success) {
    if (!currentRoom) return;
    if (!success)
        RoomMode(RoomState::Error);
    else if (currentProgress >= static_cast<int32_t>(currentRoom->Data().stages.size()))
        RoomMode(RoomState::Completed);
    else if (RoomsClosedTo(*currentRoom))
        RoomMode(RoomState::Locked);
    else
        RoomMode(RoomState::Ready);
}

void UIRoomList::NextRoom() {
    // Adding 1 on the left avoids subtracting from an unsigned size: at index 2 of 3 rooms, 3 >= 3
    // stops here.
    if (static_cast<size_t>(roomIndex) + 1 >= roomList.size()) return;
    ++roomIndex;
    Refresh();
}

void UIRoomList::PrevRoom() {
    if (roomIndex <= 0) return;
    --roomIndex;
    Refresh();
}

// A due milestone is paid before the room can be entered, so this tap gives the reward and a later
// one opens the room.
void UIRoomList::ShowRoom() {
    if (!currentRoom || RoomsClosedTo(*currentRoom)) return;
    if (!currentRoom->RewardCollected(currentProgress)) {
        Engine::Ref<UIRoomList> self(this);
        // If GiveReward accepts, the list closes, and the callback opens it again with a freshly
        // chosen page. If it refuses, the list stays and the page is redrawn.
        if (currentRoom->GiveReward(&GetNode(), [self] {
                if (self) self->Open();
            }))
            Close();
        else
            Refresh();
        return;
    }
    GUIManager* manager = GUIManager::Instance();
    if (UIInteriorWindow* window = manager ? manager->GetWindow<UIInteriorWindow>() : nullptr)
        window->Open(&currentRoom->Data());
}

void UIRoomList::OnClose() {
    WindowBase::OnClose();
    // Cleared so that OnRoomLoaded ignores a preview whose load ends after the list has closed.
    currentRoom = nullptr;
    if (showButton) showButton->onClick.RemoveAllListeners();
    if (rightArrow) rightArrow->onClick.RemoveAllListeners();
    if (leftArrow) leftArrow->onClick.RemoveAllListeners();
}

DESCRIBE_NESTED(UIEntityRoomList::RoomListSettings, UIEntityRoomListSettings)
void UIEntityRoomList::RoomListSettings::Describe(Engine::Type<RoomListSettings>& type) {
    type.Field("RoomDatas", &RoomListSettings::RoomDatas);
    type.Field("EntityData", &RoomListSettings::EntityData);
}

DESCRIBE(UIEntityRoomList)
void UIEntityRoomList::Describe(Engine::Type<UIEntityRoomList>& type) {
    type.Field("roomSettings", &UIEntityRoomList::roomSettings);
}

// Goes from the selected map object through its view and entity to the definition, and takes the
// rooms set for that definition. A missing link anywhere gives an empty list, on which OnOpen
// closes the window.
std::vector<IRoom*> UIEntityRoomList::GetRoomList() {
    rooms.clear();
    auto* selected = dynamic_cast<MapObject*>(Map::CurrentSelected());
    EntityView* view = selected ? selected->View() : nullptr;
    EntityBase* entity = view ? view->Entity() : nullptr;
    const EntityData* definition = entity ? entity->EntityData() : nullptr;
    if (!definition) return rooms;
    InteriorController* controller = Rooms();
    for (const RoomListSettings& settings : roomSettings) {
        // Definitions are matched by ID and not by address; settings without an entity are passed
        // over.
        if (!settings.EntityData || settings.EntityData->ID() != definition->ID()) continue;
        for (const RoomData* data : settings.RoomDatas)
            if (IRoom* room = controller && data ? controller->GetRoomByRoomData(data) : nullptr) rooms.push_back(room);
        // The first settings that match win, even if none of their rooms was found.
        break;
    }
    return rooms;
}

void UIEntityRoomList::OnOpen() { UIRoomList::OnOpen(); }

DESCRIBE(UIRoomItem)
void UIRoomItem::Describe(Engine::Type<UIRoomItem>& type) {
    type.Field("modeSwitcher", &UIRoomItem::modeSwitcher);
    type.Field("nameRoom", &UIRoomItem::nameRoom);
    type.Field("preview", &UIRoomItem::preview);
    type.Field("selectButton", &UIRoomItem::selectButton);
    type.Field("progressBar", &UIRoomItem::progressBar);
    type.Field("rewards", &UIRoomItem::rewards);
}

// An index outside the table takes the first tag; this covers the -1 that ShowRoom passes for a
// category it did not find.
const char* UIRoomItem::UnavailableTag(int categoryIndex) {
    constexpr int count = static_cast<int>(std::size(unavailiableTags));
    return unavailiableTags[categoryIndex >= 0 && categoryIndex < count ? categoryIndex : 0];
}

void UIRoomItem::OnCreate() {
    if (selectButton) selectButton->onClick.Listeners().Add(this, &UIRoomItem::ShowRoom);
}

void UIRoomItem::OnDestroy() {
    if (selectButton) selectButton->onClick.Listeners().Remove(this, &UIRoomItem::ShowRoom);
    GUIItem::OnDestroy();
}

void UIRoomItem::mode(Mode value) {
    currentMode = value;
    if (modeSwitcher) modeSwitcher->Mode(static_cast<int>(value));
}

// The cell is filled first, so whatever GUIItem::Init sets off already finds the new room in it.
void UIRoomItem::Init(const RoomData* room) {
    Refresh(room);
    GUIItem::Init();
}

// Works without the player's state too: such a room has 0 finished stages and is open only by its
// default unlock. An open room with 3 of 8 stages done shows Order, or Play when it has no
// rewards; with 8 of 8 it shows Done. A room that is not open shows Locked whatever its progress.
void UIRoomItem::Refresh(const RoomData* room) {
    // Reset before the early return, so a cell used again for a null room does not keep the last
    // room's permission.
    _roomAvailableToOpen = false;
    _currentRoom = room;
    _currentRoomName = room ? room->Name() : std::string();
    if (!room) {
        mode(Mode::Locked);
        return;
    }
    if (nameRoom) nameRoom->SetText(ExLocalization::Localize(room->Name()));
    InteriorController* controller = Rooms();
    IRoom* state = controller ? controller->GetRoomByRoomData(room) : nullptr;
    const bool open = room->DefaultUnlock() || (state && state->IsUnlock());
    const int32_t finished = state ? state->GetFinishedCount() : 0;
    const auto stages = static_cast<int32_t>(room->stages.size());
    if (open && finished < stages) {
        if (preview) preview->SetSprite(room->Icon());
        // The cell promises only the last reward of the room. The pointer leads into the
        // definition, so nothing is copied.
        const std::vector<Item>* last = room->rewards.empty() ? nullptr : &room->rewards.back().items;
        if (last) {
            mode(Mode::Order);
            if (rewards) {
                rewards->Clear();
                int position = 0;
                for (const Item& item : *last)
                    if (ItemPrefabCustom* cell = rewards->GetItem<ItemPrefabCustom>(position++, true))
                        cell->Init(item, "");
            }
        } else {
            mode(Mode::Play);
        }
        _roomAvailableToOpen = true;
        if (progressBar) progressBar->Set(finished, stages, true);
    } else if (open) {
        _roomAvailableToOpen = true;
        mode(Mode::Done);
        // A finished room without a picture of its own keeps the usual icon; the locked picture
        // below falls back in the same way.
        if (preview) preview->SetSprite(room->FinishIcon.Path().empty() ? room->Icon() : room->FinishIcon);
    } else {
        if (preview) preview->SetSprite(room->LockedIcon.Path().empty() ? room->Icon() : room->LockedIcon);
        mode(Mode::Locked);
    }
}

// Availability is asked again at the tap, since the cell was filled earlier. An open room is
// handed to the background controller; a locked one only gets a toast chosen by its category.
void UIRoomItem::ShowRoom() {
    InteriorController* controller = Rooms();
    if (!controller || !controller->Availiable() || !_currentRoom) return;
    if (_roomAvailableToOpen) {
        if (GUIManager* manager = GUIManager::Instance())
            if (UIRooms* window = manager->GetWindow<UIRooms>()) window->Close();
        if (RoomBackgroundController* background = RoomBackgroundController::Instance())
            background->SetRoom(controller->GetRoomByRoomData(_currentRoom));
        return;
    }
    int categoryIndex = 0;
    if (const RoomDatabase* table = RoomDatabase::Instance()) {
        const std::vector<int32_t>& hashes = table->CategoriesHash();
        const auto found = std::find(hashes.begin(), hashes.end(), _currentRoom->Category());
        // The category's place in the table chooses the tag: the third hash gives 2, an unknown
        // category -1. Without a table the index stays 0.
        categoryIndex = found == hashes.end() ? -1 : static_cast<int>(found - hashes.begin());
    }
    if (SoaringText* toast = SoaringText::Instance()) toast->InitTag(UnavailableTag(categoryIndex));
}

DESCRIBE(CurrentRoomIndikator)
void CurrentRoomIndikator::Describe(Engine::Type<CurrentRoomIndikator>& type) {
    type.Field("modeSwitcher", &CurrentRoomIndikator::modeSwitcher);
    type.Field("uiRoomItem", &CurrentRoomIndikator::uiRoomItem);
}

void CurrentRoomIndikator::OnEnable() {
    if (!uiRoomItem) return;
    uiRoomItem->OnInit.Add(this, &CurrentRoomIndikator::CellInit);
    // The cell may have received its room before this component was enabled, and that OnInit will
    // not come again, so the mark is set at once.
    if (uiRoomItem->roomData()) UpdateMark();
}

void CurrentRoomIndikator::OnDisable() {
    if (uiRoomItem) uiRoomItem->OnInit.Remove(this, &CurrentRoomIndikator::CellInit);
}

void CurrentRoomIndikator::UpdateMark() {
    RoomBackgroundController* background = RoomBackgroundController::Instance();
    IRoom* shown = background ? background->CurrentRoom() : nullptr;
    const RoomData* cell = uiRoomItem ? uiRoomItem->roomData() : nullptr;
    // Compared by ID, as one side comes from the room's state and the other from the cell. Without
    // a room on screen the cell counts as not current.
    const bool current = shown && cell && shown->Data().ID() == cell->ID();
    if (modeSwitcher) modeSwitcher->Mode(static_cast<int>(current ? Mode::Current : Mode::NotCurrent));
}

DESCRIBE(UIRooms)
void UIRooms::Describe(Engine::Type<UIRooms>& type) {
    type.Field("closeButton", &UIRooms::closeButton);
    type.Field("roomsList", &UIRooms::roomsList);
}

// The list is filled with the first category before the base opening runs, so what follows from
// that finds the cells in place.
void UIRooms::OnOpen() {
    if (closeButton) closeButton->onClick.Listeners().Add(this, &UIRooms::CloseWindow);
    Refresh(0);
    WindowBase::OnOpen();
}

void UIRooms::OnClose() {
    // The cells are let go on closing; Refresh builds them again on the next opening.
    if (roomsList) roomsList->Clear();
    if (closeButton) closeButton->onClick.Listeners().Remove(this, &UIRooms::CloseWindow);
    WindowBase::OnClose();
}

// A tab outside the categories gives -1, which stands for no filter. With 2 categories, tab 1
// lists the second one, while tabs 2 and -1 list every room.
void UIRooms::Refresh(int tabIndex) {
    if (!roomsList) return;
    roomsList->Clear();
    const RoomDatabase* table = RoomDatabase::Instance();
    if (!table) return;
    const std::vector<int32_t>& hashes = table->CategoriesHash();
    const int32_t category =
        tabIndex >= 0 && static_cast<size_t>(tabIndex) < hashes.size() ? hashes[static_cast<size_t>(tabIndex)] : -1;
    // Counts only the rooms that pass the filter, so skipped ones leave no gaps between the cells.
    int position = 0;
    for (const RoomData* room : table->TypedEntries()) {
        if (!room || (category != -1 && room->Category() != category)) continue;
        if (UIRoomItem* cell = roomsList->GetItem<UIRoomItem>(position++, true)) cell->Init(room);
    }
}

}  // namespace Dravik
