/*
 * Builds sprite atlases from small sources in a scratch folder and checks the PNG and JSON files
 * that come out; the packing step is also tested by itself. A test writes SVG or emoji files and a
 * manifest, calls Build or BuildError, then reads the result back through Description and Load.
 * The manifest must be on disk before the build runs. In the description, rects count from the
 * top-left of the picture, while trim, border and pivot count from the bottom of the sprite.
 */
#include "atlas/AtlasBuilder.h"
#include "atlas/AtlasPacker.h"
#include "atlas/AtlasWriter.h"
#include "engine/render/sprites/Atlas.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace Engine::AtlasTool {
namespace {

namespace fs = std::filesystem;

/// A decoded atlas picture, straight RGBA from the top-left.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // Four bytes make a pixel, so in a picture 10 wide the pixel (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92. The coordinates are not checked and must lie inside the picture.
    std::array<int, 4> At(int x, int y) const {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

/// A scratch folder with art, emoji and output folders, and a builder run against it.
class AtlasBuild : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in the buffer it gets, so the pattern has to be a writable
        // string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "mendwick-atlas-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directories(root / "art");
        fs::create_directories(root / "emoji");
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const fs::path& file, const std::string& text) const {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file, std::ios::binary) << text;
    }

    /// A solid square of colour (r, g, b) with its top-left corner at (x, y) on a clear width × height canvas.
    void WriteSvg(const std::string& name, int width, int height, int x, int y, int side, const char* colour) const {
        Write("art/" + name, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                                         R"(<rect x="{2}" y="{3}" width="{4}" height="{4}" fill="{5}"/></svg>)",
                                         width, height, x, y, side, colour));
    }

    void WriteEmoji(const std::string& name, int side) const {
        Image image = Image::Blank(side, side);
        // Sets blue and alpha of each pixel and leaves red and green as Blank made them; the tulip
        // check below expects pure opaque blue.
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            image.pixels[i + 2] = 255;
            image.pixels[i + 3] = 255;
        }
        WritePng(root / "emoji" / name, image);
    }

    // A new builder runs on the same five paths at each call, so the rebuild test depends on what
    // earlier runs left in the folders.
    BuildReport Build() const {
        return AtlasBuilder({root / "art/sprites.json", root / "art", root / "emoji", root / "out", root / "cache"})
            .Run();
    }

    nlohmann::json Description(const std::string& atlas) const {
        std::ifstream stream(root / "out" / (atlas + ".json"));
        return nlohmann::json::parse(stream);
    }

    Picture Load(const std::string& atlas) const {
        Picture picture;
        int channels = 0;
        // The last argument asks for four channels whatever the file holds, which is the layout At
        // reads. A failed decode is recorded as a test failure and gives a picture without pixels.
        stbi_uc* data =
            stbi_load((root / "out" / (atlas + ".png")).c_str(), &picture.width, &picture.height, &channels, 4);
        EXPECT_NE(data, nullptr);
        if (data != nullptr) {
            picture.pixels.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
            stbi_image_free(data);
        }
        return picture;
    }

    // Only ManifestError is caught; another exception leaves the test body and fails the test. The
    // "no error" text matches none of the expected mentions, so a build that wrongly succeeds
    // shows up in the caller's checks.
    std::string BuildError() const {
        try {
            Build();
        } catch (const ManifestError& e) {
            return e.what();
        }
        return "no error";
    }

    fs::path root;
};

TEST_F(AtlasBuild, TrimmedSpriteKeepsItsPlaceAndEdgesAreExtruded) {
    WriteSvg("corner.svg", 40, 20, 10, 0, 10, "#ff0000");
    // The file is stored as 1f337 while the manifest asks for 1f337-fe0f, so the lookup has to
    // succeed without the variation selector.
    WriteEmoji("1f337.png", 16);
    Write("art/sprites.json", R"({"atlases": {"ui": {}}, "sprites": {
        "corner": {"atlas": "ui", "svg": "corner.svg", "trim": true, "pivot": [0.25, 1]},
        "tulip": {"atlas": "ui", "emoji": "1f337-fe0f", "size": 8, "ppu": 50}}})");
    EXPECT_EQ(Build().built, std::vector<std::string>{"ui"});

    const auto description = Description("ui");
    EXPECT_EQ(description["name"], "ui");
    const auto& corner = description["sprites"]["corner"];
    // The red square starts 10 pixels from the left and ends 10 above the bottom of the 40 × 20
    // canvas. Counted from the top, the second number would be 0.
    EXPECT_EQ(corner["trim"], nlohmann::json({10, 10, 40, 20}));
    EXPECT_EQ(corner["pivot"], nlohmann::json({0.25, 1.0}));
    EXPECT_EQ(corner["ppu"], 100);
    EXPECT_FALSE(corner.contains("border"));
    const auto& tulip = description["sprites"]["tulip"];
    EXPECT_FALSE(tulip.contains("trim"));
    EXPECT_EQ(tulip["ppu"], 50);

    const Picture picture = Load("ui");
    EXPECT_EQ(description["size"], nlohmann::json({picture.width, picture.height}));
    const auto rect = corner["rect"].get<std::array<int, 4>>();
    EXPECT_EQ(rect[2], 10);
    EXPECT_EQ(rect[3], 10);
    // The first two points are corners of the 10 × 10 content. The other four lie one or two
    // pixels outside it, where the edge colour must be repeated so that neighbouring pixels cannot
    // bleed in when the texture is filtered.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {9, 9}, {-1, 0}, {-2, -2}, {10, 5}, {11, 11}}) {
        EXPECT_EQ(picture.At(rect[0] + dx, rect[1] + dy), (std::array<int, 4>{255, 0, 0, 255})) << dx << "," << dy;
    }

    const auto tulipRect = tulip["rect"].get<std::array<int, 4>>();
    EXPECT_EQ(tulipRect[2], 8);
    // The 16 pixel emoji was scaled to 8, so the middle is sampled, away from edges that scaling
    // may blend.
    EXPECT_EQ(picture.At(tulipRect[0] + 4, tulipRect[1] + 4), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST_F(AtlasBuild, ShadowFallsBelowAndPivotAndBorderFollowTheContent) {
    WriteSvg("box.svg", 40, 40, 0, 0, 40, "#00ff00");
    Write("art/sprites.json", R"({"atlases": {"ui": {}}, "sprites": {
        "box": {"atlas": "ui", "svg": "box.svg", "border": 10,
                "shadow": {"blur": 4, "offset": [0, -4], "opacity": 1, "color": "#000000"}}}})");
    Build();
    const auto description = Description("ui");
    const auto& box = description["sprites"]["box"];
    const auto rect = box["rect"].get<std::array<int, 4>>();
    const auto border = box["border"].get<std::array<int, 4>>();
    const auto pivot = box["pivot"].get<std::array<float, 2>>();
    // The canvas grew by 2 on top, 10 below and 6 to each side for a blur reaching 6 pixels moved 4 down.
    EXPECT_EQ(rect[2], 52);
    EXPECT_EQ(rect[3], 52);
    // Left, bottom, right, top: the border of 10 plus the growth on that side, which is 6, 10, 6
    // and 2.
    EXPECT_EQ(border, (std::array<int, 4>{16, 20, 16, 12}));
    EXPECT_FLOAT_EQ(pivot[0], 0.5f);
    // The default pivot stays at the centre of the box and not of the grown canvas: 20 pixels up
    // the box plus 10 of new space below it, out of 52.
    EXPECT_FLOAT_EQ(pivot[1], 30.0f / 52);

    const Picture picture = Load("ui");
    // The box covers rows 2 to 41 and its shadow, moved down by 4, rows 6 to 45 before blurring.
    // Row 45 is therefore the shadow's last full row, and row 0 lies at the far end of the blur's
    // reach.
    const int below = picture.At(rect[0] + 26, rect[1] + 45)[3];
    const int above = picture.At(rect[0] + 26, rect[1] + 0)[3];
    EXPECT_GT(below, 100);
    EXPECT_LT(above, below / 4);
    // Inside the box the shadow lies behind the green and must not tint it.
    EXPECT_EQ(picture.At(rect[0] + 26, rect[1] + 20), (std::array<int, 4>{0, 255, 0, 255}));
}

TEST_F(AtlasBuild, TheRendererReadsWhatTheBuilderWrites) {
    WriteSvg("corner.svg", 40, 20, 10, 0, 10, "#ff0000");
    WriteSvg("box.svg", 40, 40, 0, 0, 40, "#00ff00");
    Write("art/sprites.json", R"({"atlases": {"ui": {"shadow": true}}, "sprites": {
        "corner": {"atlas": "ui", "svg": "corner.svg", "trim": true},
        "box": {"atlas": "ui", "svg": "box.svg", "border": [4, 6, 8, 10], "ppu": 64}}})");
    Build();
    std::ifstream stream(root / "out/ui.json");
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const AtlasDescription atlas = ParseAtlasDescription(text, "ui.json");
    ASSERT_EQ(atlas.sprites.size(), 2u);
    // Sprites are told apart by name, so the order in which the parser returns them does not
    // matter.
    for (const Sprite& sprite : atlas.sprites) {
        EXPECT_EQ(sprite.Trimmed(), sprite.name == "corner");
        EXPECT_EQ(sprite.HasBorder(), sprite.name == "box");
        EXPECT_EQ(sprite.pixelsPerUnit, sprite.name == "box" ? 64 : 100);
    }
}

TEST_F(AtlasBuild, RebuildsOnlyAtlasesWhoseInputsChanged) {
    WriteSvg("a.svg", 8, 8, 0, 0, 8, "#ff0000");
    WriteSvg("b.svg", 8, 8, 0, 0, 8, "#0000ff");
    const std::string both = R"({"atlases": {"one": {}, "two": {}}, "sprites": {
        "a": {"atlas": "one", "svg": "a.svg"}, "b": {"atlas": "two", "svg": "b.svg"}}})";
    Write("art/sprites.json", both);
    EXPECT_EQ(Build().built, (std::vector<std::string>{"one", "two"}));
    // Nothing changed since the first run, so both atlases must be reported as unchanged.
    EXPECT_EQ(Build().unchanged, (std::vector<std::string>{"one", "two"}));

    // The manifest stays the same here; the changed content of b.svg alone must trigger the
    // rebuild.
    WriteSvg("b.svg", 8, 8, 0, 0, 8, "#00ffff");
    EXPECT_EQ(Build().built, std::vector<std::string>{"two"});

    // Now the sources stay the same and one entry gains a "ppu", which must rebuild its own atlas
    // and leave the other.
    Write("art/sprites.json", R"({"atlases": {"one": {}, "two": {}}, "sprites": {
        "a": {"atlas": "one", "svg": "a.svg", "ppu": 64}, "b": {"atlas": "two", "svg": "b.svg"}}})");
    EXPECT_EQ(Build().built, std::vector<std::string>{"one"});

    // The inputs still match, but a deleted output file has to be made again.
    fs::remove(root / "out/two.png");
    EXPECT_EQ(Build().built, std::vector<std::string>{"two"});

    // Dropping the "ppu" changes sprite a once more, so "one" is rebuilt, while "two" has left the
    // manifest and its files must go.
    Write("art/sprites.json", R"({"atlases": {"one": {}}, "sprites": {"a": {"atlas": "one", "svg": "a.svg"}}})");
    const BuildReport report = Build();
    EXPECT_EQ(report.built, std::vector<std::string>{"one"});
    EXPECT_EQ(report.removed, std::vector<std::string>{"two"});
    EXPECT_FALSE(fs::exists(root / "out/two.png"));
    EXPECT_FALSE(fs::exists(root / "out/two.json"));
}

TEST_F(AtlasBuild, MissingOrBrokenSourcesNameTheEntry) {
    struct Case {
        const char* sprite;
        const char* mention;
    };
    Write("art/broken.svg", "<svg");
    WriteSvg("huge.svg", 3000, 3000, 0, 0, 10, "#ffffff");
    // The last case scales the huge drawing to 64 so that it gets past the fit check; a border of
    // 32 on both sides then uses up all 64 pixels.
    for (const Case& c :
         {Case{R"("gone": {"atlas": "ui", "svg": "gone.svg"})", "sprite \"gone\": svg file"},
          Case{R"("gone": {"atlas": "ui", "emoji": "1f9ff"})", "sprite \"gone\": no emoji"},
          Case{R"("bad": {"atlas": "ui", "svg": "broken.svg"})", "sprite \"bad\": svg file"},
          Case{R"("big": {"atlas": "ui", "svg": "huge.svg"})", "atlas \"ui\": its 1 sprites do not fit"},
          Case{R"("bad": {"atlas": "ui", "svg": "huge.svg", "size": 64, "border": 32})",
               "sprite \"bad\": \"border\" leaves no middle"}}) {
        Write("art/sprites.json", std::string(R"({"atlases": {"ui": {}}, "sprites": {)") + c.sprite + "}}");
        const std::string error = BuildError();
        EXPECT_NE(error.find("sprites.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mention), std::string::npos) << error;
        // The cases share one folder, so a description written by an earlier failing case would be
        // noticed here too.
        EXPECT_FALSE(fs::exists(root / "out/ui.json"));
    }
}

TEST(PackRects, KeepsPaddedRectsApartInATightAtlas) {
    // The fixed seed gives the same sizes on each run with a given standard library; the
    // distributions may differ between libraries.
    std::mt19937 random(7);
    std::vector<std::pair<int, int>> sizes;
    long long area = 0;
    for (int i = 0; i < 300; ++i) {
        sizes.emplace_back(std::uniform_int_distribution(1, 90)(random), std::uniform_int_distribution(1, 90)(random));
        // The 4 is the padding of 2 on both sides, so area is the least space the padded rects can
        // take.
        area += static_cast<long long>(sizes.back().first + 4) * (sizes.back().second + 4);
    }
    const auto packing = PackRects(sizes, 2, 2048);
    ASSERT_TRUE(packing);
    // Every empty pixel costs memory on the graphics device.
    EXPECT_LT(static_cast<long long>(packing->width) * packing->height, area * 5 / 4);
    EXPECT_EQ(packing->width % 4, 0);
    EXPECT_EQ(packing->height % 4, 0);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const PixelRect& a = packing->rects[i];
        // Results come back in the order of the input and unrotated, without the padding in their
        // size.
        EXPECT_EQ(std::pair(a.width, a.height), sizes[i]);
        EXPECT_GE(a.x, 2);
        EXPECT_GE(a.y, 2);
        EXPECT_LE(a.x + a.width + 2, packing->width);
        EXPECT_LE(a.y + a.height + 2, packing->height);
        for (std::size_t j = i + 1; j < sizes.size(); ++j) {
            const PixelRect& b = packing->rects[j];
            // Paddings are not shared: two neighbours keep 2 + 2 = 4 pixels between them along at
            // least one axis.
            const bool apart = a.x + a.width + 4 <= b.x || b.x + b.width + 4 <= a.x || a.y + a.height + 4 <= b.y ||
                               b.y + b.height + 4 <= a.y;
            ASSERT_TRUE(apart) << i << " and " << j;
        }
    }
    // Padded to 1004, two squares need 2008 pixels in one direction, more than the limit of 1024,
    // so the result is empty.
    EXPECT_FALSE(PackRects({{1000, 1000}, {1000, 1000}}, 2, 1024));
}

}  // namespace
}  // namespace Engine::AtlasTool
