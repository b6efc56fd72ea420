/*
 * Sets up the shared input, world, scheduler and log for one test and puts them back afterwards.
 * Derived fixtures call SetUp first and then Build, which loads the rig from JSON and lets it
 * settle. Tests queue pointer events with Down, MoveTo and Up; nothing reaches the game until the
 * next Frame feeds them and steps the world once. Messages above Info level gather in errors,
 * where a test can inspect them.
 */
#pragma once
// A town camera rig over the ground plane, run frame by frame at 60 frames a second with fed input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Routine.h"
#include "engine/input/Input.h"
#include "engine/render/cameras/SceneCamera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "town/GameCamera.h"
#include "town/GameCameraBorder.h"

namespace TownTesting {

inline constexpr double kFrame = 1.0 / 60;

class CameraFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Dravik::GameCamera::ResetStatics();
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        errorSink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            if (level != Engine::LogLevel::Info) errors.emplace_back(text);
        });
        Engine::Log::SetQuiet(true);
        Engine::Input::Main().Reset();
        // Input and camera get the same screen size, so that a pointer position means the same
        // point to both.
        Engine::Input::Main().SetScreen({540, 960}, 400);
        Engine::SceneCamera::SetScreenSize({540, 960});
        scene = &Engine::World::Main().CreateScene("town");
    }

    void TearDown() override {
        // Cleared while the sink is still in place, so what objects log on their way out is still
        // collected.
        Engine::World::Main().Clear();
        Engine::Input::Main().Reset();
        Dravik::GameCamera::ResetStatics();
        Engine::Log::RemoveSink(errorSink);
        Engine::Log::SetQuiet(false);
    }

    /// Builds the rig (pitch 30, yaw 45, looking at the origin) with extra GameCamera fields, more objects and the
    /// WorldCamera's fields.
    Dravik::GameCamera& Build(const std::string& cameraFields = "", const std::string& objects = "",
                              const std::string& viewFields = "") {
        // The arguments are pasted in as raw JSON: cameraFields and objects follow other members
        // and need a leading comma, viewFields opens its object and must not have one. The rig
        // stands 40 units from the origin: at pitch 30 its height is 40 * 0.5 = 20, and the
        // remaining 34.64 splits at yaw 45 into 24.495 on x and on z.
        const std::string text = R"({"objects": [
            {"name": "Events", "EventSystem": {}},
            {"name": "Rig", "position": [-24.495, 20, -24.495], "rotation": [30, 45, 0],
             "GameCamera": {"minZoom": 3, "maxZoom": 11, "ZoomLevels": [
                {"Value": 0.2}, {"Value": 0.5}, {"Value": 0.9}, {"Value": 1, "UseForSnapping": false},
                {"Value": 0.35, "UseForSnapping": false}])" +
                                 cameraFields + R"(},
             "children": [{"name": "Camera", "WorldCamera": {)" +
                                 viewFields + R"(}}]})" + objects + "]}";
        const auto json = Engine::JsonObject::FromJson(text);
        // The ASSERT macros return without a value, so a method that returns a reference has to
        // use EXPECT.
        EXPECT_TRUE(json.has_value()) << text;
        Engine::LoadContext context("town test");
        Engine::SceneLoader::BuildInto(*scene, *json, context);
        EXPECT_FALSE(context.HasErrors()) << (context.HasErrors() ? context.Errors().front() : "");
        Dravik::GameCamera* camera = Dravik::GameCamera::Instance();
        EXPECT_NE(camera, nullptr);
        Frames(90);  // the intro zoom settles on the default level
        return *camera;
    }

    void Frame() {
        // Events queued since the last frame arrive together, and clearing the queue keeps them
        // from being fed twice. Routines start the frame before the fixed step, and the late
        // update follows the update.
        Engine::Input::Main().Feed(pending);
        pending.clear();
        Engine::RoutineScheduler::Main().BeginFrame(kFrame, kFrame);
        Engine::World::Main().RunFixedStep();
        Engine::World::Main().RunUpdate();
        Engine::World::Main().RunLateUpdate();
        Engine::World::Main().EndFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // Only queues the event. A Down and an Up without a Frame between them reach the game in the
    // same frame; different finger numbers make separate touches.
    void Down(Engine::Vec2 at, int finger = 1) {
        pending.push_back({.type = Engine::InputEventType::PointerDown, .touchId = finger, .position = at});
    }
    void MoveTo(Engine::Vec2 at, int finger = 1) {
        pending.push_back({.type = Engine::InputEventType::PointerMove, .touchId = finger, .position = at});
    }
    void Up(Engine::Vec2 at, int finger = 1) {
        pending.push_back({.type = Engine::InputEventType::PointerUp, .touchId = finger, .position = at});
    }

    // Owned by the world and gone once TearDown clears it.
    Engine::Scene* scene = nullptr;
    std::vector<Engine::InputEvent> pending;
    std::vector<std::string> errors;
    int errorSink = 0;
};

}  // namespace TownTesting
