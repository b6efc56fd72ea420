/*
 * Builds nodes from JSON and finds the objects their references name. BuildNode makes one node,
 * from a prefab copy or empty, and Apply writes the JSON onto it, calling BuildNode for children
 * and itself for overlays on descendants. ResolvePending runs after the roots are built, with a
 * loader set as the context's resolver, so a reference can name a node that comes later in the
 * file. Wrong content is mostly recorded in the context under the current key path, and building
 * carries on.
 */
#include "engine/scene/SceneLoader.h"

#include <cctype>

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneBuild.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// The position in this list is the layer number, "UI" being 4, so inserting or reordering names
// would renumber the layers that follow.
constexpr std::string_view kLayers[] = {"Default", "TransparentFX", "IgnoreRaycast", "Water", "UI",       "World",
                                        "Board",   "Clickable",     "Clicker",       "Area",  "UIOverlay"};

bool IsComponentKey(std::string_view key) { return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])); }

// Leaves `out` as it was when the key is absent. Apply relies on this: it passes in the node's
// current values, and an overlay changes only what it names.
template <typename V>
void ReadValue(const JsonObject& json, std::string_view key, V& out, LoadContext& context) {
    if (const JsonValue* value = json.Find(key)) {
        LoadContext::Scope scope(context, std::string(key));
        Codec<V>::Read(out, *value, context);
    }
}

}  // namespace

int LayerFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kLayers); ++i) {
        if (kLayers[i] == name) return static_cast<int>(i);
    }
    return -1;
}

// The built node is the loader's single root, so "@/" paths start at the template itself. Errors
// stay in the context for the caller to handle.
std::unique_ptr<Node> SceneLoader::BuildTemplate(const JsonObject& json, LoadContext& context) {
    SceneLoader loader;
    context.resolver = &loader;
    Node* built = loader.BuildNode(json, context, nullptr);
    std::unique_ptr<Node> root(built);
    loader.roots = {built};
    context.ResolvePending();
    // The loader is a local, so the context must not keep pointing at it after the return.
    context.resolver = nullptr;
    return root;
}

// References are resolved before Join, because joining wakes the nodes. Errors are left in the
// caller's context; unlike SceneBuild::Resolve, this does not call ThrowIfErrors.
void SceneLoader::BuildInto(Scene& scene, const JsonObject& json, LoadContext& context) {
    SceneBuild build(json, context.file, context);
    while (build.BuildNext()) {
    }
    context.ResolvePending();
    context.resolver = nullptr;
    build.Join(scene);
}

// With a parent, the parent owns the new node and the result is only a pointer to it. Without one,
// the caller must take ownership of the result, as BuildTemplate does.
Node* SceneLoader::BuildNode(const JsonObject& json, LoadContext& context, Node* parent) {
    Node* node = nullptr;
    std::unique_ptr<Node> owned;
    if (const JsonValue* prefab = json.Find("prefab")) {
        LoadContext::Scope scope(context, "prefab");
        const std::string* path = prefab->TryString();
        if (!path) {
            context.Error("expected a prefab path");
        } else {
            try {
                owned = Assets::Main().PrefabCopy(*path);
            } catch (const ContentError& e) {
                context.Error(e.what());
            }
        }
    }
    // Also reached when the prefab failed: an empty node stands in, so the remaining keys are
    // still read and their errors reported in the same run.
    if (!owned) owned = std::make_unique<Node>("Node");
    node = owned.get();
    if (parent) {
        node->parent = parent;
        // The move leaves `owned` null, so for a child the release below does nothing.
        parent->children.push_back(std::move(owned));
    }
    Apply(*node, json, context);
    owned.release();  // the caller takes the root, once it is whole; a failure above frees it
    return node;
}

// Runs on fresh nodes, prefab copies and overlay targets alike, so each value starts from what the
// node already has. Components come first, then children, then overlays.
void SceneLoader::Apply(Node& node, const JsonObject& json, LoadContext& context) {
    std::string name = node.Name();
    ReadValue(json, "name", name, context);
    node.SetName(name);
    bool active = node.ActiveSelf();
    ReadValue(json, "active", active, context);
    // Written straight to the field: waking is left to UpdateActiveInHierarchy, which runs when
    // the root joins a scene.
    node.activeSelf = active;
    ReadValue(json, "tag", node.tag, context);
    if (const JsonValue* layer = json.Find("layer")) {
        LoadContext::Scope scope(context, "layer");
        if (const std::string* text = layer->TryString()) {
            const int number = LayerFromName(*text);
            if (number < 0) {
                context.Error(fmt::format("unknown layer \"{}\"", *text));
            } else {
                node.layer = number;
            }
        } else {
            Codec<int>::Read(node.layer, *layer, context);
        }
    }
    Vec3 position = node.localPosition, euler = node.LocalEuler(), scale = node.localScale;
    ReadValue(json, "position", position, context);
    ReadValue(json, "scale", scale, context);
    node.localPosition = position;
    node.localScale = scale;
    // Written only when given, because turning the stored quaternion into angles and back could
    // alter it slightly.
    if (json.Has("rotation")) {
        ReadValue(json, "rotation", euler, context);
        node.localRotation = EulerDegrees(euler);
    }
    // The placement fields were set directly, so the cached matrices have to be marked stale here.
    node.MarkTransformDirty();

    for (const auto& [key, value] : json) {
        if (!IsComponentKey(key)) continue;
        LoadContext::Scope scope(context, key);
        const TypeInfo* type = TypeInfo::Find(key);
        if (!type) {
            context.Error(fmt::format("unknown class \"{}\"", key));
            continue;
        }
        if (!type->IsA(Component::StaticType())) {
            context.Error(fmt::format("{} is not a component", key));
            continue;
        }
        const JsonObject* fields = value.TryObject();
        if (!fields) {
            context.Error("expected an object of fields");
            continue;
        }
        // The component found is reused only if its class is exactly the one named; for an
        // instance of a subclass, a new component is added beside it.
        Component* component = node.GetComponent(*type);
        const bool added = !component || &component->GetType() != type;
        if (added) {
            if (type->IsAbstract()) {
                context.Error(fmt::format("{} is abstract", key));
                continue;
            }
            component = node.AddComponent(*type);
        }
        // While the fields are read, the anchor tells Resolve from which node a relative reference
        // starts.
        context.anchor = Ref<Object>(component);
        ReadFields(*component, *fields, context);
        // An overlay on an existing component may list just the fields it changes, so required
        // fields are checked only for a new one.
        if (added) CheckRequiredFields(*component, *fields, context);
        context.anchor = {};
    }

    // Children that came with a prefab stay, and these are appended after them.
    if (const JsonValue* children = json.Find("children")) {
        LoadContext::Scope scope(context, "children");
        if (const JsonArray* list = children->TryArray()) {
            for (size_t i = 0; i < list->Count(); ++i) {
                LoadContext::Scope item(context, fmt::format("[{}]", i));
                if (const JsonObject* child = (*list)[i].TryObject()) {
                    BuildNode(*child, context, &node);
                } else {
                    context.Error("expected a node object");
                }
            }
        } else {
            context.Error("expected a list of nodes");
        }
    }

    // Comes after the children so that a path can reach those just built as well as those from the
    // prefab. The overlay goes through Apply, so it may itself add components, children or further
    // overlays.
    if (const JsonValue* with = json.Find("with")) {
        LoadContext::Scope scope(context, "with");
        if (const JsonObject* overlays = with->TryObject()) {
            for (const auto& [path, overlay] : *overlays) {
                LoadContext::Scope item(context, path);
                Node* target = node.Find(path);
                const JsonObject* fields = overlay.TryObject();
                if (!target) {
                    context.Error(fmt::format("{} has no descendant \"{}\"", node.Name(), path));
                } else if (!fields) {
                    context.Error("expected an overlay object");
                } else {
                    Apply(*target, *fields, context);
                }
            }
        } else {
            context.Error("expected an object of overlays by path");
        }
    }

    static constexpr std::string_view kKnown[] = {"name",  "active",   "tag",      "layer", "position",
                                                  "scale", "rotation", "children", "with",  "prefab"};
    for (const auto& [key, value] : json) {
        if (IsComponentKey(key) || key.empty() || key[0] == '$' || key[0] == '_') continue;
        if (std::find(std::begin(kKnown), std::end(kKnown), key) == std::end(kKnown)) {
            LoadContext::Scope scope(context, key);
            context.Error(fmt::format("a node has no property \"{}\"", key));
        }
    }
}

// Searches the loader's own roots, as the nodes are in no scene yet. The first root with a
// matching name decides; later roots of the same name are not tried.
Node* SceneLoader::FindFromRoots(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Node* root : roots) {
        if (root->Name() == first) return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

// A reference without "@" is passed to the assets. "@/Canvas/Play" starts at the roots, "@Title"
// at the anchor's node, and "@:Button" means a component on that node itself.
Object* SceneLoader::Resolve(std::string_view reference, const TypeInfo& expected, LoadContext& context) {
    if (reference.empty() || reference[0] != '@') return Assets::Main().Resolve(reference, expected, context);
    std::string_view path = reference.substr(1);
    std::string_view componentName;
    // "/Canvas/Play:Button" splits at its last colon into the path "/Canvas/Play" and the class
    // "Button".
    if (const size_t colon = path.rfind(':'); colon != std::string_view::npos) {
        componentName = path.substr(colon + 1);
        path = path.substr(0, colon);
    }
    Node* node = nullptr;
    if (!path.empty() && path[0] == '/') {
        node = FindFromRoots(path.substr(1));
    } else {
        Object* anchor = context.anchor.Get();
        Node* from = nullptr;
        if (auto* component = dynamic_cast<Component*>(anchor)) from = component->NodePtr();
        if (auto* n = dynamic_cast<Node*>(anchor)) from = n;
        node = from ? (path.empty() ? from : from->Find(path)) : nullptr;
    }
    if (!node) {
        context.Error(fmt::format("\"{}\" names no node", reference));
        return nullptr;
    }
    if (!componentName.empty()) {
        const TypeInfo* type = TypeInfo::Find(componentName);
        Component* component = type ? node->GetComponent(*type) : nullptr;
        if (!component) context.Error(fmt::format("\"{}\": {} has no {}", reference, node->Name(), componentName));
        return component;
    }
    // With no class named, the expected type chooses: a component type gives that component of the
    // node, anything else the node itself.
    if (expected.IsA(Component::StaticType())) {
        Component* component = node->GetComponent(expected);
        if (!component) context.Error(fmt::format("\"{}\": {} has no {}", reference, node->Name(), expected.Name()));
        return component;
    }
    return node;
}

}  // namespace Engine
