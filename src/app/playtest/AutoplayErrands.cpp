// The automatic player away from the board's cells: windows, conversations and comics, claims in the journal, the
// way from the town to the board, storage upgrades and repairs.
#include "app/playtest/Autoplay.h"
#include "app/playtest/AutoplayGoals.h"
#include "app/playtest/OpenWindows.h"
#include "app/playtest/Playtest.h"
#include "app/playtest/ScreenObjects.h"
#include "core/clock/Clocks.h"
#include "core_ext/localization/Language.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "features/repair/ComponentRepairable.h"
#include "features/repair/RepairQuests.h"
#include "quests/quests/QuestManager.h"
#include "quests/quests/objectives/QuestLogicExtendStorage.h"

namespace Dravik {
namespace {

using AutoplayGoals::Claimable;
using AutoplayGoals::Quests;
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
    const QuestLogicRepairEntitySecond* repair = AutoplayGoals::RepairWanted();
    if (!repair) return Turn::Idle;
    // The repair's dialogs (its start and its final step) each end with a confirm button.
    const ScreenObject* target = Button(screen, {"ButtonConfirm"});
    if (!target && OpenWindows().empty()) {
        if (!inTown) {
            target = Button(screen, {"Merge/Bar/Home"});
        } else {
            // While the builders work a tap would only show their progress: the player comes back once they are done.
            const EntityBase* building = repair->ent.Get();
            const ComponentRepairableData* data = building ? building->GetData<ComponentRepairableData>() : nullptr;
            if (data && data->IsRepairing() && !data->IsRepairTimeout()) {
                WaitFor(static_cast<double>(data->RepairingFinishTime() - Clocks::time() + 1));
                return Turn::Played;
            }
            target = Button(screen, {"Entities/" + repair->Target->Name()});
        }
    }
    if (!target) return Turn::Idle;
    Tap(target->Centre()->x, target->Centre()->y);
    Rest(1);
    return Turn::Played;
}

}  // namespace Dravik
