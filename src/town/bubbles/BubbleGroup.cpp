/*
 * Adds bubbles to a group, lays them out and takes them away, down to destroying the group's own
 * node. Additions go through AddExisting, which subscribes to the bubble and asks for a layout;
 * requests within a frame merge through requireUpdate and are carried out at its end, or when the
 * group is enabled. A removal hides the bubble first, and FinalRemove then drops and destroys it.
 * IsRemoved marks a group on its way out, so that RemoveGroup's waiting routine, not FinalRemove,
 * destroys the node.
 */
#include "town/bubbles/BubbleGroup.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/scene/World.h"
#include "town/bubbles/BubbleNode.h"
#include "town/bubbles/Bubbles.h"

namespace Dravik {

DESCRIBE(BubbleGroup)
void BubbleGroup::Describe(Engine::Type<BubbleGroup>&) {}

Bubble* BubbleGroup::AddPrefab(Bubble* source) {
    if (!source) return nullptr;
    // The copy is made asleep; it wakes when the group shows it. It takes the group's own turn, which faces the
    // camera: with no turn of its own in the world, it would lie in the world's upright plane, seen aslant.
    const Engine::Node& original = source->GetNode();
    Engine::Node* copy = Engine::World::Main().InstantiateAt(original, &GetNode(), GetNode().WorldPosition(),
                                                             GetNode().WorldRotation(), false);
    // The lookup uses the source's runtime class, so a derived template yields its derived bubble;
    // a failed cast passes null on and nothing is added.
    Engine::Component* made = copy->GetComponent(source->GetType());
    return AddExisting(dynamic_cast<Bubble*>(made));
}

Bubble* BubbleGroup::AddPrefab(const BubbleType& type) { return AddPrefab(Bubbles::GetPrefab(type)); }

// Undoes what RemoveGroup set up: the handler that destroys the group when it is hidden and the
// routine that waits for it to empty.
void BubbleGroup::CancelRemoval() {
    OnHide.RemoveAll(Engine::Key(this));
    StopAllRoutines();
    IsRemoved = false;
}

Bubble* BubbleGroup::AddExisting(Bubble* bubble) {
    if (!bubble) return nullptr;
    // The null check comes first, so a missing template does not revive a group that is being
    // removed.
    if (IsRemoved) CancelRemoval();
    bubble->GetNode().SetActive(false);
    bubble->Owner(this);
    // AddPrefab's copy is already a child and keeps its place; a bubble from elsewhere is moved to
    // the group's origin with no turn.
    if (bubble->GetNode().Parent() != &GetNode()) {
        bubble->GetNode().SetParent(&GetNode(), false);
        bubble->GetNode().SetLocalPosition({0, 0, 0});
        bubble->GetNode().SetLocalRotation(Engine::Quat(1, 0, 0, 0));
    }
    bubbles.emplace_back(bubble);
    bubble->OnRemove.Add(this, [this, bubble] { OnBubbleRemoved(bubble); });
    bubble->Show();
    UpdatePositionsDelayed();
    return bubble;
}

// Handles a bubble that raises OnRemove by itself. FinalRemove and RemoveGroupForced unsubscribe
// before they destroy, so their removals do not come through here.
void BubbleGroup::OnBubbleRemoved(Bubble* bubble) {
    std::erase_if(bubbles, [bubble](const Engine::Ref<Bubble>& held) { return held.Raw() == bubble; });
    if (bubbles.empty() && !GetNode().IsDestroying()) GetNode().Destroy();
}

Engine::RoutineHandle BubbleGroup::RemoveBubble(Bubble* bubble, float delay, bool updatePositions) {
    if (!bubble) return {};
    const Engine::Ref<Bubble> held(bubble);
    if (bubble->IsActiveAndEnabled()) {
        bubble->OnHide.Add(this, [this, held, updatePositions] { FinalRemove(held, updatePositions); });
        if (delay > 0) return bubble->StartRoutine(HideAfter(held, delay));
        Engine::RoutineHandle hiding = bubble->Hide();
        if (hiding.IsRunning()) return hiding;
    }
    // Reached when the bubble is inactive or its hide finished at once. If OnHide has already led
    // to FinalRemove, this second call no longer finds the bubble and returns.
    FinalRemove(held, updatePositions);
    return {};
}

Engine::Routine BubbleGroup::HideAfter(Engine::Ref<Bubble> bubble, float delay) {
    Engine::Seconds wait(delay);
    co_await wait;
    if (!bubble) co_return;
    Engine::RoutineHandle hiding = bubble->Hide();
    Engine::WaitFor done(hiding);
    co_await done;
}

void BubbleGroup::FinalRemove(Engine::Ref<Bubble> bubble, bool updatePositions) {
    if (!bubble) return;
    auto it = std::find_if(bubbles.begin(), bubbles.end(),
                           [&](const Engine::Ref<Bubble>& held) { return held.Raw() == bubble.Raw(); });
    if (it == bubbles.end()) return;
    bubbles.erase(it);
    bubble->OnRemove.RemoveAll(Engine::Key(this));
    bubble->OnHide.RemoveAll(Engine::Key(this));
    bubble->GetNode().Destroy();
    if (updatePositions && !bubbles.empty()) UpdatePositionsDelayed();
    // A group being removed goes by RemoveGroup's own path.
    if (bubbles.empty() && !IsRemoved && !GetNode().IsDestroying()) GetNode().Destroy();
}

void BubbleGroup::ClearBubbles() {
    const std::vector<Engine::Ref<Bubble>> snapshot = bubbles;
    for (const auto& bubble : snapshot)
        if (bubble) RemoveBubble(bubble.Get(), 0, true);
}

Engine::RoutineHandle BubbleGroup::RemoveGroup(float delay, float animationDelay) {
    IsRemoved = true;
    // A pending layout is applied now, without gliding, so the bubbles hide from their final
    // places.
    UpdatePositions(true);
    const std::vector<Engine::Ref<Bubble>> snapshot = bubbles;
    for (const auto& bubble : snapshot) {
        if (!bubble) continue;
        // With the default arguments and three visible bubbles whose hides take time, the delays
        // are 0, 0.1 and 0.2 seconds; a bubble that goes at once adds no step.
        if (RemoveBubble(bubble.Get(), delay, false).IsRunning()) delay += animationDelay;
    }
    if (GetNode().IsDestroying()) return {};
    if (!bubbles.empty() && IsActiveAndEnabled()) {
        // A group hidden meanwhile goes at once: its routine would end with it.
        OnHide.Add(this, [](BubbleGroup* group) { DoRemove(group); });
        return StartRoutine(RemoveWhenEmpty(Engine::Ref<BubbleGroup>(this)));
    }
    GetNode().DestroyNow();
    return {};
}

Engine::Routine BubbleGroup::RemoveWhenEmpty(Engine::Ref<BubbleGroup> group) {
    while (group && !group->bubbles.empty()) {
        Engine::NextFrame next;
        co_await next;
    }
    if (group && !group->GetNode().IsDestroying()) group->GetNode().Destroy();
}

void BubbleGroup::DoRemove(BubbleGroup* group) {
    if (group && group->IsAlive() && !group->GetNode().IsDestroying()) group->GetNode().Destroy();
}

void BubbleGroup::RemoveGroupForced() {
    IsRemoved = true;
    const std::vector<Engine::Ref<Bubble>> snapshot = bubbles;
    bubbles.clear();
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (!*it) continue;
        (*it)->OnRemove.RemoveAll(Engine::Key(this));
        (*it)->OnHide.RemoveAll(Engine::Key(this));
        (*it)->GetNode().DestroyNow();
    }
    if (IsAlive() && !GetNode().IsDestroying()) GetNode().DestroyNow();
}

void BubbleGroup::SetBubblePositions(PositionCalculator calculator) {
    positionCalculatorOverridden = std::move(calculator);
    if (!bubbles.empty()) UpdatePositionsDelayed();
}

void BubbleGroup::GetBubblePosition(int index, int count, Engine::Vec2& position, float& angle) const {
    if (positionCalculatorOverridden)
        positionCalculatorOverridden(index, count, position, angle);
    else
        Bubbles::CalculateBubblePosition(index, count, position, angle);
}

void BubbleGroup::UpdatePositionsDelayed() {
    // Three bubbles added in one frame give one layout with a count of 3. While the group is
    // inactive the flag just stays set, and OnEnable does the work.
    if (requireUpdate) return;
    requireUpdate = true;
    if (IsActiveAndEnabled()) StartRoutine(LayoutAtEndOfFrame(Engine::Ref<BubbleGroup>(this)));
}

Engine::Routine BubbleGroup::LayoutAtEndOfFrame(Engine::Ref<BubbleGroup> group) {
    Engine::EndOfFrame end;
    co_await end;
    if (group) group->UpdatePositions(false);
}

void BubbleGroup::UpdatePositions(bool forceInstant) {
    if (!requireUpdate) return;
    const int count = Count();
    for (int i = count - 1; i >= 0; --i) {
        Bubble* bubble = bubbles[static_cast<size_t>(i)].Get();
        if (!bubble) continue;
        Engine::Vec2 position(0);
        float angle = 0;
        GetBubblePosition(i, count, position, angle);
        if (forceInstant || !bubble->IsActiveAndEnabled())
            bubble->PlaceAt(position, angle);
        else
            bubble->GlideTo(position, angle);
    }
    requireUpdate = false;
}

void BubbleGroup::OnEnable() {
    // Bubbles are placed before OnShow is raised, so its handlers find them laid out.
    UpdatePositions(true);
    OnShow.Raise(this);
}

void BubbleGroup::OnDisable() { OnHide.Raise(this); }

void BubbleGroup::OnDestroy() {
    IsRemoved = true;
    // The anchor listens to this event to drop the group and show the next one.
    OnRemove.Raise(this);
}

void BubbleGroup::LateUpdate() {
    const float scale = Bubbles::GetBubblesScale();
    Engine::Node* parent = GetNode().Parent();
    const Engine::Vec3 parentScale = parent ? parent->LossyScale() : Engine::Vec3(1);
    auto sign = [](float v) { return v < 0 ? -1.0f : 1.0f; };
    // Only the sign of the parent's scale is used: at scale 1.2 under a parent mirrored in x,
    // local x is -1.2 and comes out positive in the world. The parent's size still multiplies in.
    GetNode().SetLocalScale({scale * sign(parentScale.x), scale * sign(parentScale.y), scale * sign(parentScale.z)});
}

}  // namespace Dravik
