#pragma once
// Runs whole engine frames on a stepped clock, for tests of what happens over time.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "platform/Clock.h"

namespace Engine {

/// Frames of exactly `frameSeconds` (a power of two, so that sums stay exact), and a content folder of its own.
class FrameStepper {
public:
    explicit FrameStepper(double frameSeconds = 0.125) : clock(0, frameSeconds), app(Options(&clock, frameSeconds)) {
        root = std::filesystem::temp_directory_path() / ("mendwick-frames-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        Assets::Main().SetRoots({root});
    }
    ~FrameStepper() {
        World::Main().Clear();
        Assets::Main().Clear();
        std::filesystem::remove_all(root);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Step();
            app.Frame();
        }
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    Node& NewNode(const std::string& name) {
        Scene* scene = World::Main().ActiveScene();
        if (!scene) scene = &World::Main().CreateScene("test");
        return *scene->CreateRoot(name);
    }

private:
    static ApplicationOptions Options(Clock* clock, double frameSeconds) {
        ApplicationOptions options;
        options.headless = true;
        options.clock = clock;
        options.maxFrameSeconds = frameSeconds * 2;
        return options;
    }

    SteppedClock clock;
    Application app;
    std::filesystem::path root;
};

}  // namespace Engine
