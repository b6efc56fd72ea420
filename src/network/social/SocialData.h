#pragma once
// People and games of the maker as a social network knows them.
#include <cstdint>
#include <memory>
#include <string>

#include "base/Json.h"

namespace Engine {
struct Image;
}

namespace Dravik {

/// One person on a social network, the player or a friend: the game server's user id when known (else 0), the
/// network's id, name and picture address, and a picture the network's library already loaded.
class SocialData {
public:
    SocialData(std::string socialId, int32_t userId) : userId(userId), socialID(std::move(socialId)) {}

    const std::shared_ptr<const Engine::Image>& photo() const { return photo_; }
    /// Stores the picture only when it is another object than the one held.
    void Photo(std::shared_ptr<const Engine::Image> value) {
        if (value != photo_) photo_ = std::move(value);
    }

    int32_t userId = 0;
    std::string socialID;
    std::string name;
    std::string photoURL;

private:
    std::shared_ptr<const Engine::Image> photo_;
};

/// A network's name and an id on it, read from {"id": int, "net": text}; a missing object gives ("", 0).
struct SocialID {
    SocialID() = default;
    explicit SocialID(const Engine::JsonObject* object);
    std::string networkName;
    int32_t id = 0;
};

/// One game of the maker linked to the player's social account.
struct SocialGame {
    SocialGame(std::string name, SocialID socialID, std::string gameId)
        : name(std::move(name)), socialID(std::move(socialID)), gameId(std::move(gameId)) {}
    std::string name;
    SocialID socialID;
    std::string gameId;
};

}  // namespace Dravik
