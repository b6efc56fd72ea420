#pragma once
// A hold on one play of a pooled playback object.
#include <cstdint>

#include "base/Ref.h"
#include "visuals/sound/SoundObject.h"

namespace Dravik {

/// The play a caller started, for as long as it lasts: empty once that play ended or was stopped, even when the
/// pool has since given the same object to another sound.
class SoundHandle {
public:
    SoundHandle() = default;
    SoundHandle(SoundObject* object) : object(object), releases(object ? object->Releases() : 0) {}

    /// The object while it still plays this play; none afterwards.
    SoundObject* Get() const {
        SoundObject* held = object.Get();
        return held && held->Releases() == releases ? held : nullptr;
    }
    SoundObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const SoundObject* other) const { return Get() == other; }
    void Reset() { object.Reset(); }

private:
    Engine::Ref<SoundObject> object;
    uint32_t releases = 0;
};

}  // namespace Dravik
