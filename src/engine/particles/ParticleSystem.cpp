/*
 * Simulates particles on the CPU and turns them into textured quads. Simulate ages and moves the
 * live particles, then advances the cycle clock and calls Emit for bursts and for the rate; both
 * end in Spawn, which draws a new particle's values at random. Play, Stop, Clear and Restart
 * change the flags, clock and list that Simulate works on, and pass the call on to the systems
 * below. Drawing is a separate path: ResolveSprites has to run before SpriteTexture and
 * BuildQuads, since both read only the resolved sprites.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/Time.h"
#include "engine/anim/CurveCodec.h"
#include "engine/particles/RangeCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/sprites/Sprite.h"

namespace Engine {

// The numbers repeat the enumerators' values, so reordering either enum means changing them here
// too.
DESCRIBE_ENUM(ParticleSpace, {"Local", 0}, {"World", 1})
DESCRIBE_ENUM(SheetMode, {"Random", 0}, {"OverLifetime", 1})
DESCRIBE(ParticleBurst)
DESCRIBE(ParticleSystem)

void ParticleBurst::Describe(Type<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time);
    type.Field("count", &ParticleBurst::count);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("playOnEnable", &ParticleSystem::playOnEnable);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("bursts", &ParticleSystem::bursts);
    type.Field("maxParticles", &ParticleSystem::maxParticles);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size);
    type.Field("rotation", &ParticleSystem::rotation);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("color", &ParticleSystem::color);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("direction", &ParticleSystem::direction);
    type.Field("spread", &ParticleSystem::spread);
    type.Field("radius", &ParticleSystem::radius);
    type.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    type.Field("alphaOverLifetime", &ParticleSystem::alphaOverLifetime);
    type.Field("space", &ParticleSystem::space);
    type.Field("sprites", &ParticleSystem::sprites);
    type.Field("sheet", &ParticleSystem::sheet);
    type.Field("material", &ParticleSystem::material);
    type.Field("seed", &ParticleSystem::seed);
    type.Method("Play", &ParticleSystem::Play);
    // The name Stop is bound to the variant without an argument, which lets live particles play
    // out.
    type.Method("Stop", &ParticleSystem::StopEmitting);
    type.Method("Clear", &ParticleSystem::Clear);
    type.Method("Restart", &ParticleSystem::Restart);
    type.Method("Emit", &ParticleSystem::Emit);
}

namespace {

float Pick(Random& random, const FloatRange& range) { return random.Range(range.min, range.max); }

Color Pick(Random& random, const ColorRange& range) { return Lerp(range.min, range.max, random.Value()); }

}  // namespace

// Skips this system if the search returns it: Play and the others call themselves on each system
// passed here, and would otherwise recurse without end.
template <typename F>
void ParticleSystem::ForEachChild(F&& call) const {
    if (GetNode().ChildCount() == 0) return;
    std::vector<ParticleSystem*> below;
    GetNode().GetComponentsInChildren(below, true);
    for (ParticleSystem* system : below) {
        if (system != this) call(*system);
    }
}

void ParticleSystem::OnEnable() {
    particles.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
    // A system below another one is started by it.
    const Node* parent = GetNode().Parent();
    // The search starts at the parent, so this system does not find itself. A led system ignores
    // its own `playOnEnable`.
    const bool led = parent && parent->GetComponentInParent<ParticleSystem>(true);
    if (playOnEnable && !led) Restart();
}

void ParticleSystem::Update() { Simulate(static_cast<float>(Time::Delta())); }

void ParticleSystem::Reseed() { random.Seed(seed != 0 ? seed : Random::Stream("particles").NextU32()); }

// Live particles and the cycle clock stay as they are; only later spawns use the new sequence.
// Passing 0 goes back to a seed drawn from the stream.
void ParticleSystem::SetSeed(uint32_t value) {
    seed = value;
    Reseed();
}

void ParticleSystem::Play() {
    if (!playing) {
        // Seeds only at the very start of a cycle with nothing alive; from any other state the
        // random sequence carries on where it was.
        if (cycleTime == 0 && particles.empty()) Reseed();
        playing = true;
        emitting = true;
    }
    ForEachChild([](ParticleSystem& child) { child.Play(); });
}

// Without `clear`, `playing` stays true until Simulate finds no live particle. With it, the clock
// is zeroed and the list emptied, which is the state in which the next Play seeds again.
void ParticleSystem::Stop(bool clear) {
    emitting = false;
    if (clear) {
        particles.clear();
        playing = false;
        cycleTime = 0;
        emitDebt = 0;
    }
    ForEachChild([clear](ParticleSystem& child) { child.Stop(clear); });
}

// The clock, the emission debt and both flags are untouched, so a system that is emitting goes on
// doing so.
void ParticleSystem::Clear() {
    particles.clear();
    ForEachChild([](ParticleSystem& child) { child.Clear(); });
}

void ParticleSystem::Restart() {
    particles.clear();
    cycleTime = 0;
    emitDebt = 0;
    playing = false;
    emitting = false;
    Reseed();
    playing = true;
    emitting = true;
    ForEachChild([](ParticleSystem& child) { child.Restart(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = emitting || !particles.empty();
    // Children are asked about themselves alone, so the walk does not nest.
    if (withChildren && !alive)
        ForEachChild([&alive](ParticleSystem& child) { alive = alive || child.IsAlive(false); });
    return alive;
}

void ParticleSystem::SetParticles(std::span<const Particle> replacement) {
    const size_t count = std::min(replacement.size(), static_cast<size_t>(std::max(maxParticles, 0)));
    particles.assign(replacement.begin(), replacement.begin() + static_cast<std::ptrdiff_t>(count));
}

// Does not need the system to be playing, because Simulate moves particles whatever the flags say.
// A count of 0 or less emits nothing.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(std::nullopt);
}

void ParticleSystem::EmitAt(Vec3 position) { Spawn(position); }

void ParticleSystem::Spawn(std::optional<Vec3> at) {
    // A full system drops the particle before any random draw, so the cap also affects which
    // values later particles get. A negative `maxParticles` counts as 0.
    if (particles.size() >= static_cast<size_t>(std::max(maxParticles, 0))) return;
    Particle p;
    // The same draws in the same order for every particle, so that a seed replays exactly.
    const float angle = random.Range(-0.5f, 0.5f) * spread * kDegToRad;
    // The square root spreads particles evenly over the disc's area: a draw of 0.25 gives half the
    // radius, and the inner half of the radius holds a quarter of the area. EmitAt makes this draw
    // as well, though its position replaces the result.
    const float distance = radius * std::sqrt(random.Value());
    const float around = random.Range(0.0f, 2 * 3.14159265f);
    const float flight = Pick(random, speed);
    // The floor keeps the start lifetime above 0, since Age divides by it.
    p.startLifetime = std::max(Pick(random, lifetime), 1e-3f);
    p.remainingLifetime = p.startLifetime;
    p.size = Pick(random, size);
    p.rotation = Pick(random, rotation);
    p.spin = Pick(random, spin);
    p.color = Pick(random, color);
    const int choice = random.Range(0, std::max(static_cast<int>(sprites.size()), 1));
    p.sprite = static_cast<uint32_t>(choice);

    const Vec3 axis = glm::length(direction) > 0 ? glm::normalize(direction) : Vec3(0, 1, 0);
    const float c = std::cos(angle), s = std::sin(angle);
    // Turns the axis about z and leaves its z part alone. With a spread of 60 the angle lies
    // between -30 and 30 degrees.
    const Vec3 heading{axis.x * c - axis.y * s, axis.x * s + axis.y * c, axis.z};
    Vec3 position = at.value_or(Vec3(std::cos(around) * distance, std::sin(around) * distance, 0));
    Vec3 velocity = heading * flight;
    if (space == ParticleSpace::World && !at) {
        const Mat4& toWorld = GetNode().LocalToWorld();
        // A w of 1 lets the node's translation move the position; a w of 0 keeps it out of the
        // velocity.
        position = Vec3(toWorld * Vec4(position, 1));
        velocity = Vec3(toWorld * Vec4(velocity, 0));
    }
    p.position = position;
    p.velocity = velocity;
    particles.push_back(p);
}

// The range is half open, so a burst on the border of two steps fires once. A burst timed at or
// after the end of the cycle does not fire.
void ParticleSystem::EmitBurstsBetween(float from, float to) {
    for (const auto& burst : bursts) {
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
}

// Existing particles move before new ones are emitted, so a new particle is first drawn at its
// birth place with its full lifetime. A negative step counts as 0.
void ParticleSystem::Simulate(float seconds) {
    if (seconds < 0) seconds = 0;
    for (auto& p : particles) {
        p.remainingLifetime -= seconds;
        // Velocity changes before position and the new velocity is used: from rest, with gravity
        // -10 and a step of 0.1, velocity becomes -1 and the particle moves by -0.1.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
    if (!emitting) {
        if (particles.empty()) playing = false;
        return;
    }
    // The lower bound makes each turn of the loop below use up some time even when `duration` is
    // 0.
    const float cycle = std::max(duration, 1e-3f);
    float from = cycleTime;
    float left = seconds;
    // A long step may pass the end of the cycle, more than once with a loop.
    while (true) {
        const float to = std::min(from + left, cycle);
        EmitBurstsBetween(from, to);
        // The debt carries fractions of a particle between steps. At rate 10 with steps of 0.016
        // it grows by 0.16; the seventh step reaches 1.12, emits one and keeps 0.12. Particles
        // dropped at the cap are not owed later.
        emitDebt += rate * (to - from);
        const auto due = static_cast<int>(std::floor(emitDebt));
        emitDebt -= static_cast<float>(due);
        Emit(due);
        left -= to - from;
        if (to < cycle) {
            cycleTime = to;
            return;
        }
        if (!loop) {
            cycleTime = cycle;
            emitting = false;
            return;
        }
        // The rest of the step continues in the next cycle: with duration 1, a step of 0.3 from
        // 0.9 runs 0.9 to 1, then 0 to 0.2. If nothing is left, the clock rests at 0, and bursts
        // at time 0 fire in the next step.
        from = 0;
        if (left <= 0) {
            cycleTime = 0;
            return;
        }
    }
}

void ParticleSystem::SetSprite(size_t index, SpriteHandle sprite) {
    // An index past the end grows the list: index 3 on a single sprite gives four slots, with
    // default handles in slots 1 and 2.
    if (index >= sprites.size()) sprites.resize(index + 1);
    sprites[index] = std::move(sprite);
    ++spritesVersion;
}

void ParticleSystem::ResolveSprites() {
    ResolveSprites([](const SpriteHandle& handle) { return handle.Load(); });
}

void ParticleSystem::ResolveSprites(const std::function<std::shared_ptr<const Sprite>(const SpriteHandle&)>& find) {
    // The version catches a replaced sprite, the size a list edited directly. Replacing an entry
    // of `sprites` in place without SetSprite goes unnoticed.
    if (resolvedVersion == spritesVersion && resolved.size() == sprites.size()) return;
    resolved.clear();
    for (const auto& handle : sprites) {
        auto sprite = find(handle);
        if (!sprite) Log::Error("{}: ParticleSystem.sprites: cannot load \"{}\"", GetNode().Path(), handle.Path());
        if (sprite && !resolved.empty() && resolved.front() && sprite->Texture() != resolved.front()->Texture()) {
            Log::Error("{}: ParticleSystem.sprites: \"{}\" is in another atlas than the first", GetNode().Path(),
                       handle.Path());
            sprite = nullptr;
        }
        // A failed sprite keeps its slot as null, so that the indices stored in particles still
        // match `sprites`.
        resolved.push_back(std::move(sprite));
    }
    resolvedVersion = spritesVersion;
}

// Null until sprites have been resolved. ParticleGraphic compares the value before and after
// resolving to learn whether its material is out of date.
const Texture* ParticleSystem::SpriteTexture() const {
    return resolved.empty() || !resolved.front() ? nullptr : resolved.front()->Texture();
}

bool ParticleSystem::WorldBounds(Vec3& min, Vec3& max) const {
    if (particles.empty()) return false;
    const Mat4 toWorld = space == ParticleSpace::Local ? GetNode().LocalToWorld() : Mat4(1);
    const Vec3 scale = space == ParticleSpace::Local ? glm::abs(GetNode().LossyScale()) : Vec3(1);
    min = Vec3(std::numeric_limits<float>::max());
    max = Vec3(std::numeric_limits<float>::lowest());
    float largest = 0;
    for (const auto& p : particles) {
        const Vec3 at = Vec3(toWorld * Vec4(p.position, 1));
        min = glm::min(min, at);
        max = glm::max(max, at);
        largest = std::max(largest, p.size);
    }
    // Room for a tall sprite and for a size that grows over a life.
    const Vec3 margin = Vec3(largest * 2) * std::max({scale.x, scale.y, scale.z});
    min -= margin;
    max += margin;
    return true;
}

uint32_t ParticleSystem::BuildQuads(const Mat4& toTarget, Vec3 right, Vec3 up, std::vector<Vertex>& out) const {
    const Mat4 toWorld = space == ParticleSpace::Local ? GetNode().LocalToWorld() : Mat4(1);
    const float unit = space == ParticleSpace::Local ? GetNode().LossyScale().x : 1.0f;
    uint32_t quads = 0;
    for (const auto& p : particles) {
        const float age = p.Age();
        uint32_t index = p.sprite;
        if (sheet == SheetMode::OverLifetime && !resolved.empty()) {
            // With four sprites, age 0.6 gives 2.4 and so index 2. Age 1 gives 4, which the limit
            // brings back to 3, the last one.
            index = std::min(static_cast<uint32_t>(age * static_cast<float>(resolved.size())),
                             static_cast<uint32_t>(resolved.size() - 1));
        }
        const Sprite* sprite = index < resolved.size() ? resolved[index].get() : nullptr;
        if (!sprite) continue;
        const float grow = sizeOverLifetime ? sizeOverLifetime->Evaluate(age) : 1.0f;
        const float fade = alphaOverLifetime ? alphaOverLifetime->Evaluate(age) : 1.0f;
        const float width = p.size * grow * unit;
        const float aspect = sprite->rect.width > 0 ? sprite->rect.height / sprite->rect.width : 1.0f;
        const float turn = p.rotation * kDegToRad;
        // Half the width and half the height as turned vectors. A sprite 64 wide and 32 high has
        // aspect 0.5, so a width of 2 gives half sides of 1 and 0.5. At 90 degrees `along` points
        // up.
        const Vec3 along = (right * std::cos(turn) + up * std::sin(turn)) * (width / 2);
        const Vec3 across = (up * std::cos(turn) - right * std::sin(turn)) * (width * aspect / 2);
        const Vec3 center = Vec3(toWorld * Vec4(p.position, 1));
        Color shade = p.color * tint;
        shade.a = Clamp01(shade.a * fade);
        const uint32_t packed = shade.PackPremultiplied();
        // The corners run from the lower left by the lower right and upper right to the upper
        // left, and `uvs` has to keep the same order.
        const Vec3 corners[4] = {center - along - across, center + along - across, center + along + across,
                                 center - along + across};
        const Vec2 uvs[4] = {
            sprite->uvMin, {sprite->uvMax.x, sprite->uvMin.y}, sprite->uvMax, {sprite->uvMin.x, sprite->uvMax.y}};
        for (int i = 0; i < 4; ++i) {
            const Vec4 at = toTarget * Vec4(corners[i], 1);
            out.push_back({at.x, at.y, at.z, uvs[i].x, uvs[i].y, packed});
        }
        ++quads;
    }
    return quads;
}

// The pointer is borrowed; a material set on the system is kept alive by `material`.
const Material* ParticleSystem::DrawMaterial() const { return material ? material.get() : Material::Normal().get(); }

}  // namespace Engine
