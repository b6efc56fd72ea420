/*
 * Picks the definition a view shows for an element and turns it into a picture, falling back from
 * the definition's icon to its item's and then to an empty handle.
 */
#include "board/ui/elements/ElementIcons.h"

#include "board/model/definitions/ElementData.h"
#include "board/model/elements/AbstractElementDecorator.h"
#include "items/definitions/ItemData.h"

namespace Dravik {

Engine::SpriteHandle IconOf(const ElementData* data) {
    if (!data) return {};
    if (!data->Icon().Empty()) return data->Icon();
    const ItemData* item = data->Item();
    return item ? item->Icon() : Engine::SpriteHandle();
}

ElementData* ShownData(const IElement& element) {
    // A bubble that is no decorator, or wraps nothing, falls through to its own definition.
    if (element.IsBubble())
        if (const auto* decorator = dynamic_cast<const AbstractElementDecorator*>(&element);
            decorator && decorator->ParentElement())
            return decorator->ParentElement()->Data();
    return element.Data();
}

Engine::SpriteHandle IconOf(const IElement& element) { return IconOf(ShownData(element)); }

}  // namespace Dravik
