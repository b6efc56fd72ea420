/*
 * Builds a crowded board from the game's content and shows it in the merge window. The content
 * databases and the GUI manager must be up first, so both functions are called after the game has
 * started.
 */
#include "support/InnBoard.h"

#include <cstdio>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "board/model/Board.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/ui/UIMerge.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "gui/GUIManager.h"

namespace Engine::Bench {

std::shared_ptr<Dravik::MergeContext> FullInnBoard() {
    Dravik::EntityData* inn = (*Dravik::EntityDatabase::Instance())["inn"];
    // A behaviour of another type casts to null and ends like a missing inn.
    const auto* source = inn ? dynamic_cast<const Dravik::MergeContext*>(inn->SerializedBahaviour.get()) : nullptr;
    if (!source) return nullptr;
    auto context = std::make_shared<Dravik::MergeContext>();
    CloneContext cloning;
    CopyFields(*context, *source, cloning);
    context->Init();
    const std::vector<std::string> fill{"sprout", "wheat", "cherry", "nut", "thread", "log", "herb", "egg", "apple"};
    Dravik::Board& board = *context->Board();
    // Ends only when no cell is free, so each Add has to occupy the cell just found. The tenth
    // element has next 9, and 9 % 9 starts the names over at sprout.
    for (size_t next = 0;; ++next) {
        Dravik::Int2 free;
        if (!board.TryFindFreeCell(free)) break;
        board.Add((*Dravik::ElementDatabase::Instance())[fill[next % fill.size()]]->GetElementCopy(), free);
    }
    return context;
}

Dravik::UIMerge* OpenBoard(const char* program, Dravik::MergeContext& board) {
    Dravik::GUIManager* root = Dravik::GUIManager::Instance();
    Dravik::UIMerge* window = root ? root->GetWindow<Dravik::UIMerge>() : nullptr;
    // Only the address is passed: ownership stays with the caller.
    if (!window || !window->Open(&board)) {
        std::fprintf(stderr, "%s: the inn's board did not open\n", program);
        return nullptr;
    }
    return window;
}

}  // namespace Engine::Bench
