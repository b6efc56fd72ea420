#pragma once
// The festival fireworks over the interface: a few bursts at random places, then the overlay goes away.
#include <cstdint>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class Node;
}

namespace Dravik {

class Player;

/// An overlay that launches `fireworkCount` copies of its templates, one every 0.2 s, holds them 5 s and clears
/// them. A show asked for in the first 5 s after the scene loaded is ignored; without an overlay under the interface
/// root `Play` logs "Fireworks is null". The firework objects are kept and reused by later shows.
class FestivalFireworks : public Engine::Component {
    DESCRIBED(FestivalFireworks, Engine::Component)

public:
    static FestivalFireworks* Instance() { return instance.Get(); }
    static void Play();
    /// The level-up's celebration: the fireworks play when a level-up is presented.
    static void Init();

    void Open();
    bool TryOpen() const;
    void Close();
    Engine::Vec2 NewFireworkTransform();

    std::vector<Engine::Ref<Engine::Node>> templates;
    int32_t fireworkCount = 8;
    float timeDelay = 0.2f;
    std::vector<Engine::Ref<Engine::Node>> fireworks;
    Engine::Vec2 fireworkTransform{0, 0};

    /// Game seconds since the scene loaded before a show may start.
    static constexpr double kQuietSeconds = 5;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    Engine::Routine Show();
    static void OnLevelUpPresented(Player* player, int32_t level);
    /// The overlay of the interface in sight, looked for among the GUI root's children, inactive ones included.
    static FestivalFireworks* Find();
    static void MarkSceneLoaded();

    bool showing = false;

    static inline Engine::Ref<FestivalFireworks> instance;
    static inline double sceneLoadedAt = 0;
};

}  // namespace Dravik
