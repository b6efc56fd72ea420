#pragma once
// The switch items that choose what a skeletal character plays.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Routine.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Engine {
class Clip;
class SkeletonAnimation;
}  // namespace Engine

namespace Dravik {

/// Plays a sequence of animations once through on track 0; the last one loops when `loop` is set. Without a view
/// it does nothing.
class SelectSkeletonAnimation : public SwitchData<SelectSkeletonAnimation> {
    DESCRIBED(SelectSkeletonAnimation, ISwitchData)

public:
    void Apply(bool isDefault) override;

    Engine::Ref<Engine::SkeletonAnimation> skeletalView;
    std::vector<std::string> animationName;
    bool loop = false;

protected:
    bool TypedEquals(const SelectSkeletonAnimation&) const override { return false; }
};

/// One animation for a view, and what follows it when it does not loop.
class SwitchSkeletonAnimationData : public Engine::Object {
    DESCRIBED(SwitchSkeletonAnimationData, Engine::Object)

public:
    static constexpr const char* kNone = "[null]";

    Engine::SkeletonAnimation* Target() const { return target.Get(); }
    const std::string& AnimationName() const { return animation; }
    bool Loop() const { return loopThisAnimation; }
    const std::shared_ptr<SwitchSkeletonAnimationData>& PossibleNext() const { return next; }
    bool CustomTransition() const { return mixTransition; }
    float CustomTransitionTime() const { return mixTime; }
    /// The clip of `animation` on the target; null without either.
    const Engine::Clip* Data() const;

    Engine::Ref<Engine::SkeletonAnimation> target;
    /// "[null]" or empty: none.
    std::string animation = kNone;
    bool loopThisAnimation = false;
    std::shared_ptr<SwitchSkeletonAnimationData> next;
    bool mixTransition = false;
    /// Seconds.
    float mixTime = 0.25f;
};

/// Plays one animation on a view and, when it does not loop, its follow-up after its length. Each view has at most
/// one follow-up waiting: the next switch of that view replaces or cancels it, and a view destroyed while it waits
/// gets nothing.
class SwitchSkeletonAnimation : public SwitchData<SwitchSkeletonAnimation> {
    DESCRIBED(SwitchSkeletonAnimation, ISwitchData)

public:
    void Apply(bool isDefault) override;
    static void SetAnimation(std::shared_ptr<SwitchSkeletonAnimationData> data);

    std::shared_ptr<SwitchSkeletonAnimationData> data = std::make_shared<SwitchSkeletonAnimationData>();

protected:
    bool TypedEquals(const SwitchSkeletonAnimation& other) const override;

private:
    static Engine::Routine WaitToStartNext(float time, std::shared_ptr<SwitchSkeletonAnimationData> next,
                                           uint64_t ticket);
};

/// The follow-ups that are waiting, one per view, each with the ticket of the switch that started it.
class DelayedSkeletonAnimations {
public:
    /// Replaces the view's waiting follow-up; returns the new one's ticket.
    static uint64_t Add(const Engine::SkeletonAnimation& view);
    static bool Contains(const Engine::SkeletonAnimation& view, uint64_t ticket);
    static bool Contains(const Engine::SkeletonAnimation& view);
    /// Cancels the view's waiting follow-up, when there is one.
    static void Remove(const Engine::SkeletonAnimation& view);
    /// Forgets one follow-up of a view that is gone, by its id.
    static void Remove(uint64_t view, uint64_t ticket);
    /// Forgets every follow-up (tests, restarts).
    static void ResetStatics() { Wait.clear(); }

private:
    struct Pending {
        uint64_t view;
        uint64_t ticket;
    };
    static inline std::vector<Pending> Wait;
    static inline uint64_t lastTicket = 0;
};

}  // namespace Dravik
