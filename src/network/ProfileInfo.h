#pragma once
// One user's profile as the game server knows it: the own user or a friend.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"

namespace Dravik {

class Player;

class ProfileInfo {
public:
    ProfileInfo(int32_t id, std::string name, std::string photoUrl, int32_t activeProfileID, std::string datetime,
                std::string lang, int32_t level);

    static inline Engine::Event<ProfileInfo*> OnProfileCreated;

    int32_t id() const { return id_; }
    /// True for the record of the current server user.
    bool IsCurrent() const;
    const std::string& photoUrl() const { return __photoUrl; }
    void _photoUrl(std::string value) { __photoUrl = std::move(value); }

    int32_t activeProfileID = 0;
    std::string name;
    std::string lang;
    int32_t level = 0;
    std::string datetime;
    /// The loaded game of this user, when one is loaded.
    Engine::Ref<Player> instance;
    std::vector<int32_t> friends;
    std::map<std::string, std::string> info;

private:
    int32_t id_ = 0;
    std::string __photoUrl;
};

}  // namespace Dravik
