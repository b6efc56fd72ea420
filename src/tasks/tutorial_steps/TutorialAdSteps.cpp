/*
 * Keeps a shared table of the tutorials that let videos be skipped, and one rule in the ad manager
 * while that table has entries. A tutorial enters through the skip step and leaves through the
 * same step with its flag off, through its stop event, or through the purge. The other step tests
 * for a ready video once and otherwise listens to the ad manager until it ends.
 */
#include "tasks/tutorial_steps/TutorialAdSteps.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "services/ads/AdsDravik.h"

namespace Dravik {

DESCRIBE(TutorialActionSkipAds)
void TutorialActionSkipAds::Describe(Engine::Type<TutorialActionSkipAds>& type) {
    type.Field("IsSkipped", &TutorialActionSkipAds::IsSkipped);
    type.Field("AllowedTag", &TutorialActionSkipAds::AllowedTag);
}

DESCRIBE(TutorialConditionVideoLoaded)
void TutorialConditionVideoLoaded::Describe(Engine::Type<TutorialConditionVideoLoaded>& type) {
    type.Field("adTag", &TutorialConditionVideoLoaded::adTag);
}

namespace {
const Engine::Key kSkipRule("TutorialActionSkipAds");
/// The key of the stop subscription of one tutorial; the tutorial's own handlers use its object's key.
Engine::Key StopKeyOf(const ITutorialStageController* controller) {
    // The address makes the key differ between live tutorials, so dropping one subscription leaves
    // the others alone.
    return Engine::Key(fmt::format("TutorialActionSkipAds/{}", static_cast<const void*>(controller)));
}
/// Drops the tutorials destroyed without stopping.
void Purge() {
    std::erase_if(TutorialActionSkipAds::users, [](const auto& entry) { return !entry.second.self; });
    if (TutorialActionSkipAds::users.empty()) AdsDravik::AllowSkipVideos.RemoveAll(kSkipRule);
}
}  // namespace

std::string TutorialActionSkipAds::Autoname() const {
    if (!IsSkipped) return TutorialAction::Autoname() + ": Disable";
    return TutorialAction::Autoname() + ": " + (AllowedTag.empty() ? std::string("Any") : AllowedTag);
}

void TutorialActionSkipAds::Begin() {
    if (ITutorialStageController* root = Root()) {
        if (IsSkipped) {
            Allow(root, AllowedTag);
        } else {
            Disallow(root);
        }
    }
    Complete();
}

void TutorialActionSkipAds::Allow(ITutorialStageController* controller, const std::string& tag) {
    // The table is keyed by raw pointer, so entries of destroyed tutorials must go first;
    // otherwise a new tutorial at a reused address would be taken for an old holder.
    Purge();
    // A second request changes nothing: after tag "a", asking for "b" leaves "a" in force until
    // the tutorial is disallowed.
    if (!controller || users.contains(controller)) return;
    // Only the first holder adds the rule, and it is removed with the last one, so it is
    // registered once however many tutorials hold an allowance.
    if (users.empty()) AdsDravik::AllowSkipVideos.Add(kSkipRule, &TutorialActionSkipAds::SkipIt);
    users.emplace(controller, User{Engine::Ref<Engine::Component>(&controller->Self()), tag});
    controller->OnStopEvent().Add(StopKeyOf(controller), &TutorialActionSkipAds::OnRootComplete);
}

void TutorialActionSkipAds::Disallow(ITutorialStageController* controller) {
    const auto found = users.find(controller);
    if (found == users.end()) return;
    // Read before the erase destroys the entry; a controller that is already gone must not be
    // called to unsubscribe.
    const bool alive = static_cast<bool>(found->second.self);
    users.erase(found);
    if (users.empty()) AdsDravik::AllowSkipVideos.RemoveAll(kSkipRule);
    if (alive) controller->OnStopEvent().RemoveAll(StopKeyOf(controller));
}

void TutorialActionSkipAds::SkipIt(bool& isAllowed, std::string tag) {
    // One match is enough. With a single holder of "a", a question about "b" leaves isAllowed as
    // the caller set it, so this rule grants but does not forbid.
    for (const auto& [controller, user] : users)
        if (user.self && (user.tag.empty() || user.tag == tag)) {
            isAllowed = true;
            return;
        }
}

void TutorialConditionVideoLoaded::Begin() {
    if (AdsDravik::RewardVideoReady(adTag)) {
        Complete();
        return;
    }
    AdsDravik::OnVideoReady.Add(this, &TutorialConditionVideoLoaded::CheckState);
}

void TutorialConditionVideoLoaded::CheckState() {
    // The event carries no tag, so the step asks again for its own.
    if (AdsDravik::RewardVideoReady(adTag)) Complete();
}

void TutorialConditionVideoLoaded::End() {
    AdsDravik::OnVideoReady.Remove(this, &TutorialConditionVideoLoaded::CheckState);
}

}  // namespace Dravik
