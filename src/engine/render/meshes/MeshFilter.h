#pragma once
#include <memory>

#include "engine/render/meshes/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Holds the mesh that a MeshRenderer on the same node draws. The mesh is shared: whoever made it may keep it, and
/// it lives while someone does. None draws nothing.
class MeshFilter : public Component {
    DESCRIBED(MeshFilter, Component)

public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const Mesh> value) { mesh = std::move(value); }

private:
    std::shared_ptr<const Mesh> mesh;
};

}  // namespace Engine
