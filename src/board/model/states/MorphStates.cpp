/*
 * Decides what a drop does to an element in a given state: merge by the owner's chain, merge by a
 * recipe of the state's own, or count towards a list of wanted elements. Merges end in
 * MergeTools::Merge, with the owner as target and the dropped element as the other source.
 * Delivered elements are taken off the board and counted per definition id, and the last one
 * needed moves the machine to its next state. Another state removes its owner as soon as it is
 * entered.
 */
#include "board/model/states/MorphStates.h"

#include "base/Describe.h"
#include "board/model/IBoard.h"
#include "board/model/MergeTools.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/definitions/IRecipe.h"
#include "board/model/definitions/MergeRecipeData.h"
#include "board/model/states/StateMachine.h"
#include "core/json/JSONHelper.h"

namespace Dravik {

DESCRIBE(MorphOnMerge)
void MorphOnMerge::Describe(Engine::Type<MorphOnMerge>& type) { type.Field("canMerge", &MorphOnMerge::_canMerge); }

bool MorphOnMerge::CanMergeByOwnRecipe(IElement* dropped) const {
    const IElement* owner = ParrentElement();
    // `_canMerge` switches merging off for this state even where the chain would allow it.
    return _canMerge && owner && owner->Recipe() && owner->Recipe()->CanMerge(owner, dropped);
}

bool MorphOnMerge::CanDrop(IElement* dropped) { return CanMergeByOwnRecipe(dropped); }

void MorphOnMerge::MergeByOwnRecipe(IElement* dropped) {
    IElement* owner = ParrentElement();
    // An element in no chain has nothing to merge into.
    if (!owner || !owner->Recipe()) return;
    if (ElementPtr result = owner->Recipe()->Get(owner, dropped))
        MergeTools::Merge(owner->Board(), owner, dropped, result);
}

void MorphOnMerge::OnDrop(IElement* dropped) {
    if (CanDrop(dropped)) MergeByOwnRecipe(dropped);
}

DESCRIBE(CustomMorphOnMerge)
void CustomMorphOnMerge::Describe(Engine::Type<CustomMorphOnMerge>& type) {
    type.Field("recipe", &CustomMorphOnMerge::_recipe);
    type.Field("useDefaultRecipe", &CustomMorphOnMerge::_useDefaultRecipe);
}

MergeRecipeData* CustomMorphOnMerge::Recipe() const {
    const MergeRecipeDatabase* table = MergeRecipeDatabase::Instance();
    // Looked up by name on each call; null when the table is not there or no recipe is named,
    // which callers must check.
    return table && !_recipe.empty() ? (*table)[_recipe] : nullptr;
}

bool CustomMorphOnMerge::CanDrop(IElement* dropped) {
    const MergeRecipeData* own = Recipe();
    if (!_canMerge || !own || !own->Recipe()) return false;
    if (_useDefaultRecipe && CanMergeByOwnRecipe(dropped)) return true;
    return own->Recipe()->CanMerge(ParrentElement(), dropped);
}

void CustomMorphOnMerge::OnDrop(IElement* dropped) {
    if (!_canMerge) return;
    // The owner's chain is asked first, as in CanDrop, so it wins when both recipes accept the
    // same element.
    if (_useDefaultRecipe && CanMergeByOwnRecipe(dropped)) {
        MergeByOwnRecipe(dropped);
        return;
    }
    const MergeRecipeData* own = Recipe();
    IElement* owner = ParrentElement();
    if (!own || !own->Recipe() || !owner) return;
    if (ElementPtr result = own->Recipe()->Get(owner, dropped))
        MergeTools::Merge(owner->Board(), owner, dropped, result);
}

DESCRIBE(NextState)
void NextState::Describe(Engine::Type<NextState>& type) { type.Field("next", &NextState::_next); }

MergeElementState* NextState::Next() const {
    const IStateMachine* machine = OwnerStateMachine();
    // Valid indices run from 0 to size - 1: with three states, 2 gives the last one, while 3 or
    // the default -1 gives none. The sign is tested before the cast, which would turn -1 into a
    // huge index.
    if (!machine || _next < 0 || static_cast<size_t>(_next) >= machine->States().size()) return nullptr;
    return machine->States()[static_cast<size_t>(_next)].get();
}

void NextState::Next(const MergeElementState* state) {
    // IndexOf is called on the concrete StateMachine, hence the cast. Without one the index
    // becomes -1 and Next() returns null.
    const auto* machine = dynamic_cast<const StateMachine*>(OwnerStateMachine());
    _next = machine ? machine->IndexOf(state) : -1;
}

DESCRIBE(WaitClick)
void WaitClick::Describe(Engine::Type<WaitClick>&) {}

DESCRIBE_NESTED(NeedDropToNext::NeedItemsData, NeedDropToNextNeedItemsData)
void NeedDropToNext::NeedItemsData::Describe(Engine::Type<NeedItemsData>& type) {
    type.Field("data", &NeedItemsData::data);
    type.Field("count", &NeedItemsData::count);
}

ElementData* NeedDropToNext::NeedItemsData::Data() const { return ElementDatabase::Named(data, "needDropElementData"); }

DESCRIBE(NeedDropToNext)
void NeedDropToNext::Describe(Engine::Type<NeedDropToNext>& type) {
    type.Field("needDropElementData", &NeedDropToNext::_needDropElementData);
}

void NeedDropToNext::OnInitialization() {
    for (const NeedItemsData& need : _needDropElementData) {
        // try_emplace leaves existing counts alone. Deserialize may have filled them before this
        // runs, and a plain assignment would wipe the saved progress.
        if (const ElementData* data = need.Data()) _dropElements.try_emplace(data->ID(), 0);
    }
}

void NeedDropToNext::Reset() {
    for (auto& [id, given] : _dropElements) given = 0;
}

// Matches by definition id, so any copy of a wanted element counts. With duplicate entries the
// first one wins. The result points into `_needDropElementData` and lasts only as long as that
// list is unchanged.
const NeedDropToNext::NeedItemsData* NeedDropToNext::Find(const IElement* dropped) const {
    const ElementData* wanted = dropped ? dropped->Data() : nullptr;
    for (const NeedItemsData& need : _needDropElementData) {
        const ElementData* data = need.Data();
        if (wanted && data && data->ID() == wanted->ID()) return &need;
    }
    return nullptr;
}

int32_t NeedDropToNext::Given(int32_t id) const {
    auto it = _dropElements.find(id);
    return it == _dropElements.end() ? 0 : it->second;
}

bool NeedDropToNext::CanDrop(IElement* dropped) {
    const IElement* owner = ParrentElement();
    // For a drop of the owner's own kind `_canMerge` alone decides, before the list is consulted.
    // OnDrop then sends it to the owner's recipe, unless the list still wants it.
    if (owner && dropped && owner->Data() && dropped->Data() && owner->Data()->ID() == dropped->Data()->ID()) {
        return _canMerge;
    }
    const NeedItemsData* need = Find(dropped);
    if (!need || !_canMerge) return false;
    // With a count of 3, a third element is accepted because 2 < 3, and a fourth is refused
    // because 3 < 3 fails.
    return Given(need->Data()->ID()) < need->count;
}

void NeedDropToNext::OnDrop(IElement* dropped) {
    if (!_canMerge) return;
    const NeedItemsData* need = Find(dropped);
    if (need && Given(need->Data()->ID()) < need->count) {
        ++_dropElements[need->Data()->ID()];
        // The board may hold the last reference to the dropped element, so nothing reads `dropped`
        // after this.
        if (IElement* owner = ParrentElement(); owner && owner->Board()) owner->Board()->Remove(dropped);
        bool all = true;
        for (const NeedItemsData& each : _needDropElementData) {
            const ElementData* data = each.Data();
            // An entry whose definition is not found is skipped, so it cannot hold the state back.
            // With two of A and one of B wanted, A and A leave B at 0 < 1 and the state stays; B
            // then completes the list.
            if (data && Given(data->ID()) < each.count) all = false;
        }
        if (all) GoToNext();
        return;
    }
    // Reached by elements that are not listed and by listed ones whose count is already full.
    MergeByOwnRecipe(dropped);
}

std::optional<JsonObject> NeedDropToNext::Serialize() {
    JsonObject given;
    for (const auto& [id, count] : _dropElements) {
        // Zero counts are left out: two given of id 7 and none of id 9 are saved as {"7": 2} under
        // "n". Deserialize reads an absent id as 0.
        if (count > 0) given.Set(std::to_string(id), count);
    }
    JsonObject out;
    out.Set("n", std::move(given));
    return out;
}

void NeedDropToNext::Deserialize(const JsonObject* data) {
    const JsonValue* given = data ? data->Find("n") : nullptr;
    // Without a record the counts stay as they are.
    if (!given || !given->TryObject()) return;
    // Read before the machine is set up: the listed ids come from the list itself.
    for (const NeedItemsData& need : _needDropElementData) {
        if (const ElementData* element = need.Data()) {
            _dropElements[element->ID()] = JSONHelper::Get(given->TryObject(), std::to_string(element->ID()), 0);
        }
    }
}

DESCRIBE(RemoveFromBoardState)
void RemoveFromBoardState::Describe(Engine::Type<RemoveFromBoardState>&) {}

void RemoveFromBoardState::Enable() {
    IElement* owner = ParrentElement();
    if (!owner) return;
    // Listeners are told while the element is still on its board. Removal comes last because it
    // may release the owner and this state.
    OnRemove.Raise(owner);
    if (owner->Board()) owner->Board()->Remove(owner);
}

}  // namespace Dravik
