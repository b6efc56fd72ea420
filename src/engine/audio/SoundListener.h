#pragma once
#include "engine/scene/Component.h"

namespace Engine {

/// The ears of the scene: positional sounds are heard from its node, facing along the node's forward axis (sources
/// work out their loudness and side from it). The listener enabled last is the current one; with none, positional
/// sounds play at full volume in the centre.
class SoundListener : public Component {
    DESCRIBED(SoundListener, Component)

public:
    /// The listener enabled last that is still enabled, or nullptr.
    static SoundListener* Current();

    Vec3 Position() const { return GetNode().WorldPosition(); }
    Vec3 Forward() const;
    Vec3 Right() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
