#pragma once
// The frame under the object the player tapped.
#include <memory>

#include "base/Math.h"
#include "base/Routine.h"
#include "core/queue/Delay.h"
#include "engine/scene/Component.h"
#include "town/map/MapInterfaces.h"

namespace Engine {
class SpriteRenderer;
class TweenAlpha;
}  // namespace Engine

namespace Dravik {

/// Fades a sprite frame in under a tapped map object (following it when it moves) and out again after the next
/// press on the game view, once no object is dragged and no window is open. A target that is destroyed takes
/// the frame away with it.
class SelectionHighlight : public Engine::Component {
    DESCRIBED(SelectionHighlight, Engine::Component)

public:
    static SelectionHighlight* Instance() { return instance.Get(); }

    void ShowHighlight(IMapObject* mapObject, bool doFollow);
    void ShowHighlight(Engine::Node* target, Engine::Vec3 size, bool doFollow);
    void ShowHighlight(Engine::Vec3 centre, Engine::Vec3 size);
    void Hide();
    void EnableHighlight();
    Engine::Node* ActiveTransform() const { return activeTransform.Get(); }
    bool Shown() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<SelectionHighlight> instance;

    void OnObjectClick(IMapObject* object);
    void OnObjectRemove(IMapObject* object);
    void OnPreClick(bool clicksAllowed);
    void SizeSprite(Engine::Vec3 size);
    Engine::Routine ShowRoutine(Engine::Ref<Engine::Node> target, Engine::Vec3 size, bool doFollow);
    Engine::Routine ShowAtRoutine(Engine::Vec3 centre, Engine::Vec3 size);
    Engine::Routine FollowRoutine(Engine::Ref<Engine::Node> target);
    void FinishFadeOut();

    Engine::Ref<Engine::Node> highlight;
    Engine::Ref<Engine::SpriteRenderer> sprite;
    Engine::Ref<Engine::TweenAlpha> alphaTweener;
    Engine::Vec2 Scale{1, 1};
    Engine::Vec3 Offset{0.15f, 0.1f, 0.15f};
    float Padding = 0.1f;
    std::shared_ptr<Delay::ConditionSet> queueConditions;
    Engine::Ref<Engine::Node> activeTransform;
    Engine::RoutineHandle showRoutine;
    bool fadingOut = false;
};

}  // namespace Dravik
