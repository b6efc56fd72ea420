/*
 * Opens the shipped merge window on a copy of the inn's board and checks that the window builds
 * views with sprites for the board's elements, and that a frame of it stays within a budget of 20
 * draw calls. The fixture points the process-wide asset and data singletons at real content and
 * resets them afterwards. `OpenInn` builds the model first, then the window, and leaves them in
 * `context` and `window`; a test that draws must have its camera and canvas root ready and pass
 * that root in.
 */
#include <gtest/gtest.h>

#include "../../core/CoreFixture.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementData.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIMerge.h"
#include "board/ui/elements/UIBoardElement.h"
#include "board/ui/elements/UIElementIcon.h"
#include "board/ui/states/UIElementStateViews.h"
#include "core/config/DataManager.h"
#include "core_ext/localization/Language.h"
#include "engine/assets/Assets.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/cameras/CanvasCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Window.h"
#include "platform/graphics/FrameBuffer.h"

namespace Dravik::Testing {
namespace {

/// The game's own merge window and inn board, from the real content.
class MergeWindowTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreTesting::CoreFixture::SetUp();
        // These tables and assets are shared by the whole process, so what an earlier test loaded
        // is dropped before the new roots are set.
        DataManager::Reset();
        Engine::Assets::Main().Clear();
        // The real content and the atlases and fonts the build made beside this program.
        Engine::Assets::Main().SetRoots({std::filesystem::path(MENDWICK_TESTS_DIR) / ".." / "content",
                                         Engine::ExecutablePath().parent_path().parent_path() / "assets"});
    }
    void TearDown() override {
        // The board's storages read its element definitions when they leave, so it goes before the tables.
        Engine::World::Main().Clear();
        // The window was opened with a raw pointer to this context, so the context may go only
        // after the world's nodes.
        context.reset();
        CoreTesting::CoreFixture::TearDown();
        Engine::Assets::Main().Clear();
        Engine::Assets::Main().SetRoots({});
        DataManager::Reset();
    }
    /// Opens the merge window on a board made from the inn's definition, under `parent`, and lets the views come.
    void OpenInn(Engine::Node* parent);

    std::shared_ptr<MergeContext> context;
    // Owned by the world and set by `OpenInn`; not to be used once the world is cleared.
    UIMerge* window = nullptr;
};

TEST_F(MergeWindowTest, TheInnBoardShowsEveryElementWithItsIcon) {
    // No parent is needed, since this test reads components and draws nothing.
    OpenInn(nullptr);
    UIBoard& board = *window->UIBoard();
    EXPECT_TRUE(board.IsInited());
    EXPECT_EQ(board.Elements().size(), context->Board()->Elements().size());
    // The floor keeps the loop below from passing on an empty or nearly empty board.
    EXPECT_GT(board.Elements().size(), 40u);
    for (const UIBoard::Entry& entry : board.Elements()) {
        auto* icon = entry.view->GetNode().Find("Icon")->GetComponent<Engine::Ui::Image>();
        EXPECT_FALSE(icon->GetSprite().Empty()) << entry.element->Data()->Name();
        EXPECT_NE(entry.view->GetViewComponent<UIElementStateViews>(), nullptr);
    }
}

TEST_F(MergeWindowTest, TheFullBoardDrawsInFewBatches) {
    // The 0 keeps a driver that the environment already names. The variable has to be set before
    // the window is created.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    auto device = Engine::Window::Create({.size = Engine::IVec2(540, 960), .hidden = true}, error);
    ASSERT_NE(device, nullptr) << error;
    Engine::SceneRenderer renderer;
    scene->CreateRoot("Camera")->AddComponent<Engine::CanvasCamera>();
    Engine::Node* root = scene->CreateRoot("Interface");
    root->AddComponent<Engine::RectTransform>();
    root->AddComponent<Engine::Canvas>();
    OpenInn(root);
    Language::Init();
    // Portrait phone and landscape desktop, in both languages.
    for (const auto& [size, language] : {std::pair{Engine::IVec2(540, 960), LanguageCode::EN},
                                         std::pair{Engine::IVec2(1280, 720), LanguageCode::RU}}) {
        Language::SwitchLanguage(language);
        Frames(1);
        Engine::FrameBuffer screen(size.x, size.y);
        renderer.Draw(screen);
        EXPECT_LE(renderer.Stats().drawCalls, 20u) << size.x << "x" << size.y;
        if (const char* folder = std::getenv("MENDWICK_SCREENSHOTS")) {
            std::vector<uint8_t> pixels;
            renderer.Device().BindTarget(&screen);
            renderer.Device().ReadPixels({0, 0, size.x, size.y}, pixels);
            Engine::Image{size.x, size.y, pixels}.Save(
                std::filesystem::path(folder) /
                fmt::format("merge_window_{}x{}_{}.png", size.x, size.y, language == LanguageCode::RU ? "ru" : "en"));
            std::printf("%dx%d: %u draw calls\n", size.x, size.y, unsigned(renderer.Stats().drawCalls));
        }
    }
    // The language is static state, so it goes back to English for whatever runs next.
    Language::SwitchLanguage(LanguageCode::EN);
}

void MergeWindowTest::OpenInn(Engine::Node* parent) {
    EntityData* inn = (*EntityDatabase::Instance())["inn"];
    ASSERT_NE(inn, nullptr);
    const auto* source = dynamic_cast<const MergeContext*>(inn->SerializedBahaviour.get());
    ASSERT_NE(source, nullptr);
    // The entity's context belongs to the database, so its fields are copied into a fresh one and
    // `Init` runs on the copy, which leaves the shared definition as it was loaded.
    context = std::make_shared<MergeContext>();
    Engine::CloneContext cloning;
    Engine::CopyFields(*context, *source, cloning);
    context->Init();

    Engine::Node* made = Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("board/merge_window"), parent);
    ASSERT_NE(made, nullptr);
    window = made->GetComponent<UIMerge>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(made->Find("Body/Board"), nullptr);
    ASSERT_NE(window->UIBoard(), nullptr);
    // The context is given before the node is activated, so that what runs on activation already
    // finds its board.
    window->Open(context.get());
    made->SetActive(true);
    Frames(20);
}

}  // namespace
}  // namespace Dravik::Testing
