#include <vector>

#include "app/playtest/Autoplay.h"
#include "app/playtest/AutoplayGoals.h"
#include "app/playtest/OpenWindows.h"
#include "app/playtest/Playtest.h"
#include "app/playtest/ScreenObjects.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestManager.h"
#include "quests/stages/ITutorialStageController.h"
#include "quests/stages/TutorialStage.h"
#include "quests/stages/TutorialSteps.h"
#include "tasks/tutorial_steps/TutorialTargetSteps.h"
#include "tasks/tutorial_steps/TutorialWindowConditions.h"

namespace Dravik {

namespace {

/// What a running lesson waits for: the step playing and the interface object its pointer shows (the path of the
/// last target set and not cleared before that step), with the targets it showed before, latest first: the way
/// back to the target when what led to it was closed.
struct Lesson {
    const TutorialStage* playing = nullptr;
    std::string target;
    std::vector<std::string> earlier;
};

/// A lesson's timed pause after a pointer was shown: the window it showed is growing in, and nothing on screen is
/// to be touched until the lesson goes on.
bool Pauses(const Lesson& lesson) {
    return lesson.playing && !lesson.earlier.empty() && dynamic_cast<const TutorialActionWait*>(lesson.playing);
}

bool Waits(const Lesson& lesson) {
    return lesson.playing &&
           (dynamic_cast<const TutorialConditionNoWindows*>(lesson.playing) ||
            (!lesson.target.empty() && dynamic_cast<const TutorialCondition*>(lesson.playing)) || Pauses(lesson));
}

Lesson RunningLesson() {
    Lesson lesson;
    QuestManager* quests = AutoplayGoals::Quests();
    if (!quests) return lesson;
    for (QuestActionsOrder* quest : quests->LiveQuests()) {
        QuestActions* act = quest ? quest->Active() : nullptr;
        if (!act) continue;
        std::vector<TutorialStage*> steps;
        act->GetNode().GetComponentsInChildren<TutorialStage>(steps, true);
        Lesson found;
        for (const TutorialStage* step : steps) {
            if (step->IsPlaying()) {
                // A branch plays its steps, which follow it in the list.
                if (dynamic_cast<const ITutorialStageController*>(step)) continue;
                // A chapter's own act plays a step that waits for its quests: the lesson is in another quest.
                found.playing = step;
                if (Waits(found)) return found;
                break;
            }
            if (!step->IsComplete()) break;
            if (const auto* set = dynamic_cast<const TutorialActionSetUITarget*>(step)) {
                found.target = set->objectPath.empty() ? std::string() : set->objectPath.front();
                if (!found.target.empty()) found.earlier.insert(found.earlier.begin(), found.target);
            } else if (dynamic_cast<const TutorialActionClearTarget*>(step)) {
                found.target.clear();
            }
        }
    }
    return lesson;
}

}  // namespace

namespace AutoplayGoals {

bool LessonWaiting() { return Waits(RunningLesson()); }

}  // namespace AutoplayGoals

Autoplay::Turn Autoplay::OnLesson(const ScreenObjects& screen, bool inTown) {
    const Lesson lesson = RunningLesson();
    if (!Waits(lesson)) return Turn::Idle;
    // A lesson that waits for the town alone: the board goes away and stays away.
    if (dynamic_cast<const TutorialConditionNoWindows*>(lesson.playing)) {
        if (!inTown) {
            if (const ScreenObject* home = Button(screen, {"Merge/Bar/Home"})) {
                Tap(home->Centre()->x, home->Centre()->y);
                Rest(1);
                return Turn::Played;
            }
        }
        // Other windows are closed as ever.
        if (!OpenWindows().empty()) return Turn::Idle;
        Rest(0.5);
        return Turn::Played;
    }
    if (Pauses(lesson)) {
        Rest(0.5);
        return Turn::Played;
    }
    // Otherwise the finger follows the lesson's pointer.
    const ScreenObject* target = Button(screen, {lesson.target});
    // What the pointer shows is in the town: the board goes away.
    if (!target && !inTown) target = Button(screen, {"Merge/Bar/Home"});
    // What the pointer shows was closed (a window that came up over it, a tap beside it): the way back to it is
    // what the lesson showed before, the latest first.
    for (size_t i = 1; !target && i < lesson.earlier.size(); ++i) target = Button(screen, {lesson.earlier[i]});
    if (!target) return Turn::Idle;
    Tap(target->Centre()->x, target->Centre()->y);
    Rest(1);
    return Turn::Played;
}

}  // namespace Dravik
