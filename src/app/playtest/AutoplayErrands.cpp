// The automatic player away from the board's cells: windows, conversations and comics, claims in the journal, the
// way from the town to the board, and storage upgrades.
#include <algorithm>
#include <cmath>

#include "app/playtest/Autoplay.h"
#include "app/playtest/AutoplayGoals.h"
#include "app/playtest/OpenWindows.h"
#include "app/playtest/Playtest.h"
#include "app/playtest/ScreenObjects.h"
#include "core/clock/Clocks.h"
#include "core_ext/localization/Language.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/PlayerEntities.h"
#include "features/repair/CCRepairable.h"
#include "features/repair/ComponentRepairable.h"
#include "features/repair/RepairQuests.h"
#include "player/Player.h"
#include "quests/quests/QuestManager.h"
#include "quests/quests/objectives/QuestLogicExtendStorage.h"

namespace Dravik {
namespace {

using AutoplayGoals::Claimable;
using AutoplayGoals::Quests;
using AutoplayGoals::RepairWanted;
using AutoplayGoals::StorageWanted;

// A journal opened for a claim that showed none is not opened again for this long (game seconds).
constexpr double kClaimRetrySeconds = 30;
// How many times the journal is scrolled down in search of a card to claim.
constexpr int kJournalScrolls = 3;

}  // namespace

Autoplay::Turn Autoplay::OnWindow(const ScreenObjects& screen) {
    // Claims first: they are what the play is for. Then whatever moves a conversation or a comic on. Once the
    // quest the play stops at can be handed in, the journal's claims are left to the script.
    const bool claimsLeft = StopQuestClaimable();
    if (const ScreenObject* claim = claimsLeft ? Button(screen, {"Collect"}) : Button(screen, {"Claim", "Collect"})) {
        Tap(claim->Centre()->x, claim->Centre()->y);
        journalScrolls = 0;
        return Turn::Played;
    }
    // A card that can be claimed may lie below those in sight, under an errand that runs for long (the rooms'):
    // the journal is scrolled down towards it a few times before it is given up.
    if (const ScreenObject* cards = Button(screen, {"Journal/Body/Scroll"});
        cards && cards->rect && !claimsLeft && !Claimable().empty() && journalScrolls < kJournalScrolls) {
        ++journalScrolls;
        const Engine::Rect& area = *cards->rect;
        const float x = area.x + area.width / 2;
        Drag(x, area.y + area.height * 0.9f, x, area.y + area.height * 0.1f);
        Rest(1);
        return Turn::Played;
    }
    if (const ScreenObject* next = Button(screen, {"Conversation/Next", "Comics", "Answer", "Continue"})) {
        Tap(next->Centre()->x, next->Centre()->y);
        return Turn::Played;
    }
    if (OpenWindows().empty()) {
        windowTurns = 0;
        journalScrolls = 0;
        return Turn::Idle;
    }
    // Any other window is closed: by its close button, else by the back key, else by a tap on what it offers.
    ++windowTurns;
    if (const ScreenObject* close = Button(screen, {"Close"}); close && windowTurns % 3 != 0) {
        Tap(close->Centre()->x, close->Centre()->y);
    } else if (windowTurns % 3 == 1) {
        driver.PressBack();
        ++moves;
        ++questMoves;
    } else {
        std::vector<const ScreenObject*> tappable;
        for (const auto& object : screen.All())
            if (object.tappable && object.Centre()) tappable.push_back(&object);
        if (tappable.empty()) return Turn::Idle;
        const ScreenObject* any = tappable[static_cast<size_t>(random.Range(0, static_cast<int>(tappable.size())))];
        Tap(any->Centre()->x, any->Centre()->y);
    }
    Rest(0.3);
    return Turn::Played;
}

Autoplay::Turn Autoplay::OnClaim(const ScreenObjects& screen, std::string_view journalButton) {
    // A claim the journal did not show is not looked for again for a while, but a quest newly met is at once.
    const std::string claimable = Claimable();
    if (claimable.empty() || (driver.GameSeconds() < claimRetryAt && claimable == claimTried)) return Turn::Idle;
    const ScreenObject* journal = Button(screen, {journalButton});
    if (!journal) return Turn::Idle;
    claimRetryAt = driver.GameSeconds() + kClaimRetrySeconds;
    claimTried = claimable;
    Tap(journal->Centre()->x, journal->Centre()->y);
    Rest(1);
    return Turn::Played;
}

Autoplay::Turn Autoplay::InTown(const ScreenObjects& screen) {
    if (OnClaim(screen, "QuestButton") == Turn::Played) return Turn::Played;
    // The board is where errands are done, and where the coins for the rooms' stages come from.
    if ((Quests() && !Quests()->LiveQuests().empty()) || AutoplayGoals::RoomWorkLeft()) {
        if (const ScreenObject* play = Button(screen, {"Interface/Play"})) {
            Tap(play->Centre()->x, play->Centre()->y);
            Rest(1.5);
            return Turn::Played;
        }
    }
    return Turn::Idle;
}

Autoplay::Turn Autoplay::OnStorageUpgrade(const ScreenObjects& screen, bool inTown) {
    const ScreenObject* target = Button(screen, {"Storage/Body/Extend"});
    if (!target) {
        // The upgrade dialog's button says what it does.
        const std::string enlarge = Language::Get("storage_upgrade_button");
        for (const auto& object : screen.All())
            if (object.tappable && object.Centre() && object.text == enlarge && !object.PathEndsWith("Extend/Label"))
                target = &object;
    }
    if (!target && OpenWindows().empty()) {
        if (!inTown) {
            target = Button(screen, {"Merge/Bar/Home"});
        } else if (const QuestLogicExtendStorage* upgrade = StorageWanted(); upgrade && upgrade->StorageEntity) {
            // The building itself: a tap on it opens the storage's window.
            const std::string building = "Entities/" + upgrade->StorageEntity->Name();
            target = Button(screen, {building});
        }
    }
    if (!target) return Turn::Idle;
    Tap(target->Centre()->x, target->Centre()->y);
    Rest(1);
    return Turn::Played;
}

Autoplay::Turn Autoplay::OnRepair(const ScreenObjects& screen, bool inTown) {
    const QuestLogicRepairEntitySecond* repair = RepairWanted();
    if (!repair || !repair->Target) return Turn::Idle;
    // The start and the final step each ask in a dialog, which is confirmed.
    if (const ScreenObject* confirm = Button(screen, {"Dialog/Buttons/ButtonConfirm"})) {
        Tap(confirm->Centre()->x, confirm->Centre()->y);
        Rest(1);
        return Turn::Played;
    }
    if (!OpenWindows().empty()) return Turn::Idle;
    if (!inTown) {
        const ScreenObject* home = Button(screen, {"Merge/Bar/Home"});
        if (!home) return Turn::Idle;
        Tap(home->Centre()->x, home->Centre()->y);
        Rest(1);
        return Turn::Played;
    }
    PlayerEntities* entities = EntitiesHelpers::Entities(Player::Current());
    EntityBase* building = entities ? entities->GetEntity(repair->Target) : nullptr;
    if (!building) return Turn::Idle;
    if (const auto* data = building->GetData<ComponentRepairableData>()) {
        if (data->IsRepaired()) return Turn::Idle;
        if (data->RepairingFinishTime() > 0 && !data->IsRepairTimeout()) {
            // The builders are at work: a player comes back when they are done.
            WaitFor(static_cast<double>(data->RepairingFinishTime() - Clocks::time() + 1));
            return Turn::Played;
        }
    } else {
        // A building with an add-on repair: while its builders work the idle turns let their time pass.
        const CCRepairable::State state = CCRepairableController::GetRepairState(building);
        if (state == CCRepairable::State::Complete || state == CCRepairable::State::InProgress) return Turn::Idle;
    }
    const std::string name = "Entities/" + repair->Target->Name();
    const float width = static_cast<float>(driver.ScreenPixels().x),
                height = static_cast<float>(driver.ScreenPixels().y);
    // Drags the town so that a point comes towards the middle of the screen. A drag that starts on a building, a prop
    // or the display moves or presses that instead of the town: it starts and ends on open ground.
    const auto bringTowardsMiddle = [&](Engine::Vec2 at) {
        const float midX = width * 0.5f, midY = height * 0.5f;
        float dx = midX - at.x, dy = midY - at.y;
        // Against the town's border a slanted drag may not move the view at all: when the last one left the building
        // where it was, the next drags go along one axis, then the other.
        if (lastDragAt && std::hypot(lastDragAt->x - at.x, lastDragAt->y - at.y) < 2.0f)
            dragAxis = (dragAxis + 1) % 3;
        else
            dragAxis = 0;
        lastDragAt = at;
        if (dragAxis == 1) dy = 0;
        if (dragAxis == 2) dx = 0;
        const float reach = std::min(midX, midY) * 0.8f;
        if (const float length = std::sqrt(dx * dx + dy * dy); length > reach) {
            dx *= reach / length;
            dy *= reach / length;
        }
        const Engine::IVec2 pixels = driver.ScreenPixels();
        const auto open = [pixels](float x, float y) { return ScreenObjects::OpenGround({x, y}, pixels); };
        // The display's bars along the top and bottom take drags of their own: of the points of a grid over the
        // screen, the one nearest the middle whose drag starts and ends on open ground.
        std::vector<Engine::Vec2> starts{{midX - dx * 0.5f, midY - dy * 0.5f}};
        for (int row = 1; row < 12; ++row)
            for (int column = 1; column < 8; ++column)
                starts.emplace_back(width * static_cast<float>(column) / 8.0f,
                                    height * static_cast<float>(row) / 12.0f);
        std::stable_sort(starts.begin() + 1, starts.end(), [midX, midY](Engine::Vec2 a, Engine::Vec2 b) {
            return std::hypot(a.x - midX, a.y - midY) < std::hypot(b.x - midX, b.y - midY);
        });
        float fromX = starts.front().x, fromY = starts.front().y;
        for (const Engine::Vec2 at : starts)
            if (open(at.x, at.y) && open(at.x + dx, at.y + dy)) {
                fromX = at.x;
                fromY = at.y;
                break;
            }
        Drag(fromX, fromY, fromX + dx, fromY + dy);
        Rest(1);
    };
    if (const ScreenObject* tapped = Button(screen, {name})) {
        // A building cut by the screen's edge shows little of itself beside the display's buttons and its errand's
        // bubble: a player brings it in first, unless the town would go no further (its border).
        // A few drags at most: at the border the view bounces back.
        const Engine::Rect& r = *tapped->rect;
        const bool cut = r.x <= 1 || r.y <= 1 || r.x + r.width >= width - 1 || r.y + r.height >= height - 1;
        if (cut && repairDrags < 3) {
            ++repairDrags;
            bringTowardsMiddle({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
            return Turn::Played;
        }
        repairDrags = 0;
        Tap(tapped->Centre()->x, tapped->Centre()->y);
        Rest(1);
        return Turn::Played;
    }
    // Out of view: the town is dragged so that the building comes towards the middle of the screen.
    // A part of the building (its looks are drawn by its children) but not the bubble of its errand, which waits at
    // the screen's edge while the building is out of view; else the building.
    for (const bool whole : {false, true})
        for (const auto& object : screen.All()) {
            const bool part = whole ? object.PathEndsWith(name)
                                    : object.path.find("/" + name + "/") != std::string::npos &&
                                          object.path.find("/bubble node") == std::string::npos;
            const std::optional<Engine::Vec2> at = object.Centre() ? object.Centre() : object.offScreenCentre;
            if (!part || !at) continue;
            bringTowardsMiddle(*at);
            return Turn::Played;
        }
    return Turn::Idle;
}

}  // namespace Dravik
