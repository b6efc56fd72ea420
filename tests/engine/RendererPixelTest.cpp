// Draws into an off-screen target through the real GL path and checks chosen pixels.
#include "base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/sprites/AtlasLibrary.h"
#include "engine/render/sprites/SpriteGeometry.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/TextureFile.h"
#include "platform/Window.h"
#include "platform/graphics/FrameBuffer.h"
#include "platform/graphics/GraphicsDevice.h"
#include "platform/graphics/Texture.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

// The side of the target in pixels. The projection set up below makes one world unit one pixel, so
// rectangles in the tests can be read as pixels.
constexpr int kSize = 64;

struct Rgba {
    int r, g, b, a;
};

// Four texels, straight alpha: red on the left half, blue on the right.
std::vector<uint8_t> SplitPixels() { return {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255}; }

// 8 x 8: a 2-pixel red frame around green.
std::vector<uint8_t> FramePixels() {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Leaves x and y from 2 to 5 green. The picture is the same upside down, so the order
            // of rows does not matter.
            const bool edge = x < 2 || y < 2 || x >= 6 || y >= 6;
            pixels.insert(pixels.end(), {uint8_t(edge ? 255 : 0), uint8_t(edge ? 0 : 255), 0, 255});
        }
    return pixels;
}

// Shares one hidden window and one graphics device across the suite, while the renderer, the
// target and the split texture are made anew for each test. A test fills the queue with Add, calls
// Render and then looks at single pixels; SetUp has left the target opaque black.
class RendererPixels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The last argument keeps a driver already chosen in the environment. It has to be set
        // before the window is created, as SDL reads it when its video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        // The suite owns the window through a raw static pointer from here until TearDownTestSuite
        // deletes it.
        window = Window::Create({.size = IVec2(kSize, kSize), .hidden = true}, error).release();
        ASSERT_NE(window, nullptr) << error;
        device = new GraphicsDevice();
    }
    static void TearDownTestSuite() {
        // The device goes first, because its GL objects need the context that belongs to the
        // window.
        delete device;
        delete window;
    }

    void SetUp() override {
        // A failed suite setup does not keep the tests from starting, so each one stops here
        // instead of using a null device.
        ASSERT_NE(device, nullptr);
        renderer = std::make_unique<Renderer>(*device);
        target = std::make_unique<FrameBuffer>(kSize, kSize);
        split = std::make_unique<Texture>(4, 1, SplitPixels().data(), TextureOptions{});
        camera.SetScreenSize({kSize, kSize});
        camera.SetViewMatrix(Mat4(1));
        // Puts (0, 0) at the bottom left and (64, 64) at the top right. The depth range takes in z
        // = 0, where the quads lie.
        camera.SetProjectionMatrix(glm::orthoLH_ZO(0.0f, float(kSize), 0.0f, float(kSize), -10.0f, 10.0f));
        Clear({0, 0, 0, 1});
    }

    void Clear(const Color& color) {
        // Clearing acts on the bound target, so binding comes first.
        device->BindTarget(target.get());
        device->Clear(color);
    }

    // Fills four vertices going round from the minimum corner. Corners and texture coordinates are
    // paired by index, so the two lists must keep the same order. The transform is applied here,
    // before the vertices reach the queue.
    static void Quad(Vertex* out, const Rect& r, const Color& color, const Mat4& transform = Mat4(1)) {
        const Vec2 corners[4] = {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            const Vec4 p = transform * Vec4(corners[i], 0, 1);
            out[i] = {p.x, p.y, p.z, uvs[i].x, uvs[i].y, color.PackPremultiplied()};
        }
    }

    void Add(const Material& material, const Texture* texture, int order, const Rect& r, const Color& color,
             int clip = -1, const Mat4& transform = Mat4(1)) {
        // The queue hands out room for one quad, which is filled at once, before another add could
        // move the storage. The -1 means no group.
        Quad(queue.AddQuads({&material, texture, {0, order}, -1, clip}, 1), r, color, transform);
    }

    // Empties the queue afterwards, so a second Render draws only what was added since, and clip
    // ids have to be added again. The target is not cleared, so earlier drawing stays visible.
    void Render() {
        renderer->Render(queue, camera, target.get());
        queue.Clear();
    }

    // Counts y from the bottom, like the rectangles. It overwrites the shared pixels buffer, so a
    // larger read has to be used before the next call.
    Rgba Pixel(int x, int y) {
        device->BindTarget(target.get());
        device->ReadPixels({x, y, 1, 1}, pixels);
        return {pixels[0], pixels[1], pixels[2], pixels[3]};
    }

    static void ExpectPixel(Rgba actual, Rgba expected, const char* what) {
        // Two steps out of 255 leave room for rounding in blending and sampling.
        EXPECT_NEAR(actual.r, expected.r, 2) << what;
        EXPECT_NEAR(actual.g, expected.g, 2) << what;
        EXPECT_NEAR(actual.b, expected.b, 2) << what;
        EXPECT_NEAR(actual.a, expected.a, 2) << what;
    }

    static inline Window* window = nullptr;
    static inline GraphicsDevice* device = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<FrameBuffer> target;
    std::unique_ptr<Texture> split;
    Camera camera;
    RenderQueue queue;
    std::vector<uint8_t> pixels;
};

TEST_F(RendererPixels, OrderDecidesWhatIsOnTopAndAlphaIsPremultiplied) {
    Add(*Material::Normal(), nullptr, 1, {0, 0, 32, 32}, Color::Hex(0xff0000));
    Add(*Material::Normal(), nullptr, 0, {0, 0, 64, 64}, Color::Hex(0x0000ff));
    // Premultiplied, half white is (128, 128, 128) with alpha 0.5. Over red that gives 128 + 255 x
    // 0.5 = 255 in red and 128 in green and blue.
    Add(*Material::Normal(), nullptr, 2, {16, 16, 32, 32}, Color{1, 1, 1, 0.5f});
    Render();
    ExpectPixel(Pixel(8, 8), {255, 0, 0, 255}, "higher order drawn over the lower, whatever the submission order");
    ExpectPixel(Pixel(56, 56), {0, 0, 255, 255}, "lower order");
    ExpectPixel(Pixel(24, 24), {255, 128, 128, 255}, "half white over red");
    ExpectPixel(Pixel(40, 40), {128, 128, 255, 255}, "half white over blue");
}

// Each quad is 16 pixels wide over four texels, so its first 8 pixels are red and its last 8 blue;
// pixel 28 is in the blue half of the quad at 16. All items share one order, so submission keeps
// them apart as none and none, red, none, grey: four batches.
TEST_F(RendererPixels, OverridesTintOnlyTheirOwnItemsAndKeepOthersBatched) {
    PropertyBlock red, grey;
    red.SetColor(PropertyBlock::PropertyToID("uTint"), Color::Hex(0xff0000));
    // A property that the shader does not have must be passed over without spoiling the tint.
    red.SetFloat(PropertyBlock::PropertyToID("uNotInTheMaterial"), 1);
    grey.SetFloat(PropertyBlock::PropertyToID("uGray"), 1);
    const Material& tinted = *Material::Tinted();
    const auto add = [&](const PropertyBlock* block, float x) {
        // Only the block's address is stored, so red and grey have to live until Render is done.
        DrawParams params{&tinted, split.get(), {0, 0}, -1, -1, block};
        Quad(queue.AddQuads(params, 1), {x, 0, 16, 64}, Color{});
    };
    add(nullptr, 0);
    add(nullptr, 8);
    add(&red, 16);
    add(nullptr, 32);
    add(&grey, 48);
    queue.BuildBatches();
    EXPECT_EQ(queue.Batches().size(), 4u) << "the first two items, without overrides, share a batch";
    Render();
    ExpectPixel(Pixel(4, 8), {255, 0, 0, 255}, "red texel, no tint");
    ExpectPixel(Pixel(20, 8), {255, 0, 0, 255}, "red tinted red");
    ExpectPixel(Pixel(28, 8), {0, 0, 0, 255}, "blue tinted red");
    ExpectPixel(Pixel(44, 8), {0, 0, 255, 255}, "after an override the material's own values are back");
    // Blue has a weight of 0.114 in the usual luma, and 255 x 0.114 is about 29. Red at 0.299
    // gives the 76 in the next test.
    ExpectPixel(Pixel(60, 8), {29, 29, 29, 255}, "blue in grey");
}

TEST_F(RendererPixels, AdditiveGreyscaleAndRendererColour) {
    Clear({0.25f, 0.25f, 0.25f, 1});
    // Adds 0.5 to the 0.25 already there: 0.75 x 255 is about 191. Normal blending at full alpha
    // would give 128.
    Add(*Material::Additive(), nullptr, 0, {0, 0, 32, 64}, Color{0.5f, 0.5f, 0.5f, 1});
    Add(*Material::Grayscale(), split.get(), 0, {32, 0, 32, 32}, Color{});
    Add(*Material::Normal(), split.get(), 0, {32, 32, 32, 32}, Color{0, 1, 1, 1});
    Render();
    ExpectPixel(Pixel(16, 32), {191, 191, 191, 255}, "additive");
    ExpectPixel(Pixel(36, 16), {76, 76, 76, 255}, "red in grey");
    ExpectPixel(Pixel(60, 16), {29, 29, 29, 255}, "blue in grey");
    ExpectPixel(Pixel(36, 48), {0, 0, 0, 255}, "red texel times cyan");
    ExpectPixel(Pixel(60, 48), {0, 0, 255, 255}, "blue texel times cyan");
}

TEST_F(RendererPixels, ClipRectanglesCutAndBreakBatches) {
    const int left = queue.AddClip({0, 0, 32, 64});
    Add(*Material::Normal(), nullptr, 0, {0, 0, 64, 32}, Color{}, left);
    Add(*Material::Normal(), nullptr, 1, {0, 32, 64, 32}, Color::Hex(0x00ff00));
    // Reset right before Render, so that the count covers these two items only. They differ in
    // clip alone, which is enough to need two draws.
    device->ResetStats();
    Render();
    ExpectPixel(Pixel(16, 16), {255, 255, 255, 255}, "inside the clip");
    ExpectPixel(Pixel(48, 16), {0, 0, 0, 255}, "outside the clip");
    ExpectPixel(Pixel(48, 48), {0, 255, 0, 255}, "unclipped item after a clipped one");
    EXPECT_EQ(device->Stats().drawCalls, 2u);
}

TEST_F(RendererPixels, NegativeScaleMirrors) {
    // The scale applies first, so x becomes 64 - x. That also turns the corners the other way
    // round, and the quad must still be drawn rather than culled as a back face.
    const Mat4 mirror = glm::scale(glm::translate(Mat4(1), Vec3(64, 0, 0)), Vec3(-1, 1, 1));
    Add(*Material::Normal(), split.get(), 0, {0, 0, 64, 32}, Color{});
    Add(*Material::Normal(), split.get(), 0, {0, 32, 64, 32}, Color{}, -1, mirror);
    Render();
    ExpectPixel(Pixel(4, 16), {255, 0, 0, 255}, "plain left");
    ExpectPixel(Pixel(60, 16), {0, 0, 255, 255}, "plain right");
    ExpectPixel(Pixel(4, 48), {0, 0, 255, 255}, "mirrored left");
    ExpectPixel(Pixel(60, 48), {255, 0, 0, 255}, "mirrored right");
}

TEST_F(RendererPixels, NineSliceFromALoadedAtlasKeepsItsFrame) {
    const auto folder = std::filesystem::temp_directory_path() / "mendwick-render-test";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "ui.json") << R"({"name":"ui","size":[8,8],
        "sprites":{"frame":{"rect":[0,0,8,8],"border":[2,2,2,2]}}})";
    TextureFile::Write(folder / "ui.texture", 8, 8, FramePixels());
    AtlasLibrary library(folder.string());
    {
        // The handle lives only in this block. It keeps the atlas loaded while drawing, and its
        // end is what brings the library's count from 1 to 0 below.
        const auto frame = library.FindSprite("ui/frame");
        ASSERT_NE(frame, nullptr);
        // Looking up a sprite and loading its atlas must lead to one shared atlas object, not two.
        EXPECT_EQ(library.Load("ui").get(), frame->atlas);
        EXPECT_FALSE(frame->atlas->TextureLoaded()) << "looking a sprite up leaves its pixels on disk";
        std::vector<Vertex> quads;
        // A border of 2 texels at a scale of 4 is 8 pixels. The rect spans x 8 to 56 and y 8 to
        // 48, so the green middle runs from 16 to 48 and from 16 to 40, and pixel (50, 44) lies in
        // the top right corner.
        const uint32_t count = BuildSpriteQuads(*frame, {.type = ImageType::Sliced, .pixelScale = 4}, {8, 8, 48, 40},
                                                Mat4(1), Color{}, quads);
        // Asking for the texture here is what first reads the pixels. The queue makes room for
        // count quads, so quads must hold four vertices for each.
        std::copy(quads.begin(), quads.end(), queue.AddQuads({Material::Normal().get(), frame->Texture()}, count));
        EXPECT_TRUE(frame->atlas->TextureLoaded());
        device->ResetStats();
        Render();
        // All slices share one material and texture, so they go out in a single draw.
        EXPECT_EQ(device->Stats().drawCalls, 1u);
        EXPECT_EQ(library.LoadedCount(), 1u);
    }
    EXPECT_EQ(library.LoadedCount(), 0u);
    ExpectPixel(Pixel(4, 4), {0, 0, 0, 255}, "outside");
    ExpectPixel(Pixel(10, 28), {255, 0, 0, 255}, "left border, 8 pixels wide");
    ExpectPixel(Pixel(50, 44), {255, 0, 0, 255}, "top right corner");
    ExpectPixel(Pixel(32, 28), {0, 255, 0, 255}, "stretched middle");
    ExpectPixel(Pixel(20, 28), {0, 255, 0, 255}, "just inside the border");
    EXPECT_THROW(library.Load("missing"), std::runtime_error);
    std::filesystem::remove_all(folder);
}

TEST_F(RendererPixels, AnAtlasWithoutItsTextureFailsAtLoadAndADamagedOneAtItsFirstDraw) {
    const auto folder = std::filesystem::temp_directory_path() / "mendwick-render-test-broken";
    std::filesystem::create_directories(folder);
    // One atlas gets no texture file, one a texture of the wrong size, and one a texture of the
    // right size that is damaged afterwards.
    for (const char* name : {"gone", "other", "damaged"})
        std::ofstream(folder / fmt::format("{}.json", name))
            << fmt::format(R"({{"name":"{}","size":[8,8],"sprites":{{"frame":{{"rect":[0,0,8,8]}}}}}})", name);
    TextureFile::Write(folder / "other.texture", 4, 8, std::vector<uint8_t>(4 * 8 * 4, 255));
    TextureFile::Write(folder / "damaged.texture", 8, 8, FramePixels());
    {
        // The band table stays whole, so only decompressing finds the damage: the first band, after the 24 bytes
        // of the header and the sizes of an 8x8 texture's four bands, now asks for more literals than it holds.
        std::fstream file(folder / "damaged.texture", std::ios::in | std::ios::out | std::ios::binary);
        // Opening for both reading and writing keeps the rest of the file; only the four bytes at
        // offset 40 change. The block closes the file before the library reads it.
        file.seekp(24 + 4 * 4);
        file.write("\xff\xff\xff\xff", 4);
    }
    AtlasLibrary library(folder.string());
    auto message = [&](const char* atlas) {
        try {
            library.Load(atlas);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        // Holds none of the expected names, so a load that wrongly succeeds fails the checks
        // below.
        return std::string("loaded");
    };
    EXPECT_NE(message("gone").find("gone.texture"), std::string::npos) << message("gone");
    EXPECT_NE(message("other").find("other.texture: the texture is 4x8 but other.json says 8x8"), std::string::npos)
        << message("other");

    std::vector<std::string> logged;
    // The sink holds a reference to logged, so it must be removed before that vector goes out of
    // scope. It still receives messages while the log is quiet.
    const int sink = Log::AddSink([&logged](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) logged.emplace_back(text);
    });
    Log::SetQuiet(true);
    const auto damaged = library.Load("damaged");
    EXPECT_EQ(damaged->Texture(), nullptr);
    // Asks again on purpose: the failure must be remembered, giving null without a second message.
    EXPECT_EQ(damaged->Texture(), nullptr);
    Log::SetQuiet(false);
    Log::RemoveSink(sink);
    ASSERT_EQ(logged.size(), 1u) << "reported once, not at every draw";
    EXPECT_NE(logged[0].find("damaged.texture"), std::string::npos) << logged[0];
    std::filesystem::remove_all(folder);
}

TEST_F(RendererPixels, ReadBackStartsAtTheTopRowAndSavesAsPng) {
    // Covers the four topmost rows, so the first bytes read back tell which end the rows start
    // from.
    Add(*Material::Normal(), nullptr, 0, {0, 60, 64, 4}, Color::Hex(0xffff00));
    Render();
    device->BindTarget(target.get());
    device->ReadPixels({0, 0, kSize, kSize}, pixels);
    ASSERT_EQ(pixels.size(), size_t(kSize * kSize * 4));
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[2], 0);
    // The red byte of the last pixel, at the bottom right, which stayed black.
    EXPECT_EQ(pixels[(kSize * kSize - 1) * 4], 0);
    const auto path = (std::filesystem::temp_directory_path() / "mendwick-render-test.png").string();
    Image{kSize, kSize, pixels}.Save(path);
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
    // Claims 65 rows but brings the bytes of 64, so saving must refuse. The extra parentheses keep
    // the macro from splitting at the commas inside the braces.
    EXPECT_THROW((Image{kSize, kSize + 1, pixels}.Save(path)), FileError);
}

TEST_F(RendererPixels, ABrokenShaderSkipsOnlyItsItems) {
    auto broken = std::make_shared<Material>(
        "broken", std::make_shared<ShaderSource>(ShaderSource{"broken", Material::StandardVertexShader(), "nonsense"}),
        BlendMode::Normal);
    Log::SetQuiet(true);
    // Lies over the whole target and above the green quad, so if it were drawn at all, both pixels
    // checked below would show it.
    Add(*broken, nullptr, 1, {0, 0, 64, 64}, Color{});
    Add(*Material::Normal(), nullptr, 0, {0, 0, 32, 32}, Color::Hex(0x00ff00));
    Render();
    // Draws the broken item once more, since a shader that has already failed must be skipped as
    // well. The green from the first Render is still in the target.
    Add(*broken, nullptr, 1, {0, 0, 64, 64}, Color{});
    Render();
    Log::SetQuiet(false);
    ExpectPixel(Pixel(16, 16), {0, 255, 0, 255}, "the working item");
    ExpectPixel(Pixel(48, 48), {0, 0, 0, 255}, "the broken one");
}

}  // namespace
}  // namespace Engine
