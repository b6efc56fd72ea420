/*
 * Registers the angle range and the first-init flag as fields, and on creation looks up the
 * RectTransform of its own object once, so that Rect() can return it without another search.
 */
#include "visuals/transform/RandomiserAngleUI.h"

#include "base/Describe.h"
#include "engine/ui/RectTransform.h"

namespace Dravik {

DESCRIBE(RandomiserAngleUI)

void RandomiserAngleUI::Describe(Engine::Type<RandomiserAngleUI>& type) {
    type.Field("MinAngle", &RandomiserAngleUI::MinAngle);
    type.Field("MaxAngle", &RandomiserAngleUI::MaxAngle);
    type.Field("isOnlyInFirstInit", &RandomiserAngleUI::isOnlyInFirstInit);
}

void RandomiserAngleUI::OnCreate() { rect = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>()); }

}  // namespace Dravik
