/*
 * Registers MeshFilter without fields, so its description leaves the mesh out.
 */
#include "engine/render/meshes/MeshFilter.h"

#include "base/Describe.h"

namespace Engine {

DESCRIBE(MeshFilter)

void MeshFilter::Describe(Type<MeshFilter>&) {}

}  // namespace Engine
