/*
 * Collects weighted channel values per target and writes them in one go. Add accumulates, Capture
 * fills in current values for channels nobody gave, and Apply divides by the weights, writes, and
 * then notifies components. Targets are held through a reference to their owner, which is tested
 * before a raw address or notify pointer is used.
 */
#include "engine/anim/Pose.h"

#include <cstring>

#include "base/Math.h"
#include "engine/anim/IAnimatedTarget.h"
#include "engine/scene/Node.h"

namespace Engine {

namespace {

// The owner of the node kinds is the node itself.
Node& OwnerNode(const AnimatedTarget& target) { return static_cast<Node&>(*target.owner.Get()); }

// Node placement is read and written as a whole vector; the other kinds are plain floats in memory.
void Read(const AnimatedTarget& target, float out[4]) {
    // Callers must have checked that the owner is alive, since both the address and the node are
    // used without a test. Vectors and colours are copied as consecutive floats, so channel 0 is x
    // or r.
    switch (target.kind) {
        case AnimatedKind::Float: out[0] = *static_cast<float*>(target.address); break;
        case AnimatedKind::Double: out[0] = static_cast<float>(*static_cast<double*>(target.address)); break;
        case AnimatedKind::Int: out[0] = static_cast<float>(*static_cast<int*>(target.address)); break;
        case AnimatedKind::Bool: out[0] = *static_cast<bool*>(target.address) ? 1.0f : 0.0f; break;
        case AnimatedKind::Vec2: std::memcpy(out, target.address, sizeof(Vec2)); break;
        case AnimatedKind::Vec3: std::memcpy(out, target.address, sizeof(Vec3)); break;
        case AnimatedKind::Vec4: std::memcpy(out, target.address, sizeof(Vec4)); break;
        case AnimatedKind::Color: std::memcpy(out, target.address, sizeof(Color)); break;
        case AnimatedKind::NodePosition: {
            const Vec3 position = OwnerNode(target).LocalPosition();
            std::memcpy(out, &position[0], sizeof(Vec3));
            break;
        }
        case AnimatedKind::NodeEuler: {
            const Vec3 euler = OwnerNode(target).LocalEuler();
            std::memcpy(out, &euler[0], sizeof(Vec3));
            break;
        }
        case AnimatedKind::NodeScale: {
            const Vec3 scale = OwnerNode(target).LocalScale();
            std::memcpy(out, &scale[0], sizeof(Vec3));
            break;
        }
        case AnimatedKind::NodeActive: out[0] = OwnerNode(target).ActiveSelf() ? 1.0f : 0.0f; break;
    }
}

// Blending happens in floats, and whole numbers and flags are settled only here: an int is
// rounded, and a flag blended to 0.6 becomes true.
void Write(const AnimatedTarget& target, const float in[4]) {
    switch (target.kind) {
        case AnimatedKind::Float: *static_cast<float*>(target.address) = in[0]; break;
        case AnimatedKind::Double: *static_cast<double*>(target.address) = in[0]; break;
        case AnimatedKind::Int: *static_cast<int*>(target.address) = RoundToInt<int>(in[0]); break;
        case AnimatedKind::Bool: *static_cast<bool*>(target.address) = in[0] >= 0.5f; break;
        case AnimatedKind::Vec2: std::memcpy(target.address, in, sizeof(Vec2)); break;
        case AnimatedKind::Vec3: std::memcpy(target.address, in, sizeof(Vec3)); break;
        case AnimatedKind::Vec4: std::memcpy(target.address, in, sizeof(Vec4)); break;
        case AnimatedKind::Color: std::memcpy(target.address, in, sizeof(Color)); break;
        case AnimatedKind::NodePosition: OwnerNode(target).SetLocalPosition({in[0], in[1], in[2]}); break;
        case AnimatedKind::NodeEuler: OwnerNode(target).SetLocalEuler({in[0], in[1], in[2]}); break;
        case AnimatedKind::NodeScale: OwnerNode(target).SetLocalScale({in[0], in[1], in[2]}); break;
        case AnimatedKind::NodeActive: OwnerNode(target).SetActive(in[0] >= 0.5f); break;
    }
}

}  // namespace

// Bind, Add and Capture all use this as the limit for a channel index, so a new kind with several
// channels needs a case here.
int AnimatedTarget::Channels() const {
    switch (kind) {
        case AnimatedKind::Vec2: return 2;
        case AnimatedKind::Vec3:
        case AnimatedKind::NodePosition:
        case AnimatedKind::NodeEuler:
        case AnimatedKind::NodeScale: return 3;
        case AnimatedKind::Vec4:
        case AnimatedKind::Color: return 4;
        default: return 1;
    }
}

// The pointer lasts until the next entry is added, which may move the list.
Pose::Entry* Pose::Find(const AnimatedTarget& target) {
    for (auto& candidate : entries) {
        if (candidate.target.SameAs(target)) return &candidate;
    }
    return nullptr;
}

// The owner is tested before Read follows the address. The value enters with weight 1, so clip
// values for the same channel should be added first: one added afterwards would be blended with
// the captured value instead of replacing it.
void Pose::Capture(const AnimatedTarget& target, int channel) {
    if (channel < 0 || channel >= target.Channels() || !target.owner) return;
    if (const Entry* entry = Find(target); entry && entry->weight[channel] > 0) return;
    float values[4] = {};
    Read(target, values);
    Add(target, channel, values[channel], 1);
}

// Ignoring weights of zero or less means that a channel with a positive weight has a real value,
// and Apply never divides by zero.
void Pose::Add(const AnimatedTarget& target, int channel, float value, float weight) {
    if (channel < 0 || channel >= target.Channels() || weight <= 0) return;
    Entry* entry = Find(target);
    if (!entry) entry = &entries.emplace_back(Entry{target});
    // Giving 10 at weight 0.75 and 20 at 0.25 sums to 12.5 over a weight of 1. A lone 10 at 0.5
    // sums to 5 over 0.5 and is still written as 10, so weights need not add up to 1.
    entry->sum[channel] += value * weight;
    entry->weight[channel] += weight;
}

void Pose::Apply() {
    for (const auto& entry : entries) {
        if (!entry.target.owner) continue;
        float values[4] = {};
        // The write covers the whole value, so the current one is read first; a track that
        // animates just a colour's alpha then leaves r, g and b as they were.
        Read(entry.target, values);
        for (int i = 0; i < 4; ++i) {
            if (entry.weight[i] > 0) values[i] = entry.sum[i] / entry.weight[i];
        }
        Write(entry.target, values);
    }
    // After every write, so that a component that reads several animated fields sees them all changed.
    for (size_t i = 0; i < entries.size(); ++i) {
        const AnimatedTarget& target = entries[i].target;
        // The owner is tested again, because the writes and earlier notifications run other code
        // that may destroy it, and the notify pointer is a plain one into that component.
        if (!target.notify || !target.owner) continue;
        bool first = true;
        // Looks for an earlier entry with the same component. If an image has both its colour and
        // its size animated, the first entry notifies it and the second is passed over.
        for (size_t j = 0; j < i && first; ++j) first = entries[j].target.notify != target.notify;
        if (first) target.notify->OnAnimated();
    }
}

}  // namespace Engine
