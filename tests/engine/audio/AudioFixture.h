#pragma once
// A headless application on a stepped clock with the sound device off, and the game's content.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace Engine::Testing {

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("MENDWICK_AUDIO", "none", 1);
        ApplicationOptions options;
        options.headless = true;
        options.clock = &clock;
        application = std::make_unique<Application>(options);
        Assets::Main().SetRoots(ContentFolders());
        scene = &World::Main().CreateScene("test");
    }
    void TearDown() override {
        World::Main().Clear();
        Assets::Main().Clear();
        application.reset();
        ::unsetenv("MENDWICK_AUDIO");
    }
    /// Runs frames of 1/60 s until `seconds` have passed.
    void Run(double seconds) {
        const double until = clock.RealSeconds() + seconds - 1e-9;
        while (clock.RealSeconds() < until) {
            clock.Step();
            application->Frame();
        }
    }

    SteppedClock clock{0, 1.0 / 60};
    std::unique_ptr<Application> application;
    Scene* scene = nullptr;
};

}  // namespace Engine::Testing
