/*
 * Raises the current player's level while the held experience covers the need of the present one.
 * The blocks in `levels` supply formulas over L and LL; GetLevelData picks a block and can bind
 * those arguments to it. InitConditions follows the player, so `currentLevelData` is chosen on
 * load and again after a step of TryIncreaseLevel. Reward effects gather in `lastRewardStack`
 * until ApplyRewardEffects plays them. With AutomaticLevelUp on, item changes and the end of
 * loading start the attempt; otherwise a caller has to.
 */
#include "items/levels/PlayerExperience.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "core/numbers/Pairs.h"
#include "core_ext/localization/Language.h"

namespace Dravik {

DESCRIBE(PlayerExperience)
DESCRIBE_NESTED(PlayerExperience::Condition, PlayerExperienceCondition)
DESCRIBE_NESTED(PlayerExperience::LevelData, PlayerExperienceLevelData)
DESCRIBE_NESTED(PlayerExperience::RewardDynamic, PlayerExperienceRewardDynamic)

namespace {
[[maybe_unused]] const bool kRewardTypes =
    (Engine::RegisterEnum(typeid(PlayerExperience::RewardType),
                          Engine::EnumDescription{{{"Highlight", 3}, {"Main", 0}, {"Secondary", 1}, {"Hidden", 2}}}),
     true);
}  // namespace

void PlayerExperience::Describe(Engine::Type<PlayerExperience>& type) {
    type.Field("maxLevel", &PlayerExperience::maxLevel);
    type.Field("automaticMaxLevel", &PlayerExperience::automaticMaxLevel);
    type.Field("levels", &PlayerExperience::levels);
    type.Field("AutomaticLevelUp", &PlayerExperience::AutomaticLevelUp);
    type.Field("ClearExtraExpOnLevelUp", &PlayerExperience::ClearExtraExpOnLevelUp);
    type.Field("customRewardsApplying", &PlayerExperience::customRewardsApplying);
}

void PlayerExperience::Condition::Describe(Engine::Type<Condition>& type) {
    type.Field("required", &Condition::required);
}

void PlayerExperience::LevelData::Describe(Engine::Type<LevelData>& type) {
    type.Field("Level", &LevelData::Level);
    type.Field("experienceExpression", &LevelData::experienceExpression);
    type.Field("RewardDynamicList", &LevelData::RewardDynamicList);
    type.Field("Conditions", &LevelData::Conditions);
}

void PlayerExperience::RewardDynamic::Describe(Engine::Type<RewardDynamic>& type) {
    type.Field("item", &RewardDynamic::item);
    type.Field("Type", &RewardDynamic::Type);
}

void PlayerExperience::Condition::Progress(double value) {
    progress = value;
    OnUpdate.Raise(this);
}

void PlayerExperience::Condition::Init() {
    if (isInitialized) End();
    Begin();
    isInitialized = true;
}

void PlayerExperience::Condition::Deinit() {
    if (!isInitialized) return;
    End();
    isInitialized = false;
}

// Searches from the back for the last block that starts at or below the level, which needs
// `levels` sorted by rising Level. With blocks at 1, 10 and 20, level 12 picks the one at 10 and
// LL becomes 2. A level below the first block falls back to that block, and an empty table gives
// null.
PlayerExperience::LevelData* PlayerExperience::GetLevelData(int32_t level, bool initExpressions) {
    LevelData* found = nullptr;
    for (auto block = levels.rbegin(); block != levels.rend(); ++block) {
        if (block->Level <= level) {
            found = &*block;
            break;
        }
    }
    if (!found && !levels.empty()) found = &levels.front();
    if (found && initExpressions) {
        args[0].Value = level;
        args[1].Value = level - found->Level;
        found->InitExpressions(args);
    }
    return found;
}

void PlayerExperience::LevelData::InitExpressions(const Expression::Arguments& shared) {
    arguments = shared;
    for (auto& condition : Conditions) {
        if (condition) condition->InitExpressions(shared);
    }
}

std::string PlayerExperience::Condition::GetHint(const std::vector<std::string>& values) const {
    return Language::Get(ToString() + "_info", values);
}

int32_t PlayerExperience::Maxlevel() { return Instance() ? Instance()->maxLevel : 0; }

double PlayerExperience::MaxExp() {
    Dravik::Player* player = Player::Current();
    if (!Instance() || !player) return -1;
    LevelData* block = Instance()->GetLevelData(player->level(), true);
    return block ? block->Experience() : -1;
}

double PlayerExperience::ExpAtLevel(int32_t level) {
    LevelData* block = Instance() ? Instance()->GetLevelData(level, true) : nullptr;
    return block ? block->Experience() : 0;
}

// The upper level is not included: from 3 to 5 with the formula "L * 100" is 300 + 400 = 700, and
// `to` at or below `from` gives 0.
double PlayerExperience::ExpBetweenLevels(int32_t from, int32_t to) {
    double sum = 0;
    for (int32_t level = from; level < to; ++level) sum += ExpAtLevel(level);
    return sum;
}

std::vector<PlayerExperience::Reward> PlayerExperience::RewardsAtLevel(int32_t level) {
    std::vector<Reward> rewards;
    LevelData* block = Instance() ? Instance()->GetLevelData(level, true) : nullptr;
    if (!block) return rewards;
    for (RewardDynamic& reward : block->RewardDynamicList) rewards.push_back(reward.AsReward(block->arguments));
    return rewards;
}

std::vector<std::shared_ptr<PlayerExperience::Condition>> PlayerExperience::CurrentLevelUpConditions() {
    const PlayerExperience* self = Instance();
    return self && self->currentLevelData ? self->currentLevelData->Conditions
                                          : std::vector<std::shared_ptr<Condition>>{};
}

std::vector<PlayerExperience::Reward> PlayerExperience::CurrentLevelUpRewards() {
    PlayerExperience* self = Instance();
    if (!self || !self->currentLevelData) return {};
    std::vector<Reward> rewards;
    // Evaluates with the arguments last bound to the block; TryIncreaseLevel has them bound for
    // the player's level because it calls MaxExp first.
    for (RewardDynamic& reward : self->currentLevelData->RewardDynamicList) {
        rewards.push_back(reward.AsReward(self->currentLevelData->arguments));
    }
    return rewards;
}

double PlayerExperience::HeldExperience() {
    PlayerItems* items = PlayerItems::Current();
    return items ? items->ItemCount(Item::ExperienceID()) : 0;
}

bool PlayerExperience::IsLevelUpAvailable() {
    PlayerExperience* self = Instance();
    Dravik::Player* player = Player::Current();
    if (!self || !self->currentLevelData || !player) return false;
    // The player's own level decides, not the first level of its block.
    if (player->level() >= Maxlevel()) return false;
    if (HeldExperience() < MaxExp()) return false;
    for (auto& condition : self->currentLevelData->Conditions) {
        if (condition && condition->Progress() < condition->Required()) return false;
    }
    return true;
}

bool PlayerExperience::TryIncreaseLevel() {
    if (!IsLevelUpAvailable()) return false;
    PlayerExperience* self = Instance();
    Dravik::Player* player = Player::Current();
    PlayerItems* items = PlayerItems::Current();
    // Each pass completes one level. Holding 350 at level 1 with the formula "L * 100" takes 100,
    // then 200, and stops at level 3 with 50 left; with ClearExtraExpOnLevelUp the first pass
    // takes all 350 and the player ends at level 2.
    do {
        double need = MaxExp();
        // A need of 0 or below, from a failed formula or absent level data, must end the loop, or
        // levels would rise for free up to the maximum. Getting past this test also implies that
        // `items` is set, as HeldExperience is 0 without it.
        if (need <= 0 || HeldExperience() < need) break;
        if (self->ClearExtraExpOnLevelUp) need = HeldExperience();
        items->RemoveItem(Item::ExperienceID(), need, nullptr, DisplayType::Hidden);
        if (!self->customRewardsApplying) {
            std::vector<Item> rewards;
            for (const Reward& reward : CurrentLevelUpRewards()) rewards.push_back(reward);
            PlayerItems::EffectDelayBegin();
            items->AddItems(&rewards, nullptr, ProcessMethod::NoCheck, DisplayType::Drop);
            PlayerItems::EffectStack batch = PlayerItems::EffectDelayEnd();
            // Effects of earlier levels that were not played yet are appended to the new batch, so
            // several level-ups are later played as one stack.
            if (lastRewardStack) {
                for (const auto& change : *lastRewardStack) batch.Stack.push_back(change);
            }
            lastRewardStack = std::move(batch);
        }
        player->level(player->level() + 1);
        if (!self->AutomaticLevelUp) Player::OnLevelUpAnimationCall(player, player->level());
        // Must follow the level change: it selects the block and binds the L and LL that belong to
        // the new level, from which the next pass reads its rewards.
        self->InitConditions(player->level());
    } while (player->level() < Maxlevel());
    return true;
}

void PlayerExperience::LevelUpAnimationFinished() {
    if (Dravik::Player* player = Player::Current()) Player::OnLevelUpAnimationCall(player, player->level());
}

void PlayerExperience::ApplyRewardEffects(Engine::Node* target) {
    if (!lastRewardStack) return;
    for (auto& change : lastRewardStack->Stack) change.Object = Engine::Ref<Engine::Node>(target);
    PlayerItems::EffectDelayExecute(std::move(*lastRewardStack), -1);
    // Moving the stack out leaves the optional engaged, so this reset is what keeps a second call
    // from playing it again.
    lastRewardStack.reset();
}

// The old conditions are released while `currentLevelData` still points at their block. The new
// ones get their arguments before Init, so Begin can already evaluate the requirement, and are
// subscribed to after it, so progress set in Begin is not reported one by one; the closing
// ConditionsUpdated call reports once.
void PlayerExperience::InitConditions(int32_t level) {
    DeinitConditions();
    // The pointer refers into `levels`, so that list must not be resized or reordered while it is
    // set.
    currentLevelData = GetLevelData(level, false);
    if (!currentLevelData) return;
    args[0].Value = level;
    args[1].Value = level - currentLevelData->Level;
    currentLevelData->InitExpressions(args);
    for (auto& condition : currentLevelData->Conditions) {
        if (!condition) continue;
        condition->Init();
        condition->OnUpdate.Add(this, &PlayerExperience::ConditionsUpdated);
    }
    ConditionsUpdated(nullptr);
}

void PlayerExperience::DeinitConditions() {
    if (!currentLevelData) return;
    for (auto& condition : currentLevelData->Conditions) {
        if (!condition) continue;
        condition->OnUpdate.Remove(this, &PlayerExperience::ConditionsUpdated);
        condition->Deinit();
    }
}

void PlayerExperience::ConditionsUpdated(Condition* condition) {
    if (!currentLevelData) {
        if (condition) condition->OnUpdate.Remove(this, &PlayerExperience::ConditionsUpdated);
        return;
    }
    // Readiness here covers the conditions alone, not the experience or the maximum level; with no
    // listener the requirements are not evaluated at all.
    if (OnLevelUpConditionUpdated.Empty()) return;
    bool ready = true;
    for (auto& each : currentLevelData->Conditions) {
        if (each && each->Progress() < each->Required()) ready = false;
    }
    OnLevelUpConditionUpdated.Raise(ready);
}

void PlayerExperience::OnAssetEnabled() {
    Player::OnLoaded.Add(this, &PlayerExperience::PlayerLoaded);
    Player::OnUnload.Add(this, &PlayerExperience::PlayerUnloaded);
    if (AutomaticLevelUp) {
        PlayerItems::OnGlobalItemsUpdate.Add(this, &PlayerExperience::ItemsChanged);
        Player::OnLoadFinished.Add(this, &PlayerExperience::PlayerLoadFinished);
    }
}

void PlayerExperience::OnAssetDisabled() {
    Player::OnLoaded.Remove(this, &PlayerExperience::PlayerLoaded);
    Player::OnUnload.Remove(this, &PlayerExperience::PlayerUnloaded);
    // Removed without looking at AutomaticLevelUp, so a flag changed since enabling leaves no
    // handler behind.
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &PlayerExperience::ItemsChanged);
    Player::OnLoadFinished.Remove(this, &PlayerExperience::PlayerLoadFinished);
    DeinitConditions();
    currentLevelData = nullptr;
}

void PlayerExperience::PlayerLoaded(Dravik::Player* player, bool) {
    if (player && player->IsCurrent()) InitConditions(player->level());
}

void PlayerExperience::PlayerUnloaded(Dravik::Player* player) {
    if (player && player->IsCurrent()) DeinitConditions();
}

void PlayerExperience::PlayerLoadFinished(Dravik::Player* player, bool) {
    if (player && player->IsCurrent()) TryIncreaseLevel();
}

void PlayerExperience::ItemsChanged(int32_t id, double count, Engine::Node*) {
    if (id == Item::ExperienceID() && count > 0) TryIncreaseLevel();
}

double PlayerExperienceHelper::ExpNeedToLevel(Dravik::Player& player) {
    return ExpNeedToLevel(player, player.level() + 1);
}

// Going from level 3 to 5 with the formula "L * 100" needs 700, so a player holding 250 lacks 450.
double PlayerExperienceHelper::ExpNeedToLevel(Dravik::Player& player, int32_t level) {
    PlayerItems* items = ItemsHelpers::Items(&player);
    const double held = items ? items->ItemCount(Item::ExperienceID()) : 0;
    return std::max(PlayerExperience::ExpBetweenLevels(player.level(), level) - held, 0.0);
}

// Adds only the missing experience; the level itself is raised by TryIncreaseLevel, not here.
void PlayerExperienceHelper::LevelUp(Dravik::Player& player) {
    if (PlayerItems* items = ItemsHelpers::Items(&player)) {
        items->AddItem(Item::ExperienceID(), ExpNeedToLevel(player), nullptr, ProcessMethod::NoCheck);
    }
}

int32_t PlayerExperienceHelper::LevelQuater(Dravik::Player& player) {
    PlayerItems* items = ItemsHelpers::Items(&player);
    const double quarter = PlayerExperience::ExpAtLevel(player.level()) / 4;
    if (!items || quarter <= 0) return 0;
    // With a need of 200 a quarter is 50, so holding 130 gives 2, while 200 gives 4 and is clamped
    // to 3. Clamping before the cast also keeps huge counts within the range of int32_t.
    const double quarters = std::trunc(items->ItemCount(Item::ExperienceID()) / quarter);
    return static_cast<int32_t>(std::clamp(quarters, 0.0, 3.0));
}

}  // namespace Dravik
