#pragma once
// Scripted steps that choose, clear and test what a sequence points at, and restrict input to it.
#include <string>
#include <string_view>
#include <vector>

#include "base/Routine.h"
#include "quests/stages/TutorialStage.h"
#include "town/GameCamera.h"

namespace Engine {
class Scene;
}

namespace Dravik {

/// Sets interface objects as the sequence's interface targets, named by path: a scene's name, then the names from
/// one of its root objects down to the object ("town/Interface/Play"). A path whose first piece names no loaded
/// scene is read from the root objects of every loaded scene, the last loaded first. A path that names nothing
/// leaves an empty entry. Resolved objects are kept until a scene loads or the step is disabled.
class TutorialActionSetUITarget : public TutorialAction {
    DESCRIBED(TutorialActionSetUITarget, TutorialAction)

public:
    static constexpr const char* Name = "Targets/UISelect";
    std::string_view EditorPath() const override { return Name; }

    /// The resolved objects, one per path, resolving them on first use.
    const TutorialUITargets& FindObjects();
    /// Stores the objects and rewrites the paths from them.
    void FindObjects(std::vector<Engine::Node*> objects);
    void UpdateSerialization();
    virtual TutorialUITargets GetTargetObjects() { return FindObjects(); }

    /// The path of an object; the empty text for none.
    static std::string GetPath(const Engine::Node* node);
    static Engine::Node* FindObjectAtPath(std::string_view path);

    std::vector<std::string> objectPath{std::string()};
    bool clearTargets = true;
    TutorialUITargets data;
    bool isInitialized = false;

protected:
    void Begin() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetCache();
    void SceneLoaded(Engine::Scene&) { ResetCache(); }
};

/// As its base, except that an object carrying a list stands for all the list's entries, shown or hidden.
class TutorialActionSetUIListTarget : public TutorialActionSetUITarget {
    DESCRIBED(TutorialActionSetUIListTarget, TutorialActionSetUITarget)

public:
    static constexpr const char* Name = "Targets/UIListSelect";
    std::string_view EditorPath() const override { return Name; }
    TutorialUITargets GetTargetObjects() override;
};

/// Empties the sequence's entity targets, its interface targets or both, then completes.
class TutorialActionClearTarget : public TutorialAction {
    DESCRIBED(TutorialActionClearTarget, TutorialAction)

public:
    static constexpr const char* Name = "Targets/Clear";
    std::string_view EditorPath() const override { return Name; }

    bool ClearEntities = true;
    bool ClearUIs = true;

protected:
    void Begin() override;
};

/// Waits until the targets can be seen: interface targets active in the scene, entities with a view. With
/// `AnyIsFine` one such target is enough; without, all must be. No targets at all passes at once.
class TutorialConditionTargetActive : public TutorialCondition {
    DESCRIBED(TutorialConditionTargetActive, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/TargetActive";
    std::string_view EditorPath() const override { return Name; }

    bool IsActive() const;

    bool AnyIsFine = true;

protected:
    void Begin() override;
    void End() override;

private:
    static Engine::Routine Poll(Engine::Ref<TutorialConditionTargetActive> step);
};

/// Blocks `Restrictions` of the camera and the touch input, lifts `Permissions` again and keeps the sequence's
/// targets tappable, under the step's owner, then completes. The targets are read live, so later target steps
/// change what stays tappable; the owner lifts it all when it ends.
class TutorialActionCtrl : public TutorialAction {
    DESCRIBED(TutorialActionCtrl, TutorialAction)

public:
    static constexpr const char* Name = "Camera/SetRestrictions";
    std::string_view EditorPath() const override { return Name; }

    GameCamera::Restrictions::Flags Restrictions = GameCamera::Restrictions::Everything;
    GameCamera::Restrictions::Flags Permissions = GameCamera::Restrictions::None;
    bool AllowTargets = true;
    bool AllowUITargets = true;

protected:
    void Begin() override;
};

/// Asks the camera to recompute what the step's sequence keeps tappable after its targets changed.
void RefreshTargetPermissions(const TutorialStage& step);

}  // namespace Dravik
