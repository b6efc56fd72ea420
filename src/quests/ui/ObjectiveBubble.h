#pragma once
// The bubble that floats over the town object an objective is about.
#include <functional>

#include "core/interfaces/ClickInterfaces.h"
#include "engine/input/PointerHandlers.h"
#include "town/bubbles/Bubble.h"

namespace Dravik {

class QuestLogic;

/// A tappable bubble over a town object: a tap carries the camera to the object or, when an objective put it
/// there, asks the objective to show its target. It answers a pointer click and a tap the town's map hands to
/// what it hit. A bubble whose object cannot be found does nothing on a tap.
class ObjectiveBubble : public Bubble, public Engine::IPointerClickHandler, public IClickable {
    DESCRIBED(ObjectiveBubble, Bubble)

public:
    using TapAction = std::function<void(ObjectiveBubble&)>;

    Engine::Ref<Engine::Node> root;
    Engine::Node* Root() const { return root.Get(); }
    void SetTapAction(TapAction onTap);
    void OnTap() override;
    static void OnTapDefault(ObjectiveBubble& bubble);
    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    TapAction onTapAction;
};

/// Shows or hides an objective's bubble over a town object.
class ObjectiveBubbleUtilities {
public:
    static void SetIndicator(QuestLogic& objective, Engine::Node* target, bool isVisible,
                             ObjectiveBubble::TapAction onTap = nullptr);
};

}  // namespace Dravik
