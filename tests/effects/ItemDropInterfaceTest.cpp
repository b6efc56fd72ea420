#include "effects/flights/ItemDropInterface.h"

#include <gtest/gtest.h>

#include "FlightsFixture.h"
#include "effects/flights/ItemDropInterfaceCount.h"
#include "engine/input/PointerEventData.h"
#include "gui/GUIManager.h"
#include "items/definitions/ItemData.h"
#include "items/payment/Payment.h"

namespace Dravik {
namespace {

class ItemDropInterfaceTest : public FlightsTesting::FlightsFixture {
protected:
    void TearDown() override {
        GUIManager::ResetStatics();
        FlightsFixture::TearDown();
    }
    template <typename T>
    T& Window() {
        GUIManager::ResetStatics();
        Engine::Node* gui = scene->CreateRoot("GUI");
        gui->SetActive(false);
        gui->AddComponent<GUIManager>();
        Engine::Node* node = gui->AddChild("NewItem");
        node->SetActive(false);
        T* window = node->AddComponent<T>();
        window->time = 0.5f;
        gui->SetActive(true);
        Frames(3);
        return *window;
    }
    static std::vector<int32_t> Queued(const ItemDropInterface& window) {
        std::vector<int32_t> ids;
        for (const DatabaseEntry* entry : window.Queue()) ids.push_back(entry->ID());
        return ids;
    }
};

TEST_F(ItemDropInterfaceTest, ItShowsEachNewItemOnceInTurn) {
    ItemDropInterface& window = Window<ItemDropInterface>();
    window.Show(Item::Get(Wood), true);
    window.Show(Item::Get(Stone), true);
    window.Show(Item::Get(Wood), true);
    EXPECT_EQ(Queued(window), (std::vector<int32_t>{Wood, Stone}));
    RunFor(0.3);
    EXPECT_TRUE(window.IsOpened());
    // Closing by itself shows the next one, and the last one goes for good.
    RunFor(0.6);
    EXPECT_EQ(Queued(window), std::vector<int32_t>{Stone});
    EXPECT_TRUE(window.IsOpened());
    RunFor(1);
    EXPECT_FALSE(window.IsOpened());
    EXPECT_TRUE(Queued(window).empty());

    // Just after a gem payment nothing is queued and the queue is dropped.
    Payment::DidPaid(true);
    window.Show(Item::Get(Wood), true);
    Payment::DidPaid(false);
    EXPECT_TRUE(Queued(window).empty());
}

TEST_F(ItemDropInterfaceTest, TheCountingWindowHoldsOnAndComesBackForWhatIsLeft) {
    auto& window = Window<ItemDropInterfaceCount>();
    items->AddItem(Wood, 2, nullptr, ProcessMethod::NoCheck, DisplayType::Message);
    items->AddItem(Stone, 1, nullptr, ProcessMethod::NoCheck, DisplayType::Message);
    items->AddItem(Wood, 1, nullptr, ProcessMethod::NoCheck, DisplayType::Message);
    ASSERT_TRUE(window.IsOpened());
    EXPECT_EQ(Queued(window), (std::vector<int32_t>{Wood, Stone}));
    EXPECT_EQ(window.ItemCounts().at(Wood), 3);
    // A tap during its first seconds is refused; its own timer fires while it still holds on. The checks keep two
    // frames clear of the timer, whose frame depends on how far the routines' clock had run before this test.
    Engine::PointerEventData press;
    RunFor(0.2);
    window.OnPointerDown(press);
    EXPECT_TRUE(window.IsOpened());
    RunFor(0.5);
    EXPECT_TRUE(window.IsOpened());
    window.OnPointerDown(press);
    EXPECT_FALSE(window.IsOpened());
    EXPECT_EQ(Queued(window), std::vector<int32_t>{Stone});
    // The item still queued opens the window again once the screen is free.
    RunFor(0.5);
    EXPECT_TRUE(window.IsOpened());
}

}  // namespace
}  // namespace Dravik
