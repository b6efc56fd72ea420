/*
 * Gives the plain element its merging, locking and saving. A drop is put to the recipe received in
 * Activate, and a result goes on to MergeTools with both source elements; without a recipe CanDrop
 * answers false.
 */
#include "board/model/elements/SimpleMergeElement.h"

#include "base/Describe.h"
#include "board/model/IBoard.h"
#include "board/model/MergeTools.h"
#include "board/model/definitions/IRecipe.h"
#include "core/json/JSONHelper.h"
#include "items/values/ItemCodec.h"

namespace Dravik {

DESCRIBE(IElement)
void IElement::Describe(Engine::Type<IElement>&) {}

DESCRIBE(SimpleMergeElement)
void SimpleMergeElement::Describe(Engine::Type<SimpleMergeElement>& type) {
    type.Field("enable", &SimpleMergeElement::_isEnable);
    type.Field("bubble", &SimpleMergeElement::_isBubble);
    type.Field("AdditionalDrop", &SimpleMergeElement::AdditionalDrop);
}

void SimpleMergeElement::IsEnable(bool value) {
    if (value == _isEnable) return;
    _isEnable = value;
    onEnableStateChange.Raise(value);
}

bool SimpleMergeElement::CanDrop(IElement* merged) { return _recipe && _recipe->CanMerge(this, merged); }

void SimpleMergeElement::OnDrop(IElement* merged) {
    if (!CanDrop(merged)) return;
    // The recipe may still yield nothing, and then neither element is touched.
    ElementPtr result = _recipe->Get(this, merged);
    if (result) MergeTools::Merge(_board, this, merged, std::move(result));
}

void SimpleMergeElement::Activate(IBoard* board, IRecipe* recipe) {
    _board = board;
    _recipe = recipe;
    // DeActivate clears only this flag and leaves `_board` and `_recipe` set, so a board pointer
    // alone does not show that the element is placed.
    _isActivate = true;
}

std::optional<JsonObject> SimpleMergeElement::Serialize() {
    return JsonObject{{_enableKey, IsEnable()}, {_bubbleKey, _isBubble}};
}

void SimpleMergeElement::Deserialize(const JsonObject* data) {
    // Goes through the virtual setter, so a changed lock state is announced to listeners.
    IsEnable(JSONHelper::Get(data, _enableKey, false));
    _isBubble = JSONHelper::Get(data, _bubbleKey, false);
    _isActivate = false;
}

}  // namespace Dravik
