#pragma once
// A sound as content: "sounds/tap" names content/sounds/tap.ogg.
#include <memory>
#include <string_view>

#include "engine/assets/Asset.h"
#include "platform/AudioDevice.h"
#include "platform/SoundData.h"

namespace Engine {

/// A sound clip loaded by resource path. Loading reads only the file's headers (a missing file or one that is not
/// a sound is a ContentError naming it); the samples are decoded onto the sound device at the first play, which a
/// silent device skips, and can be released again. Clips longer than ten seconds, such as music, are decoded as
/// they play instead; damage found then stops the clip with an error in the log.
class AudioClip : public Asset {
    DESCRIBED(AudioClip, Asset)

public:
    /// The clip of a resource path, loaded once into the asset store; throws ContentError.
    static AudioClip* Load(std::string_view path);

    /// The clip's name: the last part of its path, "tap".
    std::string_view Name() const;
    /// Seconds.
    double Length() const { return length; }
    int Channels() const { return channels; }
    /// The clip on the current sound device, decoding the file again after Unload.
    const std::shared_ptr<const AudioBuffer>& Buffer();
    bool IsLoaded() const { return buffer != nullptr; }
    /// Releases the samples; the next play loads them again.
    void Unload() { buffer.reset(); }
    /// Decodes the whole file, so that damage past its headers is a ContentError naming it (the content check).
    void Verify() const;

private:
    double length = 0;
    int channels = 1;
    SoundFormat format;
    std::shared_ptr<const AudioBuffer> buffer;
    uint64_t generation = 0;
};

}  // namespace Engine
