#pragma once
// The sprite atlases of the room being shown: loaded one after another, served by sprite name, released when
// another room is asked for.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Event.h"
#include "base/Routine.h"

namespace Engine {
class Atlas;
struct Sprite;
}  // namespace Engine

namespace Dravik {

class IRoom;

/// Set by a newer request; a load that finds it set stops waiting and starts no further atlas.
struct RoomLoadToken {
    bool cancelled = false;
};

/// The atlases of one room and a cache of their sprites by name. The first atlas in path order wins a name that
/// two share. A path that holds no atlas leaves its entry empty, and its sprites are missing.
class RoomSpriteAtlas : public std::enable_shared_from_this<RoomSpriteAtlas> {
public:
    using Progress = std::function<void(double percent)>;

    explicit RoomSpriteAtlas(IRoom* room) : room(room) {}
    virtual ~RoomSpriteAtlas();

    IRoom* Room() const { return room; }
    bool IsLoaded() const { return isLoaded; }
    bool HasError() const { return hasError; }
    /// None before the load started, after a release, or for a name no atlas has.
    std::shared_ptr<const Engine::Sprite> GetSprite(const std::string& name);

    /// Loads the set over frames, reporting 0 to 100; ends with `IsLoaded`, also when cancelled.
    virtual Engine::Routine LoadAsync(std::shared_ptr<RoomSpriteAtlas> self, Progress progress,
                                      std::shared_ptr<RoomLoadToken> token);
    void Dispose();

    /// The paths the room names, or the room's own name when it names none.
    static std::vector<std::string> AtlasPaths(const IRoom& room);

protected:
    virtual void Dispose(bool disposing);
    virtual void ReleaseUnmanagedResources() = 0;
    void CacheSprites();

    IRoom* room;
    bool isLoaded = false;
    bool hasError = false;
    bool disposed = false;
    std::optional<std::vector<std::shared_ptr<Engine::Atlas>>> atlases;
    std::optional<std::unordered_map<std::string, std::shared_ptr<const Engine::Sprite>>> sprites;
};

/// Loads the room's atlases from the game's own atlas store. It never reports an error: a missing atlas is an empty
/// entry, logged once.
class ResourceRoomSpriteAtlas : public RoomSpriteAtlas {
public:
    using RoomSpriteAtlas::RoomSpriteAtlas;
    ~ResourceRoomSpriteAtlas() override;
    Engine::Routine LoadAsync(std::shared_ptr<RoomSpriteAtlas> self, Progress progress,
                              std::shared_ptr<RoomLoadToken> token) override;

protected:
    void ReleaseUnmanagedResources() override;
};

/// Holds the set of the room last asked for and the running load; only one room's art is held at a time. Requests
/// answer through `LoadingUpdatePercent` and `LoadingEnd`.
class InteriorAtlas {
public:
    /// Starts the request and returns at once. Asking for the room whose set is loaded answers before returning.
    static void LoadAsync(IRoom* room);
    static RoomSpriteAtlas* Current() { return current.get(); }
    static std::shared_ptr<RoomSpriteAtlas> CreateRoomSpriteAtlas(IRoom* room);

    static inline Engine::Event<double> LoadingUpdatePercent;
    static inline Engine::Event<IRoom*, RoomSpriteAtlas*> LoadingEnd;

    /// Releases the set and forgets the events (tests, restarts).
    static void ResetStatics();

private:
    static Engine::Routine Request(IRoom* room, std::shared_ptr<Engine::LifeToken> life);
    /// Sets `mustLoad` when a new load must start for the room, after releasing another room's set; the set of
    /// this room, loaded, answers at once.
    static Engine::Routine TryUnloadCurrentAsync(IRoom* room, std::shared_ptr<bool> mustLoad);
    static Engine::Routine LoadRoomAsync(IRoom* room, std::shared_ptr<Engine::LifeToken> life);

    static inline std::shared_ptr<RoomSpriteAtlas> current;
    static inline std::shared_ptr<RoomLoadToken> tokenSource;
};

}  // namespace Dravik
