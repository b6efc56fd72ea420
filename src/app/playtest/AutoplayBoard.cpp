// The automatic player's moves on the board: taps on tool boxes and converters, drags that merge or feed, and the
// rewards it sets down from the funnel.
#include <algorithm>
#include <optional>

#include "app/playtest/Autoplay.h"
#include "app/playtest/AutoplayGoals.h"
#include "app/playtest/BoardCells.h"
#include "app/playtest/Playtest.h"
#include "app/playtest/ScreenObjects.h"
#include "board/model/Funnel.h"
#include "board/model/IBoard.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/elements/ConverterElements.h"
#include "board/model/elements/IElement.h"
#include "board/model/elements/StateMergeElement.h"
#include "board/model/states/StateMachine.h"
#include "board/model/states/ToolBoxState.h"
#include "items/PlayerItems.h"

namespace Dravik {
namespace {

using AutoplayGoals::EnergyWanted;
using AutoplayGoals::IndexIn;
using AutoplayGoals::kEnergyId;
using AutoplayGoals::Wanted;
using AutoplayGoals::WantedElements;

// How far the wall clock moves while the player waits for energy: one unit comes back.
constexpr double kEnergyWaitSeconds = 120;
// Below this many free cells the player merges whatever it can, to make room.
constexpr int kRoomyCells = 6;

ToolBoxState* ToolBoxOf(IElement* element) {
    auto* machine = dynamic_cast<StateMergeElement*>(element);
    if (!machine || !machine->Machine()) return nullptr;
    return dynamic_cast<ToolBoxState*>(machine->Machine()->CurrentState());
}

bool DropsFor(const ToolBoxState& box, const std::vector<Wanted>& wanted) {
    for (const auto& drop : box.BoxDatas().DropSettings()) {
        const ElementData* element = drop.Element();
        for (const auto& want : wanted)
            if (want.missing > 0 && want.recipe && IndexIn(want.recipe, element) >= 0 &&
                IndexIn(want.recipe, element) <= want.index)
                return true;
    }
    return false;
}

struct Move {
    int score = 0;
    Int2 from = kNoCell;
    /// kNoCell for a tap on `from`.
    Int2 to = kNoCell;
    /// `from` is sold from the selected element's panel.
    bool sell = false;
};

}  // namespace

Autoplay::Turn Autoplay::OnFunnel(const BoardCells& cells) {
    // A reward the board won while it was closed waits in the funnel; a tap sets the oldest down in a free cell.
    const MergeContext* context = cells.Context();
    Int2 free = kNoCell;
    if (!context || !context->Funnel() || context->Funnel()->Count() == 0 || !cells.Board()->TryFindFreeCell(free))
        return Turn::Idle;
    const ScreenObjects screen = driver.Look();
    const ScreenObject* entry = Button(screen, {"Funnel/Icons/Entry"});
    if (!entry) return Turn::Idle;
    Tap(entry->Centre()->x, entry->Centre()->y);
    Rest(0.4);
    return Turn::Played;
}

Autoplay::Turn Autoplay::OnBoard(const BoardCells& cells) {
    IBoard& board = *cells.Board();
    PlayerItems* items = PlayerItems::Current();
    const double energy = items ? items->ItemCount(kEnergyId) : 0;
    const std::vector<Wanted> wanted = WantedElements(board);
    // Tool boxes are tapped for an objective that counts energy, and for the coins a room's next stage wants.
    const bool coinsWanted = AutoplayGoals::CoinsWanted();
    const bool spendWanted = EnergyWanted() || coinsWanted;
    Int2 free = kNoCell;
    int freeCells = 0;
    const Int2 size = board.Size();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (!board.GetItem({x, y})) ++freeCells;
    const bool roomy = board.TryFindFreeCell(free);

    // How far below a wanted element of its chain the element stands; none when it is no step toward one.
    auto StepsBelow = [&](const IElement& element) -> std::optional<int> {
        std::optional<int> best;
        for (const auto& want : wanted) {
            if (want.missing <= 0 || !want.recipe) continue;
            const int index = IndexIn(want.recipe, element.Data());
            if (index >= 0 && index < want.index && (!best || want.index - index < *best)) best = want.index - index;
        }
        return best;
    };
    // An element handed in at a claim is not merged away while the board holds no more of it than asked for.
    auto Kept = [&](const IElement& element) {
        for (const auto& want : wanted)
            if (want.element == element.Data() && want.keep && want.have <= want.count) return true;
        return false;
    };

    Move best;
    auto Consider = [&](Move move) {
        if (move.score > best.score) best = move;
    };
    // A full board where nothing else can be done: the element furthest below what an errand asks for goes, as the
    // tool boxes make it again once there is room, rather than the errand waiting with no cell to drop into.
    Move lastResort;
    int lastResortSteps = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const ElementPtr& element = board.GetItem({x, y});
            if (!element || !element->Data() || element->IsBubble()) continue;
            const bool enabled = element->IsEnable();
            // A full board with nothing to merge is sold off, for the coins a room wants or for room to work an
            // errand's chain, all but its tool boxes, its converters and what an errand asks for.
            const auto unsold = [this, &element] {
                return std::none_of(unsellable.begin(), unsellable.end(),
                                    [&element](const auto& tried) { return tried.get() == element.get(); });
            };
            if (!roomy && enabled && element->CanMove() && !ToolBoxOf(element.get()) &&
                !dynamic_cast<TapConverterElement*>(element.get()) && !Kept(*element) && unsold()) {
                if (const auto steps = StepsBelow(*element)) {
                    if (*steps > lastResortSteps) {
                        lastResortSteps = *steps;
                        lastResort = {1, {x, y}, kNoCell, true};
                    }
                } else {
                    Consider({5, {x, y}, kNoCell, true});
                }
            }
            if (enabled) {
                if (auto* converter = dynamic_cast<TapConverterElement*>(element.get())) {
                    const bool isEnergy = converter->ConvertData().id() == kEnergyId;
                    if (!isEnergy || energy < 20) Consider({90, {x, y}});
                }
                if (ToolBoxState* box = ToolBoxOf(element.get());
                    box && roomy && box->CurrentCount() < box->MaxElementsSpawn()) {
                    double price = 0;
                    for (const auto& cost : box->price)
                        if (cost.id() == kEnergyId) price += cost.Count();
                    // Energy goes where an objective is served by it; a free tap is always worth it.
                    const int score = price == 0 ? 70 : DropsFor(*box, wanted) ? 50 : spendWanted ? 30 : 0;
                    if (price <= energy) Consider({score, {x, y}});
                }
            }
            if (!enabled || !element->CanMove()) continue;
            // Every element it could be dropped on: a merge, or a feed for something that takes it.
            for (int ty = 0; ty < size.y; ++ty) {
                for (int tx = 0; tx < size.x; ++tx) {
                    const ElementPtr& target = board.GetItem({tx, ty});
                    if (!target || target == element || target->IsBubble() || !target->CanDrop(element.get())) continue;
                    const bool same = target->Data() == element->Data();
                    if (Kept(*element)) continue;
                    int score = 0;
                    if (!same)
                        score = 60;
                    else if (const auto steps = StepsBelow(*element))
                        score = 80 - *steps;
                    else if (!target->IsEnable())
                        score = 40;
                    else
                        score = freeCells < kRoomyCells ? 10 : 0;
                    Consider({score, {x, y}, {tx, ty}});
                }
            }
        }
    }
    if (best.score == 0) best = lastResort;
    if (best.score == 0) {
        if (energy < 1) {
            WaitFor(kEnergyWaitSeconds);
            return Turn::Played;
        }
        return Turn::Idle;
    }
    const auto from = cells.Centre(best.from);
    if (!from) return Turn::Idle;
    if (best.sell) {
        const ElementPtr& element = board.GetItem(best.from);
        if (board.SelectedElement() != element) {
            Tap(from->x, from->y);
            Rest(0.3);
        }
        const ScreenObjects screen = driver.Look();
        const ScreenObject* sell = Button(screen, {"Action/SellSlot/Sell"});
        if (!sell) {
            if (unsellable.size() > 200) unsellable.clear();
            unsellable.push_back(element);
            return Turn::Played;
        }
        Tap(sell->Centre()->x, sell->Centre()->y);
        Rest(0.4);
        return Turn::Played;
    }
    if (best.to == kNoCell) {
        // The first tap picks the element; the next one works it.
        const ElementPtr& element = board.GetItem(best.from);
        const int before = moves;
        const bool toolBox = ToolBoxOf(element.get()) != nullptr;
        if (board.SelectedElement() != element) Tap(from->x, from->y);
        if (board.GetItem(best.from) == element) Tap(from->x, from->y);
        if (toolBox) toolBoxTaps += moves - before;
    } else {
        const auto to = cells.Centre(best.to);
        if (!to) return Turn::Idle;
        Drag(from->x, from->y, to->x, to->y);
    }
    Rest(0.4);
    return Turn::Played;
}

}  // namespace Dravik
