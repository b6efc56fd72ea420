/*
 * Gives the kinds their numbers, by which Bubbles looks up templates.
 */
#include "town/bubbles/BubbleType.h"

namespace Dravik {

const BubbleType BubbleType::Drop(0);
const BubbleType BubbleType::Zzz(1);
const BubbleType BubbleType::Icon(0);

}  // namespace Dravik
