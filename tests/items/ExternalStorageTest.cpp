/*
 * Checks the manager that counts items lying in registered storages and passes on their changes. A
 * small board class stands in for a storage and raises one event per unit placed or taken. The
 * fixture turns the events relayed by the manager into signed counts, positive for a gain and
 * negative for a loss. The manager is a singleton that keeps its storages between tests, so
 * tear-down unregisters the storages and handlers.
 */
#include "items/storage/ExternalStorageManager.h"

#include <gtest/gtest.h>

#include "ItemsFixture.h"

namespace Dravik {
namespace {

/// A board: one element per unit; it can give up elements and, when `takes`, receive them.
class Board : public Engine::Object, public IExternalStorage {
public:
    explicit Board(bool takes) : takes(takes) {}
    Engine::Event<const Item&>& OnElementAdded() override { return added; }
    Engine::Event<const Item&>& OnElementRemoved() override { return removed; }
    bool CanAdd(const Item&) override { return takes; }
    // The whole amount must be present: with three stones a request for four is refused, not
    // partly served.
    bool CanRemove(const Item& item) override { return Held(item.id()) >= item.Count(); }
    bool Add(const Item& item) override {
        for (int i = 0; i < item.Count(); ++i) Place(item.id());
        return true;
    }
    bool Remove(const Item& item) override {
        for (int i = 0; i < item.Count(); ++i) Take(item.id());
        return true;
    }
    // Take gets the id by value, so erasing the element does not disturb its argument. It removes
    // the first match rather than the last element, but each pass shortens the list by one, so the
    // loop ends.
    void Clear() override {
        while (!elements.empty()) Take(elements.back());
    }
    std::vector<Item> Items() const override {
        std::vector<Item> out;
        for (int32_t id : elements) out.emplace_back(id, 1);
        return out;
    }
    void Place(int32_t id) {
        elements.push_back(id);
        // Raised after the list has changed, so a handler that asks the board sees the new
        // contents. Take keeps the same order.
        added.Raise(Item(id, 1));
    }
    void Take(int32_t id) {
        // The id must be on the board: find would otherwise return end(), which erase does not
        // accept. CanRemove is the check to make first.
        elements.erase(std::find(elements.begin(), elements.end(), id));
        removed.Raise(Item(id, 1));
    }
    double Held(int32_t id) const { return static_cast<double>(std::count(elements.begin(), elements.end(), id)); }

    std::vector<int32_t> elements;

private:
    bool takes;
    Engine::Event<const Item&> added, removed;
};

class ExternalStorageTest : public Testing::ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        manager.OnElementAdded().Add(Engine::Key("test"),
                                     [this](const Item& item) { relayed.push_back(item.Count()); });
        manager.OnElementRemoved().Add(Engine::Key("test"),
                                       [this](const Item& item) { relayed.push_back(-item.Count()); });
    }
    void TearDown() override {
        // Walks over a copy, because RemoveStorage changes the manager's own list during the loop.
        for (IExternalStorage* storage : std::vector<IExternalStorage*>(manager.Storages()))
            manager.RemoveStorage(storage);
        manager.OnElementAdded().RemoveAll(Engine::Key("test"));
        manager.OnElementRemoved().RemoveAll(Engine::Key("test"));
        ItemsFixture::TearDown();
    }

    ExternalStorageManager& manager = ExternalStorageManager::Instance();
    std::vector<double> relayed;
    // Members, so that they outlive the tear-down that unregisters them.
    Board board{false}, funnel{true};
};

TEST_F(ExternalStorageTest, RegisteringCountsAndRelaysWhatTheStorageHolds) {
    // Filled directly and so without events; the manager learns of these stones when the board is
    // registered.
    board.elements = {Stone, Stone, Stone};
    manager.AddStorage(&board);
    manager.AddStorage(&board);
    // The manager is itself a storage. Neither this call nor the repeated one above adds an entry,
    // so the size stays 1.
    manager.AddStorage(&manager);
    EXPECT_EQ(manager.Storages().size(), 1u);
    EXPECT_EQ(manager.GetCountItemInStorages(Stone), 3);
    // Three relays of 1 instead of one of 3, because the board lists its contents as single units.
    EXPECT_EQ(relayed, (std::vector<double>{1, 1, 1}));

    // The board's own changes are relayed; a merge of two stones into a chest.
    relayed.clear();
    board.Take(Stone);
    board.Take(Stone);
    board.Place(Chest);
    EXPECT_EQ(relayed, (std::vector<double>{-1, -1, 1}));
    EXPECT_EQ(manager.GetCountItemInStorages(Stone), 1);
    EXPECT_EQ(manager.GetCountItemInStorages(Chest), 1);

    manager.RemoveStorage(&board);
    EXPECT_EQ(manager.GetCountItemInStorages(Stone), 0);
    EXPECT_EQ(manager.GetCountItemInStorages(Chest), 0);
}

TEST_F(ExternalStorageTest, AddsAndRemovesGoWholeToOneStorageWithoutRelay) {
    board.elements = {Stone, Stone, Stone};
    funnel.elements = {Stone, Stone};
    manager.AddStorage(&board);
    manager.AddStorage(&funnel);
    relayed.clear();

    EXPECT_FALSE(manager.Remove(Stone, 4));  // five in all, but no single storage holds four
    // Both storages could give two stones; the board, registered first, does so and keeps 3 - 2 =
    // 1.
    EXPECT_TRUE(manager.Remove(Stone, 2));
    EXPECT_EQ(board.Held(Stone), 1);
    // The board takes nothing, so the wood goes to the funnel.
    EXPECT_TRUE(manager.Add(Wood, 1));
    EXPECT_EQ(funnel.Held(Wood), 1);
    // Changes made through the manager are not relayed, yet its index follows them: 5 - 2 = 3
    // stones and one wood.
    EXPECT_TRUE(relayed.empty());
    EXPECT_EQ(manager.GetCountItemInStorages(Stone), 3);
    EXPECT_EQ(manager.GetCountItemInStorages(Wood), 1);
}

TEST_F(ExternalStorageTest, AnIndexDrivenBelowZeroIsRebuilt) {
    manager.AddStorage(&board);
    board.elements = {Candy, Candy};  // changed without events
    board.Take(Candy);
    EXPECT_EQ(manager.GetCountItemInStorages(Candy), 0);  // not indexed: left alone
    board.Place(Stone);
    // Placed without an event: the board now holds two stones while the index knows one. The first
    // Take brings the index to 0 and the second would bring it to -1, which triggers the rebuild.
    board.elements.push_back(Stone);
    board.Take(Stone);
    board.Take(Stone);  // the index would be -1
    EXPECT_EQ(manager.GetCountItemInStorages(Stone), 0);
    // One candy was there all along without being indexed. Counting it now shows that the rebuild
    // reads the whole storage and does not merely reset the stones.
    EXPECT_EQ(manager.GetCountItemInStorages(Candy), 1);
}

}  // namespace
}  // namespace Dravik
