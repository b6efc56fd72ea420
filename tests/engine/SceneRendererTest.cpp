// The scene drawn through cameras, sprite renderers and the real GL path into an off-screen target.
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/render/cameras/CanvasCamera.h"
#include "engine/render/cameras/WorldCamera.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshFilter.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sorting/SortingGroup.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenCover.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/TextureFile.h"
#include "platform/Window.h"
#include "platform/graphics/FrameBuffer.h"

namespace Engine {
namespace {

constexpr int kSize = 64;

// Equal within what linear filtering of the tiny fixture sprites blends in.
struct Rgb {
    // The tolerance is per channel, so 64 matches anything from 52 to 76. Equality of this kind
    // does not carry over from one pair to the next: two colours may both equal a third and still
    // differ.
    int r, g, b;
    bool operator==(const Rgb& o) const {
        return std::abs(r - o.r) <= 12 && std::abs(g - o.g) <= 12 && std::abs(b - o.b) <= 12;
    }
};

// GoogleTest finds this by the type's namespace and uses it to print the colours when a comparison
// fails.
void PrintTo(const Rgb& c, std::ostream* out) { *out << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// The grey is the cameras' clear colour in SetUp: 0.25 of 255 is 63.75, read back as 64.
constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kGrey{64, 64, 64};

// A 16x4 atlas of four 2x2 sprites, each inside a 4x4 cell of its own colours so that filtering never reaches a
// neighbour: red, blue, green, and one red on the left and blue on the right. At 0.5 pixels per unit each sprite is
// 4 units across.
void WriteAtlas(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "atlases");
    std::ofstream(folder / "atlases/test.json") << R"({"name": "test", "size": [16, 4], "sprites": {
        "red": {"rect": [1, 1, 2, 2], "ppu": 0.5}, "blue": {"rect": [5, 1, 2, 2], "ppu": 0.5},
        "green": {"rect": [9, 1, 2, 2], "ppu": 0.5}, "split": {"rect": [13, 1, 2, 2], "ppu": 0.5}}})";
    // Starts empty and grows by four bytes a pixel to 16 * 4 * 4 = 256. The four rows are alike,
    // so the tests can't be misled by which way up the texture is stored.
    Image image{16, 4, {}};
    const uint8_t red[3] = {255, 0, 0}, blue[3] = {0, 0, 255}, green[3] = {0, 255, 0};
    // The split sprite's rect covers columns 13 and 14, the last red one and the first blue one.
    const uint8_t* columns[16] = {red,   red,   red,   red,   blue, blue, blue, blue,
                                  green, green, green, green, red,  red,  blue, blue};
    for (int y = 0; y < 4; ++y)
        for (const uint8_t* c : columns) image.pixels.insert(image.pixels.end(), {c[0], c[1], c[2], 255});
    TextureFile::Write(folder / "atlases/test.texture", image.width, image.height, image.pixels);
}

// Enables more renderables while the frame gathers, as a spawner drawn in the same frame would.
class Spawner : public Renderable {
    DESCRIBED(Spawner, Renderable)

public:
    int spawned = 0;
    // Adding a component here enables it while the renderer is still walking its renderables,
    // which is the situation under test. A gather adds 64 sprites, so the spawner has to be
    // disabled for the number to stay put.
    void Submit(RenderContext&) override {
        for (int i = 0; i < 64; ++i, ++spawned)
            GetNode().AddChild("Spawned")->AddComponent<SpriteRenderer>()->SetSprite(SpriteHandle("test/red"));
    }
};

DESCRIBE(Spawner)
void Spawner::Describe(Type<Spawner>&) {}

// Notes in `log` each time a camera gathers it.
class GatherNote : public Renderable {
    DESCRIBED(GatherNote, Renderable)

public:
    // Has to be set before the first draw and to point at a string that outlives the last one,
    // since Submit writes through it unchecked.
    std::string* log = nullptr;
    void Submit(RenderContext&) override { *log += "world "; }
};

DESCRIBE(GatherNote)
void GatherNote::Describe(Type<GatherNote>&) {}

class SceneRendering : public ::testing::Test {
protected:
    // One window, renderer and target serve the whole suite. A failed ASSERT here merely returns
    // from this function, leaving `renderer` null, and SetUp then stops the tests on that.
    static void SetUpTestSuite() {
        // The last argument of 0 leaves a driver already chosen in the environment as it is.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        // The window comes before the renderer and the frame buffer, which need its GL context,
        // and TearDownTestSuite deletes them in the reverse order for the same reason.
        window = Window::Create({.size = IVec2(kSize, kSize), .hidden = true}, error).release();
        ASSERT_NE(window, nullptr) << error;
        renderer = new SceneRenderer();
        target = new FrameBuffer(kSize, kSize);
        folder = std::filesystem::temp_directory_path() / ("mendwick-scene-render-" + std::to_string(::getpid()));
        WriteAtlas(folder);
        std::filesystem::create_directories(folder / "settings");
        // Layers are listed from the bottom up: Ground is drawn under Default, and Default under
        // Top.
        std::ofstream(folder / "settings/SortingLayers.json")
            << R"({"class": "SortingLayerTable", "layers": ["Ground", "Default", "Top"]})";
    }
    static void TearDownTestSuite() {
        World::Main().Clear();
        delete target;
        delete renderer;
        delete window;
        std::filesystem::remove_all(folder);
    }

    void SetUp() override {
        ASSERT_NE(renderer, nullptr);
        Assets::Main().SetRoots({folder});
        World::Main().CreateScene("render");
        // Looking along +z at the origin: 8 pixels a unit, x right, y up.
        camera = World::Main().ActiveScene()->CreateRoot("Camera")->AddComponent<WorldCamera>();
        camera->GetNode().SetLocalPosition({0, 0, -10});
        // Half the view's height is 4 units, so 64 pixels span 8 units, and a world point (x, y)
        // lands on pixel (32 + 8x, 32 + 8y). The point (2, -2) is pixel (48, 16), for example.
        camera->SetOrthographic(4);
        camera->SetClearColor(Color{0.25f, 0.25f, 0.25f, 1});
    }
    void TearDown() override {
        World::Main().Clear();
        Assets::Main().Clear();
    }

    // `name` serves both as the node's name and as the sprite's name in the test atlas, so it has
    // to be one of the four WriteAtlas lists. The position is local, and therefore relative to
    // `parent` where one is given.
    SpriteRenderer* AddSprite(const std::string& name, Vec3 at, int order = 0, Node* parent = nullptr) {
        Node* node = parent ? parent->AddChild(name) : World::Main().ActiveScene()->CreateRoot(name);
        node->SetLocalPosition(at);
        auto* sprite = node->AddComponent<SpriteRenderer>();
        sprite->SetSprite(SpriteHandle("test/" + name));
        sprite->SetSortingOrder(order);
        return sprite;
    }

    void Draw() { renderer->Draw(*target); }

    // Reads one pixel of the shared target, with y counted up from the bottom. The target is bound
    // again first because a test may have left another one bound. `pixels` receives four bytes,
    // and the alpha is dropped.
    Rgb Pixel(int x, int y) {
        renderer->Device().BindTarget(target);
        renderer->Device().ReadPixels({x, y, 1, 1}, pixels);
        return {pixels[0], pixels[1], pixels[2]};
    }

    static inline Window* window = nullptr;
    static inline SceneRenderer* renderer = nullptr;
    static inline FrameBuffer* target = nullptr;
    static inline std::filesystem::path folder;
    WorldCamera* camera = nullptr;
    std::vector<uint8_t> pixels;
};

TEST_F(SceneRendering, SpritesDrawAtTheirNodesWithColourFlipAndMaterial) {
    AddSprite("split", {-2, 2, 0});
    AddSprite("split", {2, 2, 0})->SetFlip(true, false);
    AddSprite("green", {-2, -2, 0})->SetColor(Color{1, 1, 1, 0.5f});
    AddSprite("red", {2, -2, 0})->SetMaterial(Material::Additive());
    Draw();
    // The sprite is 4 units across, or 32 pixels. Centred on (-2, 2) it fills x 0 to 32 and y 32
    // to 64, so x 8 and x 24 are the middles of its two halves.
    EXPECT_EQ(Pixel(8, 48), kRed) << "left half of the plain split sprite";
    EXPECT_EQ(Pixel(24, 48), kBlue) << "right half of the plain split sprite";
    EXPECT_EQ(Pixel(40, 48), kBlue) << "flipped: blue on the left";
    EXPECT_EQ(Pixel(56, 48), kRed) << "flipped: red on the right";
    // Half of green's 255 plus half of the grey's 64 gives 160; red and blue keep half of the
    // grey, 32.
    EXPECT_EQ(Pixel(16, 16), (Rgb{32, 160, 32})) << "half-transparent green over the grey clear colour";
    // Additive drawing sums the channels: 255 + 64 is cut off at 255, and 0 + 64 stays 64.
    EXPECT_EQ(Pixel(48, 16), (Rgb{255, 64, 64})) << "additive red over grey";

    // At half size the sprite spans pixels 24 to 40, so x 26 and x 38 fall just inside its two
    // edges and x 22 just outside. Order 1 puts it above the four sprites around it.
    AddSprite("split", {0, 0, 0}, 1)->GetNode().SetLocalScale({-0.5f, 0.5f, 1});
    Draw();
    EXPECT_EQ(Pixel(26, 32), kBlue) << "a negative scale mirrors";
    EXPECT_EQ(Pixel(38, 32), kRed) << "a negative scale mirrors";
    EXPECT_EQ(Pixel(22, 30), (Rgb{32, 160, 32})) << "outside the half-size sprite";
}

// Which of two overlapping sprites ends up on top of the middle pixel.
struct SortCase {
    const char* what;
    std::string redLayer, blueLayer;
    int redOrder, blueOrder;
    // The camera looks along +z, so the larger z is the farther one.
    float redZ, blueZ;
    Rgb top;
};

TEST_F(SceneRendering, SortingByLayerThenOrderThenDepthAlongTheViewAxis) {
    // In the last case red's unknown layer counts as Default, which lies above blue's Ground. In
    // the order-beats-depth case red at z -3 is nearer, yet blue's order of 1 against 0 decides.
    const SortCase cases[] = {
        {"same keys: the one enabled first is under", "Default", "Default", 0, 0, 0, 0, kBlue},
        {"higher order on top", "Default", "Default", 5, 1, 0, 0, kRed},
        {"negative orders", "Default", "Default", -1, -2, 0, 0, kRed},
        {"the far one is under", "Default", "Default", 0, 0, 1, 3, kRed},
        {"order beats depth", "Default", "Default", 0, 1, -3, 3, kBlue},
        {"layer beats order", "Top", "Default", -100, 100, 0, 0, kRed},
        {"an unknown layer sorts as Default", "Nowhere", "Ground", 0, 0, 0, 0, kRed},
    };
    Log::SetQuiet(true);
    for (const SortCase& c : cases) {
        // Red is always added first, so where all the keys are equal blue, enabled later, must
        // come out on top.
        SpriteRenderer* red = AddSprite("red", {0, 0, c.redZ}, c.redOrder);
        SpriteRenderer* blue = AddSprite("blue", {0, 0, c.blueZ}, c.blueOrder);
        red->SetSortingLayer(c.redLayer);
        blue->SetSortingLayer(c.blueLayer);
        Draw();
        EXPECT_EQ(Pixel(32, 32), c.top) << c.what;
        // The sprites go at once, so that the next case starts with an empty view.
        red->GetNode().DestroyNow();
        blue->GetNode().DestroyNow();
        World::Main().EndFrame();
    }
    Log::SetQuiet(false);
}

TEST_F(SceneRendering, ATiltedCameraDrawsTheNearerGroundTileOnTop) {
    camera->SetOrthographic(6);
    camera->LookAt({0, 0, 0}, 30, 45, 20);
    // Tiles face the camera; the one nearer the viewer along the ground hides part of the one behind.
    for (const auto& [name, ground] : {std::pair{"red", Vec3(0, 0, 0)}, std::pair{"blue", Vec3(1, 0, 1)}}) {
        // Red is added first and the orders are equal, so without the depth along the view axis
        // blue would cover it.
        AddSprite(name, ground)->GetNode().SetLocalRotation(camera->GetNode().LocalRotation());
    }
    Draw();
    const Vec3 middle = camera->WorldToScreen({0, 0, 0});
    EXPECT_EQ(Pixel(int(middle.x), int(middle.y)), kRed) << "red stands nearer the camera";
    const Vec3 behind = camera->WorldToScreen({1, 0, 1});
    EXPECT_GT(behind.z, middle.z);
    EXPECT_GT(behind.y, middle.y);
    // At 64 / 12 pixels a unit a tile reaches about 10.7 pixels from its centre, so red's top edge
    // is near y 42.7. Blue's centre is about 3.8 pixels higher, near y 35.8, and 8 above that is
    // pixel 43, which only blue covers.
    EXPECT_EQ(Pixel(int(behind.x), int(behind.y) + 8), kBlue) << "the far tile shows above the near one";
}

TEST_F(SceneRendering, ASortingGroupSortsItsMembersAsOne) {
    Node* house = World::Main().ActiveScene()->CreateRoot("House");
    house->AddComponent<SortingGroup>()->SetSortingOrder(1);
    AddSprite("red", {0, 0, 0}, -50, house);
    AddSprite("green", {3, 0, 0}, -40, house);
    // Order 0 beats the members' own orders, but not their group's.
    AddSprite("blue", {0, 0, 0}, 0);
    Draw();
    // Red and blue both fill x 16 to 48. The group's order of 1 is compared with blue's 0, and
    // red's own -50 plays no part outside the group.
    EXPECT_EQ(Pixel(24, 32), kRed) << "a member over the outside sprite";
    // Green starts at x 40 and overlaps red up to 48; inside the group -40 is above -50.
    EXPECT_EQ(Pixel(44, 32), kGreen) << "members sort among themselves";
    house->GetComponent<SortingGroup>()->SetEnabled(false);
    Draw();
    EXPECT_EQ(Pixel(24, 32), kBlue) << "without the group, orders compare directly";
}

TEST_F(SceneRendering, BatchesBreakOnlyForADifferentMaterialObjectAndCullingSkipsTheUnseen) {
    AddSprite("red", {-2, 0, 0});
    AddSprite("blue", {2, 0, 0});
    AddSprite("green", {0, 2, 0}, 1);
    Draw();
    EXPECT_EQ(renderer->Stats().drawCalls, 1u) << "one atlas, one material";

    // Has the same name, shader and blend mode as the normal material, so only the identity of the
    // object tells them apart.
    auto lookalike = std::make_shared<Material>("normal", Material::Normal()->Shader(), BlendMode::Normal);
    AddSprite("red", {0, -2, 0}, 2)->SetMaterial(lookalike);
    AddSprite("blue", {0, -3, 0}, 3)->SetMaterial(Material::Normal());
    Draw();
    // In drawing order the three plain sprites make one batch, the lookalike a second, and the
    // sprite after it goes back to the normal material for a third. Sorting order comes before
    // saving a draw call, so the first and third are not joined.
    EXPECT_EQ(renderer->Stats().drawCalls, 3u) << "an equal but separate material is another batch";

    AddSprite("red", {40, 0, 0});
    // The camera stands at z -10, so a sprite at z -20 is behind it although its x and y are in
    // mid-view.
    AddSprite("red", {0, 0, -20});
    Draw();
    EXPECT_EQ(renderer->Stats().culled, 2u) << "beside the view and behind the camera";
    // Culled sprites are not counted as submitted: it is still the five visible ones.
    EXPECT_EQ(renderer->Stats().submitted, 5u);
}

TEST_F(SceneRendering, AnOpaqueInterfaceOverTheWholeScreenSparesTheWorldCamerasUntilItFades) {
    AddSprite("red", {0, 0, 0});
    World::Main().ActiveScene()->CreateRoot("Interface camera")->AddComponent<CanvasCamera>();
    Node* cover = World::Main().ActiveScene()->CreateRoot("Cover");
    // The group starts fully opaque, and together with the ScreenCover that makes the node hide
    // the world.
    auto* group = cover->AddComponent<CanvasGroup>();
    cover->AddComponent<ScreenCover>();
    Draw();
    EXPECT_EQ(renderer->Stats().cameras, 1u) << "only the interface draws";
    EXPECT_EQ(renderer->Stats().submitted, 0u);
    // Skipping the drawing must not stop the conversions, since game code may ask for a screen
    // position behind an open window.
    EXPECT_NE(camera->WorldToScreen({0, 0, 0}), Vec3(0)) << "the world camera still converts";

    // Anything short of full alpha lets the world show through, so even 0.98 has to bring the
    // world camera back.
    group->SetAlpha(0.98f);
    Draw();
    EXPECT_EQ(renderer->Stats().cameras, 2u) << "fading, it shows what lies behind";
    group->SetAlpha(1);
    Draw();
    EXPECT_EQ(renderer->Stats().cameras, 1u);
    // Canvas goes on after the RectTransform, on the same node as the cover, so switching the
    // canvas off affects the cover directly.
    auto* canvas = cover->AddComponent<RectTransform>()->GetNode().AddComponent<Canvas>();
    canvas->SetEnabled(false);
    Draw();
    EXPECT_EQ(renderer->Stats().cameras, 2u) << "a canvas that does not draw covers nothing";
    canvas->SetEnabled(true);
    // The canvas is enabled again first, so that the inactive node is the one reason left for the
    // cover not to count.
    cover->SetActive(false);
    Draw();
    EXPECT_EQ(renderer->Stats().cameras, 2u);
    EXPECT_EQ(Pixel(kSize / 2, kSize / 2), kRed);
}

// BeforeDraw handlers run first, then the world cameras gather, then BeforeInterface handlers run.
// The log is emptied before a draw, so a repeated or missing step shows up in the string.
TEST_F(SceneRendering, TheInterfaceIsPreparedOnceADrawAfterTheWorldCamerasAndBeforeTheInterfaceGathers) {
    std::string log;
    World::Main().ActiveScene()->CreateRoot("Note")->AddComponent<GatherNote>()->log = &log;
    auto* interface = World::Main().ActiveScene()->CreateRoot("Interface camera")->AddComponent<CanvasCamera>();
    Node* cover = World::Main().ActiveScene()->CreateRoot("Cover");
    cover->AddComponent<CanvasGroup>();
    cover->AddComponent<ScreenCover>()->SetEnabled(false);
    SceneRenderer::BeforeInterface().Add(Key("test notes"), [&log](IVec2) { log += "interface "; });
    SceneRenderer::BeforeDraw().Add(Key("test notes"), [&log](IVec2) { log += "draw "; });
    struct Case {
        bool interfaceDrawn, covered;
        const char* expected;
    };
    // The handlers run even with no interface camera enabled; covering the screen removes the
    // "world " step and nothing else.
    for (const Case& c : {Case{true, false, "draw world interface "}, Case{false, false, "draw world interface "},
                          Case{true, true, "draw interface "}, Case{false, true, "draw interface "}}) {
        interface->SetEnabled(c.interfaceDrawn);
        cover->GetComponent<ScreenCover>()->SetEnabled(c.covered);
        log.clear();
        Draw();
        EXPECT_EQ(log, c.expected) << "interface camera " << c.interfaceDrawn << ", covered " << c.covered;
    }
    // The handler lists are static and the lambdas hold a reference to the local `log`, so they
    // must be removed before the test returns.
    SceneRenderer::BeforeInterface().RemoveAll(Key("test notes"));
    SceneRenderer::BeforeDraw().RemoveAll(Key("test notes"));
}

TEST_F(SceneRendering, ACameraWithATargetTextureDrawsThereOverTheSameShareAndLeavesTheScreenToTheOthers) {
    AddSprite("red", {-2, 2, 0});
    // A second camera that only clears the screen, after the first.
    auto* screen = World::Main().ActiveScene()->CreateRoot("Screen camera")->AddComponent<WorldCamera>();
    screen->GetNode().SetLocalPosition({0, 0, -10});
    screen->SetDepth(1);
    // No layer bit is set, so this camera draws no sprites and just fills the screen with its
    // clear colour.
    screen->SetCullingMask(0);
    screen->SetClearColor(Color{0, 0, 1, 1});
    auto texture = std::make_shared<FrameBuffer>(kSize / 2, kSize / 2);
    camera->SetTargetTexture(texture);
    Draw();
    // The sprite's centre at (-2, 2) would be screen pixel (16, 48); blue there shows that the
    // first camera left the screen alone.
    EXPECT_EQ(Pixel(kSize / 4, kSize * 3 / 4), kBlue) << "the sprite is not drawn on the screen";
    renderer->Device().BindTarget(texture.get());
    // The texture shows the same view at half the pixels, so the sprite's centre moves from (16,
    // 48) to (8, 24). Pixel() can't be used here because it binds the shared target.
    renderer->Device().ReadPixels({kSize / 8, kSize * 3 / 8, 1, 1}, pixels);
    EXPECT_EQ((Rgb{pixels[0], pixels[1], pixels[2]}), kRed) << "the upper left quarter of the half-size texture";
    renderer->Device().ReadPixels({kSize * 3 / 8, kSize / 8, 1, 1}, pixels);
    EXPECT_EQ((Rgb{pixels[0], pixels[1], pixels[2]}), kGrey) << "cleared with the camera's colour";

    camera->SetTargetTexture(nullptr);
    // The screen camera draws later and would clear over the sprite, so it has to be off for this
    // check.
    screen->SetEnabled(false);
    Draw();
    EXPECT_EQ(Pixel(kSize / 4, kSize * 3 / 4), kRed) << "without a texture it draws to the screen again";
}

// Two units square round its node, on the texels of a fixture sprite (x from 0 to 16, y from 0 to 4 of the atlas).
void AddSquare(Mesh& mesh, float firstTexel) {
    // Indices count from the mesh's first vertex, so a later square has to be offset past the ones
    // before it: the second one gets 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    // The corners sit on texel centres, so linear filtering stays inside the sprite: for
    // firstTexel 1, u runs from 1.5 / 16 to 2.5 / 16, the centres of texels 1 and 2.
    const float u0 = (firstTexel + 0.5f) / 16, u1 = (firstTexel + 1.5f) / 16, v0 = 1.5f / 4, v1 = 2.5f / 4;
    mesh.vertices.insert(mesh.vertices.end(), {Vertex{-1, -1, 0, u0, v0}, Vertex{1, -1, 0, u1, v0},
                                               Vertex{1, 1, 0, u1, v1}, Vertex{-1, 1, 0, u0, v1}});
    mesh.submeshes.push_back({base, base + 1, base + 2, base, base + 2, base + 3});
}

TEST_F(SceneRendering, AMeshDrawsItsSubmeshesLastFirstAtItsNodeUnderItsColourAndBatchesWithItsLikes) {
    auto mesh = std::make_shared<Mesh>();
    AddSquare(*mesh, 1);  // red, listed first: drawn over
    AddSquare(*mesh, 5);  // blue, listed second: drawn under
    // AddSquare writes straight into the mesh's vectors, so the bounds have to be worked out once
    // the vertices are in.
    mesh->RecalculateBounds();
    std::vector<MeshRenderer*> renderers;
    for (float x : {2.0f, -2.0f}) {
        Node* node = World::Main().ActiveScene()->CreateRoot("Mesh");
        node->SetLocalPosition({x, 0, 0});
        node->AddComponent<MeshFilter>()->SetMesh(mesh);
        auto* drawn = node->AddComponent<MeshRenderer>();
        // The sprite picks the atlas; the mesh's own coordinates range over all of it, which is
        // how the second submesh reaches the blue texels.
        drawn->SetTexture(SpriteHandle("test/red"));
        renderers.push_back(drawn);
    }
    Draw();
    // The squares lie on top of each other, so red here also proves that the submesh listed first
    // was drawn last.
    EXPECT_EQ(Pixel(kSize / 2 + 16, kSize / 2), kRed) << "two units right of the centre";
    EXPECT_EQ(Pixel(kSize / 2 - 16, kSize / 2), kRed);
    EXPECT_EQ(Pixel(kSize / 2, kSize / 2), kGrey) << "between the two";
    EXPECT_EQ(renderer->Stats().drawCalls, 1u) << "one material and one atlas: both submeshes of both meshes";

    // The renderer's colour multiplies the texel: (1, 0, 0) times (0, 0, 1) leaves black.
    renderers[0]->SetColor(Color{0, 0, 1, 1});
    PropertyBlock hidden;
    // An alpha of 0 in the block hides this renderer alone. The other one uses the same mesh and
    // still draws.
    hidden.SetColor(PropertyBlock::PropertyToID("_Color"), Color{1, 1, 1, 0});
    renderers[1]->SetPropertyBlock(hidden);
    Draw();
    EXPECT_EQ(Pixel(kSize / 2 + 16, kSize / 2), (Rgb{0, 0, 0})) << "red under a blue colour";
    EXPECT_EQ(Pixel(kSize / 2 - 16, kSize / 2), kGrey) << "its \"_Color\" made clear";

    renderers[1]->GetNode().GetComponent<MeshFilter>()->SetMesh(nullptr);
    // The atlas exists but has no sprite of this name, so the renderer is left without a texture.
    renderers[0]->SetTexture(SpriteHandle("test/nothing"));
    Draw();
    EXPECT_EQ(renderer->Stats().drawCalls, 0u) << "no mesh, and no texture, draw nothing";
}

TEST_F(SceneRendering, UnderACoverTheOverlayLayersCameraStillDrawsAndItsCanvasStaysOnThatLayer) {
    AddSprite("red", {0, 0, 0});
    const int overlayLayer = LayerFromName("UIOverlay");
    World::Main().ActiveScene()->CreateRoot("Interface camera")->AddComponent<CanvasCamera>();
    auto* overlay = World::Main().ActiveScene()->CreateRoot("Overlay camera")->AddComponent<CanvasCamera>();
    // The mask has one bit for a layer, so this camera draws the overlay layer and no other.
    overlay->SetCullingMask(1u << overlayLayer);
    overlay->SetDepth(110);
    Node* picture = World::Main().ActiveScene()->CreateRoot("Picture");
    // The layer is set before the Canvas is added, since the check is that adding one does not
    // move the node off the overlay layer.
    picture->SetLayer(overlayLayer);
    picture->AddComponent<RectTransform>();
    picture->AddComponent<Canvas>();
    EXPECT_EQ(picture->Layer(), overlayLayer) << "a canvas keeps the overlay layer";
    EXPECT_FALSE(camera->DrawsLayer(overlayLayer)) << "world cameras leave it out";
    Node* cover = World::Main().ActiveScene()->CreateRoot("Cover");
    cover->AddComponent<CanvasGroup>();
    cover->AddComponent<ScreenCover>();
    Draw();
    // Three cameras are enabled; the cover holds back the world camera and neither of the canvas
    // cameras.
    EXPECT_EQ(renderer->Stats().cameras, 2u) << "the interface and the picture over it, not the world";
}

TEST_F(SceneRendering, RenderablesEnabledWhileTheFrameGathersDrawSafely) {
    auto* spawner = World::Main().ActiveScene()->CreateRoot("Spawner")->AddComponent<Spawner>();
    Draw();
    // The first draw made the sprites; with the spawner off, the second one must submit exactly
    // those and add no more.
    spawner->SetEnabled(false);
    Draw();
    EXPECT_EQ(renderer->Stats().submitted, unsigned(spawner->spawned));
    EXPECT_EQ(Pixel(32, 32), kRed);
}

TEST_F(SceneRendering, AtlasesStayLoadedWhileARendererDrawsFromThem) {
    SpriteRenderer* red = AddSprite("red", {0, 0, 0});
    SpriteRenderer* blue = AddSprite("blue", {0, 0, 0});
    Draw();
    EXPECT_EQ(renderer->Atlases().LoadedCount(), 1u);
    // The renderers let go in two ways, one by being disabled and one through its inactive node.
    // The atlas is unloaded with the last of them, without waiting for another draw.
    red->SetEnabled(false);
    EXPECT_EQ(renderer->Atlases().LoadedCount(), 1u);
    blue->GetNode().SetActive(false);
    EXPECT_EQ(renderer->Atlases().LoadedCount(), 0u);
    red->SetEnabled(true);
    // Nothing was loaded at this point, so the draw has to bring the atlas back from its file.
    Draw();
    EXPECT_EQ(Pixel(32, 32), kRed);
}

// 2048 wide (or `width`), so it is first sent from its 1024-wide level: red on the left half, blue on the right; its
// one sprite "red" at `ppu` pixels per unit.
void WriteWideAtlas(const std::filesystem::path& folder, float ppu, int width = 2048) {
    std::ofstream(folder / "atlases/wide.json")
        << R"({"name": "wide", "size": [)" << width << R"(, 4], "sprites": {"red": {"rect": [1, 1, 2, 2], "ppu": )"
        << ppu << "}}}";
    std::vector<uint8_t> wide;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < width; ++x)
            wide.insert(wide.end(), {uint8_t(x < width / 2 ? 255 : 0), 0, uint8_t(x < width / 2 ? 0 : 255), 255});
    TextureFile::Write(folder / "atlases/wide.texture", width, 4, wide);
}

TEST_F(SceneRendering, ALargeAtlasDrawsFromItsSmallLevelsFirstAndSettlesToFullDetailInPlace) {
    WriteWideAtlas(folder, 0.5f);

    // Held through the whole test, so that its texture can be compared before and after the finer
    // level arrives.
    const auto sprite = renderer->Atlases().FindSprite("wide/red");
    ASSERT_NE(sprite, nullptr);
    Node* node = World::Main().ActiveScene()->CreateRoot("Wide");
    node->AddComponent<SpriteRenderer>()->SetSprite(SpriteHandle("wide/red"));
    Draw();
    const Texture* drawn = sprite->Texture();
    ASSERT_NE(drawn, nullptr);
    // At 0.5 pixels per unit a texel covers 16 screen pixels, so the full size is wanted from the
    // start; 1024 shows that the first frame makes do with the small levels.
    EXPECT_EQ(drawn->Width(), 1024);
    EXPECT_FALSE(sprite->atlas->DetailComplete());
    EXPECT_EQ(Pixel(32, 32), kRed);

    // One frame makes the full-size texture, the next brings this small atlas's bands.
    for (int frame = 0; frame < 3; ++frame) Draw();
    EXPECT_TRUE(sprite->atlas->DetailComplete());
    EXPECT_EQ(sprite->Texture(), drawn) << "the same texture object, so nothing holding it dangles";
    EXPECT_EQ(drawn->Width(), 2048);
    EXPECT_EQ(drawn->Height(), 4);
    EXPECT_EQ(Pixel(32, 32), kRed);

    // The renderer has to be gone before the files are, and the files have to go because the suite
    // shares the folder and the next test writes an atlas of the same name.
    node->Destroy();
    World::Main().EndFrame();
    std::filesystem::remove(folder / "atlases/wide.json");
    std::filesystem::remove(folder / "atlases/wide.texture");
}

TEST_F(SceneRendering, AnAtlasDrawnSmallerThanHalfItsPixelsKeepsItsSmallLevelsUntilACloserViewNeedsMore) {
    // 8 screen pixels a unit over 64 atlas pixels a unit: an eighth, so the three finest levels are never sampled.
    WriteWideAtlas(folder, 64);
    const auto sprite = renderer->Atlases().FindSprite("wide/red");
    ASSERT_NE(sprite, nullptr);
    Node* node = World::Main().ActiveScene()->CreateRoot("Wide");
    node->AddComponent<SpriteRenderer>()->SetSprite(SpriteHandle("wide/red"));
    for (int frame = 0; frame < 4; ++frame) Draw();
    const Texture* drawn = sprite->atlas->DrawnTexture(0);
    ASSERT_NE(drawn, nullptr);
    // An eighth of 2048 is 256, the smallest level that still has a texel for a screen pixel.
    EXPECT_EQ(drawn->Width(), 256);
    EXPECT_FALSE(sprite->atlas->WantsDetail());

    // Sixteen times closer, two screen pixels to an atlas pixel: the full-size level comes over the next frames.
    camera->SetOrthographic(0.25f);
    for (int frame = 0; frame < 3; ++frame) Draw();
    EXPECT_TRUE(sprite->atlas->DetailComplete());
    // `drawn` was fetched before the camera moved closer, so the wider level must have arrived in
    // the same texture object.
    EXPECT_EQ(drawn->Width(), 2048);

    node->Destroy();
    World::Main().EndFrame();
    std::filesystem::remove(folder / "atlases/wide.json");
    std::filesystem::remove(folder / "atlases/wide.texture");
}

TEST_F(SceneRendering, AnAtlasBringsOnlyTheFinerLevelsItsDrawingSamplesAndTheFullSizeOneForACloserView) {
    // 4096 wide, first sent from its 1024-wide level; 8 screen pixels a unit over 20 atlas pixels a unit is 0.4,
    // which samples the 2048-wide level and never the full-size one.
    WriteWideAtlas(folder, 20, 4096);
    const auto sprite = renderer->Atlases().FindSprite("wide/red");
    ASSERT_NE(sprite, nullptr);
    Node* node = World::Main().ActiveScene()->CreateRoot("Wide");
    node->AddComponent<SpriteRenderer>()->SetSprite(SpriteHandle("wide/red"));
    for (int frame = 0; frame < 4; ++frame) Draw();
    const Texture* drawn = sprite->atlas->DrawnTexture(0);
    ASSERT_NE(drawn, nullptr);
    // At 0.4 the atlas would cover about 1638 pixels, so 1024 is too coarse and 2048 is the next
    // level up.
    EXPECT_EQ(drawn->Width(), 2048);
    EXPECT_EQ(sprite->atlas->SkippedLevels(), 1);
    EXPECT_FALSE(sprite->atlas->WantsDetail());
    EXPECT_FALSE(sprite->atlas->DetailComplete()) << "the full-size level is still to come when a view needs it";

    // Twenty times closer: the full-size level comes into the same texture over the next frames.
    camera->SetOrthographic(0.2f);
    // Stops at the first complete frame; the bound of 8 turns a level that never comes into a
    // failed check.
    for (int frame = 0; frame < 8 && !sprite->atlas->DetailComplete(); ++frame) Draw();
    EXPECT_TRUE(sprite->atlas->DetailComplete());
    EXPECT_EQ(sprite->atlas->SkippedLevels(), 0);
    EXPECT_EQ(drawn->Width(), 4096);

    node->Destroy();
    World::Main().EndFrame();
    std::filesystem::remove(folder / "atlases/wide.json");
    std::filesystem::remove(folder / "atlases/wide.texture");
}

TEST_F(SceneRendering, ContentNamesSpritesAndMaterialsAndAMissingOneIsAnErrorAtItsField) {
    const auto load = [](const char* json) {
        // The path is not read here. It is the name the context puts in front of its errors, which
        // are collected and not thrown, so the lambda can hand them back next to the node.
        LoadContext context("prefabs/tiles.json");
        auto node = SceneLoader::BuildTemplate(JsonValue::Parse(json)->AsObject(), context);
        std::string errors;
        for (const auto& e : context.Errors()) errors += e + "\n";
        return std::pair{std::move(node), errors};
    };
    auto [good, none] =
        load(R"({"name": "Tile", "SpriteRenderer": {"sprite": "test/green", "material": "additive", "flipX": true,
                 "sortingLayer": "Top", "sortingOrder": -3}})");
    EXPECT_EQ(none, "");
    const auto* sprite = good->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetSprite().Path(), "test/green");
    EXPECT_EQ(sprite->GetMaterial(), Material::Additive());
    EXPECT_TRUE(sprite->FlipX());
    EXPECT_EQ(sprite->SortingOrder(), -3);

    for (const char* bad :
         {R"({"SpriteRenderer": {"sprite": "test/purple"}})", R"({"SpriteRenderer": {"sprite": "nowhere/red"}})",
          R"({"SpriteRenderer": {"sprite": "red"}})",
          R"({"SpriteRenderer": {"sprite": "test/red", "material": "shiny"}})"}) {
        const auto errors = load(bad).second;
        // The errors must lead to the component; the final dot means that the name of a field
        // follows.
        EXPECT_NE(errors.find("prefabs/tiles.json: SpriteRenderer."), std::string::npos) << bad << " -> " << errors;
    }
}

TEST_F(SceneRendering, TheGallerySpriteSectionDrawsFromTheBuiltAtlases) {
    // The real content and the atlases the build made beside this program.
    const auto built = ExecutablePath().parent_path().parent_path() / "assets";
    ASSERT_TRUE(std::filesystem::exists(built / "atlases/town.json")) << built;
    Assets::Main().SetRoots({std::filesystem::path(MENDWICK_TESTS_DIR) / "../content", built});
    // The section brings its own WorldCamera, so the fixture's must be gone before drawing;
    // Destroy takes effect by the end of the frame.
    camera->GetNode().Destroy();
    World::Main().EndFrame();
    Node* section = World::Main().Instantiate(Assets::Main().Prefab("gallery/sprites"));
    ASSERT_NE(section, nullptr);
    FrameBuffer screen(540, 960);
    renderer->Draw(screen);
    EXPECT_EQ(renderer->Stats().submitted, 22u) << "sixteen tiles and six items, none culled";
    EXPECT_EQ(renderer->Stats().drawCalls, 2u) << "one batch per atlas";
    renderer->Device().BindTarget(&screen);
    renderer->Device().ReadPixels({0, 0, 540, 960}, pixels);
    // Saves the picture for a person to look at when the variable names a folder; the checks do
    // not depend on it.
    if (const char* folder = std::getenv("MENDWICK_SCREENSHOTS"))
        Image{540, 960, pixels}.Save(std::filesystem::path(folder) / "gallery_sprites.png");
    // The patch's far corner is grass; the sky above it is the clear colour.
    const auto at = [&](Vec3 world) {
        const Vec3 p = section->GetComponentInChildren<WorldCamera>()->WorldToScreen(world);
        // ReadPixels gives the top row first while screen y counts up, so y 480 is row 479. With x
        // 270 the pixel starts at byte (479 * 540 + 270) * 4 = 1035720.
        const size_t index = (size_t(959 - int(p.y)) * 540 + size_t(p.x)) * 4;
        return Rgb{pixels[index], pixels[index + 1], pixels[index + 2]};
    };
    const Rgb grass = at({3, 0, 3}), sky = at({3, 0, 5});
    // Compares channels and not an exact colour, since the tile is real artwork: green has to
    // exceed red by more than 40.
    EXPECT_GT(grass.g, grass.r + 40) << "grass";
    EXPECT_EQ(sky, (Rgb{0x6f, 0xae, 0x4a}));
}

}  // namespace
}  // namespace Engine
