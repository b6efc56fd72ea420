/*
 * Takes a snapshot of the local placement in OnCreate and writes the chosen parts back in
 * OnEnable; it relies on OnCreate running first, or the default position 0 and scale 1 would be
 * written.
 */
#include "visuals/transform/TransformResetter.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(TransformResetter)

void TransformResetter::Describe(Engine::Type<TransformResetter>& type) {
    type.Field("ResetPosition", &TransformResetter::ResetPosition);
    type.Field("ResetRotation", &TransformResetter::ResetRotation);
    type.Field("ResetScale", &TransformResetter::ResetScale);
}

void TransformResetter::OnCreate() {
    const Engine::Node& node = GetNode();
    startPosition = node.LocalPosition();
    startScale = node.LocalScale();
    startRotation = node.LocalRotation();
}

// The values are local, so after a change of parent the same offset applies under the new one.
void TransformResetter::OnEnable() {
    Engine::Node& node = GetNode();
    if (ResetPosition) node.SetLocalPosition(startPosition);
    if (ResetRotation) node.SetLocalRotation(startRotation);
    if (ResetScale) node.SetLocalScale(startScale);
}

}  // namespace Dravik
