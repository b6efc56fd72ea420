/*
 * Starts skeletal animations on track 0 and runs timed follow-ups after those that do not loop.
 * SwitchSkeletonAnimation::Apply cancels the view's pending follow-up and calls SetAnimation,
 * which registers a ticket and launches WaitToStartNext; that routine checks its ticket after the
 * wait and calls SetAnimation again for the next link. The shared list in
 * DelayedSkeletonAnimations is what lets a newer switch invalidate a routine that is already
 * waiting.
 */
#include "visuals/switchers/SkeletonSwitchKinds.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "engine/anim/SkeletonAnimation.h"

namespace Dravik {

DESCRIBE(SelectSkeletonAnimation)
DESCRIBE(SwitchSkeletonAnimationData)
DESCRIBE(SwitchSkeletonAnimation)

void SelectSkeletonAnimation::Describe(Engine::Type<SelectSkeletonAnimation>& type) {
    type.Field("skeletalView", &SelectSkeletonAnimation::skeletalView);
    type.Field("animationName", &SelectSkeletonAnimation::animationName);
    type.Field("loop", &SelectSkeletonAnimation::loop);
}

void SwitchSkeletonAnimationData::Describe(Engine::Type<SwitchSkeletonAnimationData>& type) {
    type.Field("target", &SwitchSkeletonAnimationData::target);
    type.Field("animation", &SwitchSkeletonAnimationData::animation);
    type.Field("loopThisAnimation", &SwitchSkeletonAnimationData::loopThisAnimation);
    type.Field("next", &SwitchSkeletonAnimationData::next);
    type.Field("mixTransition", &SwitchSkeletonAnimationData::mixTransition);
    type.Field("mixTime", &SwitchSkeletonAnimationData::mixTime);
}

void SwitchSkeletonAnimation::Describe(Engine::Type<SwitchSkeletonAnimation>& type) {
    type.Field("data", &SwitchSkeletonAnimation::data);
}

void SelectSkeletonAnimation::Apply(bool /*isDefault*/) {
    Engine::SkeletonAnimation* view = skeletalView.Get();
    if (!view) return;
    for (size_t i = 0; i < animationName.size(); ++i) {
        // For the names A, B, C with loop set, A replaces what the track plays, B and C are queued
        // behind it, and C alone loops. A single name is both first and last, so it loops
        // directly.
        const bool last = i + 1 == animationName.size();
        if (i == 0)
            view->SetAnimation(0, animationName[i], last && loop);
        else
            view->AddAnimation(0, animationName[i], last && loop, 0);
    }
}

const Engine::Clip* SwitchSkeletonAnimationData::Data() const {
    const Engine::SkeletonAnimation* view = target.Get();
    return view ? view->FindAnimation(animation) : nullptr;
}

// Two items count as equal when they drive the same view, whatever animation they name; two items
// without a view are equal as well.
bool SwitchSkeletonAnimation::TypedEquals(const SwitchSkeletonAnimation& other) const {
    const auto* mine = data ? data->target.Get() : nullptr;
    const auto* theirs = other.data ? other.data->target.Get() : nullptr;
    return mine == theirs;
}

void SwitchSkeletonAnimation::Apply(bool /*isDefault*/) {
    // Data that names no animation returns before the cancel, so a follow-up already waiting for
    // the view stays in force.
    if (!data || !data->target || data->animation.empty() || data->animation == SwitchSkeletonAnimationData::kNone)
        return;
    DelayedSkeletonAnimations::Remove(*data->target);
    SetAnimation(data);
}

void SwitchSkeletonAnimation::SetAnimation(std::shared_ptr<SwitchSkeletonAnimationData> d) {
    if (!d) return;
    Engine::SkeletonAnimation* view = d->target.Get();
    if (!view) return;
    Engine::TrackEntry* entry = view->SetAnimation(0, d->animation, d->loopThisAnimation);
    if (entry && d->mixTransition) entry->mixDuration = d->mixTime;
    const Engine::Clip* clip = d->Data();
    // The wait is as long as the clip, so without a clip no follow-up can be timed. A looping
    // animation has no end to wait for.
    if (d->loopThisAnimation || !d->next || !d->next->target || !clip) return;
    // Hosted by the queue's object, so that the wait outlives the switcher that asked for it.
    const uint64_t ticket = DelayedSkeletonAnimations::Add(*d->next->target);
    Delay::Routine(WaitToStartNext(clip->Length(), d->next, ticket));
}

Engine::Routine SwitchSkeletonAnimation::WaitToStartNext(float time, std::shared_ptr<SwitchSkeletonAnimationData> next,
                                                         uint64_t ticket) {
    const Engine::Ref<Engine::SkeletonAnimation> view = next->target;
    // The id is copied before the wait because a view destroyed meanwhile can no longer be asked
    // for it, and its entry must still be removed.
    const uint64_t id = view ? view->InstanceId() : 0;
    co_await Engine::Seconds(time);
    if (!view) {
        DelayedSkeletonAnimations::Remove(id, ticket);
        co_return;
    }
    // If this routine holds ticket 4 and a later switch registered 5 for the view, 4 is no longer
    // in the list and the routine ends without touching the animation.
    if (!DelayedSkeletonAnimations::Contains(*view, ticket)) co_return;
    // The entry goes first because SetAnimation may register the next link for the same view, and
    // removing afterwards would cancel that one.
    DelayedSkeletonAnimations::Remove(*view);
    SetAnimation(next);
}

uint64_t DelayedSkeletonAnimations::Add(const Engine::SkeletonAnimation& view) {
    Remove(view);
    // Tickets keep counting up even across ResetStatics, so a routine left over from before the
    // reset cannot match a newer entry.
    Wait.push_back({view.InstanceId(), ++lastTicket});
    return lastTicket;
}

bool DelayedSkeletonAnimations::Contains(const Engine::SkeletonAnimation& view, uint64_t ticket) {
    return std::any_of(Wait.begin(), Wait.end(),
                       [&](const Pending& p) { return p.view == view.InstanceId() && p.ticket == ticket; });
}

bool DelayedSkeletonAnimations::Contains(const Engine::SkeletonAnimation& view) {
    return std::any_of(Wait.begin(), Wait.end(), [&](const Pending& p) { return p.view == view.InstanceId(); });
}

void DelayedSkeletonAnimations::Remove(const Engine::SkeletonAnimation& view) {
    std::erase_if(Wait, [&](const Pending& p) { return p.view == view.InstanceId(); });
}

void DelayedSkeletonAnimations::Remove(uint64_t view, uint64_t ticket) {
    std::erase_if(Wait, [&](const Pending& p) { return p.view == view && p.ticket == ticket; });
}

}  // namespace Dravik
