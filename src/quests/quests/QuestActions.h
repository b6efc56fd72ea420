#pragma once
// One act of a quest: a sequence root whose stages include the act's objectives and its reward step.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprites/SpriteHandle.h"
#include "items/values/Item.h"
#include "quests/stages/TutorialBase.h"

namespace Dravik {

class QuestActionsOrder;
class QuestData;
class QuestLogic;

/// A stage root played by a quest instance. It lists its objectives in `logic` (the objectives among its stages
/// when content leaves the list out), saves their state with a layout hash, merges the quest's reward with the
/// objectives' bonuses, and reports its begin and end globally. A saved state whose objective count no longer
/// matches is ignored: the objectives start fresh.
class QuestActions : public TutorialBase {
    DESCRIBED(QuestActions, TutorialBase)

public:
    enum class QuestWindowStatus : uint8_t { Normal = 0, ForcedVisible = 1, ForcedHidden = 2 };
    enum class AutoCollectMode : int32_t { Manual = 0, AutoOpen = 1, AutoComplete = 2 };

    /// The view model of one objective, read by windows: its text, progress and icon.
    class Objective {
    public:
        Objective() = default;
        Objective(QuestLogic* owner, std::string text, std::string hint, Engine::SpriteHandle icon, double progress,
                  double maxProgress);
        Objective(QuestLogic* owner, std::string text, std::string hint, Engine::SpriteHandle icon, bool done)
            : Objective(owner, std::move(text), std::move(hint), std::move(icon), done ? 1.0 : 0.0, 1.0) {}
        Objective(QuestLogic* owner, std::string text, double progress, double maxProgress)
            : Objective(owner, std::move(text), {}, {}, progress, maxProgress) {}

        Engine::Ref<QuestLogic> Owner;
        std::string Text;
        double progress = 0;
        double MaxProgress = 0;
        Engine::SpriteHandle icon;
        std::string Hint;

        double Progress() const;
        void Progress(double value) { progress = value; }
        /// The stored icon, else the icon of the quest whose act holds the objective.
        const Engine::SpriteHandle& Icon();
        void Icon(Engine::SpriteHandle value) { icon = std::move(value); }
        bool IsComplete() const;
        bool IsSkipped() const;
        bool CanSkip() const;
        void Skip();
        void Show();
        /// The skip price scaled by the share still missing; at least 1.
        int32_t ScalePrice(int32_t price) const;
    };

    /// The step that offers the act's reward for claiming; the game's kind decides what each mode does.
    class QuestRewardReciever : public TutorialAction {
        DESCRIBED(QuestRewardReciever, TutorialAction)

    public:
        AutoCollectMode CollectMode = AutoCollectMode::Manual;
    };

    static inline Engine::Event<std::string, int> OnGlobalQuestActionBegin;
    static inline Engine::Event<std::string, int> OnGlobalQuestActionEnd;

    int32_t LevelFixed = 0;
    QuestData* OwnerQuest = nullptr;
    std::vector<Engine::Ref<QuestLogic>> logic;
    QuestWindowStatus WindowStatus = QuestWindowStatus::Normal;
    bool Skip = false;
    Engine::Ref<QuestActionsOrder> Orders;

    std::string ToString() const;
    /// The act's position in its instance, -1 when it belongs to none.
    int ActIndex() const;

    std::optional<JsonObject> Serialize();
    void Deserialize(const JsonObject* data);

    std::vector<Objective> GetObjectives();
    bool IsComplete();
    std::vector<Dravik::Item> GetReward();
    void Show();
    const std::vector<Engine::Ref<QuestLogic>>& AllObjectives();
    const std::vector<Engine::Ref<QuestLogic>>& GetTasks() { return AllObjectives(); }
    bool IsConditionalStage() { return !AllObjectives().empty(); }
    int GetSaveHash();
    static bool CompareHash(int h1, int h2) { return h1 == h2 || h1 / 100 == h2 / 100; }
    /// The stages as content lists them: `Stages`, or the children's stages before the act has woken.
    std::vector<TutorialStage*> StageList() const;
    /// Lists the stages and objectives on an act that has not woken (a template) and links them to it.
    void PrepareTemplate();

    bool EasyModeAllowed() const { return easyModeAllowed; }
    void EasyModeAllowed(bool value);
    bool EasyMode() const { return easyMode; }
    void EasyMode(bool value) { easyMode = value; }
    QuestRewardReciever* putRewardRef();
    AutoCollectMode AutoCollect();
    void AutoCollect(AutoCollectMode mode);
    bool AutoCollectRefresh();

    /// Whether a running sequence holds the camera's clicks as a cut-scene, which holds quest starts back.
    static bool IsCutsceneActive();

    bool easyModeAllowed = false;
    bool easyMode = false;
    Engine::Ref<QuestRewardReciever> _putRewardRef;

protected:
    void OnEnable() override;
    void OnBegin() override;
    void OnStop() override;
};

}  // namespace Dravik
