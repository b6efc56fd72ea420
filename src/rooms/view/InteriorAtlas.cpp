/*
 * Turns a request for a room's art into atlas loads spread over frames, and answers sprite lookups
 * by name from the set that results. A request first settles the current set, either answering
 * from it or cancelling and releasing it, and only then loads a new one. `current` and
 * `tokenSource` are shared by all requests, so a load compares its own set and token with them
 * before clearing either.
 */
#include "rooms/view/InteriorAtlas.h"

#include "base/Log.h"
#include "core/queue/Delay.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/AtlasLibrary.h"
#include "rooms/model/Room.h"

namespace Dravik {

RoomSpriteAtlas::~RoomSpriteAtlas() = default;

ResourceRoomSpriteAtlas::~ResourceRoomSpriteAtlas() {
    // A set that was never released still lets go of its atlases; the fields stay.
    if (!disposed) ReleaseUnmanagedResources();
}

std::vector<std::string> RoomSpriteAtlas::AtlasPaths(const IRoom& room) {
    const std::vector<std::string>& named = room.Data().Atlases();
    if (!named.empty()) return named;
    return {room.Data().Name()};
}

std::shared_ptr<const Engine::Sprite> RoomSpriteAtlas::GetSprite(const std::string& name) {
    if (!atlases) return nullptr;
    if (!sprites) CacheSprites();
    auto found = sprites->find(name);
    if (found != sprites->end()) return found->second;
    // The atlases list no sprites by themselves; a name is looked up once and remembered, found or not.
    std::shared_ptr<const Engine::Sprite> sprite;
    for (const auto& atlas : *atlases) {
        if (!atlas) continue;
        if (const Engine::Sprite* own = atlas->Find(name)) {
            // The pointer aims at the sprite but shares ownership of the atlas, so a caller still
            // holding it keeps the atlas alive after the set is disposed.
            sprite = std::shared_ptr<const Engine::Sprite>(atlas, own);
            break;
        }
    }
    sprites->emplace(name, sprite);
    return sprite;
}

void RoomSpriteAtlas::CacheSprites() { sprites.emplace(); }

Engine::Routine RoomSpriteAtlas::LoadAsync(std::shared_ptr<RoomSpriteAtlas> self, Progress,
                                           std::shared_ptr<RoomLoadToken>) {
    self->isLoaded = true;
    co_return;
}

void RoomSpriteAtlas::Dispose() {
    Dispose(true);
    disposed = true;
}

void RoomSpriteAtlas::Dispose(bool disposing) {
    ReleaseUnmanagedResources();
    if (!disposing) return;
    isLoaded = false;
    atlases.reset();
    sprites.reset();
}

Engine::Routine ResourceRoomSpriteAtlas::LoadAsync(std::shared_ptr<RoomSpriteAtlas> self, Progress progress,
                                                   std::shared_ptr<RoomLoadToken> token) {
    // `self` keeps this set alive across the frames.
    const std::vector<std::string> paths = AtlasPaths(*room);
    // AtlasPaths gives at least one path, so the divisor is never zero. With four paths the share
    // is 25 and the loop reports 0, 25, 50 and 75; LoadRoomAsync raises the closing 100.
    const double share = 100.0 / static_cast<double>(paths.size());
    atlases.emplace(paths.size());
    for (size_t i = 0; i < paths.size() && !token->cancelled; ++i) {
        if (progress) progress(share * static_cast<double>(i));
        std::shared_ptr<Engine::Atlas> atlas;
        if (Engine::AtlasLibrary* library = Engine::AtlasLibrary::Main()) {
            try {
                atlas = library->Load(paths[i]);
            } catch (const std::exception& e) {
                Engine::Log::Warning("Room {}: no atlas {}: {}", room->Data().Name(), paths[i], e.what());
            }
        }
        if (atlases) (*atlases)[i] = std::move(atlas);
        co_await Engine::NextFrame();
    }
    co_await RoomSpriteAtlas::LoadAsync(self, progress, token);
}

void ResourceRoomSpriteAtlas::ReleaseUnmanagedResources() {
    if (!atlases) return;
    for (size_t i = atlases->size(); i-- > 0;) (*atlases)[i].reset();
}

std::shared_ptr<RoomSpriteAtlas> InteriorAtlas::CreateRoomSpriteAtlas(IRoom* room) {
    return std::make_shared<ResourceRoomSpriteAtlas>(room);
}

void InteriorAtlas::LoadAsync(IRoom* room) {
    if (!room) return;
    // The life token is taken now, while the room exists, so the routine can tell later that the
    // room is gone without touching it.
    Delay::Routine(Request(room, room->Life()));
}

Engine::Routine InteriorAtlas::Request(IRoom* room, std::shared_ptr<Engine::LifeToken> life) {
    auto mustLoad = std::make_shared<bool>(false);
    co_await TryUnloadCurrentAsync(room, mustLoad);
    if (*mustLoad && life->alive) co_await LoadRoomAsync(room, life);
}

Engine::Routine InteriorAtlas::TryUnloadCurrentAsync(IRoom* room, std::shared_ptr<bool> mustLoad) {
    *mustLoad = false;
    if (current && current->Room() == room) {
        // A load of this room that still runs raises the events itself.
        if (current->IsLoaded()) {
            LoadingUpdatePercent.Raise(100);
            LoadingEnd.Raise(room, current.get());
        }
        co_return;
    }
    if (current) {
        if (tokenSource) {
            // The running load reads this flag when it resumes, and the frame given up below lets
            // it stop between atlases. `current` is tested again afterwards because it may have
            // changed meanwhile.
            tokenSource->cancelled = true;
            tokenSource.reset();
            co_await Engine::NextFrame();
        }
        if (current) current->Dispose();
        current.reset();
    }
    *mustLoad = true;
}

Engine::Routine InteriorAtlas::LoadRoomAsync(IRoom* room, std::shared_ptr<Engine::LifeToken> life) {
    auto token = std::make_shared<RoomLoadToken>();
    tokenSource = token;
    std::shared_ptr<RoomSpriteAtlas> set = CreateRoomSpriteAtlas(room);
    current = set;
    co_await set->LoadAsync(
        set, [](double percent) { LoadingUpdatePercent.Raise(percent); }, token);
    co_await Engine::NextFrame();
    // Tested after the last wait, so a load cancelled during that frame disposes its own set and
    // never raises LoadingEnd. Comparing with `current` keeps it from clearing a set that a newer
    // request put there.
    if (token->cancelled || !life->alive) {
        set->Dispose();
        if (current == set) current.reset();
        co_return;
    }
    LoadingUpdatePercent.Raise(100);
    LoadingEnd.Raise(room, set.get());
    // A LoadingEnd listener may already have asked for another room, so only this load's own token
    // is dropped.
    if (tokenSource == token) tokenSource.reset();
}

void InteriorAtlas::ResetStatics() {
    // Cancelling first makes a suspended load end without raising events once it resumes.
    if (tokenSource) tokenSource->cancelled = true;
    tokenSource.reset();
    if (current) current->Dispose();
    current.reset();
    LoadingUpdatePercent.Clear();
    LoadingEnd.Clear();
}

}  // namespace Dravik
