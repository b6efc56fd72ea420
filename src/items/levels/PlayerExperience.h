#pragma once
// How much experience each level needs and what each level-up grants.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/config/DataAssetInstance.h"
#include "core/formula/Expression.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "items/PlayerItems.h"
#include "items/values/ItemDynamic.h"

namespace Dravik {

/// The level table (settings/PlayerExperience.json): blocks of levels, each with the experience a level needs
/// (over "L", the level, and "LL", the level within the block), the rewards of completing it and extra
/// conditions. It watches the current player's experience and raises the level one step at a time, taking the
/// experience and granting the rewards; it never raises a player at `maxLevel`. A formula that fails counts 0,
/// which stops the level-up.
class PlayerExperience : public DataAssetInstance<PlayerExperience> {
    DESCRIBED(PlayerExperience, DataAssetInstance<PlayerExperience>)

public:
    enum class RewardType : int32_t { Highlight = 3, Main = 0, Secondary = 1, Hidden = 2 };

    /// A granted item and the panel of the level-up window that lists it.
    struct Reward : Item {
        Reward() = default;
        Reward(const Item& item, RewardType type) : Item(item), Type(type) {}
        RewardType Type = RewardType::Main;
    };

    /// A reward whose count is a formula of "L" and "LL".
    struct RewardDynamic {
        DESCRIBED_STRUCT(RewardDynamic)
        Reward AsReward(const Expression::Arguments& args) { return Reward(item.AsItem(args), Type); }
        ItemDynamic item;
        RewardType Type = RewardType::Main;
    };

    /// An extra requirement of a level-up; the game defines the kinds. Its hint is the text of its kind's name
    /// followed by "_info"; its help lists the steps that meet it.
    class Condition : public Engine::Object {
        DESCRIBED(Condition, Engine::Object)

    public:
        /// One step of the help: an icon, a text and what "show me" does.
        struct Hint {
            Engine::SpriteHandle Icon;
            std::string Description;
            std::function<void()> ShowMeAction;
        };

        virtual std::string ToString() const { return std::string(GetType().Name()); }
        virtual const Expression::Arguments& GetArguments() const { return arguments; }
        virtual std::string GetHint(const std::vector<std::string>& values) const;
        virtual std::vector<Hint> GetHelp() = 0;
        virtual void Begin() = 0;
        virtual void End() = 0;
        void InitExpressions(const Expression::Arguments& shared) { arguments = shared; }
        double Required() { return required.Evaluate(GetArguments()); }
        double Progress() const { return progress; }
        void Progress(double value);
        bool IsReady() { return progress >= Required(); }
        void Init();
        void Deinit();

        Expression required{"1"};
        Expression::Arguments arguments;
        Engine::Event<Condition*> OnUpdate;
        double progress = 0;
        bool isInitialized = false;
    };

    /// The levels from `Level` up to the next block.
    struct LevelData {
        DESCRIBED_STRUCT(LevelData)
        double Experience() { return experienceExpression.Evaluate(arguments); }
        /// Gives the block and each of its conditions the formula arguments.
        void InitExpressions(const Expression::Arguments& shared);
        int32_t Level = 1;
        Expression experienceExpression{"L * 100"};
        std::vector<RewardDynamic> RewardDynamicList;
        std::vector<std::shared_ptr<Condition>> Conditions;
        Expression::Arguments arguments;
    };

    static int32_t Maxlevel();
    int32_t MaxLevel() const { return maxLevel; }
    /// Experience to complete the current player's level; -1 without level data.
    static double MaxExp();
    static double ExpAtLevel(int32_t level);
    static double ExpBetweenLevels(int32_t from, int32_t to);
    /// The experience the current player holds; 0 without a player.
    static double HeldExperience();
    static std::vector<Reward> RewardsAtLevel(int32_t level);
    static std::vector<std::shared_ptr<Condition>> CurrentLevelUpConditions();
    static std::vector<Reward> CurrentLevelUpRewards();
    static bool IsLevelUpAvailable();
    static bool TryIncreaseLevel();
    static void LevelUpAnimationFinished();
    /// Plays the collected reward effects from the target; the level-up window calls it when it closes.
    static void ApplyRewardEffects(Engine::Node* target);

    static inline Engine::Event<bool> OnLevelUpConditionUpdated;
    static inline std::optional<PlayerItems::EffectStack> lastRewardStack;

    int32_t maxLevel = 999;
    bool automaticMaxLevel = false;
    std::vector<LevelData> levels{LevelData()};
    bool AutomaticLevelUp = true;
    bool ClearExtraExpOnLevelUp = false;
    bool customRewardsApplying = false;

protected:
    void OnAssetEnabled() override;
    void OnAssetDisabled() override;

private:
    LevelData* GetLevelData(int32_t level, bool initExpressions);
    void InitConditions(int32_t level);
    void DeinitConditions();
    void ConditionsUpdated(Condition* condition);
    void PlayerLoaded(Dravik::Player* player, bool firstLoad);
    void PlayerUnloaded(Dravik::Player* player);
    void PlayerLoadFinished(Dravik::Player* player, bool firstLoad);
    void ItemsChanged(int32_t id, double count, Engine::Node* source);

    static inline Expression::Arguments args{{"L", 0}, {"LL", 0}};
    LevelData* currentLevelData = nullptr;
};

/// How far a player is from a level.
class PlayerExperienceHelper {
public:
    static double ExpNeedToLevel(Dravik::Player& player);
    /// Never negative.
    static double ExpNeedToLevel(Dravik::Player& player, int32_t level);
    static void LevelUp(Dravik::Player& player);
    /// The held experience in quarters of the level's need, 0 to 3.
    static int32_t LevelQuater(Dravik::Player& player);
};

}  // namespace Dravik
