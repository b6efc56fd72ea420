// The gallery's animation section from the real content: it plays as designed, and draws through the scene
// renderer with the built atlases.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../FrameStepper.h"
#include "base/Describe.h"
#include "base/Log.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/cameras/WorldCamera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/ScaleWithScreen.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Window.h"
#include "platform/graphics/FrameBuffer.h"

using namespace Engine;

namespace {

class AnimGallery : public ::testing::Test {
protected:
    void SetUp() override {
        // The content, and the atlases the build made from it.
        auto roots = ContentFolders();
        // The built atlases are found relative to the executable, not the working directory;
        // lexically_normal folds the ".." as text without looking at the disk.
        roots.push_back((ExecutablePath().parent_path() / ".." / "assets").lexically_normal());
        Assets::Main().SetRoots(roots);
        // Added before the section is instantiated so that errors from loading and building it are
        // caught as well. The callback holds this, so TearDown must remove it before the fixture
        // is destroyed.
        sink = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error || level == LogLevel::Exception) errors.emplace_back(text);
        });
        section = World::Main().Instantiate(Assets::Main().Prefab("gallery/anim"), &frames.NewNode("Gallery"));
    }
    void TearDown() override { Log::RemoveSink(sink); }

    // A step of 1/64 s is exact in binary, so adding up frames brings no rounding drift.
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
    // Both start outside the range the scale is expected to reach, so the first frame replaces
    // them.
    float smallest = 9, largest = 0;
    size_t burst = 0;
    for (int frame = 0; frame < 64 * 2; ++frame) {
        frames.Frames(1);
        smallest = std::min(smallest, pulse->LocalScale().x);
        largest = std::max(largest, pulse->LocalScale().x);
        // The peak is kept because particles may already have died by the last frame.
        burst = std::max(burst, hopper->ParticleCount());
    }
    EXPECT_NEAR(smallest, 0.9f, 0.01f);
    EXPECT_NEAR(largest, 1.12f, 0.01f);
    EXPECT_EQ(burst, 16u);  // the landing event restarted the burst
    EXPECT_GT(fountain->ParticleCount(), 10u);
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AnimGallery, DrawsThroughTheSceneCamera) {
    // The final 0 keeps a driver already chosen in the environment. It has to be set before the
    // window is created, when SDL picks its video driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    constexpr int kWidth = 320, kHeight = 200;
    std::string error;
    auto window = Window::Create({.size = IVec2(kWidth, kHeight), .hidden = true}, error);
    ASSERT_NE(window, nullptr) << error;
    SceneRenderer renderer;
    FrameBuffer target(kWidth, kHeight);
    auto* camera = frames.NewNode("Camera").AddComponent<WorldCamera>();
    camera->GetNode().SetLocalPosition({0, 0, -10});
    camera->SetOrthographic(2.5f);
    // The same three bytes are the background in the pixel count below; change them together.
    camera->SetClearColor(Color::Hex(0x5b3a29));

    // 48 + 14 = 62 frames, about 0.97 s.
    frames.Frames(64 * 3 / 4 + 14);  // a moment after the seedling's first landing
    renderer.Draw(target);
    std::vector<uint8_t> pixels;
    renderer.Device().BindTarget(&target);
    renderer.Device().ReadPixels({0, 0, kWidth, kHeight}, pixels);
    // The picture is saved only when the variable names a folder, which helps when a count below
    // fails.
    if (const char* folder = std::getenv("MENDWICK_SCREENSHOTS")) {
        Image{kWidth, kHeight, pixels}.Save(std::filesystem::path(folder) / "anim_gallery.png");
    }
    // Rows from the top: count bright pixels in the left (gift), middle (seedling, sparkles) and right (fountain).
    int lit[3] = {};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
            // A pixel counts when its red, green and blue differences from the background add up
            // to more than 60, so darker pixels count too. The index x * 3 / 320 sends columns 0
            // to 106 to the left part, 107 to 213 to the middle and 214 to 319 to the right.
            if (std::abs(p[0] - 0x5b) + std::abs(p[1] - 0x3a) + std::abs(p[2] - 0x29) > 60) ++lit[x * 3 / kWidth];
        }
    }
    for (int part : lit) EXPECT_GT(part, 200);
    EXPECT_GE(renderer.Stats().submitted, 4u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

namespace {

/// Stands in for a window: it closes when its hide clip says it may.
class ClosingWindow : public Component {
    DESCRIBED(ClosingWindow, Component)

public:
    int finishes = 0;
    // Runs from inside the animator's own update and switches off the node that the animator sits
    // on, so the test also covers an animator disabled by its own event.
    void AnimatorFinish() {
        ++finishes;
        GetNode().SetActive(false);
    }
};

DESCRIBE(ClosingWindow)
void ClosingWindow::Describe(Type<ClosingWindow>& type) {
    // Clip events find their method by this registered name; without it the hide clip could not
    // reach the window.
    type.Method("AnimatorFinish", &ClosingWindow::AnimatorFinish);
}

}  // namespace

TEST_F(AnimGallery, WindowsShowAndHideWithTheSharedController) {
    Node& window = frames.NewNode("Window");
    // Inactive while it is put together, so the animator already has its controller when it is
    // first enabled.
    window.SetActive(false);
    auto* group = window.AddComponent<CanvasGroup>();
    auto* closing = window.AddComponent<ClosingWindow>();
    window.AddComponent<ScaleWithScreen>();  // what the clips scale through
    auto* animator = window.AddComponent<Animator>();
    animator->controller = Assets::Main().Load<AnimatorController>("anim/window");

    window.SetActive(true);
    // No frame has been stepped yet: activating the node is enough to enter the state and write
    // its first values.
    EXPECT_TRUE(animator->CurrentState().IsName("Show"));
    EXPECT_FLOAT_EQ(group->Alpha(), 0);  // the first frame already shows the start of the clip
    EXPECT_FLOAT_EQ(window.LocalScale().x, 0.8f);
    frames.Frames(20);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_FLOAT_EQ(window.LocalScale().x, 1);

    animator->Play("Hide");
    // 20 frames are 0.3125 s, enough for the hide clip to reach its final event. The faded alpha
    // stays behind on the inactive window.
    frames.Frames(20);
    EXPECT_EQ(closing->finishes, 1);
    EXPECT_FALSE(window.ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 0);

    window.SetActive(true);  // opening again starts from Show
    EXPECT_TRUE(animator->CurrentState().IsName("Show"));
    frames.Frames(20);
    // Still one: reopening does not resume Hide or repeat its event.
    EXPECT_EQ(closing->finishes, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}
