// The automatic player in the inn's rooms: the way from the town or the board to the room screen, a stage paid from
// its cell, a free look placed, and the way home again.
#include <fmt/format.h>

#include <cstdio>

#include "app/playtest/Autoplay.h"
#include "app/playtest/AutoplayGoals.h"
#include "app/playtest/OpenWindows.h"
#include "app/playtest/Playtest.h"
#include "app/playtest/ScreenObjects.h"
#include "gui/windows/WindowBase.h"
#include "player/Player.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestManager.h"
#include "quests/quests/objectives/QuestLogicCondition.h"
#include "rooms/model/InteriorController.h"
#include "rooms/tutorial/RoomConditions.h"
#include "rooms/ui/UIInteriorController.h"
#include "rooms/ui/UIRoomStage.h"
#include "rooms/view/RoomBackgroundController.h"

namespace Dravik {
namespace {

InteriorController* PlayerRooms() {
    Player* player = Player::Current();
    return player && player->IsLoaded() ? InteriorController::Get(player) : nullptr;
}

bool Open(const IRoom& room) { return room.Data().DefaultUnlock() || room.IsUnlock(); }

bool Finished(const IRoom& room) { return room.GetFinishedCount() >= static_cast<int32_t>(room.Data().stages.size()); }

bool RoomScreenOnly(const std::vector<WindowBase*>& open) {
    return open.size() == 1 && dynamic_cast<UIRoomScreen*>(open.front());
}

bool WaitsOnRooms(const QuestLogic* logic) {
    const auto* condition = dynamic_cast<const QuestLogicCondition*>(logic);
    return condition && dynamic_cast<const ConditionRoomsFinished*>(condition->condition.get());
}

/// Whether every running quest waits for nothing but the rooms' stages, or runs no objective at all (a chapter
/// waiting on its errands): then the board has nothing to make, and only coins move the rooms on.
bool OnlyRoomsAwaited(QuestManager& quests) {
    for (QuestActionsOrder* quest : quests.LiveQuests()) {
        QuestActions* act = quest ? quest->Active() : nullptr;
        if (!act) continue;
        for (const auto& objective : act->GetObjectives())
            if (!objective.IsComplete() && !WaitsOnRooms(objective.Owner.Get())) return false;
    }
    return true;
}

}  // namespace

namespace AutoplayGoals {

const IRoom* RoomShown() {
    InteriorController* rooms = PlayerRooms();
    if (!rooms || !rooms->Availiable()) return nullptr;
    RoomBackgroundController* background = RoomBackgroundController::Instance();
    const IRoom* shown = background ? background->CurrentRoom() : nullptr;
    // The room screen moves on from a finished room when it opens.
    if (!shown || Finished(*shown)) shown = RoomBackgroundController::RoomToShow(*rooms);
    return shown;
}

bool RoomWorkLeft() {
    InteriorController* rooms = PlayerRooms();
    if (!rooms || !rooms->Availiable()) return false;
    for (const auto& [id, room] : rooms->Rooms())
        if (room && Open(*room) && !Finished(*room)) return true;
    return false;
}

bool CoinsWanted() {
    // While a quest runs the board serves it: its ingredients are not sold, nor its energy spent on coins. A quest
    // that waits for nothing but the rooms finished is served by the coins for their stages.
    QuestManager* quests = Quests();
    // A repair's price is another matter: nothing else brings its coins in.
    return quests && ((OnlyRoomsAwaited(*quests) && RoomWorkLeft() && !PayableStage()) || RepairShortOfCoins());
}

const RoomStage* PayableStage() {
    const IRoom* room = RoomShown();
    if (!room) return nullptr;
    for (const RoomStage* stage : room->GetNextSteps())
        if (stage && UIRoomStage::Payable(*stage)) return stage;
    return nullptr;
}

}  // namespace AutoplayGoals

Autoplay::Turn Autoplay::OnRoom(const ScreenObjects& screen, bool inTown) {
    const std::vector<WindowBase*> open = OpenWindows();
    // A paid stage's looks: the look the chooser shows first is free; a priced one is passed over for the first.
    if (const ScreenObject* place = Button(screen, {"Variants/Buy/Confirm"})) {
        const ScreenObject* priced = Button(screen, {"Variants/Buy/Price", "Variants/Buy/Video"});
        const ScreenObject* first = Button(screen, {"Variants/Looks/Look"});
        const ScreenObject* tapped = priced && first ? first : place;
        Tap(tapped->Centre()->x, tapped->Centre()->y);
        Rest(1);
        return Turn::Played;
    }
    if (AutoplayGoals::PayableStage()) {
        const ScreenObject* target = nullptr;
        // A room finished on the screen stays there until the screen opens again, on the next room.
        const RoomBackgroundController* background = RoomBackgroundController::Instance();
        if (RoomScreenOnly(open) && background && background->CurrentRoom() != AutoplayGoals::RoomShown())
            target = Button(screen, {"Rooms/Bar/Home"});
        if (!target && !open.empty())
            target = Button(screen, {"RoomTargets/Body/Scroll/Viewport/Cells/Cell/Finish", "Targets/Row/Cell/Finish"});
        if (!target && RoomScreenOnly(open)) target = Button(screen, {"Rooms/Bar/Stages"});
        if (!target && open.empty())
            target = Button(screen, {inTown ? "Interface/RoomsButton/Button" : "Merge/Bar/Home"});
        if (!target) return Turn::Idle;
        Tap(target->Centre()->x, target->Centre()->y);
        Rest(1.5);
        return Turn::Played;
    }
    // Nothing to pay: home, unless a lesson is talking or pointing.
    if (!RoomScreenOnly(open) || Button(screen, {"Tutorial/Next"})) return Turn::Idle;
    for (const auto& object : screen.All())
        if (object.PathEndsWith("FloatingArrow/Picture") && object.Centre()) return Turn::Idle;
    const ScreenObject* home = Button(screen, {"Rooms/Bar/Home"});
    if (!home) return Turn::Idle;
    Tap(home->Centre()->x, home->Centre()->y);
    Rest(1.5);
    return Turn::Played;
}

void Autoplay::NoteFinishedStages() {
    InteriorController* rooms = PlayerRooms();
    // The first stage's line counts from the rooms' opening, not from the start of the play.
    if (!rooms || !rooms->Availiable()) {
        stageMoves = 0;
        stageWaited = 0;
        stageGems = 0;
        return;
    }
    for (const auto& [id, room] : rooms->Rooms()) {
        if (!room) continue;
        for (const RoomStage& stage : room->Data().stages) {
            const std::string key = room->Data().Name() + "/" + stage.name + "/" + std::to_string(stage.level);
            if (stagesDone.count(key) || !room->StepComplete(stage)) continue;
            stagesDone.insert(key);
            const std::string what =
                fmt::format("{} {}/{}", stage.name, room->GetFinishedCount(), room->Data().stages.size());
            std::printf("autoplay: %-24s %6d %10s %5.0f %10s %s\n", what.c_str(), stageMoves,
                        Clock(stageWaited).c_str(), stageGems, Clock(driver.GameSeconds() - startSeconds).c_str(),
                        Held().c_str());
            NoteStretch(what);
            stageMoves = 0;
            stageWaited = 0;
            stageGems = 0;
        }
    }
    std::fflush(stdout);
}

std::string Autoplay::RoomsSummary() const {
    std::string summary;
    if (InteriorController* rooms = PlayerRooms())
        for (const auto& [id, room] : rooms->Rooms())
            if (room)
                summary += fmt::format("{}{} {}/{}", summary.empty() ? "" : ", ", room->Data().Name(),
                                       room->GetFinishedCount(), room->Data().stages.size());
    return summary;
}

}  // namespace Dravik
