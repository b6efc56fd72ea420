/*
 * Tilts nodes under a parent, lets frames pass and compares the world rotations that result, then
 * checks an angle keeper and its gate on a single interface node. The components do their work
 * while the stepper runs, so a test builds its nodes, steps, changes something, steps again and
 * then looks.
 */
#include <gtest/gtest.h>

#include "../engine/FrameStepper.h"
#include "engine/ui/RectTransform.h"
#include "visuals/transform/LookDown.h"
#include "visuals/transform/RandomiserAngleUI.h"

namespace Dravik {
namespace {

class TransformHelpersTest : public ::testing::Test {
protected:
    // A unit quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped: 1 means equal.
    static float Alike(Engine::Quat a, Engine::Quat b) { return std::abs(glm::dot(a, b)); }

    Engine::FrameStepper frames{0.125};
};

TEST_F(TransformHelpersTest, UprightHelpersHoldTheirWorldRotationWhateverTheParentDoes) {
    Engine::Node& cart = frames.NewNode("Cart");
    Engine::Node* upright = cart.AddChild("Upright");
    upright->SetLocalEuler({20, 45, 15});
    upright->AddComponent<LookDown>();
    Engine::Node* sign = cart.AddChild("Sign");
    sign->SetLocalEuler({20, 45, 15});
    sign->AddComponent<LookDownKeepAngles>();
    // The cart is still unturned in this frame, so the world rotation the helpers start from
    // equals their local 20, 45, 15.
    frames.Frames(1);
    cart.SetLocalEuler({10, 90, 30});
    frames.Frames(2);
    EXPECT_NEAR(Alike(upright->WorldRotation(), Engine::Quat(1, 0, 0, 0)), 1, 1e-5f);
    // The turn and the tilt it started with, without the roll.
    EXPECT_NEAR(Alike(sign->WorldRotation(), Engine::EulerDegrees({20, 45, 0})), 1, 1e-5f);
    EXPECT_NEAR(sign->GetComponent<LookDownKeepAngles>()->identity.y, 45, 1e-3f);
}

TEST_F(TransformHelpersTest, AngleRandomiserKeepsTheAngleAndGatesOnTheFirstSetUp) {
    Engine::Node& card = frames.NewNode("Card");
    auto* rect = card.AddComponent<Engine::RectTransform>();
    card.SetLocalEuler({0, 0, 3});
    auto* randomiser = card.AddComponent<RandomiserAngleUI>();
    frames.Frames(1);
    EXPECT_EQ(randomiser->Rect(), rect);
    EXPECT_NEAR(card.LocalEuler().z, 3, 1e-4f);
    EXPECT_FALSE(randomiser->isFirstInit());
    struct Case {
        bool onlyFirst, value, answer;
    };
    // The answer is false just when the gate is on and the value is false; with the gate off the
    // value has no say.
    for (const Case& c :
         {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}, Case{false, true, true}}) {
        randomiser->isOnlyInFirstInit = c.onlyFirst;
        EXPECT_EQ(randomiser->CheckForFirstInit(c.value), c.answer) << c.onlyFirst << c.value;
    }
}

}  // namespace
}  // namespace Dravik
