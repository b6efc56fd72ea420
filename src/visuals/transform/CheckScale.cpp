/*
 * Sets the local scale back to one on a parent change, writing only when it differs.
 */
#include "visuals/transform/CheckScale.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(CheckScale)

void CheckScale::Describe(Engine::Type<CheckScale>&) {}

void CheckScale::OnParentChanged() {
    if (GetNode().LocalScale() != Engine::Vec3(1)) GetNode().SetLocalScale(Engine::Vec3(1));
}

}  // namespace Dravik
