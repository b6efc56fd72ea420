// The gallery's animation section from the real content: it plays as designed, and its particles draw through
// the real GL path with the built atlases.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <filesystem>

#include "../FrameStepper.h"
#include "base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/AtlasLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "platform/Files.h"
#include "platform/FrameBuffer.h"
#include "platform/GraphicsDevice.h"
#include "platform/Image.h"
#include "platform/Screenshot.h"
#include "platform/Window.h"

using namespace Engine;

namespace {

class AnimGallery : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::Main().SetRoots(ContentFolders());
        sink = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error || level == LogLevel::Exception) errors.emplace_back(text);
        });
        section = World::Main().Instantiate(Assets::Main().Prefab("gallery/anim"), &frames.NewNode("Gallery"));
    }
    void TearDown() override { Log::RemoveSink(sink); }

    FrameStepper frames{1.0 / 64};
    Node* section = nullptr;
    std::vector<std::string> errors;
    int sink = 0;
};

}  // namespace

TEST_F(AnimGallery, PulsesHopsAndSparklesWithoutErrors) {
    Node* pulse = section->Find("Pulse");
    auto* hopper = section->Find("Hopper")->GetComponent<ParticleSystem>();
    auto* fountain = section->Find("Fountain")->GetComponent<ParticleSystem>();
    float smallest = 9, largest = 0;
    size_t burst = 0;
    for (int frame = 0; frame < 64 * 2; ++frame) {
        frames.Frames(1);
        smallest = std::min(smallest, pulse->LocalScale().x);
        largest = std::max(largest, pulse->LocalScale().x);
        burst = std::max(burst, hopper->ParticleCount());
    }
    EXPECT_NEAR(smallest, 0.9f, 0.01f);
    EXPECT_NEAR(largest, 1.12f, 0.01f);
    EXPECT_EQ(burst, 16u);  // the landing event restarted the burst
    EXPECT_GT(fountain->ParticleCount(), 10u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AnimGallery, ParticlesDrawFromTheAtlases) {
    const auto atlases = (ExecutablePath().parent_path() / ".." / "assets" / "atlases").lexically_normal();
    ASSERT_TRUE(std::filesystem::exists(atlases / "ui.json")) << atlases;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    constexpr int kWidth = 320, kHeight = 200;
    std::string error;
    auto window = Window::Create({.size = IVec2(kWidth, kHeight), .hidden = true}, error);
    ASSERT_NE(window, nullptr) << error;
    GraphicsDevice device;
    Renderer renderer(device);
    FrameBuffer target(kWidth, kHeight);
    AtlasLibrary library(atlases.string(), [](const std::string& path) {
        Image image = Image::Load(path);
        return DecodedImage{image.width, image.height, std::move(image.pixels)};
    });
    Camera camera;
    camera.SetScreenSize({kWidth, kHeight});
    camera.SetViewMatrix(Mat4(1));
    camera.SetProjectionMatrix(glm::orthoLH_ZO(-4.0f, 4.0f, -2.5f, 2.5f, -10.0f, 10.0f));

    frames.Frames(64 * 3 / 4 + 14);  // a moment after the hopper's first landing
    std::vector<ParticleSystem*> systems;
    section->GetComponentsInChildren(systems);
    RenderQueue queue;
    for (ParticleSystem* system : systems) {
        system->ResolveSprites([&](std::string_view name) { return library.FindSprite(name); });
        system->Draw(queue, {}, {1, 0, 0}, {0, 1, 0});
    }
    device.BindTarget(&target);
    device.Clear(Color::Hex(0x5b3a29));
    renderer.Render(queue, camera, &target);
    std::vector<uint8_t> pixels;
    device.ReadPixels({0, 0, kWidth, kHeight}, pixels);
    int lit = 0;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) lit += pixels[i + 1] > 0x3a + 40;
    EXPECT_GT(lit, 200);
    if (const char* folder = std::getenv("MENDWICK_SCREENSHOTS")) {
        SaveScreenshotPng((std::filesystem::path(folder) / "anim_particles.png").string(), kWidth, kHeight, pixels);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}
