#pragma once
// The bubble beside a tapped thing that points at it and closes at the next tap anywhere.
#include <vector>

#include "base/Math.h"
#include "core/types/TypeSerialized.h"
#include "engine/ui/RectTransform.h"
#include "gui/requests/HintData.h"
#include "gui/windows/WindowBase.h"

namespace Dravik {

/// Places its bubble beside the target (towards the screen's wider side) or, when asked or while one of the
/// listed windows is open, above or below it, and points the arrow at the target; a full press and release
/// anywhere after the opening press closes it. Once laid out, a bubble that would stick out of the screen slides
/// back in along its side. A hint window that may not open ignores the request.
class UIHint : public WindowBase {
    DESCRIBED(UIHint, WindowBase)

public:
    enum class PressPhase : int32_t { InitHolding = 0, InitRelease = 1, SecondHolding = 2, SecondRelease = 3 };

    /// Starts the closing watch, chooses the placement and places the bubble at the tap target.
    virtual void OnInit(Engine::Node* tapTarget);
    /// The base form applies only a forced placement.
    virtual void Init(Engine::Node* target, const HintData& data);
    void SetPosition(Engine::Vec3 screenPoint) { SetPosition(screenPoint, screenPoint, screenPoint, screenPoint); }
    /// The screen points of the target's edges.
    void SetPosition(Engine::Vec3 left, Engine::Vec3 right, Engine::Vec3 top, Engine::Vec3 bottom);
    void UpdateArrow();

    /// The bubble itself, which covers what lies behind it.
    const Engine::RectTransform* Bubble() const { return hintTransform.Get(); }
    bool IsVertical() const { return isVertical; }
    PressPhase Phase() const { return isPressed; }

protected:
    void Initialize() override;
    void Update() override;

    Engine::Ref<Engine::RectTransform> hintTransform;
    Engine::Vec2 cursorOffset{8, 8};
    Engine::Ref<Engine::RectTransform> arrow;
    Engine::Vec2 left{-2.5f, 22.8f};
    Engine::Vec2 right{0, 22.8f};
    Engine::Vec2 pivotBounds{0, 1};
    bool horizontalFlip = false;
    bool useVerticalHint = false;
    Engine::Vec2 verticalCursorOffset{8, 8};
    Engine::Ref<Engine::RectTransform> verticalArrow;
    Engine::Vec2 up{0, 22.8f};
    Engine::Vec2 down{0, -22.8f};
    bool verticalForAllCases = false;
    std::vector<TypeSerialized> WindowWithVerticalView;

    std::vector<const Engine::TypeInfo*> verticalUIsTypes;
    bool isVertical = false;
    bool isOrientationForce = false;
    PressPhase isPressed = PressPhase::InitRelease;

private:
    Engine::Vec3 ToParentLocal(Engine::Vec3 screenPoint) const;
    void KeepInside();

    Engine::Vec3 placedAt{0};
    Engine::Vec2 slid{0};
};

}  // namespace Dravik
