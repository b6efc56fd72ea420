#pragma once
// The quest service of one player profile.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "items/values/Item.h"
#include "player/PlayerStored.h"

namespace Dravik {

class QuestActions;
class QuestActionsOrder;
class QuestData;
class QuestLogic;
class SceneData;
class TutorialBase;

/// Owns the profile's quest chains and reads the shown scene's, keeps the running quests, the completed set, the
/// quests waiting for the player's consent and those whose reward waits to be claimed, saves all of it in "qm"
/// (and one section per scene), and raises the quest events the game listens to. It never asks for a save: a
/// change reaches the stored profile with the next one. A friend's profile is never read.
class QuestManager : public PlayerStored<QuestManager> {
    DESCRIBED(QuestManager, PlayerStored<QuestManager>)

public:
    class QuestList;

    static constexpr const char* NameShort = "qm";
    static constexpr const char* NameFull = "Quests";
    static constexpr const char* SceneDataKey = "qst";

    static inline Engine::Event<QuestData*> OnQuestPending;
    static inline Engine::Event<QuestActionsOrder*, bool> OnQuestBegin;
    static inline Engine::Event<QuestActionsOrder*, QuestActions*> OnQuestStage;
    static inline Engine::Event<QuestActions*, QuestLogic*> OnQuestUpdateProgress;
    static inline Engine::Event<QuestActions*, QuestLogic*, bool> OnQuestProgressReady;
    static inline Engine::Event<QuestActionsOrder*> OnQuestComplete;
    static inline Engine::Event<QuestData*> OnQuestWaitForClaim;
    static inline Engine::Event<QuestData*, const std::vector<Dravik::Item>&> OnQuestClaimed;

    bool isEnabled = false;
    int32_t MaxQuestsActive = 3;
    std::vector<Engine::Ref<QuestActionsOrder>> activeQuests;
    /// In the order the quests were completed; each once.
    std::vector<QuestData*> completeQuests;
    std::vector<std::shared_ptr<QuestList>> QuestGroups;
    std::vector<QuestData*> questsQueued;
    std::vector<Engine::Ref<QuestActionsOrder>> pendingReward;
    bool IsLoaded = false;
    /// Where the reward of a quest that ends without a claim (a chapter's) leaves from: the interface's chapter
    /// widget while it is shown, else the pointer.
    Engine::Ref<Engine::Node> RewardOrigin;

    bool IsComplete(const QuestData* quest) const;
    bool IsPlaying(const QuestData* quest) const;
    bool IsPlayingOrComplete(const QuestData* quest) const { return IsComplete(quest) || IsPlaying(quest); }
    QuestActionsOrder* GetActive(const QuestData* quest) const;
    bool IsIgnoredInCommonCount(const QuestData* quest) const;
    const std::vector<std::shared_ptr<QuestList>>& AllQuests() const { return allQuests; }
    /// The shown scene's chains, read from its designer data under "qst".
    std::vector<std::shared_ptr<QuestList>> SceneQuestGroups();
    void CacheAllQuests();
    bool IsEnabled() const { return isEnabled; }
    void IsEnabled(bool value);
    const std::vector<Engine::Ref<QuestActionsOrder>>& GetRewardsPending() const { return pendingReward; }
    QuestData* QuestPending() const { return questsQueued.empty() ? nullptr : questsQueued.front(); }
    /// Every running instance of every chain, each once, in chain order.
    std::vector<QuestActionsOrder*> LiveQuests() const;

    bool QuestBegin(QuestData* quest);
    void MarkComplete(QuestData* quest);
    void QuestComplete(QuestActionsOrder* instance) { OnQuestComplete.Raise(instance); }
    void PendingEnqueue(QuestData* quest);
    bool QuestPendingBegin();
    void PutReward(QuestActionsOrder* instance);
    bool GetReward(QuestActionsOrder* instance, std::vector<Dravik::Item>* given = nullptr);
    /// Adds the quest to the completed set, once.
    void AddComplete(QuestData* quest);

    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* section) override;
    void OnActivated() override;
    void OnDeactivated() override;
    bool IsMultiplayer() const override { return true; }
    bool CanSave() const override { return true; }
    void Unload() override;
    SerializationSystem GetSerializationSystem() const override { return SerializationSystem::MultiScene; }
    std::optional<JsonObject> SerializeScene() override;
    void DeserializeScene(const JsonObject* scene) override;
    void BeforeDeserialize(const JsonObject* global) override;
    void DeserializeCompatibility(const JsonObject* global, const JsonObject* scene, bool isMainScene,
                                  SerializationSystem stored) override;
    bool LaunchPadTest() override;

    JsonObject Serialize(const std::vector<std::shared_ptr<QuestList>>& chains);
    bool Deserialize(const std::vector<std::shared_ptr<QuestList>>& chains, const JsonObject* section);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ResetQuests();
    void OnStart(Dravik::Player* player, bool firstLoad);
    void OnStartNoTimeout(Dravik::Player* player, int32_t level);
    void OnTutorEnd(TutorialBase* root);
    void BeginAll(bool ignoreTimeouts);
    static void ForwardProgress(QuestLogic* objective);
    static void ForwardReady(QuestLogic* objective, bool ready);

    std::vector<std::shared_ptr<QuestList>> allQuests;
    std::vector<std::shared_ptr<QuestList>> sceneGroups;
    Engine::Ref<SceneData> sceneGroupsSource;
    bool sceneGroupsRead = false;
    bool sceneGroupsFromData = false;
};

}  // namespace Dravik
