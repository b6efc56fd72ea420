/*
 * Plays thousands of seeded random moves on the inn board and checks rules that must hold after
 * each one. Move picks an action and drives the board, the shelf and the funnel through their
 * public calls, checking before each transfer that the element has somewhere to go. One test
 * compares the player's item counts with the sum over the storages; the other replays the same
 * moves with a save and reload after each and compares the saved texts. Both rely on fixed seeds,
 * so a failing step can be reached again.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../items/PlayerItemsFixture.h"
#include "base/Random.h"
#include "board/model/Board.h"
#include "board/model/Funnel.h"
#include "board/model/Inventory.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "items/storage/ExternalStorageManager.h"

namespace Dravik::Testing {
namespace {

/// The shipped inn board under a loaded player, played by a seeded random player: taps, drags that move, merge or
/// swap, trips to the shelf and back, and rewards arriving in the funnel.
class BoardSoakTest : public ItemsTesting::PlayerItemsFixture {
protected:
    void TearDown() override {
        // The board's storages read its element definitions when they leave, so it goes before the tables.
        context.reset();
        PlayerItemsFixture::TearDown();
    }

    // Builds a fresh inn from the shared definition without changing it, and returns null when the
    // inn is missing or has another behaviour. Both tests check the first result before they use
    // it.
    std::shared_ptr<MergeContext> MakeInn() const {
        EntityData* inn = (*EntityDatabase::Instance())["inn"];
        const auto* source = inn ? dynamic_cast<const MergeContext*>(inn->SerializedBahaviour.get()) : nullptr;
        if (!source) return nullptr;
        auto made = std::make_shared<MergeContext>();
        Engine::CloneContext cloning;
        Engine::CopyFields(*made, *source, cloning);
        made->Init();
        return made;
    }

    /// The board, the shelf and the funnel as one text, the form a save keeps them in.
    std::string State() const { return context->Serialize().ToJson(); }

    /// What the board, the shelf and the funnel hold, each by its own list of items.
    static std::map<int32_t, double> Held() {
        // Counts of the same item add up across storages: two sprouts on the board and one on the
        // shelf give 3 for the sprout's item.
        std::map<int32_t, double> held;
        for (IExternalStorage* storage : ExternalStorageManager::Instance().Storages())
            for (const Item& item : storage->Items()) held[item.id()] += item.Count();
        return held;
    }

    // The upper bound of Range is exclusive, so the result is a cell of the board, though it may
    // be an empty one.
    Int2 RandomCell(Engine::Random& random) const {
        const Int2 size = context->Board()->Size();
        return {random.Range(0, size.x), random.Range(0, size.y)};
    }

    /// One move of the random player, as the board window would make it.
    void Move(Engine::Random& random) {
        Board& board = *context->Board();
        const Int2 from = RandomCell(random);
        const ElementPtr element = board.GetItem(from);
        // The roll gives 0 to 5, and two of the six values lead to a drag, so drags come up twice
        // as often as any other action.
        switch (random.Range(0, 6)) {
            case 0:
                if (element) element->Tap();
                break;
            case 1:
            case 2: {
                if (!element || !element->CanMove()) break;
                const Int2 to = RandomCell(random);
                const ElementPtr target = board.GetItem(to);
                // Dropping an element on its own cell is no move, and it must not reach CanDrop or
                // Swap with itself.
                if (target == element) break;
                if (!target)
                    board.Move(element.get(), to);
                else if (target->CanDrop(element.get()))
                    target->OnDrop(element.get());
                else
                    board.Swap(element.get(), target.get());
                break;
            }
            case 3:
                // The order of the tests matters: Remove comes last and takes the element off the
                // board, so it runs only once the shelf is known to have room. Otherwise a full
                // shelf would lose the element.
                if (element && element->CanMove() && element->IsEnable() &&
                    context->Inventory()->CanAdd(element.get()) && board.Remove(from))
                    context->Inventory()->Add(element);
                break;
            case 4: {
                const std::vector<ElementPtr> shelf = context->Inventory()->Elements();
                Int2 free;
                // Without a free cell the move ends before anything leaves the shelf, so the
                // element cannot end up in neither place.
                if (shelf.empty() || !board.TryFindFreeCell(free)) break;
                const ElementPtr taken = shelf[static_cast<size_t>(random.Range(0, static_cast<int>(shelf.size())))];
                // The shared pointer taken above keeps the element alive between leaving the shelf
                // and joining the board.
                if (context->Inventory()->Remove(taken.get())) board.Add(taken, free);
                break;
            }
            default: {
                Int2 free;
                // An element waiting in the funnel goes to the board if there is room. With an
                // empty funnel or a full board a new reward joins the funnel instead, so the
                // funnel can grow while the board is full.
                if (context->Funnel()->Peek() && board.TryFindFreeCell(free)) {
                    board.Add(context->Funnel()->Dequeue(), free);
                } else if (!usable.empty()) {
                    ElementData* reward = usable[static_cast<size_t>(random.Range(0, static_cast<int>(usable.size())))];
                    context->Funnel()->Add(reward->GetElementCopy());
                }
            }
        }
    }

    void CollectUsable() {
        usable.clear();
        // Elements without an item are left out, since the player's counts are kept by item and
        // there would be nothing to compare.
        for (const std::string& name : context->usingElements)
            if (ElementData* data = (*ElementDatabase::Instance())[name]; data && data->Item()) usable.push_back(data);
    }

    std::shared_ptr<MergeContext> context;
    std::vector<ElementData*> usable;
};

TEST_F(BoardSoakTest, ThePlayersCountsAlwaysEqualWhatTheBoardsStoragesHold) {
    context = MakeInn();
    ASSERT_NE(context, nullptr);
    CollectUsable();
    // The shared generator is seeded as well as the local one, because code outside Move may draw
    // from it too.
    Engine::Random::Shared().Seed(7);
    Engine::Random random(11);
    for (int step = 0; step < 4000; ++step) {
        // Fresh energy before each move keeps a move that costs energy from being stopped for lack
        // of it.
        items->AddItem(Energy, 100, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
        Move(random);
        // Now and then the clock runs on: tool boxes recharge, timers end, bubbles burst.
        if (step % 50 == 49) {
            // With 4000 steps this happens 80 times, at steps 49, 99 and so on up to 3999. The
            // frame after the skip lets the timers notice the new time before the counts are
            // compared.
            clock.Skip(random.Range(1, 900));
            Frame();
        }
        const std::map<int32_t, double> held = Held();
        for (ElementData* data : usable) {
            const int32_t id = data->Item()->ID();
            const auto found = held.find(id);
            // An item that no storage lists counts as 0, so a count the player keeps after the
            // last such element has gone also fails here.
            ASSERT_EQ(items->ItemCount(id), found == held.end() ? 0 : found->second)
                << "step " << step << ": " << data->Name() << " in " << State();
        }
    }
    EXPECT_GT(context->Board()->Elements().size(), 0u);
}

TEST_F(BoardSoakTest, WithTheClockStillReloadingAfterEveryMoveChangesNothing) {
    // The saved text after each step of the undisturbed run, used as the yardstick for the second
    // run.
    std::vector<std::string> steady;
    Engine::Random::Shared().Seed(3);
    {
        context = MakeInn();
        ASSERT_NE(context, nullptr);
        CollectUsable();
        Engine::Random random(5);
        for (int step = 0; step < 1200; ++step) {
            items->AddItem(Energy, 100, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
            Move(random);
            steady.push_back(State());
        }
        // The first board goes before the second is made, so the storages of two inns do not exist
        // side by side.
        context.reset();
    }
    // The first run used up numbers from the shared generator, so it is seeded again; the local
    // one starts again from 5. The usable list can stay, as it points to definitions and not to
    // the dropped board.
    Engine::Random::Shared().Seed(3);
    context = MakeInn();
    Engine::Random random(5);
    for (int step = 0; step < 1200; ++step) {
        items->AddItem(Energy, 100, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
        Move(random);
        // The record is taken before the reset, which destroys the board it describes. The new inn
        // starts with its own presets, and Deserialize must replace them with the record.
        const Engine::JsonObject saved = context->Serialize();
        context.reset();
        context = MakeInn();
        context->Deserialize(saved);
        // Comparing at each step stops the test at the first move whose reload changed something,
        // before later moves can hide it.
        ASSERT_EQ(State(), steady[static_cast<size_t>(step)]) << "step " << step;
    }
}

}  // namespace
}  // namespace Dravik::Testing
