/*
 * Passes pointer callbacks on as plain events and, if set to, moves a node under the pointer
 * during a drag. The drag flag is held from begin to end and keeps clicks from being reported
 * meanwhile.
 */
#include "board/ui/DraggableUIObject.h"

#include "base/Describe.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Dravik {

DESCRIBE(DraggableUIObject)
void DraggableUIObject::Describe(Engine::Type<DraggableUIObject>& type) {
    type.Field("DragParent", &DraggableUIObject::DragParent);
    type.Field("draggableTransform", &DraggableUIObject::draggableTransform);
    type.Field("autoDragTransform", &DraggableUIObject::_autoDragTransform);
}

void DraggableUIObject::OnBeginDrag(Engine::PointerEventData&) {
    _isDrag = true;
    // The last sibling is drawn on top, so the dragged object is not hidden behind its neighbours.
    if (Engine::Node* parent = GetNode().Parent())
        GetNode().SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
    OnDragBegin.Raise();
}

void DraggableUIObject::OnDrag(Engine::PointerEventData& data) {
    if (_autoDragTransform && draggableTransform && DragParent) {
        Engine::Canvas* canvas = GetNode().GetComponentInParent<Engine::Canvas>();
        if (canvas) canvas = canvas->RootCanvas();
        if (canvas) {
            // Going through the drag area's local space with a depth of 0 keeps the object in that
            // area's plane.
            const Engine::Vec2 local = DragParent->WorldToLocal(canvas->ScreenToWorld(data.position));
            draggableTransform->SetWorldPosition(DragParent->GetNode().TransformPoint({local, 0}));
        }
    }
    // Raised after the move, so listeners read the new position.
    OnDragInProcess.Raise();
}

void DraggableUIObject::OnEndDrag(Engine::PointerEventData&) {
    _isDrag = false;
    OnDragEnd.Raise();
}

void DraggableUIObject::OnPointerClick(Engine::PointerEventData& data) {
    if (_isDrag || !data.pointerEnter || !data.pointerPress) return;
    Engine::Node* under = data.pointerEnter.Get();
    Engine::Node* pressed = data.pointerPress.Get();
    // A release over a child of the pressed node still counts as a click; one over an unrelated
    // node does not.
    if (under != pressed && !under->IsChildOf(*pressed)) return;
    OnClick.Raise();
}

}  // namespace Dravik
