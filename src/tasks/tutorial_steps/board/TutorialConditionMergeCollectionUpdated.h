#pragma once
// The step that waits for an element to enter or leave a board's funnel, grid or shelf.
#include "base/Ref.h"
#include "board/model/IMergeCollection.h"
#include "core/types/TypeSerialized.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class ElementData;
class EntityData;
class MergeContext;

enum class CollectionUpdateMode : int32_t { add = 0, remove = 1, addOrExist = 2, removeOrNotExist = 3 };

/// Watches the collection of class `collectionType` (funnel, board or inventory) of the player's board entity
/// `boardData` (the first one when unset) and completes when an element of `targetElement` (any element when
/// unset) is added or removed, as `updateMode` says; the "OrExist" modes also complete at once when the
/// collection already holds one, or holds none. Without the entity it logs an error and completes; a class that
/// is none of the three leaves the step waiting.
class TutorialConditionMergeCollectionUpdated : public TutorialCondition {
    DESCRIBED(TutorialConditionMergeCollectionUpdated, TutorialCondition)

public:
    static constexpr const char* Name = "Merge/WaitMergeCollectionUpdated";
    std::string_view EditorPath() const override { return Name; }

    TypeSerialized collectionType;
    ElementData* targetElement = nullptr;
    EntityData* boardData = nullptr;
    CollectionUpdateMode updateMode = CollectionUpdateMode::add;
    Engine::Ref<MergeContext> mergeContext;

protected:
    void Begin() override;
    void End() override;

private:
    IMergeCollection* Collection() const;
    bool SearchItem(const IMergeCollection& collection) const;
    bool Wanted(const ElementPtr& element) const;
    void Added(const ElementPtr& element);
    void Removed(const ElementPtr& element);
    IMergeCollection* listened = nullptr;
};

}  // namespace Dravik
