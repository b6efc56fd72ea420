#pragma once
// The common part of the stages that run stage lists of their own.
#include <vector>

#include "base/Log.h"
#include "quests/stages/TutorialBase.h"

namespace Dravik {

/// A step that is itself a controller of steps of kind T. It shares its owner's target lists and camera key
/// unless `privateTargetStorage` gives it lists of its own; its weak flag and conditions are its root's. Content
/// lists its steps in `Stages` or as the children of its object.
template <typename T>
class TutorialBranch : public TutorialAction, public ITutorialStageController {
public:
    std::vector<Engine::Ref<T>> Stages;
    bool privateTargetStorage = false;

    TutorialStage* currentStage() const override {
        if (stageIndex < 0 || static_cast<size_t>(stageIndex) >= Stages.size()) return nullptr;
        return Stages[static_cast<size_t>(stageIndex)].Get();
    }
    virtual void SetCurrentStage(TutorialStage* stage) {
        stageIndex = -1;
        if (!stage) return;
        for (size_t i = 0; i < Stages.size(); ++i)
            if (Stages[i].Get() == stage) stageIndex = static_cast<int>(i);
    }

    bool IsWeak() const override { return Owner() && Owner()->IsWeak(); }
    void SetWeak(bool value) override {
        if (auto* controller = Owner()) controller->SetWeak(value);
    }
    ITutorialStageController* Root() override { return TutorialStage::Root(); }
    const Engine::Object* TargetsKey() override {
        return privateTargetStorage ? static_cast<const Engine::Object*>(this) : TutorialStage::TargetsKey();
    }
    TutorialTargets& Targets() override { return privateTargetStorage ? targets : TutorialStage::Targets(); }
    TutorialUITargets& UITargets() override { return privateTargetStorage ? uiTargets : TutorialStage::UITargets(); }
    std::vector<std::function<bool()>>& Conditions() override {
        auto* controller = Owner();
        if (!controller) throw Engine::NullReference("branch " + name() + " has no owner");
        return controller->Conditions();
    }
    int GetCost() const override {
        int cost = 0;
        for (const auto& stage : Stages)
            if (stage) cost += stage->GetCost();
        return cost;
    }
    void ResetComplete() override {
        TutorialAction::ResetComplete();
        for (const auto& stage : Stages)
            if (stage) stage->ResetComplete();
    }
    Engine::Component& Self() override { return *this; }

    void RefreshLinks() override {
        for (size_t i = Stages.size(); i-- > 0;) {
            T* stage = Stages[i].Get();
            if (!stage) {
                Engine::Log::Warning("Removing NULL stage for {} at position {}", name(), i);
                Stages.erase(Stages.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            stage->SetOwner(this);
            if (auto* branch = dynamic_cast<ITutorialStageController*>(stage)) branch->RefreshLinks();
        }
    }
    std::vector<TutorialStage*> GetStages() const override {
        std::vector<TutorialStage*> stages;
        for (const auto& stage : Stages) stages.push_back(stage.Get());
        return stages;
    }

    /// Adds a step of the given kind on the branch's object, owned by the branch; at `position` when that is in
    /// range, else at the end.
    TutorialStage* AddStage(const Engine::TypeInfo& kind, int position) {
        auto* stage = dynamic_cast<T*>(GetNode().AddComponent(kind));
        if (!stage) return nullptr;
        stage->SetOwner(this);
        if (position >= 0 && static_cast<size_t>(position) < Stages.size())
            Stages.insert(Stages.begin() + position, Engine::Ref<T>(stage));
        else
            Stages.emplace_back(stage);
        return stage;
    }
    template <typename K>
    K* AddStage(int position = -1) {
        return dynamic_cast<K*>(AddStage(K::StaticType(), position));
    }
    T* LastStage() const { return Stages.empty() ? nullptr : Stages.back().Get(); }
    void RemoveStage(int position) {
        if (position < 0 || static_cast<size_t>(position) >= Stages.size()) return;
        Engine::Ref<T> stage = Stages[static_cast<size_t>(position)];
        Stages.erase(Stages.begin() + position);
        if (stage) stage->Destroy();
    }
    void RemoveStage(T* stage) {
        for (size_t i = 0; i < Stages.size(); ++i)
            if (Stages[i].Get() == stage) return RemoveStage(static_cast<int>(i));
    }
    bool PrivateTargetStorage() const { return privateTargetStorage; }
    void SetPrivateTargetStorage(bool value) {
        if (value == privateTargetStorage) return;
        privateTargetStorage = value;
        targets.clear();
        uiTargets.clear();
    }

protected:
    void OnEnable() override {
        if (Stages.empty())
            for (const auto& stage : ChildStages(GetNode()))
                if (auto* t = dynamic_cast<T*>(stage.Get())) Stages.emplace_back(t);
        RefreshLinks();
        if (privateTargetStorage) {
            targets.clear();
            uiTargets.clear();
        }
    }

    int stageIndex = 0;
    TutorialTargets targets;
    TutorialUITargets uiTargets;
};

}  // namespace Dravik
