#pragma once
// A scene with a root canvas, and an off-screen window to draw it into, for the interface tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/SceneRenderer.h"
#include "engine/render/cameras/CanvasCamera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "platform/Window.h"
#include "platform/graphics/FrameBuffer.h"

namespace Engine {

/// Adds a child with a rectangle: anchored at `anchorMin`..`anchorMax`, pivot in the middle.
inline RectTransform& AddRect(Node& parent, const std::string& name, Vec2 size, Vec2 at = {0, 0},
                              Vec2 anchorMin = {0.5f, 0.5f}, Vec2 anchorMax = {0.5f, 0.5f}) {
    Node* node = parent.AddChild(name);
    auto* rect = node->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return *rect;
}

class UiScene : public ::testing::Test {
protected:
    void SetUp() override {
        scene = &World::Main().CreateScene("ui-test");
        scene->CreateRoot("Camera")->AddComponent<CanvasCamera>();
        Node* node = scene->CreateRoot("Canvas");
        node->AddComponent<RectTransform>();
        canvas = node->AddComponent<Canvas>();
    }
    void TearDown() override {
        World::Main().Clear();
        LayoutRebuilder::Clear();
    }
    Node& Root() { return canvas->GetNode(); }

    Scene* scene = nullptr;
    Canvas* canvas = nullptr;
};

/// The same with a window, the scene renderer and a target of `kWidth` x `kHeight` pixels.
class UiPixels : public UiScene {
protected:
    static constexpr int kWidth = 108, kHeight = 192;

    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        window = Window::Create({.size = IVec2(kWidth, kHeight), .hidden = true}, error).release();
        ASSERT_NE(window, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(window, nullptr);
        UiScene::SetUp();
        renderer = std::make_unique<SceneRenderer>();
        target = std::make_unique<FrameBuffer>(kWidth, kHeight);
    }
    void TearDown() override {
        UiScene::TearDown();
        target.reset();
        renderer.reset();
    }
    void Draw(const Color& background = {0, 0, 0, 1}) {
        renderer->Device().BindTarget(target.get());
        renderer->Device().Clear(background);
        renderer->Draw(*target);
    }
    /// RGBA of a pixel, origin bottom left.
    glm::ivec4 Pixel(int x, int y) {
        renderer->Device().BindTarget(target.get());
        renderer->Device().ReadPixels({x, y, 1, 1}, pixels);
        return {pixels[0], pixels[1], pixels[2], pixels[3]};
    }

    static inline Window* window = nullptr;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<FrameBuffer> target;
    std::vector<uint8_t> pixels;
};

}  // namespace Engine
