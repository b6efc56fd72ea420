/*
 * Finds merge windows and board entities for the board steps along two routes: through the
 * registered windows, where a window leads to its context, and through the current player's
 * entities, which involve no window. A missing link comes back as null, and only ShownBoard logs
 * it, so callers of the others report for themselves.
 */
#include "tasks/tutorial_steps/board/BoardStepLookup.h"

#include "base/Log.h"
#include "board/model/MergeContext.h"
#include "board/ui/UIMerge.h"
#include "entities/PlayerEntities.h"
#include "player/Player.h"

namespace Dravik {

UIMerge* BoardStepLookup::Window(const TypeSerialized& windowType) {
    // The cast turns a registered window of another class into null, so a wrong class set in a
    // step reads the same as a missing window.
    if (const Engine::TypeInfo* type = windowType.Type()) return dynamic_cast<UIMerge*>(WindowBase::GetElement(*type));
    return WindowBase::GetElement<UIMerge>();
}

MergeContext* BoardStepLookup::ShownBoard(const TypeSerialized& windowType, std::string_view step) {
    UIMerge* window = Window(windowType);
    MergeContext* context = window ? window->Context() : nullptr;
    if (context && context->Board()) return context;
    Engine::Log::Error("{}: {}", step, window ? "the merge window shows no board" : "no merge window");
    return nullptr;
}

UIMerge* BoardStepLookup::WindowOf(const EntityData* boardData) {
    if (!boardData) return WindowBase::GetElement<UIMerge>();
    for (const auto& window : WindowBase::ExistingOrdered()) {
        auto* merge = dynamic_cast<UIMerge*>(window.Get());
        // Definitions are compared by address, and a window that has no context yet is passed over
        // rather than ending the search.
        if (merge && merge->Context() && merge->Context()->EntityData() == boardData) return merge;
    }
    return nullptr;
}

MergeContext* BoardStepLookup::Board(const EntityData* boardData) {
    PlayerEntities* entities = EntitiesHelpers::Entities(Player::Current());
    if (!entities || !boardData) return nullptr;
    // An entity of this definition that is not a board fails the cast and also gives null.
    return dynamic_cast<MergeContext*>(entities->GetEntity(boardData));
}

MergeContext* BoardStepLookup::FirstBoard() {
    PlayerEntities* entities = EntitiesHelpers::Entities(Player::Current());
    if (!entities) return nullptr;
    return dynamic_cast<MergeContext*>(
        entities->GetEntity([](const EntityBase& entity) { return dynamic_cast<const MergeContext*>(&entity); }));
}

}  // namespace Dravik
