// The content loader on any file: the text is read as a prefab and as a data asset, beside the game's own content,
// with every class the game names. A file that does not load is a ContentError naming it; one that loads is built
// into a scene, where it wakes, and is released again.
#include <cstdlib>
#include <fstream>
#include <memory>

#include "FuzzFolder.h"
#include "FuzzTarget.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "platform/Clock.h"
#include "platform/Files.h"

using FuzzTesting::Require;

namespace {

class ContentRun {
public:
    explicit ContentRun(const std::filesystem::path& folder) : folder(folder) {
        Engine::Log::SetQuiet(true);
        setenv("ALSOFT_DRIVERS", "null", 0);
        std::vector<std::filesystem::path> roots{folder};
        for (const auto& root : Engine::ContentFolders()) roots.push_back(root);
        Engine::Assets::Main().SetRoots(roots);
        std::filesystem::create_directories(folder / "prefabs");
        std::filesystem::create_directories(folder / "data");
        application =
            std::make_unique<Engine::Application>(Engine::ApplicationOptions{.headless = true, .clock = &clock});
    }

    void Write(const std::string& relative, FuzzTesting::Input input) const {
        std::ofstream file(folder / relative, std::ios::binary);
        file.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    }
    void Step() {
        clock.Step();
        application->Frame();
    }

private:
    std::filesystem::path folder;
    Engine::SteppedClock clock;
    std::unique_ptr<Engine::Application> application;
};

/// Runs a load; a ContentError is the answer to a bad file, anything else escapes.
template <typename F>
bool Loads(F&& load) {
    try {
        load();
        return true;
    } catch (const Engine::ContentError& e) {
        Require(*e.what() != '\0', "a content error names what is wrong");
        return false;
    }
}

}  // namespace

MENDWICK_FUZZ_TARGET(content) {
    // Never destroyed, as the game's objects are not; its folder goes at exit.
    static const FuzzTesting::Folder folder("content");
    static ContentRun* run = new ContentRun(folder.path);
    auto& assets = Engine::Assets::Main();
    run->Write("prefabs/fuzz.json", input);
    run->Write("data/fuzz.json", input);
    if (Loads([&] { assets.Prefab("fuzz"); })) {
        Engine::Scene& scene = Engine::World::Main().CreateScene("fuzz");
        Engine::World::Main().Instantiate(assets.Prefab("fuzz"), scene.CreateRoot("Fuzz"));
        run->Step();
        Engine::World::Main().Clear();
    }
    if (Loads([&] { assets.Load("data/fuzz", Engine::Asset::StaticType()); })) assets.Release("data/fuzz");
    assets.Release("prefabs/fuzz");
    run->Step();
}
