#pragma once
// Pointer events of an element view as four plain events.
#include "base/Event.h"
#include "base/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Dravik {

/// Turns taps and drags on its object into click and drag events and, when asked, moves an object with the
/// finger in the same frame. Without a drag area or a canvas above it, a drag raises its events but moves nothing.
class DraggableUIObject : public Engine::Component,
                          public Engine::IPointerClickHandler,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
    DESCRIBED(DraggableUIObject, Engine::Component)

public:
    bool IsDrag() const { return _isDrag; }
    bool AutoDragTransform() const { return _autoDragTransform; }
    void AutoDragTransform(bool value) { _autoDragTransform = value; }
    Engine::Node* DraggableTransform() const { return draggableTransform.Get(); }
    void DraggableTransform(Engine::Node* value) { draggableTransform = Engine::Ref<Engine::Node>(value); }
    void DeInit() {}

    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    Engine::Event<> OnClick;
    Engine::Event<> OnDragBegin;
    Engine::Event<> OnDragEnd;
    Engine::Event<> OnDragInProcess;

    Engine::Ref<Engine::RectTransform> DragParent;
    Engine::Ref<Engine::Node> draggableTransform;
    bool _autoDragTransform = true;

private:
    bool _isDrag = false;
};

}  // namespace Dravik
