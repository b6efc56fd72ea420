#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneLoader.h"

namespace Engine {

/// A scene file built a root object at a time, so that loading can spread over frames. The built nodes wait asleep
/// outside any scene until Join; errors are collected and thrown by Resolve, naming the file and field.
class SceneBuild {
public:
    static constexpr std::string_view kFolder = "scenes/";
    /// The file of a scene: "scenes/<name>.json".
    static std::string FileOf(std::string_view name);

    /// Reads "scenes/<name>.json"; throws ContentError when it cannot be read.
    explicit SceneBuild(std::string_view name);
    SceneBuild(JsonObject json, std::string file, LoadContext& context);

    /// Root objects in the file.
    size_t Count() const { return list ? list->Count() : 0; }
    size_t Built() const { return next; }
    bool IsBuilt() const { return next >= Count(); }
    /// Builds the next root object; false when all are built.
    bool BuildNext();
    /// Builds what is left and resolves the references between objects; throws ContentError on any error.
    void Resolve();
    /// Puts the built nodes into the scene, where they wake.
    void Join(Scene& scene);

private:
    void ReadList();

    JsonObject json;
    LoadContext ownContext;
    LoadContext& context;
    SceneLoader loader;
    const JsonArray* list = nullptr;
    size_t next = 0;
    std::vector<std::unique_ptr<Node>> built;
};

}  // namespace Engine
