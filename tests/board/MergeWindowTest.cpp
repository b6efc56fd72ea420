/*
 * Opens the merge window prefab on a fresh copy of the inn's board context and checks that the
 * views it builds match the model. The fixture points the asset system at the real content and the
 * built assets, and resets the loaded data and assets around each test. The test goes from the
 * database entry to a cloned context and from the prefab to its window, then lets some frames pass
 * and compares views with elements.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "board/model/ElementData.h"
#include "board/model/MergeContext.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIBoardElement.h"
#include "board/ui/UIElementIcon.h"
#include "board/ui/UIElementStateViews.h"
#include "board/ui/UIMerge.h"
#include "core/config/DataManager.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "platform/Files.h"

namespace Dravik::Testing {
namespace {

/// The game's own merge window and inn board, from the real content.
class MergeWindowTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreTesting::CoreFixture::SetUp();
        DataManager::Reset();
        Engine::Assets::Main().Clear();
        // The real content and the atlases and fonts the build made beside this program.
        Engine::Assets::Main().SetRoots({std::filesystem::path(MENDWICK_TESTS_DIR) / ".." / "content",
                                         Engine::ExecutablePath().parent_path().parent_path() / "assets"});
    }
    // The asset system and the loaded data outlive a single test, so roots or content left in
    // place here would reach the next one.
    void TearDown() override {
        CoreTesting::CoreFixture::TearDown();
        Engine::Assets::Main().Clear();
        Engine::Assets::Main().SetRoots({});
        DataManager::Reset();
    }
};

TEST_F(MergeWindowTest, TheInnBoardShowsEveryElementWithItsIcon) {
    EntityData* inn = (*EntityDatabase::Instance())["inn"];
    ASSERT_NE(inn, nullptr);
    const auto* source = dynamic_cast<const MergeContext*>(inn->SerializedBahaviour.get());
    ASSERT_NE(source, nullptr);
    auto context = std::make_shared<MergeContext>();
    Engine::CloneContext cloning;
    // The inn's definition is shared through the database, so the test works on its own copy. Init
    // follows the copy so that it starts from the inn's values and not from defaults.
    Engine::CopyFields(*context, *source, cloning);
    context->Init();

    Engine::Node* made = Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("board/merge_window"));
    ASSERT_NE(made, nullptr);
    auto* window = made->GetComponent<UIMerge>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(made->Find("Body/Board"), nullptr);
    ASSERT_NE(window->UIBoard(), nullptr);
    window->Open(context.get());
    made->SetActive(true);
    Frames(20);

    UIBoard& board = *window->UIBoard();
    EXPECT_TRUE(board.IsInited());
    EXPECT_EQ(board.Elements().size(), context->Board()->Elements().size());
    // Equal sizes would also hold for two empty boards; more than 40 elements shows that the inn's
    // content really loaded.
    EXPECT_GT(board.Elements().size(), 40u);
    for (const UIBoard::Entry& entry : board.Elements()) {
        auto* icon = entry.view->GetNode().Find("Icon")->GetComponent<Engine::Ui::Image>();
        EXPECT_FALSE(icon->GetSprite().Empty()) << entry.element->Data()->Name();
        EXPECT_NE(entry.view->GetViewComponent<UIElementStateViews>(), nullptr);
    }
}

}  // namespace
}  // namespace Dravik::Testing
