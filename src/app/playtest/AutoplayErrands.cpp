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

}  // namespace

Autoplay::Turn Autoplay::OnWindow(const ScreenObjects& screen) {
    // Claims first: they are what the play is for. Then whatever moves a conversation or a comic on.
    if (const ScreenObject* claim = Button(screen, {"Claim", "Collect"})) {
        Tap(claim->Centre()->x, claim->Centre()->y);
        return Turn::Played;
    }
    if (const ScreenObject* next = Button(screen, {"Conversation/Next", "Comics", "Answer", "Continue"})) {
        Tap(next->Centre()->x, next->Centre()->y);
        return Turn::Played;
    }
    if (OpenWindows().empty()) {
        windowTurns = 0;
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
    if (Quests() && !Quests()->LiveQuests().empty()) {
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
    if (const ScreenObject* tapped = Button(screen, {name})) {
        Tap(tapped->Centre()->x, tapped->Centre()->y);
        Rest(1);
        return Turn::Played;
    }
    // Out of view: the town is dragged so that the building comes towards the middle of the screen.
    for (const auto& object : screen.All()) {
        // The building, or a part of it: a building's looks are drawn by its children.
        const bool part = object.PathEndsWith(name) || object.path.find("/" + name + "/") != std::string::npos;
        const std::optional<Engine::Vec2> at = object.Centre() ? object.Centre() : object.offScreenCentre;
        if (!part || !at) continue;
        const float midX = static_cast<float>(driver.ScreenPixels().x) * 0.5f;
        const float midY = static_cast<float>(driver.ScreenPixels().y) * 0.5f;
        float dx = midX - at->x, dy = midY - at->y;
        const float reach = std::min(midX, midY) * 0.8f;
        if (const float length = std::sqrt(dx * dx + dy * dy); length > reach) {
            dx *= reach / length;
            dy *= reach / length;
        }
        // A drag that starts on a building or a prop moves or presses it instead of the town: it starts on open
        // ground.
        const auto onSomething = [&screen](float x, float y) {
            for (const auto& other : screen.All())
                if (other.tappable && other.rect && x >= other.rect->x && x <= other.rect->x + other.rect->width &&
                    y >= other.rect->y && y <= other.rect->y + other.rect->height)
                    return true;
            return false;
        };
        float fromX = midX - dx * 0.5f, fromY = midY - dy * 0.5f;
        for (int row = 1; row < 8 && onSomething(fromX, fromY); ++row)
            for (int column = 1; column < 6; ++column) {
                const float x = static_cast<float>(driver.ScreenPixels().x) * static_cast<float>(column) / 6.0f;
                const float y = static_cast<float>(driver.ScreenPixels().y) * static_cast<float>(row) / 8.0f;
                if (!onSomething(x, y) && !onSomething(x + dx, y + dy)) {
                    fromX = x;
                    fromY = y;
                    break;
                }
            }
        Drag(fromX, fromY, fromX + dx, fromY + dy);
        Rest(1);
        return Turn::Played;
    }
    return Turn::Idle;
}

}  // namespace Dravik
