/*
 * Fills comic pictures from an atlas and empties them again. MultiIssueLoader fans one request out
 * to the loaders in its list, while ResourceAtlasLoader does the work: Load fetches the atlas,
 * Fill hands its sprites to the pictures, and Release undoes both. The public LoadAsync methods
 * only wrap static routines that take a reference to the component, so a routine can notice that
 * its component is gone.
 */
#include "dialogue/comics/ComicsLoaders.h"

#include <algorithm>
#include <cctype>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/render/sprites/AtlasLibrary.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace Dravik {

DESCRIBE(MultiIssueLoader)
DESCRIBE(SpriteMapper)
DESCRIBE(ResourceAtlasLoader)

void MultiIssueLoader::Describe(Engine::Type<MultiIssueLoader>& type) {
    type.Field("monoLoaders", &MultiIssueLoader::monoLoaders);
}

void SpriteMapper::Describe(Engine::Type<SpriteMapper>& type) {
    type.Field("Name", &SpriteMapper::Name);
    type.Field("Image", &SpriteMapper::Image);
}

void ResourceAtlasLoader::Describe(Engine::Type<ResourceAtlasLoader>& type) {
    type.Field("spriteAtlasPath", &ResourceAtlasLoader::spriteAtlasPath);
    type.Field("spriteTable", &ResourceAtlasLoader::spriteTable);
}

std::vector<IComicsIssueLoader*> MultiIssueLoader::Loaders() const {
    std::vector<IComicsIssueLoader*> loaders;
    for (const auto& component : monoLoaders) {
        // An empty entry in the list gives a null cast as well, so it is logged and skipped like a
        // component of the wrong kind.
        if (auto* loader = dynamic_cast<IComicsIssueLoader*>(component.Get()))
            loaders.push_back(loader);
        else
            Engine::Log::Error("{}: a listed loader is no comic loader", GetNode().Name());
    }
    return loaders;
}

Engine::Routine MultiIssueLoader::LoadAsync() { return LoadAll(Engine::Ref<MultiIssueLoader>(this)); }

Engine::Routine MultiIssueLoader::LoadAll(Engine::Ref<MultiIssueLoader> self) {
    if (!self) co_return;
    std::vector<IComicsIssueLoader*> loaders = self->Loaders();
    // Started together, from the last to the first; then each is awaited.
    std::vector<Engine::RoutineHandle> running;
    // The index is tested before it is lowered, so three loaders start as 2, 1, 0 and an empty
    // list starts none. The unsigned counter is not used after it wraps.
    for (size_t i = loaders.size(); i-- > 0;) running.push_back(self->StartRoutine(loaders[i]->LoadAsync()));
    for (;;) {
        // Only the handles are polled here, not the component or the loader pointers, which may
        // not outlive a frame. With nothing running the routine ends without waiting a frame.
        const bool busy =
            std::any_of(running.begin(), running.end(), [](const auto& handle) { return handle.IsRunning(); });
        if (!busy) co_return;
        Engine::NextFrame frame;
        co_await frame;
    }
}

void MultiIssueLoader::Release() {
    std::vector<IComicsIssueLoader*> loaders = Loaders();
    for (size_t i = loaders.size(); i-- > 0;) loaders[i]->Release();
}

Engine::Routine ResourceAtlasLoader::LoadAsync() { return Load(Engine::Ref<ResourceAtlasLoader>(this)); }

Engine::Routine ResourceAtlasLoader::Load(Engine::Ref<ResourceAtlasLoader> self) {
    if (!self) co_return;
    const std::string& path = self->spriteAtlasPath;
    // An empty or blank path means there is no atlas to load; all_of is true for an empty string.
    // The character is taken as unsigned because isspace is undefined for negative values.
    if (std::all_of(path.begin(), path.end(), [](unsigned char c) { return std::isspace(c); })) co_return;
    // An atlas still held from an earlier load is not fetched again; the pictures are just
    // refilled, without the extra frame.
    if (!self->atlas) {
        // The load itself is one call; the frame it yields keeps the window's loading look for a frame.
        Engine::NextFrame frame;
        co_await frame;
        // The component may have gone during the frame. The path is read afresh through self
        // below, as the reference taken above points into the component.
        if (!self) co_return;
        Engine::AtlasLibrary* library = Engine::AtlasLibrary::Main();
        try {
            if (library) self->atlas = library->Load(self->spriteAtlasPath);
        } catch (const std::exception& e) {
            // The exception stops here, so whoever awaits the load carries on. The atlas stays
            // null and Fill then returns at once.
            Engine::Log::Error("{}: comic atlas \"{}\": {}", self->GetNode().Name(), self->spriteAtlasPath, e.what());
        }
    }
    self->Fill();
}

void ResourceAtlasLoader::Fill() {
    if (!atlas) return;
    for (const SpriteMapper& mapper : spriteTable) {
        if (!mapper.Image) continue;
        const Engine::Sprite* sprite = atlas->Find(mapper.Name);
        if (!sprite) {
            Engine::Log::Warning("comic atlas \"{}\" has no sprite \"{}\"", spriteAtlasPath, mapper.Name);
            mapper.Image->SetSprite(Engine::SpriteHandle());
            continue;
        }
        // The picture holds the atlas through its sprite.
        mapper.Image->SetSprite(std::shared_ptr<const Engine::Sprite>(atlas, sprite));
    }
}

void ResourceAtlasLoader::Release() {
    // Both holds have to go, the pictures' and the loader's own, before the atlas can be freed.
    for (const SpriteMapper& mapper : spriteTable)
        if (mapper.Image) mapper.Image->SetSprite(Engine::SpriteHandle());
    atlas.reset();
}

}  // namespace Dravik
