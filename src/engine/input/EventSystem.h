#pragma once
// Turns this frame's pointer events into pointer events on components: hover, down, up, click and dragging. It
// runs early in the frame, so that components see this frame's presses in their own frame hooks. Only the most
// recently enabled system hands out events. A handler that throws is logged and the event goes on to the next one.
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"

namespace Engine {

struct PointerRecord;

class EventSystem : public Component {
    DESCRIBED(EventSystem, Component)

public:
    /// How far a press moves before it becomes a drag, in units of 1/160 inch.
    float dragThreshold = 10;

    /// The most recently enabled event system, or nullptr.
    static EventSystem* Current();

    /// The drag threshold in pixels on the current screen.
    float DragThresholdPixels() const;
    /// Every ray caster's hits at a pointer position, in result order. `results` is replaced.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results);
    /// Whether an interface ray caster finds anything at the screen position.
    bool IsPointerOverInterface(Vec2 screenPosition);
    /// The same at the primary pointer's position.
    bool IsPointerOverInterface();
    /// The node a press at the screen position would reach, or nullptr: the first one from the hit up through its
    /// parents that takes the press, its click or a drag. What covers a button, or its absence, shows here.
    Node* PressTargetAt(Vec2 screenPosition);
    /// The state of a pointer that is down, or of the mouse; nullptr for another pointer.
    const PointerEventData* Pointer(int pointerId) const;

    /// Handles one pointer event; the frame hook feeds this frame's events through it.
    void Process(const PointerRecord& record);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct PointerState {
        PointerEventData data;
        Ref<Node> hoverTarget;
    };

    PointerState& StateFor(int pointerId);
    void Press(PointerState& state);
    void Move(PointerState& state);
    void Release(PointerState& state);
    void Hover(PointerState& state, Node* hit);
    void Cancel(PointerState& state);
    void ReleaseAll();
    RaycastResult RaycastFirst(PointerEventData& data);

    std::vector<PointerState> pointers;
    std::vector<RaycastResult> results;
    std::vector<RaycastResult> casterResults;
    bool processing = false;
    bool releasePending = false;
};

}  // namespace Engine
