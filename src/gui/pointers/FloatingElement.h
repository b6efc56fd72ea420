#pragma once
// The pooled pointer objects of the tutorial: a base element, the outline frame, the bouncing arrow and the hand.
#include <array>
#include <vector>

#include "base/Key.h"
#include "core_ext/pools/SpawnableProp.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Tweens.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Canvas;
}

namespace Dravik {

enum class CoordSpace { UISpace, WorldSpace, ScreenSpace, UISpaceLocal };

/// Easing from start to end at a progress of 0..1.
using PointerEasing = float (*)(float start, float end, float t);

/// A pointer on a path of targets: it places itself every frame at its place on the path, in its parent's
/// rectangle, converting world positions through the world camera and interface positions through the canvas
/// camera. Points whose target was destroyed are dropped; with none left the registry hides the pointer. While a
/// target on its path is covered (a window or veil over it) the pointer is not drawn; it shows again once uncovered.
class FloatingElement : public SpawnableProp {
    DESCRIBED(FloatingElement, SpawnableProp)

public:
    struct TargetElement {
        TargetElement() = default;
        TargetElement(Engine::Node* target, Engine::Vec3 offset, PointerEasing easing);
        /// Where the pointer stands from the target's position: an interface target's side, in its size as it is
        /// now; a world target's offset as given.
        Engine::Vec3 PlacedOffset() const;
        Engine::Ref<Engine::Node> Target;
        Engine::Vec3 Offset{0};
        CoordSpace Space = CoordSpace::WorldSpace;
        PointerEasing Tweener = nullptr;
    };

    void Show();
    /// Forgets the owner (announcing it through `OnHidden`) and returns to the pool at once.
    void Hide();
    virtual void Set(Engine::Node* target, Engine::Vec3 offset, PointerEasing easing, Engine::Key owner);
    virtual void Add(Engine::Node* target, Engine::Vec3 offset, PointerEasing easing);
    virtual void SetRotation(float /*degrees*/) {}
    virtual void SetPadding(Engine::Vec4 /*padding*/) {}

    float CurrentTarget() const { return currentTarget; }
    void CurrentTarget(float value);
    const TargetElement& GetTarget(int index) const;
    Engine::Node* Target() const { return GetTarget(0).Target.Get(); }
    size_t PointCount() const { return Targets.size(); }
    Engine::Key Owner() const { return owner; }
    /// Whether it is kept off screen because a target on its path is covered, as of its last frame.
    bool IsCovered() const { return covered; }
    /// The place of a point in the rectangle `canvasRect`.
    static Engine::Vec2 GetPosition(Engine::Vec3 position, Engine::Vec3 offset, const Engine::RectTransform* canvasRect,
                                    CoordSpace space);

    bool IsActive = true;
    bool IsVisible = true;
    /// The target whose anchor lists this pointer, remembered so that it leaves the same anchor.
    Engine::Key anchor;

    static inline Engine::Event<Engine::Key> OnCycleEnd;
    static inline Engine::Event<Engine::Key> OnHidden;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnParentChanged() override;
    void LateUpdate() override;
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnUpdate(const TargetElement& left, const TargetElement& right, float mix);
    Engine::Vec2 PointPosition(const TargetElement& point) const;
    bool AnyTargetCovered();
    void SetCovered(bool value);

    Engine::Ref<Engine::TweenAlpha> alphaTweener;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::RectTransform> canvasRectT;
    Engine::Key owner;
    /// Its own canvas, which takes over the sorting of an overriding canvas above its target.
    Engine::Ref<Engine::Canvas> ownCanvas;
    std::vector<TargetElement> Targets;
    float currentTarget = 0;
    bool covered = false;
    /// The parts it put away while covered, to be shown again.
    std::vector<Engine::Ref<Engine::Node>> hiddenParts;
};

/// Outlines its target with a padded frame, optionally with an arrow turned around it and a hand.
class FloatingFrame : public FloatingElement {
    DESCRIBED(FloatingFrame, FloatingElement)

public:
    void SetRotation(float degrees) override;
    void SetPadding(Engine::Vec4 padding) override { Padding = padding; }
    void SetMode(bool arrowActive, bool handActive);

protected:
    void OnUpdate(const TargetElement& left, const TargetElement& right, float mix) override;

private:
    Engine::Rect Box(const TargetElement& point) const;

    /// The corners of a world target's box, reused by every frame.
    static inline std::array<Engine::Vec3, 8> boxPointList{};

    Engine::Vec4 Padding{0};
    Engine::Ref<Engine::RectTransform> sizeTransform;
    Engine::Ref<Engine::RectTransform> arrowRotation;
    Engine::Ref<Engine::RectTransform> hand;
};

/// An arrow that bounces toward its target, one bounce a second; each return to the start ends a cycle.
class TutorialArrow : public FloatingElement {
    DESCRIBED(TutorialArrow, FloatingElement)

public:
    void SetRotation(float degrees) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::AnimationCurve tweenerCurve;
    Engine::Vec3 fromScale{0.9f, 1.1f, 1};
    Engine::Vec3 toScale{1.1f, 0.9f, 1};
    Engine::Vec3 fromPosition{0, -20, 0};
    Engine::Vec3 toPosition{0, 20, 0};
    /// Kept for designers; the bounce does not tint.
    Engine::Color fromColor;
    Engine::Color toColor;
    float bounce = 0;
    bool rising = true;
};

/// A hand that presses on its first point, glides along its path at 1.5 points a second and lets go, again and
/// again, fading in and out around each press.
class TutorialHand : public FloatingElement {
    DESCRIBED(TutorialHand, FloatingElement)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override;
    void OnHide() override;

private:
    Engine::Routine Animate();

    Engine::Ref<Engine::Ui::Image> img;
    Engine::SpriteHandle spriteNormal;
    Engine::SpriteHandle spritePressed;
    Engine::RoutineHandle animation;
};

}  // namespace Dravik
