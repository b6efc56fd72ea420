// Fonts outlive windows: their glyph pages must follow the graphics context a text is drawn in.
#include <gtest/gtest.h>

#include <filesystem>

#include "UiFixture.h"
#include "engine/assets/Assets.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "platform/graphics/Texture.h"

namespace Engine {
namespace {

constexpr int kWidth = 108, kHeight = 192;

// "Mend" in white over black, drawn through a fresh window; the window's pixels, rows from the bottom.
std::vector<uint8_t> DrawInNewWindow(bool claimNames) {
    std::string error;
    auto window = Window::Create({.size = IVec2(kWidth, kHeight), .hidden = true}, error);
    // ASSERT_NE cannot be used in a function that returns a value, so a failed window gives an
    // empty result and the caller checks for that.
    EXPECT_NE(window, nullptr) << error;
    if (!window) return {};
    // Textures made first in a new context take the GL names that the last context's glyph pages had.
    std::vector<std::unique_ptr<Texture>> claimed;
    // Four bytes of 0xff for each pixel. A glyph page that still went by an old GL name would
    // sample one of these solid textures, and the drawn text would change.
    const std::vector<uint8_t> red(16 * 16 * 4, 0xff);
    // With claimNames false the loop does not run and no texture is made.
    for (int i = 0; claimNames && i < 8; ++i)
        claimed.push_back(std::make_unique<Texture>(16, 16, red.data(), TextureOptions{}));
    std::vector<uint8_t> pixels;
    {
        Scene& scene = World::Main().CreateScene("second-window");
        scene.CreateRoot("Camera")->AddComponent<CanvasCamera>();
        Node* root = scene.CreateRoot("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        RectTransform& rect = AddRect(*root, "Title", {1000, 400});
        auto* text = rect.GetNode().AddComponent<Text>();
        text->SetText("Mend");
        text->SetFontSize(200);
        text->SetColor(Color::Hex(0xffffff));
        SceneRenderer renderer;
        FrameBuffer target(kWidth, kHeight);
        renderer.Device().BindTarget(&target);
        renderer.Device().Clear({0, 0, 0, 1});
        renderer.Draw(target);
        // The target is bound again so that the reading does not depend on what Draw left bound.
        renderer.Device().BindTarget(&target);
        renderer.Device().ReadPixels({0, 0, kWidth, kHeight}, pixels);
        // The world is shared by the whole program, so it is emptied before the next window builds
        // its own scene. After this the references and pointers into the scene are dead.
        World::Main().Clear();
        LayoutRebuilder::Clear();
    }
    return pixels;
}

TEST(TextInSecondWindowTest, ATextDrawsTheSameInEveryWindowThatOpensInTurn) {
    // The last argument, 0, keeps a driver that the environment has already chosen. It must be set
    // before the first window is created.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    Assets::Main().SetRoots(
        {std::filesystem::path(MENDWICK_TESTS_DIR) / ".." / "content", program.parent_path() / ".." / "assets"});
    // Starts without fonts from earlier tests. They are not cleared again between the draws below,
    // since glyph pages that outlast a window are what is tested.
    FontLibrary::Clear();
    const std::vector<uint8_t> first = DrawInNewWindow(false);
    ASSERT_FALSE(first.empty());
    size_t lit = 0;
    // Looks at the red byte of each RGBA pixel; the background gives 0 and solid white text 255.
    for (size_t i = 0; i < first.size(); i += 4) lit += first[i] > 200 ? 1 : 0;
    ASSERT_GT(lit, 100u) << "the text draws";
    // Counts differing bytes, not pixels. A result of another size, such as the empty one of a
    // failed window, counts as first.size(), which is not zero here, so it cannot pass as equal.
    const auto differing = [&first](const std::vector<uint8_t>& pixels) {
        if (pixels.size() != first.size()) return first.size();
        size_t count = 0;
        for (size_t i = 0; i < pixels.size(); ++i) count += pixels[i] != first[i] ? 1 : 0;
        return count;
    };
    EXPECT_EQ(differing(DrawInNewWindow(true)), 0u) << "a window whose first textures took the last one's GL names";
    EXPECT_EQ(differing(DrawInNewWindow(false)), 0u);
    FontLibrary::Clear();
    Assets::Main().Clear();
}

}  // namespace
}  // namespace Engine
