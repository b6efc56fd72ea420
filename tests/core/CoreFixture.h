#pragma once
// A scene with the core runtime (call queue and game clock) on a stepped clock, run frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "base/LogFilter.h"
#include "base/Routine.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "platform/Clock.h"

namespace CoreTesting {

/// The start of every test's clock, the playtest driver's too: 2027-03-01T12:00:00 UTC, in microseconds.
inline const int64_t kStartUtc = Engine::SteppedClock::ParseUtc("2027-03-01T12:00:00");

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Dravik::Delay::ResetStatics();
        Dravik::Clocks::ResetStatics();
        Dravik::Clocks::SetClock(&clock);
        errorSink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            if (level != Engine::LogLevel::Info) errors.emplace_back(text);
        });
        Engine::Log::SetQuiet(true);
        // A remote log switched off by an earlier test narrows the log; each test starts with every line.
        Engine::LogFilter::Set(Engine::LogLevel::Info);
        MakeCoreScene("core");
    }

    /// A scene with the core runtime on it, the fixture's `scene` from then on; a restart makes one anew after
    /// clearing the world, as a new process would.
    void MakeCoreScene(const char* name) {
        scene = &Engine::World::Main().CreateScene(name);
        host = scene->CreateRoot("Core");
        clocks = host->AddComponent<Dravik::Clocks>();
        delay = host->AddComponent<Dravik::Delay>();
    }

    void TearDown() override {
        Engine::World::Main().Clear();
        Engine::Log::RemoveSink(errorSink);
        Engine::Log::SetQuiet(false);
        Dravik::Delay::ResetStatics();
        Dravik::Clocks::ResetStatics();
    }

    /// One frame of the stepped clock's length.
    void Frame() {
        clock.Step();
        Engine::RoutineScheduler::Main().BeginFrame(clock.FrameSeconds(), clock.FrameSeconds());
        Engine::World::Main().RunUpdate();
        Engine::World::Main().RunLateUpdate();
        Engine::World::Main().EndFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// Runs frames for about that many seconds.
    void RunFor(double seconds) { Frames(static_cast<int>(seconds / clock.FrameSeconds() + 0.5)); }

    Engine::SteppedClock clock{kStartUtc, 0.1};
    Engine::Scene* scene = nullptr;
    Engine::Node* host = nullptr;
    Dravik::Clocks* clocks = nullptr;
    Dravik::Delay* delay = nullptr;
    std::vector<std::string> errors;
    int errorSink = 0;
};

}  // namespace CoreTesting
