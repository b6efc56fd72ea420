#pragma once
// The pictures of board elements.
#include "engine/render/sprites/SpriteHandle.h"

namespace Dravik {

class ElementData;
class IElement;

/// The definition's own icon, else its item's; empty without either.
Engine::SpriteHandle IconOf(const ElementData* data);
/// The icon of the element, or of the element a bubble wraps.
Engine::SpriteHandle IconOf(const IElement& element);
/// The definition a view shows for the element: a bubble's wrapped element's, else its own.
ElementData* ShownData(const IElement& element);

}  // namespace Dravik
