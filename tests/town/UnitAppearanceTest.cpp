/*
 * Wakes flat figures and cars in a camera scene and checks how moving, turning and stopping them
 * show up as animator states, a clamped speed value and a mirrored scale. Figures made with a
 * controller share the one the fixture fills in SetUp, so a state name used in a test has to be in
 * that list. Tests call the figure directly and then advance the animator by zero time before they
 * read its state.
 */
#include "CameraFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "town/units/UnitAppearance2D.h"
#include "visuals/transform/Billboard.h"

namespace TownTesting {
namespace {

using Dravik::UnitAppearance2D;
using Dravik::UnitAppearance2DCar;

class UnitAppearanceTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        Build();
        controller.parameters = {{"speed", Engine::ParameterKind::Float}, {"random", Engine::ParameterKind::Float}};
        for (const char* state : {"Idle", "Move", "Wave", "edet_levo", "edet_pravo", "stoit_levo", "stoit_pravo"})
            controller.states.push_back({state});
    }
    /// A figure with a controller, woken with the given fields set first.
    template <typename T>
    T& Make(bool withController, const std::function<void(T&)>& setUp = nullptr) {
        // The node stays inactive until the animator, the unit and the caller's fields are in
        // place, because activating it is what wakes them.
        Engine::Node* node = scene->CreateRoot("Unit");
        node->SetActive(false);
        if (withController) node->AddComponent<Engine::Animator>()->controller = Engine::Ref(&controller);
        T* unit = node->AddComponent<T>();
        if (setUp) setUp(*unit);
        node->SetActive(true);
        return *unit;
    }
    // Reads through the unit's Animator, so it suits only units made with a controller; Make adds
    // no animator to the others.
    static std::string_view State(const Dravik::UnitAppearance& unit) { return unit.Animator->CurrentState().name; }

    Engine::AnimatorController controller;
};

TEST_F(UnitAppearanceTest, MovingEntersTheMoveStateOnceAndClampsTheSpeed) {
    auto& unit = Make<UnitAppearance2D>(true);
    unit.Animator->Play("Wave");
    unit.OnStop();  // no idle states: the controller keeps its state
    unit.Animator->Advance(0);
    EXPECT_EQ(State(unit), "Wave");

    // The speed is held between 0.1 and 2.5: 0.05 is raised to 0.1, 4 is cut to 2.5, and 1.2
    // passes unchanged.
    for (auto [relative, expected] : {std::pair{0.05f, 0.1f}, {4.0f, 2.5f}, {1.2f, 1.2f}}) {
        unit.OnMove(unit.GetNode().WorldPosition() + Engine::Vec3(1, 0, 0), relative);
        EXPECT_FLOAT_EQ(unit.Animator->GetFloat("speed"), expected);
    }
    unit.Animator->Advance(0);
    EXPECT_EQ(State(unit), "Move");
    unit.Animator->Play("Wave");
    unit.OnMove(unit.GetNode().WorldPosition(), 1);  // already moving: not entered again
    unit.Animator->Advance(0);
    EXPECT_EQ(State(unit), "Wave");
}

TEST_F(UnitAppearanceTest, AFlatFigureTurnsAtOnceAfterAStopAndThenOnlyClearly) {
    auto& unit = Make<UnitAppearance2D>(true);
    const Engine::Vec3 right = Dravik::MainSceneCamera()->View().Rotation() * Engine::Vec3(1, 0, 0);
    const Engine::Vec3 at = unit.GetNode().WorldPosition();
    unit.TurnToward(at + right * 5.0f);  // the first turn after a stop always counts
    EXPECT_TRUE(unit.Reverted());
    unit.TurnToward(at - right * 5.0f);  // smoothed: 0.2 - 0.24 is still within ±0.1
    EXPECT_TRUE(unit.Reverted());
    unit.OnStop();
    unit.TurnToward(at - right * 5.0f);
    EXPECT_FALSE(unit.Reverted());

    // IsFlipped swaps the meaning of the scale's sign: asking for the reverted side now leaves x
    // positive, and the getter answers false, so it does not simply echo what was set.
    unit.IsFlipped = true;
    unit.Reverted(true);
    EXPECT_GT(unit.ScalingNode->LocalScale().x, 0);
    EXPECT_FALSE(unit.Reverted());
}

TEST_F(UnitAppearanceTest, ACarKeepsItsFacingForATargetOnTheSpot) {
    auto& car = Make<UnitAppearance2DCar>(true);
    const Engine::Vec3 up = Dravik::MainSceneCamera()->View().Rotation() * Engine::Vec3(0, 1, 0);
    const Engine::Vec3 at = car.GetNode().WorldPosition();
    car.OnMove(at + up * 4.0f, 3);
    car.Animator->Advance(0);
    EXPECT_FALSE(car.IsDown);
    EXPECT_EQ(State(car), "edet_pravo");
    const bool mirrored = car.Reverted();
    // An offset of 0.0005 is too short to give a direction, so neither the up or down choice nor
    // the mirroring may change.
    car.TurnToward(at + up * 0.0005f);
    EXPECT_FALSE(car.IsDown);
    EXPECT_EQ(car.Reverted(), mirrored);
    car.OnStop();
    car.Animator->Advance(0);
    EXPECT_EQ(State(car), "stoit_pravo");
}

TEST_F(UnitAppearanceTest, IdleLoopsNeedAController) {
    auto& unit = Make<UnitAppearance2D>(
        false, [](UnitAppearance2D& u) { u.IdleAnimationStates = {Dravik::UnitPath::AnimationState("Idle")}; });
    // One handle serves both halves. The two units differ only in having a controller, so that
    // alone decides whether the loop starts.
    Engine::RoutineHandle routine;
    Dravik::UnitAppearance::StartAnimationLoop(&unit, unit, routine, "Wave", 0.2f);
    EXPECT_FALSE(routine.IsRunning());

    auto& other = Make<UnitAppearance2D>(
        true, [](UnitAppearance2D& u) { u.IdleAnimationStates = {Dravik::UnitPath::AnimationState("Idle")}; });
    Dravik::UnitAppearance::StartAnimationLoop(&other, other, routine, "Wave", 0.2f);
    EXPECT_TRUE(routine.IsRunning());
    // The loop would go on otherwise, while its handle is a local that ends with the test.
    other.StopRoutine(routine);
}

}  // namespace
}  // namespace TownTesting
