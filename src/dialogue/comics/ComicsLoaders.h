#pragma once
// Loaders of comic pictures.
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "dialogue/comics/ComicsInterfaces.h"
#include "engine/scene/Component.h"

namespace Engine {
class Atlas;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

/// Runs several loaders as one: loads from the last to the first and completes when all have; releases the
/// same way. A listed component that is no loader is skipped with an error.
class MultiIssueLoader : public Engine::Component, public IComicsIssueLoader {
    DESCRIBED(MultiIssueLoader, Engine::Component)

public:
    Engine::Routine LoadAsync() override;
    void Release() override;

    std::vector<Engine::Ref<Engine::Component>> monoLoaders;

private:
    static Engine::Routine LoadAll(Engine::Ref<MultiIssueLoader> self);
    std::vector<IComicsIssueLoader*> Loaders() const;
};

/// Which picture shows which sprite of the atlas.
struct SpriteMapper {
    DESCRIBED_STRUCT(SpriteMapper)
    std::string Name;
    Engine::Ref<Engine::Ui::Image> Image;
};

/// Loads one atlas only while its issue is on screen and puts its sprites into the listed pictures; the
/// pictures hold the atlas, so releasing clears them and lets the atlas go. An atlas that cannot be loaded, or a
/// sprite it lacks, leaves the picture empty.
class ResourceAtlasLoader : public Engine::Component, public IComicsIssueLoader {
    DESCRIBED(ResourceAtlasLoader, Engine::Component)

public:
    Engine::Routine LoadAsync() override;
    void Release() override;
    bool IsLoaded() const { return static_cast<bool>(atlas); }

    std::string spriteAtlasPath;
    std::vector<SpriteMapper> spriteTable;

private:
    static Engine::Routine Load(Engine::Ref<ResourceAtlasLoader> self);
    void Fill();

    std::shared_ptr<Engine::Atlas> atlas;
};

}  // namespace Dravik
