/*
 * Starts, restores and varies animations around the enabling and disabling of their objects. The
 * Play overloads of the clip side end in the one that takes a clip, which refuses null and hands
 * the rest to a player found or added on first use. The resetter links OnDisable to the next
 * OnEnable through one flag. The randomizer gathers its targets once in OnCreate and restarts them
 * on each enabling.
 */
#include "visuals/anim/AnimatorHelpers.h"

#include "base/Describe.h"
#include "base/Random.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Clip.h"
#include "engine/anim/ClipPlayer.h"

namespace Dravik {

DESCRIBE(SimpleAnimator)
DESCRIBE(AnimatorResetter)
DESCRIBE(AnimationsRandomize)

void SimpleAnimator::Describe(Engine::Type<SimpleAnimator>& type) {
    type.Field("Clips", &SimpleAnimator::Clips);
    type.Field("playAutomatically", &SimpleAnimator::playAutomatically);
    // Content that calls Play by name reaches PlayClip, which takes a clip name and drops the
    // success result.
    type.Method("Play", &SimpleAnimator::PlayClip);
    type.Method("Stop", &SimpleAnimator::Stop);
}

void AnimatorResetter::Describe(Engine::Type<AnimatorResetter>& type) {
    type.Field("Animator", &AnimatorResetter::Animator);
    type.Field("resetToDefaultState", &AnimatorResetter::resetToDefaultState);
    type.Field("defaultStates", &AnimatorResetter::defaultStates);
}

void AnimationsRandomize::Describe(Engine::Type<AnimationsRandomize>& type) {
    type.Field("SpeedRange", &AnimationsRandomize::SpeedRange);
    type.Field("Mecanim", &AnimationsRandomize::Mecanim);
    type.Field("Legacy", &AnimationsRandomize::Legacy);
}

Engine::Clip* SimpleAnimator::Clip() const { return Clips.empty() ? nullptr : Clips.front().Get(); }

void SimpleAnimator::Clip(Engine::Clip* clip) {
    if (Clips.empty())
        Clips.emplace_back(clip);
    else
        Clips.front() = Engine::Ref<Engine::Clip>(clip);
}

bool SimpleAnimator::Play() { return Play(Clip()); }

bool SimpleAnimator::Play(const Engine::Clip* clip) {
    if (!clip) return false;
    return Graph().Play(clip);
}

// An unknown name becomes a null clip here, which the clip overload answers with false.
bool SimpleAnimator::Play(const std::string& name) { return Play(GetClip(name)); }

Engine::Clip* SimpleAnimator::GetClip(const std::string& name) const {
    for (const auto& clip : Clips)
        if (clip && clip->name == name) return clip.Get();
    return nullptr;
}

void SimpleAnimator::Stop() {
    // Asks the stored player and not Graph(), so that stopping never adds a player to an object
    // that has played nothing.
    if (Engine::ClipPlayer* player = graph.Get()) player->Stop();
}

void SimpleAnimator::OnEnable() {
    if (playAutomatically) Play();
}

void SimpleAnimator::OnDisable() { Stop(); }

Engine::ClipPlayer& SimpleAnimator::Graph() {
    if (!graph) {
        Engine::ClipPlayer* player = GetComponent<Engine::ClipPlayer>();
        if (!player) {
            player = GetNode().AddComponent<Engine::ClipPlayer>();
            // The added player must not start by itself: playAutomatically decides that in
            // OnEnable.
            player->playOnEnable = false;
        }
        graph = Engine::Ref<Engine::ClipPlayer>(player);
    }
    return *graph;
}

void AnimatorResetter::OnCreate() {
    if (!Animator) Animator = Engine::Ref<Engine::Animator>(GetNode().GetComponentInChildren<Engine::Animator>(true));
    if (Engine::Animator* animator = Animator.Get()) animator->keepStateOnDisable = true;
}

void AnimatorResetter::OnDisable() { requireRestore = true; }

void AnimatorResetter::OnEnable() {
    Engine::Animator* animator = Animator.Get();
    // The flag stays false until the first disabling, so the first enabling leaves the animator as
    // it is.
    if (animator && requireRestore) {
        animator->WriteDefaultValues();
        // Our animators have one layer.
        if (resetToDefaultState && !defaultStates.empty()) animator->Play(defaultStates.front());
    }
    requireRestore = false;
}

void AnimationsRandomize::OnCreate() {
    // Each list is filled on its own: animators set in content do not prevent the search for clip
    // players below.
    if (Mecanim.empty()) {
        std::vector<Engine::Animator*> found;
        GetNode().GetComponentsInChildren<Engine::Animator>(found, true);
        for (Engine::Animator* animator : found) Mecanim.emplace_back(animator);
    }
    if (Legacy.empty()) {
        std::vector<Engine::ClipPlayer*> found;
        GetNode().GetComponentsInChildren<Engine::ClipPlayer>(found, true);
        for (Engine::ClipPlayer* player : found) Legacy.emplace_back(player);
    }
}

// The state to restart is named by the current state's tag, which lets a designer group states; an untagged state
// restarts itself.
void AnimationsRandomize::OnEnable() {
    Engine::Random& random = Engine::Random::Stream("animations");
    // Drawn anew for each target: with a range of 0.8 to 1.2, a random value of 0.25 gives 0.8 +
    // 0.4 * 0.25 = 0.9.
    const auto speed = [&] { return SpeedRange.x + (SpeedRange.y - SpeedRange.x) * random.Value(); };
    for (const auto& ref : Mecanim) {
        Engine::Animator* animator = ref.Get();
        if (!animator) continue;
        const Engine::AnimatorStateInfo state = animator->CurrentState();
        // An animator without a valid current state is not restarted, but its speed is still set.
        if (state.IsValid()) animator->Play(state.tag.empty() ? state.nameHash : state.tagHash, random.Value());
        animator->speed = speed();
    }
    for (const auto& ref : Legacy) {
        Engine::ClipPlayer* player = ref.Get();
        // A player without a clip is skipped altogether, so its speed stays as it was.
        if (!player || !player->clip) continue;
        player->Play(player->clip.Get(), random.Value());
        player->speed = speed();
    }
}

}  // namespace Dravik
