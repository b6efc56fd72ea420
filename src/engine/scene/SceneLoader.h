#pragma once
// Builds node trees from content JSON: scenes ("scenes/<name>.json": {"objects": [nodes]}) and prefabs.
//
// A node is {"name", "prefab", "active", "tag", "layer", "position", "rotation", "scale", "children",
// "with", "ComponentClass": {fields}}: keys that begin with a capital letter are components, found on the node
// (from its prefab) or added. "with" overlays descendants by path. References are "@/Root/Child" from the
// file's roots, "@Child" or "@../Sibling" from the node that holds the field, with ":Class" for a component;
// any other text is an asset reference.
#include <memory>
#include <string>
#include <string_view>

#include "base/Describe.h"
#include "base/Json.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Engine {

class SceneLoader : public ReferenceResolver {
public:
    /// Builds a detached, sleeping tree from one node object. Errors go to the context; the caller throws.
    static std::unique_ptr<Node> BuildTemplate(const JsonObject& json, LoadContext& context);
    /// Builds the nodes of a scene file into an existing scene; they join it even when there were errors.
    static void BuildInto(Scene& scene, const JsonObject& json, LoadContext& context);

    Object* Resolve(std::string_view reference, const TypeInfo& expected, LoadContext& context) override;

private:
    friend class SceneBuild;
    Node* BuildNode(const JsonObject& json, LoadContext& context, Node* parent);
    void Apply(Node& node, const JsonObject& json, LoadContext& context);
    Node* FindFromRoots(std::string_view path) const;

    std::vector<Node*> roots;  // the file's top-level nodes, for "@/..." references
};

/// Layer names used by content; numbers are accepted too.
int LayerFromName(std::string_view name);

}  // namespace Engine
