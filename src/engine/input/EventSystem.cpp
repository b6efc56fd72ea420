/*
 * Turns pointer records into calls on the components under the pointer. Update feeds each record
 * to Process, which finds or makes the pointer's state, casts rays to find the front node and then
 * sends the hover, press, drag or click events that follow from it. A target is looked for from
 * the hit node up through its parents, and the one found at the press is kept until the release.
 * Handlers run in the middle of this and may disable the system, so letting go of the pointers is
 * put off until the record is done.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/Raycaster.h"

namespace Engine {

DESCRIBE(EventSystem)

void EventSystem::Describe(Type<EventSystem>& type) {
    type.Field("dragThreshold", &EventSystem::dragThreshold);
    // Before everything else, so that this frame's presses reach handlers before their own frame hooks run.
    type.ExecutionOrder(-1000);
}

namespace {

// Kept in order of enabling, so the last entry is the current system; when it is disabled, the one
// enabled before it takes over.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

template <typename Handler>
bool Takes(const Component& component) {
    // Handlers are interfaces that a component also inherits, hence the cast across types. A
    // disabled component does not count, so the search goes on to the parents.
    return component.IsAlive() && component.IsActiveAndEnabled() && dynamic_cast<const Handler*>(&component);
}

// The first node from `start` up its parents with an enabled component taking the event.
template <typename Handler>
Node* FindHandler(Node* start) {
    for (Node* node = start; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (Takes<Handler>(*component)) return node;
        }
    }
    return nullptr;
}

// Calls the event on every component of `node` that takes it; the components may change while they are called.
template <typename Handler>
void Send(Node* node, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
    if (!node) return;
    // A handler may destroy the node, so the loop asks this reference again before each step
    // instead of trusting the raw pointer.
    const Ref<Node> alive(node);
    for (size_t i = 0; alive && i < node->Components().size(); ++i) {
        Component* component = node->Components()[i].get();
        if (!Takes<Handler>(*component)) continue;
        Guard(component->GetType().Name() + " pointer event",
              [&] { (dynamic_cast<Handler*>(component)->*method)(data); });
    }
}

// Only the nearest node that takes the event gets it; it does not travel on to handlers further
// up.
template <typename Handler>
Node* SendUp(Node* start, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
    Node* node = FindHandler<Handler>(start);
    Send(node, data, method);
    return node;
}

// Sorts the front hit first: interface hits before all others whatever their sort order, then
// higher sort order, then greater depth, then the shorter distance. A hit without a caster counts
// as a non-interface one of order 0.
bool Before(const RaycastResult& a, const RaycastResult& b) {
    const Raycaster* ra = a.raycaster.Get();
    const Raycaster* rb = b.raycaster.Get();
    const bool ia = ra && ra->IsInterface();
    const bool ib = rb && rb->IsInterface();
    if (ia != ib) return ia;
    const int oa = ra ? ra->SortOrder() : 0;
    const int ob = rb ? rb->SortOrder() : 0;
    if (oa != ob) return oa > ob;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.distance < b.distance;
}

/// Ends the press of a pointer: what it pressed and dragged is forgotten, so a later release sends nothing.
void ForgetPress(PointerEventData& data) {
    // The hover target is left alone on purpose: the pointer may still be over it, and Hover needs
    // it to send the exit later.
    data.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
}

}  // namespace

EventSystem* EventSystem::Current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::OnEnable() { Systems().push_back(this); }

void EventSystem::OnDisable() {
    std::erase(Systems(), this);
    // Disabled by a handler: the pointer being handled lets go once that event is done.
    if (processing) {
        releasePending = true;
        return;
    }
    ReleaseAll();
}

void EventSystem::ReleaseAll() {
    releasePending = false;
    // Cancelling before the list is cleared gives handlers their up, end-drag and exit events.
    for (PointerState& state : pointers) Cancel(state);
    pointers.clear();
}

float EventSystem::DragThresholdPixels() const {
    // At twice the default density, a threshold of 10 gives 20 pixels, so the finger travels the
    // same physical distance on either screen.
    return std::max(dragThreshold, 0.0f) * Input::Main().DotsPerInch() / Input::kDefaultDotsPerInch;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) {
    out.clear();
    // A ray caster may enable or disable others while it casts: walk by index over the live list.
    const std::vector<Raycaster*>& casters = Raycaster::Enabled();
    for (size_t i = 0; i < casters.size(); ++i) {
        Raycaster* caster = casters[i];
        if (!caster->IsActiveAndEnabled()) continue;
        casterResults.clear();
        Guard(caster->GetType().Name() + ".Raycast", [&] { caster->Raycast(data, casterResults); });
        for (RaycastResult& result : casterResults) {
            if (!result.node || !result.node->ActiveInHierarchy()) continue;
            // Before reads the interface flag and the sort order through this reference, so a
            // caster that left it empty is filled in before sorting.
            if (!result.raycaster) result.raycaster = Ref<Raycaster>(caster);
            out.push_back(result);
        }
    }
    // Stable, so that full ties keep the order in which the casters reported them.
    std::stable_sort(out.begin(), out.end(), Before);
}

bool EventSystem::IsPointerOverInterface(Vec2 screenPosition) {
    PointerEventData probe;
    probe.position = screenPosition;
    const std::vector<Raycaster*>& casters = Raycaster::Enabled();
    for (size_t i = 0; i < casters.size(); ++i) {
        Raycaster* caster = casters[i];
        if (!caster->IsActiveAndEnabled() || !caster->IsInterface()) continue;
        casterResults.clear();
        Guard(caster->GetType().Name() + ".Raycast", [&] { caster->Raycast(probe, casterResults); });
        // One hit is enough, so there is no sorting, and unlike in RaycastAll the hit's node is
        // not checked for being active.
        if (!casterResults.empty()) return true;
    }
    return false;
}

bool EventSystem::IsPointerOverInterface() { return IsPointerOverInterface(Input::Main().PointerPosition()); }

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    for (const PointerState& state : pointers) {
        if (state.data.pointerId == pointerId) return &state.data;
    }
    return nullptr;
}

void EventSystem::Update() {
    // With two systems loaded (a scene brought its own), only the current one hands out events.
    if (Current() != this) return;
    for (const PointerRecord& record : Input::Main().PointerEvents()) {
        // A handler may have disabled this system during the previous record; the rest of the
        // frame's records are then dropped.
        if (!IsActiveAndEnabled()) break;
        Process(record);
    }
}

EventSystem::PointerState& EventSystem::StateFor(int pointerId) {
    for (PointerState& state : pointers) {
        if (state.data.pointerId == pointerId) return state;
    }
    PointerState& state = pointers.emplace_back();
    state.data.pointerId = pointerId;
    return state;
}

void EventSystem::Process(const PointerRecord& record) {
    // Only a press may introduce a finger. A move or release of an unknown one is ignored, while
    // the mouse (id 0) gets its state from any record.
    if (record.action != PointerAction::Down && !Pointer(record.touchId) && record.touchId != 0) return;
    // While this is set, OnDisable leaves the pointer list alone; clearing it would destroy the
    // state that the reference below points to.
    processing = true;
    PointerState& state = StateFor(record.touchId);
    state.data.delta = record.position - state.data.position;
    state.data.position = record.position;
    state.data.used = false;
    switch (record.action) {
        case PointerAction::Down:
            // A second press without a release (a lost event): end the first one cleanly.
            if (state.data.pressed) Cancel(state);
            Press(state);
            break;
        case PointerAction::Move: Move(state); break;
        case PointerAction::Up: Release(state); break;
        case PointerAction::Cancel: Cancel(state); break;
    }
    // A finger that left is forgotten; the mouse stays, so that it keeps hovering.
    if (!state.data.pressed && state.data.pointerId != 0) {
        // Release does not update the hover of a finger, so its exit is sent here, before the
        // state is erased.
        Hover(state, nullptr);
        std::erase_if(pointers, [id = record.touchId](const PointerState& s) { return s.data.pointerId == id; });
    }
    processing = false;
    if (releasePending) ReleaseAll();
}

// Three searches in turn, so the kind of handler counts before nearness: a click-only button
// inside a panel that takes the press yields the panel. Press picks its press target in the same
// order.
Node* EventSystem::PressTargetAt(Vec2 screenPosition) {
    PointerEventData data;
    data.position = screenPosition;
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    Node* hit = hits.empty() ? nullptr : hits.front().node.Get();
    if (Node* pressed = FindHandler<IPointerDownHandler>(hit)) return pressed;
    if (Node* clicked = FindHandler<IPointerClickHandler>(hit)) return clicked;
    return FindHandler<IDragHandler>(hit);
}

RaycastResult EventSystem::RaycastFirst(PointerEventData& data) {
    RaycastAll(data, results);
    // A miss stores an empty result, so that its null node runs through the later steps without
    // reaching any handler and ends the hover.
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
    return data.pointerCurrentRaycast;
}

void EventSystem::Press(PointerState& state) {
    PointerEventData& data = state.data;
    Node* hit = RaycastFirst(data).node.Get();
    Hover(state, hit);
    data.pressed = true;
    data.dragging = false;
    data.eligibleForClick = true;
    data.delta = Vec2(0);
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.rawPointerPress = Ref<Node>(hit);
    Node* pressed = SendUp(hit, data, &IPointerDownHandler::OnPointerDown);
    // A node that takes only clicks still becomes the press target, because Release compares it
    // with the click target.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(hit);
    data.pointerPress = Ref<Node>(pressed);
    Node* drag = FindHandler<IDragHandler>(hit);
    data.pointerDrag = Ref<Node>(drag);
    Send(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(PointerState& state) {
    PointerEventData& data = state.data;
    // Touches hover only while down; the mouse hovers always.
    if (!data.pressed && data.pointerId != 0) return;
    Hover(state, RaycastFirst(data).node.Get());
    if (!data.pressed || !data.pointerDrag) return;
    // Measured from where the press began, so slow movement adds up over several records. The
    // record that crosses the threshold sends both the begin and the first drag event, and the
    // press can no longer become a click.
    if (!data.dragging && glm::distance(data.position, data.pressPosition) >= DragThresholdPixels()) {
        data.dragging = true;
        data.eligibleForClick = false;
        Send(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
        // The press belongs to the drag now: a button under a scrolling list lets go.
        if (data.pointerPress && data.pointerPress != data.pointerDrag) {
            Send(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
            data.pointerPress.Reset();
        }
    }
    if (data.dragging) Send(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::Release(PointerState& state) {
    PointerEventData& data = state.data;
    if (!data.pressed) return;
    Node* hit = RaycastFirst(data).node.Get();
    Send(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    Node* clickTarget = FindHandler<IPointerClickHandler>(hit);
    // A click needs the press target and the click handler found under the pointer now to be the
    // same node; sliding off a button before letting go gives no click.
    if (data.eligibleForClick && data.pointerPress && data.pointerPress == clickTarget)
        Send(clickTarget, data, &IPointerClickHandler::OnPointerClick);
    if (data.dragging) Send(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    // Comes after the events, since handlers still read the press and drag nodes from the data.
    ForgetPress(data);
    if (data.pointerId == 0) Hover(state, hit);
}

// Ends a press without a click. For a pointer that is not pressed, it only ends the hover.
void EventSystem::Cancel(PointerState& state) {
    PointerEventData& data = state.data;
    if (data.pressed) {
        Send(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        if (data.dragging) Send(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    }
    ForgetPress(data);
    Hover(state, nullptr);
}

void EventSystem::Hover(PointerState& state, Node* hit) {
    state.data.pointerEnter = Ref<Node>(hit);
    Node* target = FindHandler<IPointerEnterHandler>(hit);
    if (!target) target = FindHandler<IPointerExitHandler>(hit);
    // Moving between two children of the same handling node finds the same target, so no exit and
    // enter are sent.
    if (state.hoverTarget == target) return;
    Node* previous = state.hoverTarget.Get();
    // Stored before the calls, so that a handler which leads back here already sees the new
    // target.
    state.hoverTarget = Ref<Node>(target);
    Send(previous, state.data, &IPointerExitHandler::OnPointerExit);
    Send(target, state.data, &IPointerEnterHandler::OnPointerEnter);
}

}  // namespace Engine
