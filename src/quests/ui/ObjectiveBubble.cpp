/*
 * Gives a bubble over a town object its tap behaviour and lets objectives raise or remove such
 * bubbles. SetIndicator finds the target's bubble node, files the bubble in a group keyed by the
 * objective and gives it a tap action; pointer clicks and map taps both reach that action through
 * OnTap.
 */
#include "quests/ui/ObjectiveBubble.h"

#include "base/Describe.h"
#include "core/interfaces/QueryInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "quests/quests/objectives/QuestLogic.h"
#include "town/GameCamera.h"
#include "town/bubbles/BubbleGroup.h"
#include "town/bubbles/BubbleNode.h"
#include "town/bubbles/Bubbles.h"

namespace Dravik {

DESCRIBE(ObjectiveBubble)
void ObjectiveBubble::Describe(Engine::Type<ObjectiveBubble>& type) {
    type.Field("root", &ObjectiveBubble::root);
    type.Method("OnTap", &ObjectiveBubble::OnTap);
}

void ObjectiveBubble::OnCreate() {
    Bubble::OnCreate();
    // An action set before creation is kept.
    if (!onTapAction) onTapAction = &ObjectiveBubble::OnTapDefault;
}

void ObjectiveBubble::OnEnable() {
    Bubble::OnEnable();
    if (root) return;
    // The nearest ancestor with a size wins, even over a closer BubbleNode; the second walk runs
    // only when no ancestor defines a size.
    for (Engine::Node* node = GetNode().Parent(); node; node = node->Parent())
        for (const auto& component : node->Components())
            if (dynamic_cast<ISizeDefine*>(component.get())) {
                root = Engine::Ref<Engine::Node>(node);
                return;
            }
    for (Engine::Node* node = GetNode().Parent(); node; node = node->Parent())
        if (node->GetComponent<BubbleNode>()) {
            root = Engine::Ref<Engine::Node>(node);
            return;
        }
}

void ObjectiveBubble::SetTapAction(TapAction onTap) {
    // An empty function restores the default instead of leaving the bubble without an action.
    onTapAction = onTap ? std::move(onTap) : TapAction(&ObjectiveBubble::OnTapDefault);
}

void ObjectiveBubble::OnTap() {
    if (onTapAction) onTapAction(*this);
}

void ObjectiveBubble::OnTapDefault(ObjectiveBubble& bubble) {
    GameCamera* camera = GameCamera::Instance();
    if (bubble.root && camera) camera->Show(bubble.root.Get(), 0, false);
}

void ObjectiveBubble::OnPointerClick(Engine::PointerEventData& data) {
    OnTap();
    data.Use();
}

void ObjectiveBubbleUtilities::SetIndicator(QuestLogic& objective, Engine::Node* target, bool isVisible,
                                            ObjectiveBubble::TapAction onTap) {
    if (!target) return;
    const ISizeDefine* size = nullptr;
    for (const auto& component : target->Components())
        if ((size = dynamic_cast<const ISizeDefine*>(component.get()))) break;
    // A target of known size gets its bubble raised by its full height: a size with y = 3 gives
    // the offset (0, 3, 0).
    BubbleNode* node =
        size ? Bubbles::GetBubbleNode(target, Engine::Vec3(0, size->Size().y, 0)) : Bubbles::GetBubbleNode(target);
    if (!node) return;
    // The objective's address is the key, so showing and hiding must pass the same object, and two
    // objectives over one target keep separate groups.
    const Engine::Key key(&objective);
    if (!isVisible) {
        node->GroupRemove(key, 0, 0.1f);
        return;
    }
    if (!onTap) {
        // The tap comes later, so the action holds a Ref and tests it then instead of keeping the
        // bare reference.
        Engine::Ref<QuestLogic> owner(&objective);
        onTap = [owner](ObjectiveBubble&) {
            if (owner) owner->Show();
        };
    }
    BubbleGroup* group = node->GroupAdd(key, 0, true);
    auto* bubble =
        group ? dynamic_cast<ObjectiveBubble*>(group->AddPrefab(Bubbles::GetPrefab<ObjectiveBubble>())) : nullptr;
    if (bubble) bubble->SetTapAction(std::move(onTap));
}

}  // namespace Dravik
