#include <gtest/gtest.h>

#include "HudFixture.h"
#include "core_ext/localization/ExLocalization.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/requests/GUIController.h"
#include "gui/sliders/UIValueSlider.h"
#include "windows/storage/UIStorage.h"

namespace Dravik {
namespace {

constexpr const char* kStorageWindow = R"({ "name": "Storage", "active": false, "RectTransform": {},
    "UIStorage": { "storeName": "@Name", "progressBars": ["@Bar"], "extendButton": "@Extend" },
    "children": [
      { "name": "Name", "RectTransform": {}, "Text": {} },
      { "name": "Bar", "RectTransform": {}, "UIValueSlider": {} },
      { "name": "Extend", "RectTransform": {}, "Button": { "onClick": "@/Storage:UIStorage.ExtendButton" } } ] })";

/// The storage window under an interface root, and every upgrade dialog asked for, with the action it was given.
class UIStorageTest : public HudTesting::HudFixture {
protected:
    struct Asked {
        std::string storage;
        std::vector<Item> adItems;
        GUIController::StorageExtend extend;
    };

    void SetUp() override {
        HudFixture::SetUp();
        window = Build(kStorageWindow)->GetComponent<UIStorage>();
        GUIController::OnStorageUpgradeRequested.Add(
            Engine::Key("test"), [this](Storage& storage, const std::vector<Item>& adItems, Engine::Node*,
                                        GUIController::StorageExtend extend) {
                asked.push_back({storage.StorageName, adItems, extend});
            });
    }
    void TearDown() override {
        GUIController::OnStorageUpgradeRequested.RemoveAll(Engine::Key("test"));
        HudFixture::TearDown();
    }

    UIStorage* window = nullptr;
    std::vector<Asked> asked;
};

TEST_F(UIStorageTest, TheWindowShowsTheStorageAndItsButtonAsksForTheUpgrade) {
    items->AddItem(Wood, 20);
    window->Show(&Barn());
    Frames(2);
    ASSERT_TRUE(window->IsOpened());
    EXPECT_EQ(window->GetNode().Find("Name")->GetComponent<Engine::Text>()->GetText(),
              ExLocalization::CapitalLocalize("barn"));
    const auto* bar = window->GetNode().Find("Bar")->GetComponent<UIValueSlider>();
    EXPECT_EQ(bar->Value(), 20);
    EXPECT_EQ(bar->MaxValue(), 50);

    window->GetNode().Find("Extend")->GetComponent<Engine::Button>()->onClick.Invoke();
    Frames(2);
    EXPECT_FALSE(window->IsOpened());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].storage, "barn");
    // The price is coins only: nothing for a video to bring.
    EXPECT_TRUE(asked[0].adItems.empty());
}

TEST_F(UIStorageTest, AnUpgradeRequestIsAnsweredAndItsActionPaysOrOffersTheShortage) {
    // A full barn asks by itself; the dialog's action pays the 100 coins held and grows the barn by ten.
    Barn().RequestUpgrade();
    ASSERT_EQ(asked.size(), 1u);
    asked[0].extend(Barn(), nullptr);
    Frames(2);
    EXPECT_EQ(Barn().StorageLevel(), 1);
    EXPECT_EQ(Barn().Size().Value(), 60);
    EXPECT_EQ(items->ItemCount(Coins), 0);

    // Without the coins nothing is taken and nothing grows until the shortage is bought.
    asked[0].extend(Barn(), nullptr);
    Frames(2);
    EXPECT_EQ(Barn().StorageLevel(), 1);
    EXPECT_EQ(items->ItemCount(Gems), 10);
}

TEST_F(UIStorageTest, TheButtonIsHiddenForAStorageThatCannotGrow) {
    window->Show(&items->Storages.front());
    Frames(2);
    EXPECT_FALSE(window->GetNode().Find("Extend")->ActiveSelf());
    window->Close();
    Frames(2);
    window->Show(&Barn());
    Frames(2);
    EXPECT_TRUE(window->GetNode().Find("Extend")->ActiveSelf());
}

}  // namespace
}  // namespace Dravik
