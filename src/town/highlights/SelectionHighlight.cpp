/*
 * Drives one sprite frame through showing, optional following and fading out. A tap reported by
 * the map leads to ShowRoutine, which hides a frame still on screen, waits until its sprite is
 * inactive, then fades in, sizes and places the new one. The next camera press puts a hide into
 * the Delay queue under this component's key, and showing a new target takes that entry out again.
 * The fadingOut flag ties the tween's finish to switching the sprite off.
 */
#include "town/highlights/SelectionHighlight.h"

#include "base/Describe.h"
#include "engine/anim/Tweens.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "town/GameCamera.h"
#include "town/QueueConditionRestrictions.h"
#include "town/map/Map.h"

namespace Dravik {

DESCRIBE(SelectionHighlight)

void SelectionHighlight::Describe(Engine::Type<SelectionHighlight>& type) {
    type.Field("highlight", &SelectionHighlight::highlight);
    type.Field("sprite", &SelectionHighlight::sprite);
    type.Field("alphaTweener", &SelectionHighlight::alphaTweener);
    type.Field("Scale", &SelectionHighlight::Scale);
    type.Field("Offset", &SelectionHighlight::Offset);
    type.Field("Padding", &SelectionHighlight::Padding);
}

void SelectionHighlight::OnCreate() {
    instance = this;
    Map::OnObjectClick.Add(this, &SelectionHighlight::OnObjectClick);
    Map::OnObjectRemove.Add(this, &SelectionHighlight::OnObjectRemove);
}

void SelectionHighlight::OnStart() {
    if (alphaTweener) {
        alphaTweener->duration = 0.2f;
        // The handler is not told which way the tween ran, so FinishFadeOut relies on fadingOut to
        // know that a fade-out has ended.
        alphaTweener->onFinished.Add(this, &SelectionHighlight::FinishFadeOut);
    }
    // The hide waits until nothing is dragged and no window is open, but not for the camera's interface lock.
    queueConditions = std::make_shared<Delay::ConditionSet>();
    if (const auto& defaults = Delay::Condition::Defaults())
        for (const auto& condition : *defaults)
            if (!std::dynamic_pointer_cast<QueueConditionRestrictions>(condition))
                queueConditions->push_back(condition);
}

void SelectionHighlight::OnDestroy() {
    GameCamera::OnPreClick.Remove(this, &SelectionHighlight::OnPreClick);
    // The static reference is cleared only while it still names this component, so a successor
    // that has taken it over stays reachable.
    if (instance.Get() == this) instance.Reset();
}

// A frame that is fading out still counts as shown until FinishFadeOut deactivates its node; both
// show routines wait on that.
bool SelectionHighlight::Shown() const { return sprite && sprite->GetNode().ActiveSelf(); }

void SelectionHighlight::OnObjectClick(IMapObject* object) {
    // Taps during a drag leave the frame as it is.
    if (!object || Map::CurrentMode() != Map::MapControlMode::Normal) return;
    ShowHighlight(object, object->IsDynamic());
}

void SelectionHighlight::OnObjectRemove(IMapObject* object) {
    if (object && activeTransform && &object->GetNode() == activeTransform.Get()) Hide();
}

void SelectionHighlight::ShowHighlight(IMapObject* mapObject, bool doFollow) {
    if (!mapObject) return;
    ShowHighlight(&mapObject->GetNode(), mapObject->GetSize(true), doFollow);
}

void SelectionHighlight::ShowHighlight(Engine::Node* target, Engine::Vec3 size, bool doFollow) {
    // A hide still queued from an earlier press would otherwise run later and take the new frame
    // away.
    if (Delay* queue = Delay::Queue()) queue->RemoveFromQueue(Engine::Key(this));
    // Removing before adding keeps a single subscription when several targets are shown without a
    // press in between.
    GameCamera::OnPreClick.Remove(this, &SelectionHighlight::OnPreClick);
    GameCamera::OnPreClick.Add(this, &SelectionHighlight::OnPreClick);
    // This also ends the follow routine of the previous target, which would otherwise keep moving
    // the frame to the old place.
    StopAllRoutines();
    activeTransform = target;
    showRoutine = StartRoutine(ShowRoutine(Engine::Ref<Engine::Node>(target), size, doFollow));
}

void SelectionHighlight::ShowHighlight(Engine::Vec3 centre, Engine::Vec3 size) {
    StopAllRoutines();
    showRoutine = StartRoutine(ShowAtRoutine(centre, size));
}

Engine::Routine SelectionHighlight::ShowRoutine(Engine::Ref<Engine::Node> target, Engine::Vec3 size, bool doFollow) {
    Hide();
    while (Shown()) co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    // The target may have been destroyed during the waits above; then no frame appears.
    if (!target) co_return;
    EnableHighlight();
    SizeSprite(size);
    if (doFollow) {
        // Following runs as a routine of its own, and Hide stops just showRoutine, so the frame
        // stays on a moving object while it fades out.
        StartRoutine(FollowRoutine(target));
    } else if (highlight) {
        highlight->SetWorldPosition(target->WorldPosition() + Offset);
    }
}

Engine::Routine SelectionHighlight::ShowAtRoutine(Engine::Vec3 centre, Engine::Vec3 size) {
    Hide();
    while (Shown()) co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    EnableHighlight();
    SizeSprite(size);
    if (highlight) highlight->SetWorldPosition(centre + Offset);
}

Engine::Routine SelectionHighlight::FollowRoutine(Engine::Ref<Engine::Node> target) {
    while (target) {
        if (highlight) highlight->SetWorldPosition(target->WorldPosition() + Offset);
        co_await Engine::NextFrame();
    }
    Hide();
}

void SelectionHighlight::SizeSprite(Engine::Vec3 size) {
    if (!sprite) return;
    // The object's x gives the frame's width and its z the height, with Padding added once per
    // axis after scaling. With the default Scale and Padding, a 2 by 3 object gets a 2.1 by 3.1
    // frame.
    sprite->SetDrawMode(Engine::ImageType::Sliced, {Padding + size.x * Scale.x, Padding + size.z * Scale.y});
}

void SelectionHighlight::OnPreClick(bool /*clicksAllowed*/) {
    // One press is enough to queue the hide; showing the next target subscribes again.
    GameCamera::OnPreClick.Remove(this, &SelectionHighlight::OnPreClick);
    if (Delay* queue = Delay::Queue())
        queue->CallInQueue(
            Delay::EntryOwner(Engine::Key(this)),
            [self = Engine::Ref<SelectionHighlight>(this)] {
                // The queue may run this after the component is gone, hence the test of the
                // reference.
                if (self) self->Hide();
            },
            queueConditions);
}

void SelectionHighlight::Hide() {
    if (!Shown()) return;
    StopRoutine(showRoutine);
    // Must be set before either branch below, because FinishFadeOut does nothing without it.
    fadingOut = true;
    if (alphaTweener)
        alphaTweener->PlayReverse();
    else
        FinishFadeOut();
}

void SelectionHighlight::FinishFadeOut() {
    if (!fadingOut) return;
    fadingOut = false;
    if (sprite) sprite->GetNode().SetActive(false);
}

void SelectionHighlight::EnableHighlight() {
    if (!sprite) return;
    // Calls off a fade-out in progress, so that the finish of the coming fade-in does not
    // deactivate the sprite.
    fadingOut = false;
    sprite->GetNode().SetActive(true);
    if (alphaTweener) alphaTweener->PlayForward();
}

}  // namespace Dravik
