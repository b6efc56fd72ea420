#pragma once
// The base of every objective kind, its level-indexed form, and the questions other code asks of objectives.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "core/json/ISerializable.h"
#include "player/Player.h"
#include "quests/quests/QuestActions.h"
#include "quests/stages/TutorialPrefab.h"

namespace Dravik {

class ElementData;
class ItemData;
class QuestActionsOrder;

/// One thing a quest act waits for: a nested branch among the act's stages that completes itself once its
/// condition holds, or abandons the whole quest when it cannot apply. Between the quest's begin and its end
/// (quest-time) a kind may count events; its small state is saved inside the act's save.
class QuestLogic : public TutorialPrefab, public ISerializable {
    DESCRIBED(QuestLogic, TutorialPrefab)

public:
    QuestLogic();

    Engine::Event<> OnProgressUpdate;
    static inline Engine::Event<QuestLogic*> OnGlobalProgressUpdate;
    Engine::Event<bool> OnProgressReady;
    static inline Engine::Event<QuestLogic*, bool> OnGlobalProgressReady;

    bool useCustomDescription = false;
    Engine::SpriteHandle customIcon;
    std::string customDescription;
    bool isProgressReady = false;
    bool IsSkipped = false;

    /// The root of the objective's stages when that root is a quest act, else null.
    QuestActions* OwnerActions() const;
    bool IsProgressReady() const { return isProgressReady && !IsComplete(); }
    void IsProgressReady(bool value);
    /// The text of the view model; the failure's text when building it throws.
    std::string objective();

    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;
    virtual void OnOwnerEnd() {}
    virtual void OnQuestEnd() {}
    virtual void OnQuestBegin() { InitObjectives(false); }
    virtual void CopyObjectiveTo(QuestLogic& /*destination*/) {}
    void OnStart() override = 0;
    virtual std::optional<QuestActions::Objective> GetObjectivesInfo() = 0;
    virtual void Show() = 0;
    virtual bool CanSkip() { return true; }
    virtual void InitObjectives(bool /*forced*/) {}
    virtual bool ShouldAbandon() { return false; }
    virtual std::optional<std::string> GetObjectivesCorrect() { return std::nullopt; }
    virtual std::optional<std::vector<Dravik::Item>> GetBonusReward() { return std::nullopt; }
    virtual bool Refresh() { return false; }

    /// The view model with the designer's own text and icon applied.
    std::optional<QuestActions::Objective> GetFinalObjectivesInfo();
    void Skip();
    /// Ends the whole quest from inside the objective, without its reward.
    void Abandon();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool ContinueOnEmpty() const override { return false; }
    void OnBegin() override;
    void OnEnd() override;

private:
    void ForwardProgress() { OnGlobalProgressUpdate.Raise(this); }
    void ForwardReady(bool ready) { OnGlobalProgressReady.Raise(this, ready); }
    void CheckQuestBegin(QuestActionsOrder* order);
    void CheckQuestComplete(QuestActionsOrder* order);
    void OnStop(ITutorialStageController* root);
    Engine::Ref<Engine::Component> subscribedRoot;
};

/// One level-gated variant of an objective: it applies from `Level` on.
class Objective : public Engine::Object, public ISerializable {
    DESCRIBED(Objective, Engine::Object)

public:
    int32_t Level = 1;
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;
    virtual void OnGenerate() {}
};

/// Reads the level an objective's variants are chosen for: the act's fixed level, else the player's.
int32_t ObjectiveLevel(const QuestLogic& logic);

/// An objective whose target depends on the player's level: content lists variants in ascending `Level`, and the
/// quest's start picks the last one the level reaches. Without one it waits for a level-up when it begins.
template <typename T>
class QuestLogicT : public QuestLogic {
public:
    std::shared_ptr<T> obj;
    std::vector<std::shared_ptr<T>> Objectives;

    const std::shared_ptr<T>& Obj() const { return obj; }
    void Obj(std::shared_ptr<T> value) { obj = std::move(value); }
    std::shared_ptr<T> FirstObjectvie() {
        if (Objectives.empty()) Objectives.push_back(std::make_shared<T>());
        return Objectives.front();
    }
    void FirstObjectvie(std::shared_ptr<T> value) {
        if (Objectives.empty())
            Objectives.push_back(std::move(value));
        else
            Objectives.front() = std::move(value);
    }

    std::shared_ptr<T> GenerateQuest(int32_t level) const {
        if (Objectives.empty()) {
            Engine::Log::Error("Quests Branch/Linear does not have any objectives!");
            return nullptr;
        }
        for (size_t i = Objectives.size(); i-- > 0;)
            if (Objectives[i] && Objectives[i]->Level <= level) return Objectives[i];
        return nullptr;
    }
    void GenerateQuest() { obj = GenerateQuest(ObjectiveLevel(*this)); }

    void InitObjectives(bool forced) override {
        if (obj && !forced) return;
        GenerateQuest();
        if (obj) obj->OnGenerate();
        OnGenerate();
    }
    void OnQuestBegin() override { InitObjectives(false); }
    void CopyObjectiveTo(QuestLogic& destination) override {
        if (auto* same = dynamic_cast<QuestLogicT<T>*>(&destination)) same->obj = obj;
    }
    std::optional<JsonObject> Serialize() override {
        std::optional<JsonObject> json = QuestLogic::Serialize();
        if (!obj) InitObjectives(false);
        if (obj)
            if (auto variant = obj->Serialize()) json->Set("obj", std::move(*variant));
        return json;
    }
    void Deserialize(const JsonObject* data) override {
        GenerateQuest();
        QuestLogic::Deserialize(data);
        const JsonValue* stored = data ? data->Find("obj") : nullptr;
        const JsonObject* variant = stored ? stored->TryObject() : nullptr;
        if (variant && !obj) obj = std::make_shared<T>();
        if (obj) obj->Deserialize(variant);
    }

protected:
    virtual void OnGenerate() {}
    void OnBegin() override {
        if (IsSkipped) return Complete();
        InitObjectives(false);
        AddPause();
        if (!obj) {
            Player::OnLevelUp.Add(this, &QuestLogicT<T>::OnLvlUP);
            return;
        }
        if (ShouldAbandon())
            Abandon();
        else
            OnStart();
    }
    void OnEnd() override {
        Player::OnLevelUp.Remove(this, &QuestLogicT<T>::OnLvlUP);
        QuestLogic::OnEnd();
    }

private:
    void OnLvlUP(Dravik::Player*) {
        Player::OnLevelUp.Remove(this, &QuestLogicT<T>::OnLvlUP);
        obj.reset();
        OnBegin();
    }
};

/// An objective that points at an item.
class IQuestLogicItem {
public:
    virtual ~IQuestLogicItem() = default;
    virtual Dravik::Item ItemRequested() const = 0;
};

/// An objective that points at a scene.
class IQuestLogicScene {
public:
    virtual ~IQuestLogicScene() = default;
    virtual std::optional<std::string> TargetScene() const = 0;
};

/// Which item an objective asks for.
class ExQuestLogicItems {
public:
    static bool IsRequestingItem(const QuestLogic* logic, std::optional<Dravik::Item>& item);
};

/// Which board element an objective asks for, and how many.
class ExQuestLogicElements {
public:
    static bool IsRequestingElement(const QuestLogic* _logic, ElementData*& _element, double& _count);
};

/// Which scene an objective points at.
class ExQuestLogicScenes {
public:
    static bool GetTargetScene(const QuestLogic* logic, std::optional<std::string>& scene);
};

}  // namespace Dravik
