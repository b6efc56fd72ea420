/*
 * Three steps whose effect outlasts the step itself: they keep their state in static containers
 * and hang the clean-up on the root's stop event. The save lock lists the roots that hold it and
 * refuses saves through one shared handler. The follow-up step maps a root to the tutorial to
 * begin at its stop. The named lock keeps an arrival queue and a holder per tag hash; the holder
 * stays in its queue until a release, its root's stop or a reset takes it out, and HandOn then
 * picks the front entry.
 */
#include "quests/stages/TutorialLocks.h"

#include <algorithm>

#include "base/Describe.h"
#include "player/Player.h"
#include "quests/stages/Tutorial.h"
#include "quests/stages/Tutorials.h"

namespace Dravik {

namespace {
const Engine::Key saveAllowKey("TutorialActionSaveAllow");
const Engine::Key executeOnEndKey("TutorialActionExecuteOnEnd");
const Engine::Key interlockKey("TutorialActionInterlock");
}  // namespace

DESCRIBE(TutorialActionSaveAllow)
void TutorialActionSaveAllow::Describe(Engine::Type<TutorialActionSaveAllow>& type) {
    type.Field("IsAllowed", &TutorialActionSaveAllow::IsAllowed);
}

void TutorialActionSaveAllow::Begin() {
    if (ITutorialStageController* root = Root()) {
        if (IsAllowed)
            Unlock(*root);
        else
            Lock(*root);
    }
    Complete();
}

void TutorialActionSaveAllow::Lock(ITutorialStageController& root) {
    Engine::Component* self = &root.Self();
    // One entry per root: a second lock step of the same root adds nothing, so one Unlock is
    // enough.
    if (std::any_of(users.begin(), users.end(), [&](const auto& user) { return user.Get() == self; })) return;
    std::erase_if(users, [](const auto& user) { return !user; });
    // The list can be empty while the handler is still registered, when every earlier root was
    // destroyed without stopping; hence the Remove before the Add.
    if (users.empty()) {
        Player::CanSave.Remove(saveAllowKey);
        Player::CanSave.Add(saveAllowKey, &TutorialActionSaveAllow::BlockSave);
    }
    users.emplace_back(self);
    Rebuild();
    root.OnStopEvent().Add(saveAllowKey, [](ITutorialStageController* stopped) { Unlock(*stopped); });
}

void TutorialActionSaveAllow::Unlock(ITutorialStageController& root) {
    Engine::Component* self = &root.Self();
    const auto listed = std::find_if(users.begin(), users.end(), [&](const auto& user) { return user.Get() == self; });
    if (listed == users.end()) return;
    users.erase(listed);
    std::erase_if(users, [](const auto& user) { return !user; });
    if (users.empty()) Player::CanSave.Remove(saveAllowKey);
    Rebuild();
    // Matters when a step unlocks before the stop: a later Lock would otherwise add a second stop
    // handler.
    root.OnStopEvent().RemoveAll(saveAllowKey);
}

void TutorialActionSaveAllow::Rebuild() {
    blockTag.reset();
    for (const auto& user : users) {
        if (!user) continue;
        blockTag = (blockTag ? *blockTag + ", " : std::string("SaveAllowBlockers: ")) + user->GetNode().Name();
    }
}

std::optional<std::string> TutorialActionSaveAllow::BlockSave(bool& canSave) {
    // A root destroyed without stopping can no longer release its lock; it holds nothing.
    if (std::none_of(users.begin(), users.end(), [](const auto& user) { return static_cast<bool>(user); }))
        return std::nullopt;
    canSave = false;
    return blockTag;
}

DESCRIBE(TutorialActionExecuteOnEnd)
void TutorialActionExecuteOnEnd::Describe(Engine::Type<TutorialActionExecuteOnEnd>& type) {
    type.Field("Actions", &TutorialActionExecuteOnEnd::Actions);
}

void TutorialActionExecuteOnEnd::Begin() {
    if (ITutorialStageController* root = Root()) {
        // The key is shared by all such steps, so removing it first leaves one subscription
        // however often the root passes here.
        root->OnStopEvent().RemoveAll(executeOnEndKey);
        root->OnStopEvent().Add(executeOnEndKey, &TutorialActionExecuteOnEnd::RootStopped);
        Registered[Engine::Key(&root->Self())] = Actions;
    }
    Complete();
}

void TutorialActionExecuteOnEnd::RootStopped(ITutorialStageController* root) {
    root->OnStopEvent().RemoveAll(executeOnEndKey);
    const auto entry = Registered.find(Engine::Key(&root->Self()));
    if (entry == Registered.end()) return;
    // Copied out because the erase destroys the entry; erasing before Begin lets whatever that
    // starts register anew for the same root.
    Engine::Ref<Tutorial> next = entry->second;
    Registered.erase(entry);
    // A stop made by a profile load ends the play; what follows it belongs to the next session.
    if (next && Tutorials::executeEvents) next->Begin();
}

DESCRIBE(TutorialActionInterlock)
void TutorialActionInterlock::Describe(Engine::Type<TutorialActionInterlock>& type) {
    type.Field("lockTag", &TutorialActionInterlock::lockTag);
    type.Field("isRelease", &TutorialActionInterlock::isRelease);
}

void TutorialActionInterlock::OnCreate() {
    // Runs for each created step, yet the shared key leaves one handler for all of them.
    Player::OnBeforeLoad.RemoveAll(interlockKey);
    Player::OnBeforeLoad.Add(interlockKey, [](Player* player, bool) {
        if (!Tutorials::IsOwnFirstLoad(player)) Reset();
    });
}

void TutorialActionInterlock::Reset() {
    lockers.clear();
    currentLockers.clear();
}

TutorialActionInterlock* TutorialActionInterlock::Holder(uint32_t tag) {
    const auto found = currentLockers.find(tag);
    return found == currentLockers.end() ? nullptr : found->second.Get();
}

void TutorialActionInterlock::Begin() {
    hash = lockTag.Hash();
    if (isRelease) {
        const auto queue = lockers.find(hash);
        if (queue != lockers.end() && Holder(hash)) {
            TutorialActionInterlock* holder = Holder(hash);
            // Frees whichever step holds the tag, even one of another root. With A and B queued
            // and A holding, this leaves B in the queue and no holder; End then makes B the holder
            // and completes it.
            std::erase_if(queue->second, [holder](const auto& step) { return !step || step.Get() == holder; });
            currentLockers[hash].Reset();
        }
        Complete();
        return;
    }
    if (ITutorialStageController* root = Root()) root->OnStopEvent().Add(this, &TutorialActionInterlock::RootStopped);
    lockers[hash].emplace_back(this);
    if (!Holder(hash)) {
        currentLockers[hash] = Engine::Ref<TutorialActionInterlock>(this);
        Complete();
    }
}

// The end of a lock step changes nothing: the lock is kept while its sequence goes on to later
// stages.
void TutorialActionInterlock::End() {
    if (isRelease) HandOn(hash);
}

void TutorialActionInterlock::HandOn(uint32_t tag) {
    const auto queue = lockers.find(tag);
    if (queue == lockers.end() || Holder(tag)) return;
    std::erase_if(queue->second, [](const auto& step) { return !step; });
    if (queue->second.empty()) return;
    TutorialActionInterlock* next = queue->second.front().Get();
    // Recorded before Complete, since completing may run the waiter's sequence on to a release
    // step, which looks up the holder.
    currentLockers[tag] = Engine::Ref<TutorialActionInterlock>(next);
    next->Complete();
}

void TutorialActionInterlock::RootStopped(ITutorialStageController* root) {
    root->OnStopEvent().Remove(this, &TutorialActionInterlock::RootStopped);
    const auto queue = lockers.find(hash);
    if (queue == lockers.end()) return;
    auto& steps = queue->second;
    const auto listed =
        std::find_if(steps.begin(), steps.end(), [this](const auto& step) { return step.Get() == this; });
    if (listed == steps.end()) return;
    steps.erase(listed);
    // A stopped waiter just leaves the queue, as HandOn returns while another step holds the tag;
    // a stopped holder frees it for the front waiter.
    if (Holder(hash) == this) currentLockers[hash].Reset();
    HandOn(hash);
}

}  // namespace Dravik
