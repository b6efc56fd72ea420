#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/IColorTarget.h"
#include "engine/particles/Particle.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "engine/scene/Component.h"
#include "platform/graphics/GraphicsTypes.h"

namespace Engine {

class Material;
class Texture;

enum class ParticleSpace : uint8_t { Local, World };
enum class SheetMode : uint8_t { Random, OverLifetime };

/// A number of particles emitted at a time of a system's cycle.
struct ParticleBurst {
    DESCRIBED_STRUCT(ParticleBurst)

    float time = 0;
    int count = 10;
};

/// CPU particles for the world and the interface. While it plays it emits `rate` particles a second and its
/// bursts over a cycle of `duration` seconds (again and again with `loop`); each particle flies from a disc of
/// `radius` along `direction`, spread over `spread` degrees about the view axis, falls with `gravity`, and shows
/// one of `sprites`. The same seed gives the same particles. Systems on nodes below it follow its Play, Stop,
/// Clear and Restart, and count in IsAlive. A ParticleRenderer beside it draws it in the world, a
/// ParticleGraphic on a canvas. A sprite that cannot be loaded is logged when sprites resolve and drawn as nothing.
class ParticleSystem : public Component, public IColorTarget {
    DESCRIBED(ParticleSystem, Component)

public:
    float duration = 1;
    bool loop = true;
    bool playOnEnable = true;
    /// Particles per second.
    float rate = 10;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;
    FloatRange lifetime{1, 1};
    FloatRange speed{1, 1};
    FloatRange size{1, 1};
    FloatRange rotation{0, 0};
    FloatRange spin{0, 0};
    ColorRange color;
    /// Units per second squared, in the simulation space.
    Vec3 gravity{0};
    Vec3 direction{0, 1, 0};
    float spread = 0;
    float radius = 0;
    /// Scale of the size and opacity over a particle's age (0 to 1); constant 1 when left out.
    std::optional<AnimationCurve> sizeOverLifetime;
    std::optional<AnimationCurve> alphaOverLifetime;
    ParticleSpace space = ParticleSpace::Local;
    /// Sprites from the atlases ("ui/sparkle"); with several, each particle picks one, or runs through them over
    /// its life.
    std::vector<SpriteHandle> sprites;
    SheetMode sheet = SheetMode::Random;
    /// Null draws with the normal material.
    std::shared_ptr<Material> material;
    /// A fixed seed replays the same particles on every restart; 0 draws a new seed from the particles' own
    /// stream, which leaves the game's shared draws alone.
    uint32_t seed = 0;

    void Play();
    /// Stops emitting; the live particles play out unless `clear`.
    void Stop(bool clear = false);
    void StopEmitting() { Stop(false); }
    void Clear();
    /// Clears, goes back to the start of the cycle, seeds again and plays.
    void Restart();
    /// Emits `count` particles from the emitter's shape now.
    void Emit(int count);
    /// Emits one particle at `position` in the simulation space, flying as if emitted from the shape.
    void EmitAt(Vec3 position);
    /// A fixed seed from now on; takes effect at once.
    void SetSeed(uint32_t value);

    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return emitting; }
    /// Emitting, or with particles alive, here or (with `withChildren`) in a system below it.
    bool IsAlive(bool withChildren = true) const;
    size_t ParticleCount() const { return particles.size(); }
    /// The live particles, to read and change in place; one given a remaining lifetime of 0 dies at the next step.
    std::span<Particle> Particles() { return particles; }
    std::span<const Particle> Particles() const { return particles; }
    /// Replaces the live particles (at most `maxParticles`).
    void SetParticles(std::span<const Particle> replacement);
    /// Seconds into the current cycle.
    float CycleTime() const { return cycleTime; }

    /// Moves the system by `seconds`: ages, moves and ends particles, then emits what is due.
    void Simulate(float seconds);

    /// Replaces one sprite (an item's icon); the sprites resolve again before the next draw.
    void SetSprite(size_t index, SpriteHandle sprite);
    /// Loads the sprites through `find` (by default from the scene's atlases) when they changed since the last
    /// time. They must share one atlas: one from another is logged and left out.
    void ResolveSprites(const std::function<std::shared_ptr<const Sprite>(const SpriteHandle&)>& find);
    void ResolveSprites();
    /// Appends four corners per particle, in the order of RenderQueue::AddQuads, placed through `toTarget`
    /// (from the world) with the quad's sides along `right` and `up` (world directions); returns the quads added.
    uint32_t BuildQuads(const Mat4& toTarget, Vec3 right, Vec3 up, std::vector<Vertex>& out) const;
    /// The atlas texture the resolved sprites share, or null.
    const Texture* SpriteTexture() const;
    const Material* DrawMaterial() const;
    /// The world box the particles cover, with room for their sizes; false when there are none.
    bool WorldBounds(Vec3& min, Vec3& max) const;

    Color GetColor() const override { return tint; }
    void SetColor(const Color& value) override { tint = value; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Reseed();
    void EmitBurstsBetween(float from, float to);
    void Spawn(std::optional<Vec3> at);
    template <typename F>
    void ForEachChild(F&& call) const;

    std::vector<Particle> particles;
    Random random;
    Color tint;
    float cycleTime = 0;
    float emitDebt = 0;
    bool playing = false;
    bool emitting = false;
    uint32_t spritesVersion = 1;
    uint32_t resolvedVersion = 0;
    std::vector<std::shared_ptr<const Sprite>> resolved;
};

}  // namespace Engine
