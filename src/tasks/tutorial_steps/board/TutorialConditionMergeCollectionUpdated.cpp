/*
 * Resolves a collection of a board entity from a serialized class and waits for an element to
 * enter or leave it. Begin finds the context, then the collection, settles the modes that accept
 * the present contents, and only then subscribes to both collection events. Added and Removed
 * filter by mode and element before completing, and End unsubscribes through the pointer that
 * Begin stored.
 */
#include "tasks/tutorial_steps/board/TutorialConditionMergeCollectionUpdated.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementDataCodec.h"
#include "entities/EntityDataCodec.h"
#include "tasks/tutorial_steps/board/BoardStepLookup.h"

namespace Dravik {

// The numbers repeat the values of the enum in the header, so the two lists have to change
// together.
DESCRIBE_ENUM(CollectionUpdateMode, {"add", 0}, {"remove", 1}, {"addOrExist", 2}, {"removeOrNotExist", 3})

DESCRIBE(TutorialConditionMergeCollectionUpdated)
void TutorialConditionMergeCollectionUpdated::Describe(Engine::Type<TutorialConditionMergeCollectionUpdated>& type) {
    type.Field("collectionType", &TutorialConditionMergeCollectionUpdated::collectionType);
    type.Field("targetElement", &TutorialConditionMergeCollectionUpdated::targetElement);
    type.Field("boardData", &TutorialConditionMergeCollectionUpdated::boardData);
    type.Field("updateMode", &TutorialConditionMergeCollectionUpdated::updateMode);
}

// Needs a non-null `mergeContext`, which Begin checks before calling. Types are compared by
// identity, so an object of a class derived from `collectionType` does not match.
IMergeCollection* TutorialConditionMergeCollectionUpdated::Collection() const {
    const Engine::TypeInfo* type = collectionType.Type();
    if (!type) return nullptr;
    if (mergeContext->Funnel() && &mergeContext->Funnel()->GetType() == type) return mergeContext->Funnel();
    if (mergeContext->Board() && &mergeContext->Board()->GetType() == type) return mergeContext->Board();
    if (mergeContext->Inventory() && &mergeContext->Inventory()->GetType() == type) return mergeContext->Inventory();
    return nullptr;
}

bool TutorialConditionMergeCollectionUpdated::SearchItem(const IMergeCollection& collection) const {
    const std::vector<ElementPtr> elements = collection.Elements();
    // Without a target a single entry of any kind is enough, and this test does not look at
    // whether the entry is null.
    if (!targetElement) return !elements.empty();
    return std::any_of(elements.begin(), elements.end(),
                       [this](const ElementPtr& e) { return e && e->Data() == targetElement; });
}

bool TutorialConditionMergeCollectionUpdated::Wanted(const ElementPtr& element) const {
    return !targetElement || (element && element->Data() == targetElement);
}

void TutorialConditionMergeCollectionUpdated::Begin() {
    listened = nullptr;
    // An unset `boardData` is not an error by itself: the first board is used, and the error below
    // follows only if that lookup gives nothing.
    mergeContext =
        Engine::Ref<MergeContext>(boardData ? BoardStepLookup::Board(boardData) : BoardStepLookup::FirstBoard());
    if (!mergeContext) {
        Engine::Log::Error("{}: the player has no board entity {}", name(), boardData ? boardData->Name() : "");
        Complete();
        return;
    }
    IMergeCollection* collection = Collection();
    if (!collection) return;
    // With addOrExist and a target already in the collection the step ends here; with plain add
    // the same collection would make it wait for the next addition.
    if (updateMode == CollectionUpdateMode::addOrExist && SearchItem(*collection)) {
        Complete();
        return;
    }
    if (updateMode == CollectionUpdateMode::removeOrNotExist && !SearchItem(*collection)) {
        Complete();
        return;
    }
    // Stored only once the handlers are about to be added, so a null `listened` tells End that
    // there is nothing to remove.
    listened = collection;
    collection->OnElementAdded().Add(this, &TutorialConditionMergeCollectionUpdated::Added);
    collection->OnElementRemoved().Add(this, &TutorialConditionMergeCollectionUpdated::Removed);
}

void TutorialConditionMergeCollectionUpdated::Added(const ElementPtr& element) {
    // Both handlers are subscribed in every mode, so the mode is tested here and in Removed: an
    // addition means nothing to the two remove modes.
    const bool adds = updateMode == CollectionUpdateMode::add || updateMode == CollectionUpdateMode::addOrExist;
    if (adds && Wanted(element)) Complete();
}

void TutorialConditionMergeCollectionUpdated::Removed(const ElementPtr& element) {
    const bool removes =
        updateMode == CollectionUpdateMode::remove || updateMode == CollectionUpdateMode::removeOrNotExist;
    if (removes && Wanted(element)) Complete();
}

void TutorialConditionMergeCollectionUpdated::End() {
    // The entity keeps its collections for as long as it lives.
    if (listened && mergeContext) {
        listened->OnElementAdded().Remove(this, &TutorialConditionMergeCollectionUpdated::Added);
        listened->OnElementRemoved().Remove(this, &TutorialConditionMergeCollectionUpdated::Removed);
    }
    listened = nullptr;
}

}  // namespace Dravik
