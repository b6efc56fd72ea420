#pragma once
// Typed access to a stored component of the device owner's player, of the shown player or of any player.
#include <vector>

#include "base/Ref.h"
#include "player/Player.h"
#include "player/PlayerStoredBase.h"

namespace Dravik {

/// The base of a concrete stored component T (`class PlayerItems : public PlayerStored<PlayerItems>`). The lookups
/// cache per class and look again once the cached component is destroyed; a player without a T gives none.
template <typename T>
class PlayerStored : public PlayerStoredBase {
public:
    /// T of `Player::Current()`.
    static T* Current() {
        if (!current) current = Engine::Ref<T>(Get(Player::Current()));
        return current.Get();
    }
    /// T of `Player::Active()`, looked up again whenever the shown player changes.
    static T* Active() {
        Dravik::Player* active = Player::Active();
        if (!activeOne || lastCheckedActive.Get() != active) {
            lastCheckedActive = Engine::Ref<Dravik::Player>(active);
            activeOne = Engine::Ref<T>(Get(active));
        }
        return activeOne.Get();
    }
    static T* Get(Dravik::Player* player) {
        if (!player) return nullptr;
        for (auto& link : cachedLinks) {
            if (link.player.Raw() != player || !link.player) continue;
            if (link.component) return link.component.Get();
            link.component = Engine::Ref<T>(player->template GetComponent<T>());
            return link.component.Get();
        }
        std::erase_if(cachedLinks, [](const Link& link) { return !link.player; });
        T* found = player->template GetComponent<T>();
        cachedLinks.push_back({Engine::Ref<Dravik::Player>(player), Engine::Ref<T>(found)});
        return found;
    }

protected:
    void OnDestroy() override {
        std::erase_if(cachedLinks, [this](const Link& link) { return link.player.Raw() == Player.Raw(); });
    }

private:
    struct Link {
        Engine::Ref<Dravik::Player> player;
        Engine::Ref<T> component;
    };
    static inline Engine::Ref<T> current;
    static inline Engine::Ref<Dravik::Player> lastCheckedActive;
    static inline Engine::Ref<T> activeOne;
    static inline std::vector<Link> cachedLinks;
};

}  // namespace Dravik
