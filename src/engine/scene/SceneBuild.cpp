/*
 * Turns the JSON of a scene into live nodes in stages. Construction finds the list of root
 * objects, each BuildNext builds one of them outside any scene, Resolve builds the remainder,
 * links references and throws the collected errors, and Join hands the roots to a scene.
 */
#include "engine/scene/SceneBuild.h"

#include "engine/assets/Assets.h"

namespace Engine {

std::string SceneBuild::FileOf(std::string_view name) { return fmt::format("{}{}.json", kFolder, name); }

SceneBuild::SceneBuild(std::string_view name)
    : json(Assets::Main().ReadJson(FileOf(name))), ownContext(FileOf(name)), context(ownContext) {
    ReadList();
}

SceneBuild::SceneBuild(JsonObject value, std::string file, LoadContext& outer)
    : json(std::move(value)), ownContext(std::move(file)), context(outer) {
    ReadList();
}

void SceneBuild::ReadList() {
    context.resolver = &loader;
    for (const auto& [key, value] : json) {
        if (key != "objects") context.Error(fmt::format("a scene has no property \"{}\"", key));
    }
    const JsonValue* objects = json.Find("objects");
    if (!objects) return;
    list = objects->TryArray();
    if (!list) {
        LoadContext::Scope scope(context, "objects");
        context.Error("expected a list of nodes");
    }
}

bool SceneBuild::BuildNext() {
    if (IsBuilt()) return false;
    // Advances before the entry is looked at, so a bad entry is recorded and passed over: with
    // three entries of which [1] is a number, Built() ends at 3 while two nodes wait in `built`.
    const size_t i = next++;
    LoadContext::Scope scope(context, "objects");
    LoadContext::Scope item(context, fmt::format("[{}]", i));
    context.resolver = &loader;
    if (const JsonObject* node = (*list)[i].TryObject()) {
        built.emplace_back(loader.BuildNode(*node, context, nullptr));
        loader.roots.push_back(built.back().get());
    } else {
        context.Error("expected a node object");
    }
    return true;
}

void SceneBuild::Resolve() {
    while (BuildNext()) {
    }
    context.resolver = &loader;
    context.ResolvePending();
    context.resolver = nullptr;
    context.ThrowIfErrors();
}

void SceneBuild::Join(Scene& scene) {
    // The nodes join the scene only now, complete, so that every hook sees its references set.
    for (auto& node : built) {
        Node* raw = node.get();
        raw->SetSceneRecursive(&scene);
        scene.roots.push_back(std::move(node));
        // Roots wake one by one in file order, so when the first wakes, the later ones are not yet
        // in scene.roots.
        raw->UpdateActiveInHierarchy(true);
    }
    built.clear();
}

}  // namespace Engine
