/*
 * Plays four look helpers in short scripted scenes and checks that their randomness follows the
 * seed without using up draws of the shared random stream. Each scene is a function that takes a
 * fresh FrameStepper and returns the numbers it saw as a Look, so one test can run them all from a
 * table. Looks are compared float for float, which is why a run reseeds before it builds its
 * world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../engine/FrameStepper.h"
#include "base/Random.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Clip.h"
#include "engine/anim/ClipPlayer.h"
#include "visuals/anim/AnimationHelpers.h"
#include "visuals/anim/AnimatorHelpers.h"
#include "visuals/transform/RandomOffset.h"
#include "visuals/tweens/PopOnEnable.h"

namespace Dravik {
namespace {

// What a look helper shows over a few seconds, played in a world of its own.
using Look = std::vector<float>;

// The controller's single state names the clip "anim/sway", so the two are written together. A
// scene calls this before its first Load, since it works in a FrameStepper that has just been
// made.
void WriteClips(Engine::FrameStepper& frames) {
    frames.Write("anim/sway.json", R"({"class": "Clip", "name": "Sway", "wrap": "Loop", "length": 2})");
    frames.Write("anim/mood.json", R"({"class": "AnimatorController",
        "parameters": [{"name": "random", "kind": "Float"}], "states": [{"clip": "anim/sway"}]})");
}

// The node is inactive while MaxOffset is set, so RandomOffset first becomes active with its range
// in place. The position is read straight after that, with no frame run.
Look Offset(Engine::FrameStepper& frames) {
    Engine::Node& node = frames.NewNode("Stone");
    node.SetActive(false);
    node.AddComponent<RandomOffset>()->MaxOffset = {1, 1, 1};
    node.SetActive(true);
    const Engine::Vec3 at = node.WorldPosition();
    return {at.x, at.y, at.z};
}

Look Jumps(Engine::FrameStepper& frames) {
    Engine::Node& node = frames.NewNode("Frog");
    node.AddComponent<AnimJumping>()->JumpHeight = 1;
    Look heights;
    for (int i = 0; i < 48; ++i) {
        frames.Frames(1);
        heights.push_back(node.LocalPosition().y);
    }
    return heights;
}

Look Moods(Engine::FrameStepper& frames) {
    WriteClips(frames);
    Engine::Node& node = frames.NewNode("Cat");
    node.SetActive(false);
    node.AddComponent<Engine::Animator>()->controller =
        Engine::Assets::Main().Load<Engine::AnimatorController>("anim/mood");
    node.AddComponent<RandomAnimator>();
    node.SetActive(true);
    Look moods;
    for (int i = 0; i < 6; ++i) {
        // Sampling every 8 frames, 48 in all, compares a course of values instead of a single
        // draw.
        frames.Frames(8);
        moods.push_back(node.GetComponent<Engine::Animator>()->GetFloat("random"));
    }
    return moods;
}

Look Phases(Engine::FrameStepper& frames) {
    WriteClips(frames);
    Engine::Node& node = frames.NewNode("Flags");
    node.SetActive(false);
    Look phases;
    for (int i = 0; i < 3; ++i) {
        auto* player = node.AddChild("Flag")->AddComponent<Engine::ClipPlayer>();
        player->clip = Engine::Assets::Main().Load<Engine::Clip>("anim/sway");
    }
    node.AddComponent<AnimationsRandomize>()->SpeedRange = {0.5f, 1.5f};
    node.SetActive(true);
    std::vector<Engine::ClipPlayer*> players;
    node.GetComponentsInChildren<Engine::ClipPlayer>(players, true);
    // Three flags give six numbers, a time and a speed for each, so a difference in either one
    // shows in the comparison.
    for (Engine::ClipPlayer* player : players) {
        phases.push_back(static_cast<float>(player->Time()));
        phases.push_back(player->speed);
    }
    return phases;
}

// The look helpers draw from the game's seed through streams of their own: playing one leaves the shared draws,
// which decide the board's and the shops' chances, as the seed gives them.
TEST(RandomLooks, DrawFromTheSeedButLeaveTheGamesDrawsAlone) {
    struct Case {
        const char* name;
        std::function<Look(Engine::FrameStepper&)> play;
    };
    const Case cases[] = {
        {"RandomOffset", Offset}, {"AnimJumping", Jumps}, {"RandomAnimator", Moods}, {"AnimationsRandomize", Phases}};
    auto seeded = [](const Case& c, uint64_t seed) {
        Engine::Random::SeedAll(seed);
        Engine::FrameStepper frames;
        return c.play(frames);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Random::SeedAll(17);
        // The first shared draw after seeding is the yardstick: seeded() seeds with 17 again, so
        // the next shared draw matches it if the look took none.
        const uint32_t untouched = Engine::Random::Shared().NextU32();
        const Look first = seeded(c, 17);
        EXPECT_EQ(Engine::Random::Shared().NextU32(), untouched) << "a look moved the draws of the board and the shops";
        EXPECT_EQ(seeded(c, 17), first) << "the same seed gives the same look";
        EXPECT_NE(seeded(c, 18), first) << "another seed gives another look";
    }
}

}  // namespace
}  // namespace Dravik
