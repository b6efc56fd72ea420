// Frame budgets: `sprites_ratio`, the frame time of 10,000 moving 16-pixel sprite objects drawn through the scene
// and the renderer, over a bare GL loop drawing the same quads in the same run; and `idle_allocations`, the calls of
// operator new in a frame in which nothing changes.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/Describe.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/cameras/WorldCamera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "platform/Image.h"
#include "platform/TextureFile.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture.h"
#include "support/AllocationCounter.h"
#include "support/BenchApplication.h"

namespace Engine {
namespace {

// Two loops draw the same dots into one window: a scene whose Swarm moves the sprite nodes, and a
// BareLoop that writes the vertices itself. Both take positions from Place and advance their own
// time by 1/60, which keeps their work alike. Run warms both, times them in alternating blocks,
// then stops the Swarm and counts allocations in the still scene. BareLoop changes GL state behind
// the renderer's back, so ForgetState has to follow it before the scene draws again.
constexpr int kWidth = 540, kHeight = 960, kSprites = 10000, kSpritePixels = 16;
// The two loops take turns in short blocks, so that a change in the machine's load falls on both alike.
constexpr int kWarmFrames = 30, kBlockFrames = 8, kBlocks = 40;

// Where sprite `i` is at `time` seconds, in pixels from the screen's bottom left: the same in both loops.
Vec2 Place(int i, double time) {
    // Kept 28 pixels from the edges, so that every sprite stays in view and both loops draw the same quads.
    const float x = 28 + float((i * 7919) % (kWidth - 56)), y = 28 + float((i * 104729) % (kHeight - 56));
    // The margin of 28 is the swing of 20 plus half a sprite, 8: the largest x is 511 + 20, and
    // the sprite's right edge then reaches 539 of 540. With i at most 9999 the product i * 104729
    // stays at 1,047,185,271, within int; many more sprites would overflow it.
    const float phase = float(i) * 0.37f + float(time) * 1.7f;
    return {x + 20 * std::sin(phase), y + 20 * std::cos(phase * 1.3f)};
}

// Moves every child of its node each frame, as a game's movers would.
class Swarm : public Component {
    DESCRIBED(Swarm, Component)

public:
    // Advanced by a fixed step and not by measured time, so the path of the sprites does not
    // depend on how fast the machine draws.
    double time = 0;
    // When false, Update returns before touching the time or any node, which gives Run its
    // unchanging frames.
    bool moving = true;

protected:
    void Update() override {
        if (!moving) return;
        time += 1.0 / 60;
        // The child's index is its sprite number, so this node should have no children but the
        // sprites; another one among them would shift the rest away from the bare loop's places.
        const auto& children = GetNode().Children();
        for (size_t i = 0; i < children.size(); ++i) {
            const Vec2 p = Place(int(i), time);
            children[i]->SetLocalPosition({p.x, p.y, 0});
        }
    }
};

DESCRIBE(Swarm)
void Swarm::Describe(Type<Swarm>&) {}

// A 16x16 soft dot in an atlas of its own; one pixel a world unit.
std::filesystem::path WriteAtlas() {
    // The process id keeps runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("mendwick-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "atlases");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything loads it.
    std::ofstream(folder / "atlases/bench.json")
        << R"({"name": "bench", "size": [16, 16], "sprites": {"dot": {"rect": [0, 0, 16, 16], "ppu": 1}}})";
    Image image{16, 16, {}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Distance from the centre, which lies between pixels 7 and 8. Pixel (7, 7) has d of
            // about 0.088 and alpha 232; the corner (0, 0) has d of about 1.33, which the clamp
            // turns into alpha 0.
            const float d = std::hypot(x - 7.5f, y - 7.5f) / 8;
            const auto alpha = uint8_t(std::clamp(1 - d, 0.0f, 1.0f) * 255);
            image.pixels.insert(image.pixels.end(), {255, 220, 120, alpha});
        }
    // The colours above are written unmultiplied, while the bare loop blends with GL_ONE for the
    // source and so expects them multiplied by alpha.
    image.Premultiply();
    TextureFile::Write(folder / "atlases/bench.texture", image.width, image.height, image.pixels);
    return folder;
}

// The same quads drawn with nothing in between: positions written straight into one vertex array.
class BareLoop {
public:
    // Needs a current GL context, so it can only be built once the application is open.
    explicit BareLoop(const Texture& dot) : texture(dot) {
        shader = std::make_unique<Shader>("bare", Material::StandardVertexShader(), FragmentOf(*Material::Normal()));
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        std::vector<uint32_t> indices;
        // Quad q owns vertices 4q to 4q + 3; quad 1 gives 4, 5, 6, 6, 7, 4. The pattern never
        // changes, so it is uploaded once.
        for (uint32_t q = 0; q < kSprites; ++q)
            for (uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(q * 4 + k);
        // The vertex array records the element buffer binding, so it must be bound first; Frame
        // then gets the indices back by binding the vertex array alone.
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
        vertices.resize(kSprites * 4);
    }
    // The deletes need the context too: in Run this object is declared after the application and
    // is therefore destroyed before it.
    ~BareLoop() {
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
        glDeleteVertexArrays(1, &vertexArray);
    }

    void Frame(Window& window) {
        time += 1.0 / 60;
        for (int i = 0; i < kSprites; ++i) {
            // Place gives the centre, and the quad is built from its bottom left corner, 8 pixels
            // down and left.
            const Vec2 p = Place(i, time) - Vec2(kSpritePixels / 2.0f);
            const float s = kSpritePixels;
            Vertex* v = &vertices[size_t(i) * 4];
            // The image's first row is its top and sits at v = 0, so the lower corners take v = 1.
            v[0] = {p.x, p.y, 0, 0, 1, 0xffffffff};
            v[1] = {p.x + s, p.y, 0, 1, 1, 0xffffffff};
            v[2] = {p.x + s, p.y + s, 0, 1, 0, 0xffffffff};
            v[3] = {p.x, p.y + s, 0, 0, 0, 0xffffffff};
        }
        // All state is set again each frame, since the scene's renderer may have drawn in between.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.1f, 0.2f, 0.3f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(shader->Handle());
        const Mat4 projection = glm::orthoLH_ZO(0.0f, float(kWidth), 0.0f, float(kHeight), -1.0f, 1.0f);
        shader->SetMatrix(shader->UniformLocation("uViewProjection"), projection);
        shader->SetInt(shader->UniformLocation("uTexture"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture.Handle());
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        // Giving the whole buffer new data each frame lets the driver supply fresh storage instead
        // of waiting for the previous draw.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glEnableVertexAttribArray(1);
        // Byte offsets into Vertex: 12 follows the three position floats, 20 the two texture
        // coordinates. A change to Vertex's layout must be matched here.
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(12));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(20));
        glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_INT, nullptr);
        // Waits for the drawing to end, so that its cost falls inside the timed block.
        glFinish();
        window.SwapBuffers();
    }

private:
    static const char* FragmentOf(const Material& material) { return material.Shader()->fragment.c_str(); }

    // Borrowed: the destructor leaves it alone, and it must stay valid for as long as Frame is
    // called.
    const Texture& texture;
    std::unique_ptr<Shader> shader;
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    std::vector<Vertex> vertices;
    double time = 0;
};

Swarm* BuildScene() {
    Scene& scene = World::Main().CreateScene("bench");
    auto* camera = scene.CreateRoot("Camera")->AddComponent<WorldCamera>();
    // Looking along +z at the middle of the screen, one unit a pixel.
    camera->GetNode().SetLocalPosition({kWidth / 2.0f, kHeight / 2.0f, -10});
    // Half the view's height: 480 units either side of the camera's y of 480 cover 0 to 960.
    camera->SetOrthographic(kHeight / 2.0f);
    camera->SetClearColor(Color{0.1f, 0.2f, 0.3f, 1});
    Node* root = scene.CreateRoot("Sprites");
    for (int i = 0; i < kSprites; ++i) {
        auto* sprite = root->AddChild("Dot")->AddComponent<SpriteRenderer>();
        sprite->SetSprite(SpriteHandle("bench/dot"));
    }
    return root->AddComponent<Swarm>();
}

int Run() {
    const auto folder = WriteAtlas();
    Assets::Main().SetRoots({folder});
    const auto opened = Bench::OpenApplication("bench_frame", IVec2(kWidth, kHeight));
    if (!opened) return 1;
    Application& application = *opened;
    Window& window = *application.GetWindow();
    SceneRenderer& renderer = *application.GetSceneRenderer();

    Swarm* swarm = BuildScene();
    const auto dot = SpriteHandle("bench/dot").Load();
    BareLoop bare(*dot->Texture());

    for (int f = 0; f < kWarmFrames; ++f) {
        application.Frame();
        bare.Frame(window);
        renderer.Device().ForgetState();
    }
    std::vector<double> ratios, sceneTimes;
    for (int block = 0; block < kBlocks; ++block) {
        double start = Bench::Seconds();
        for (int f = 0; f < kBlockFrames; ++f) application.Frame();
        const double scene = Bench::Seconds() - start;
        start = Bench::Seconds();
        for (int f = 0; f < kBlockFrames; ++f) bare.Frame(window);
        renderer.Device().ForgetState();
        // Each ratio compares two neighbouring blocks: 16 ms against 8 ms gives 2. The median of
        // the ratios then keeps a few disturbed blocks from moving the result.
        ratios.push_back(scene / (Bench::Seconds() - start));
        sceneTimes.push_back(scene / kBlockFrames);
    }
    // If the scene submitted fewer sprites than the bare loop draws, the ratio would compare
    // unequal work, so the run fails without printing a budget.
    if (renderer.Stats().submitted != kSprites) {
        std::fprintf(stderr, "bench_frame: %u of %d sprites drawn\n", renderer.Stats().submitted, kSprites);
        return 1;
    }
    const double ratio = Bench::Median(ratios), sceneMs = Bench::Median(sceneTimes) * 1000;

    swarm->moving = false;
    // Lets work left over from the last movement settle before the counting starts.
    for (int f = 0; f < kWarmFrames; ++f) application.Frame();
    uint64_t worst = 0;
    for (int f = 0; f < kBlockFrames; ++f) {
        const uint64_t before = Bench::Allocations();
        application.Frame();
        // The worst frame counts, so a single allocating frame among the eight shows.
        worst = std::max(worst, Bench::Allocations() - before);
    }

    std::printf("sprites_ratio %.3f ratio\n", ratio);
    std::printf("sprites_frame_ms %.3f ms\n", sceneMs);
    std::printf("idle_allocations %llu calls\n", static_cast<unsigned long long>(worst));
    World::Main().Clear();
    Assets::Main().Clear();
    std::filesystem::remove_all(folder);
    return 0;
}

}  // namespace
}  // namespace Engine

int main() { return Engine::Run(); }
