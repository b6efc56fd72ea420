/*
 * Turns a clip's textual bindings into addresses, node handles and curve pointers once, then plays
 * from those without further name lookups. Start binds and sets the time, Advance moves that time
 * and gathers events, and Sample evaluates each bound curve into a Pose that the caller applies.
 * The stored time is unwrapped: Sample folds it into the clip's length, while event collection
 * gets the raw span so that it can tell the passes of a loop apart. Events are fired by a separate
 * function, so a caller can write the pose first.
 */
#include "engine/anim/ClipPlayback.h"

#include <typeindex>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/anim/IAnimatedTarget.h"
#include "engine/scene/Calls.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace {

std::optional<AnimatedKind> KindOfNodeField(std::string_view field) {
    if (field == "position") return AnimatedKind::NodePosition;
    if (field == "rotation") return AnimatedKind::NodeEuler;
    if (field == "scale") return AnimatedKind::NodeScale;
    if (field == "active") return AnimatedKind::NodeActive;
    return std::nullopt;
}

// Matches the exact type, with no conversions: an unsigned or enum field yields nothing, and Bind
// then reports its track.
std::optional<AnimatedKind> KindOfValue(const std::type_info& type) {
    static const std::pair<std::type_index, AnimatedKind> kinds[] = {
        {typeid(float), AnimatedKind::Float}, {typeid(double), AnimatedKind::Double},
        {typeid(int), AnimatedKind::Int},     {typeid(bool), AnimatedKind::Bool},
        {typeid(Vec2), AnimatedKind::Vec2},   {typeid(Vec3), AnimatedKind::Vec3},
        {typeid(Vec4), AnimatedKind::Vec4},   {typeid(Color), AnimatedKind::Color},
    };
    for (const auto& [index, kind] : kinds) {
        if (index == std::type_index(type)) return kind;
    }
    return std::nullopt;
}

// Takes the first live component, in the node's order, whose short name, full name or base class
// matches. A base class name therefore also finds a derived component. When the name has no
// registered type, the two name comparisons still apply.
Component* FindComponent(const Node& node, std::string_view className) {
    const TypeInfo* wanted = TypeInfo::Find(className);
    for (const auto& component : node.Components()) {
        if (!component->IsAlive()) continue;
        const TypeInfo& type = component->GetType();
        if (type.Name() == className || type.FullName() == className || (wanted && type.IsA(*wanted))) {
            return component.get();
        }
    }
    return nullptr;
}

/// Where a component's described field lives, or nothing when it has no such field.
void* LocateField(Component& component, std::string_view name, const std::type_info*& type) {
    void* address = nullptr;
    // The walk has no early exit, so the address test makes the first match win. The object is
    // converted to the class that declares the field before the field is located in it, because an
    // inherited field belongs to that base part. The type is set together with the address, so it
    // may be read only when the address is not null.
    component.GetType().ForEachField([&](const TypeInfo& owner, const FieldInfo& field) {
        if (address || field.name != name) return;
        address = field.access->Locate(owner.FromObject(&component));
        type = &field.access->ValueType();
    });
    return address;
}

}  // namespace

void ClipPlayback::Start(const Clip& source, Node& root, double at, std::optional<WrapMode> wrap) {
    wrapOverride = wrap;
    // Binding looks names up; a clip played again keeps its binding while everything it drives is alive.
    bool stale = clip.Get() != &source || tracks.empty();
    // A destroyed owner reads as false here, and the address kept beside it would point into freed
    // memory, so one dead target rebinds the whole clip.
    for (const Track& track : tracks) stale = stale || !track.target.owner;
    if (stale) {
        clip = Ref<Clip>(const_cast<Clip*>(&source));
        Bind(root);
    }
    time = at;
    // Set even when the binding is reused, so a clip started again at 0 meets its events at 0
    // again.
    fresh = true;
}

void ClipPlayback::Reset() {
    clip.Reset();
    tracks.clear();
    time = 0;
    wrapOverride.reset();
    fresh = true;
}

// The bound curves are pointers into the clip's own track list, so that list must not be changed
// while the clip is bound. Each track that fails is logged and left out, and the others still
// play.
void ClipPlayback::Bind(Node& root) {
    tracks.clear();
    for (const ClipTrack& track : clip->tracks) {
        auto fail = [&](std::string_view why) {
            Log::Error("{}: track \"{}\" on {}: {}", clip->Path(), track.binding, root.Path(), why);
        };
        Node* node = track.path.empty() ? &root : root.Find(track.path);
        if (!node) {
            fail("no such node");
            continue;
        }
        Track bound;
        if (track.component == "Node") {
            const auto kind = KindOfNodeField(track.field);
            if (!kind) {
                fail("a node animates only position, rotation, scale and active");
                continue;
            }
            bound.target = {Ref<Object>(node), nullptr, *kind, nullptr};
        } else {
            Component* component = FindComponent(*node, track.component);
            if (!component) {
                fail(fmt::format("the node has no {}", track.component));
                continue;
            }
            const std::type_info* type = nullptr;
            void* address = LocateField(*component, track.field, type);
            // The type pointer is still null when no field was found, hence the address test
            // before it is read.
            const auto kind = address ? KindOfValue(*type) : std::nullopt;
            if (!kind) {
                fail(address ? "the field is not a number, flag, vector or colour" : "no such field");
                continue;
            }
            // The cast gives null for a component that does not implement the interface; its
            // fields are written without a call afterwards.
            bound.target = {Ref<Object>(component), address, *kind, dynamic_cast<IAnimatedTarget*>(component)};
        }
        int extra = -1;
        for (size_t i = 0; i < track.channels.size(); ++i) {
            if (!track.channels[i]) continue;
            // Remembers the first curve beyond the field's channels. With a Vec2 and curves for x
            // and z, index 2 is not below 2, so the message names "z" and the whole track is
            // dropped, x included.
            if (extra < 0 && static_cast<int>(i) >= bound.target.Channels()) extra = static_cast<int>(i);
            bound.curves[i] = &*track.channels[i];
        }
        if (extra >= 0) {
            fail(fmt::format("the field has no channel {}", "xyzw"[extra]));
            continue;
        }
        tracks.push_back(bound);
    }
}

void ClipPlayback::Advance(double seconds, std::vector<EventHit>& events) {
    if (!clip) return;
    const double from = time;
    time += seconds;
    // With a 2 second loop at 1.5, a move of 1 passes 1.5 to 2.5, so the events of the next pass
    // up to 0.5 are met too. The hits are appended, so clearing the list is up to the caller.
    clip->CollectEvents(from, time, fresh, Wrap(), events);
    fresh = false;
}

void ClipPlayback::Sample(float weight, Pose& pose) const {
    if (!clip) return;
    const auto at = static_cast<float>(WrapTime(time, clip->Length(), Wrap()));
    for (const Track& track : tracks) {
        for (size_t i = 0; i < track.curves.size(); ++i) {
            if (track.curves[i]) pose.Add(track.target, static_cast<int>(i), track.curves[i]->Evaluate(at), weight);
        }
    }
}

void ClipPlayback::Capture(Pose& pose) const {
    for (const Track& track : tracks) {
        for (size_t i = 0; i < track.curves.size(); ++i) {
            if (track.curves[i]) pose.Capture(track.target, static_cast<int>(i));
        }
    }
}

// A missing clip or a zero length counts as complete, which avoids the division and lets an empty
// clip that plays once end at once.
double ClipPlayback::NormalizedTime() const {
    const double length = clip ? clip->Length() : 0;
    return length > 0 ? time / length : 1;
}

bool ClipPlayback::Ended() const { return clip && Wrap() == WrapMode::Once && NormalizedTime() >= 1; }

WrapMode ClipPlayback::Wrap() const {
    if (wrapOverride) return *wrapOverride;
    return clip ? clip->wrap : WrapMode::Once;
}

void FireClipEvents(Node& root, const std::vector<EventHit>& events) {
    Ref<Node> node(root);
    for (const EventHit& hit : events) {
        // Checked before each call, because the previous one may have destroyed the node and left
        // the reference dangling.
        if (!node) return;
        CallMethod(root, {}, hit.event->method, hit.event->argument);
    }
}

}  // namespace Engine
