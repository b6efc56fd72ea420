/*
 * Runs one act of a quest: it finds the objectives, turns them into view models, adds up the
 * reward and stores progress. Completion, reward, saving and the layout hash all go through the
 * list from `AllObjectives`, and saved states are paired with it by position, so its order
 * matters. In easy mode the reward step is looked up among the stages and moved to the end, or
 * removed when there is nothing to achieve. A static check over the running roots tells whether a
 * cut-scene is on.
 */
#include "quests/quests/QuestActions.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/json/JSONHelper.h"
#include "gui/pointers/FloatingGUI.h"
#include "items/PlayerItems.h"
#include "items/levels/PlayerExperience.h"
#include "player/Player.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestDataCodec.h"
#include "quests/quests/objectives/QuestLogic.h"
#include "town/GameCamera.h"

namespace Dravik {

using QuestWindowStatus = QuestActions::QuestWindowStatus;
using AutoCollectMode = QuestActions::AutoCollectMode;
DESCRIBE_ENUM(QuestWindowStatus, {"Normal", 0}, {"ForcedVisible", 1}, {"ForcedHidden", 2})
DESCRIBE_ENUM(AutoCollectMode, {"Manual", 0}, {"AutoOpen", 1}, {"AutoComplete", 2})

DESCRIBE(QuestActions)
void QuestActions::Describe(Engine::Type<QuestActions>& type) {
    type.Field("LevelFixed", &QuestActions::LevelFixed);
    type.Field("OwnerQuest", &QuestActions::OwnerQuest);
    type.Field("logic", &QuestActions::logic);
    type.Field("easyModeAllowed", &QuestActions::easyModeAllowed);
    type.Field("WindowStatus", &QuestActions::WindowStatus);
    type.Field("Skip", &QuestActions::Skip);
    type.Field("easyMode", &QuestActions::easyMode);
}

DESCRIBE_NESTED(QuestActions::QuestRewardReciever, QuestRewardReciever)
void QuestActions::QuestRewardReciever::Describe(Engine::Type<QuestRewardReciever>& type) {
    type.Field("CollectMode", &QuestRewardReciever::CollectMode);
}

QuestActions::Objective::Objective(QuestLogic* owner, std::string text, std::string hint, Engine::SpriteHandle icon,
                                   double progress, double maxProgress)
    : Owner(owner),
      Text(std::move(text)),
      progress(progress),
      MaxProgress(maxProgress),
      icon(std::move(icon)),
      Hint(std::move(hint)) {}

// The raw value may run past the target, but readers get it capped: 7 of 5 reads as 5. A skipped
// objective reads as full whatever its raw value.
double QuestActions::Objective::Progress() const {
    return progress >= MaxProgress || IsSkipped() ? MaxProgress : progress;
}

const Engine::SpriteHandle& QuestActions::Objective::Icon() {
    // The quest's icon is stored in this model on the first request, so later calls return that
    // copy without asking the quest again.
    if (icon.Path().empty() && Owner)
        if (QuestActions* act = Owner->OwnerActions(); act && act->OwnerQuest) icon = act->OwnerQuest->Icon();
    return icon;
}

bool QuestActions::Objective::IsComplete() const { return progress >= MaxProgress || IsSkipped(); }
bool QuestActions::Objective::IsSkipped() const { return Owner && Owner->IsSkipped; }
bool QuestActions::Objective::CanSkip() const { return Owner && Owner->CanSkip(); }

void QuestActions::Objective::Skip() {
    if (!CanSkip() || IsSkipped()) return;
    // The flag is set before `Complete`, so whatever that call triggers already sees the objective
    // as skipped; a second `Skip` then stops at the check above.
    Owner->IsSkipped = true;
    Owner->Complete();
}

void QuestActions::Objective::Show() {
    if (Owner) Owner->Show();
}

int32_t QuestActions::Objective::ScalePrice(int32_t price) const {
    // Without a target there is no share to work out, and the division below would be by zero.
    if (MaxProgress == 0) return 1;
    // The clamp keeps the price from rising above the full one when progress is negative.
    const float share = std::clamp(static_cast<float>((MaxProgress - Progress()) / MaxProgress), 0.0f, 1.0f);
    // Rounded up: at 3 of 4 the share is 0.25, so a price of 50 gives 12.5 and then 13. A finished
    // objective has share 0 and still costs 1.
    const float scaled = std::ceil(static_cast<float>(price) * share);
    // The upper bound lies below the int32_t maximum, because casting a larger float would be
    // undefined.
    return std::max(1, static_cast<int32_t>(std::clamp(scaled, 1.0f, 2.0e9f)));
}

std::vector<TutorialStage*> QuestActions::StageList() const {
    if (!Stages.empty()) return GetStages();
    std::vector<TutorialStage*> stages;
    for (const auto& stage : ChildStages(GetNode())) stages.push_back(stage.Get());
    return stages;
}

void QuestActions::PrepareTemplate() {
    // Filled before the objectives are looked up, so that `StageList` works from this list and no
    // longer from the children.
    if (Stages.empty()) Stages = ChildStages(GetNode());
    RefreshLinks();
    AllObjectives();
}

void QuestActions::OnEnable() {
    TutorialBase::OnEnable();
    AllObjectives();
}

const std::vector<Engine::Ref<QuestLogic>>& QuestActions::AllObjectives() {
    // A filled list is kept as it is and not compared with the stages again; an empty one is
    // searched for anew on each call.
    if (logic.empty())
        for (TutorialStage* stage : StageList())
            if (auto* objective = dynamic_cast<QuestLogic*>(stage)) logic.emplace_back(objective);
    return logic;
}

int QuestActions::ActIndex() const {
    if (!Orders) return -1;
    const auto acts = Orders->ActList();
    const auto found = std::find(acts.begin(), acts.end(), this);
    return found == acts.end() ? -1 : static_cast<int>(found - acts.begin());
}

std::string QuestActions::ToString() const {
    const int index = ActIndex();
    return (OwnerQuest ? OwnerQuest->Name() : std::string()) + " STG[" +
           (index < 0 ? std::string("?") : std::to_string(index)) + "]";
}

void QuestActions::OnBegin() {
    OnGlobalQuestActionBegin.Raise(OwnerQuest ? OwnerQuest->Name() : std::string(), ActIndex());
    TutorialBase::OnBegin();
}

void QuestActions::OnStop() {
    OnGlobalQuestActionEnd.Raise(OwnerQuest ? OwnerQuest->Name() : std::string(), ActIndex());
    FloatingGUI::ClearVisible(Engine::Key(this));
    TutorialBase::OnStop();
}

int QuestActions::GetSaveHash() {
    // With 7 stages and 3 objectives this is 307. `CompareHash` divides by 100, so a save with 305
    // still fits and one with 207 does not. That split holds while an act has fewer than 100
    // stages.
    return static_cast<int>(StageList().size()) + 100 * static_cast<int>(AllObjectives().size());
}

std::optional<JsonObject> QuestActions::Serialize() {
    const auto& objectives = AllObjectives();
    // An act without objectives writes nothing, not even its level.
    if (objectives.empty()) return std::nullopt;
    JsonArray states;
    for (const auto& objective : objectives) {
        std::optional<JsonObject> state = objective ? objective->Serialize() : std::nullopt;
        // An objective without a state still takes a null slot, since `Deserialize` matches states
        // to objectives by index.
        states.Add(state ? JsonValue(std::move(*state)) : JsonValue());
    }
    JsonObject json;
    json.Set("d", std::move(states));
    json.Set("h", GetSaveHash());
    json.Set("l", LevelFixed);
    return json;
}

void QuestActions::Deserialize(const JsonObject* data) {
    // The level is restored before the layout is checked, so it survives a save whose objectives
    // no longer fit. When none was stored, the player's present level is taken, or 0 without a
    // player.
    LevelFixed = data && data->Has("l") ? JSONHelper::Get<int32_t>(data, "l", 0)
                                        : (Player::Current() ? Player::Current()->level() : 0);
    const JsonValue* stored = data ? data->Find("d") : nullptr;
    const JsonArray* states = stored ? stored->TryArray() : nullptr;
    if (!states) return;
    // A missing hash reads as 0, which cannot match an act that has at least one objective, so
    // such states are ignored too.
    if (!CompareHash(JSONHelper::Get<int32_t>(data, "h", 0), GetSaveHash())) return;
    const auto& objectives = AllObjectives();
    for (size_t i = 0; i < objectives.size(); ++i) {
        if (!objectives[i]) continue;
        // An objective with no stored object gets null and is still called, unlike after the
        // returns above, where no objective is touched.
        const JsonObject* state = i < states->Count() ? (*states)[i].TryObject() : nullptr;
        objectives[i]->Deserialize(state);
    }
}

std::vector<QuestActions::Objective> QuestActions::GetObjectives() {
    std::vector<Objective> found;
    for (const auto& objective : AllObjectives())
        if (objective)
            if (auto model = objective->GetFinalObjectivesInfo()) found.push_back(std::move(*model));
    return found;
}

bool QuestActions::IsComplete() {
    const auto objectives = GetObjectives();
    // An empty list counts as complete, so an act without objectives, or with none that offer a
    // model, is complete from the start.
    return std::all_of(objectives.begin(), objectives.end(), [](const Objective& o) { return o.IsComplete(); });
}

std::vector<Dravik::Item> QuestActions::GetReward() {
    std::vector<Dravik::Item> reward;
    if (OwnerQuest) {
        // Each item is taken by value, so the count filled in below does not change the quest's
        // own reward list.
        for (Dravik::Item item : OwnerQuest->Reward) {
            // An experience reward with a count of 0 or less is a placeholder, filled in from the
            // player's state at the time of the call. Without a player it stays as it is.
            if (item.id() == Dravik::Item::ExperienceID() && item.Count() <= 0 && Player::Current())
                item.Count(PlayerExperienceHelper::ExpNeedToLevel(*Player::Current()));
            Dravik::Item::AddItemsToListWithoutDuplicates(item, reward);
        }
    }
    for (const auto& objective : AllObjectives())
        if (objective)
            if (auto bonus = objective->GetBonusReward()) Dravik::Item::AddItemsToListWithoutDuplicates(*bonus, reward);
    return reward;
}

void QuestActions::Show() {
    // The current stage comes first if it is an objective; otherwise the first playing objective
    // in list order is shown.
    if (auto* current = dynamic_cast<QuestLogic*>(Stage())) return current->Show();
    for (const auto& objective : AllObjectives())
        if (objective && objective->IsPlaying()) return objective->Show();
    Engine::Log::Warning("No targets or logic. Can't say what to show");
}

void QuestActions::EasyModeAllowed(bool value) {
    easyModeAllowed = value;
    // Withdrawing the permission also ends the mode, while granting it leaves the mode as it was.
    if (!value) easyMode = false;
}

QuestActions::QuestRewardReciever* QuestActions::putRewardRef() {
    // This lookup can change the act, since the refresh may move or destroy a stage. Until a
    // refresh in easy mode has found the step the result is null, so `AutoCollect` reads Manual
    // and setting a mode does nothing.
    if (!_putRewardRef) AutoCollectRefresh();
    return _putRewardRef.Get();
}

QuestActions::AutoCollectMode QuestActions::AutoCollect() {
    QuestRewardReciever* receiver = putRewardRef();
    return receiver ? receiver->CollectMode : AutoCollectMode::Manual;
}

void QuestActions::AutoCollect(AutoCollectMode mode) {
    if (QuestRewardReciever* receiver = putRewardRef()) receiver->CollectMode = mode;
}

// Answers true when `Stages` was changed. The first reward step found decides the result, and the
// loop returns right after an erase, so its index is not used on the shortened list.
bool QuestActions::AutoCollectRefresh() {
    if (!easyMode) return false;
    for (size_t i = 0; i < Stages.size(); ++i) {
        auto* receiver = dynamic_cast<QuestRewardReciever*>(Stages[i].Get());
        if (!receiver) continue;
        _putRewardRef = Engine::Ref<QuestRewardReciever>(receiver);
        // With no objectives there is nothing to wait for, so the step is taken out of the list
        // before it is destroyed, and the stored reference is cleared.
        if (AllObjectives().empty()) {
            Stages.erase(Stages.begin() + static_cast<std::ptrdiff_t>(i));
            receiver->Destroy();
            _putRewardRef = {};
            return true;
        }
        if (i + 1 == Stages.size()) return false;
        // The reference is copied before the erase drops the list's own. Stages A, reward, B
        // become A, B, reward, so the reward is offered last.
        Engine::Ref<TutorialStage> moved = Stages[i];
        Stages.erase(Stages.begin() + static_cast<std::ptrdiff_t>(i));
        Stages.push_back(moved);
        return true;
    }
    return false;
}

bool QuestActions::IsCutsceneActive() {
    // Entries that no longer point to a live root are passed over, and the first live one alone
    // decides.
    const auto running = std::find_if(Active.begin(), Active.end(), [](const auto& root) { return bool(root); });
    if (running == Active.end()) return false;
    // A sequence that leaves the camera's clicks free is not a cut-scene, whatever its kind.
    if ((GameCamera::GetRestrictions() & GameCamera::Restrictions::Clicks) == 0) return false;
    TutorialBase* first = running->Get();
    auto* act = dynamic_cast<QuestActions*>(first);
    if (!act) return !first->IsWeak();
    // An act with objectives is for playing, so it does not count even while clicks are blocked.
    if (act->IsConditionalStage()) return false;
    // For a quest act the weak flag marks an act a load skips, so the rule is the reverse of other roots'.
    return act->IsWeak();
}

}  // namespace Dravik
