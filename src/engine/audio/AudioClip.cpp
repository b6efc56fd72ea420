/*
 * Sounds load in two steps: the headers when a clip is first named, the samples when its buffer is
 * first wanted. Load leaves the clip in the asset store, where later calls find it. Buffer hands
 * the device a callback that knows the clip's path, not its bytes, so the file is located and read
 * again when the callback runs.
 */
#include "engine/audio/AudioClip.h"

#include "base/Describe.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "platform/Files.h"
#include "platform/SoundData.h"

namespace Engine {
namespace {

std::string FileOf(std::string_view path) { return fmt::format("{}.ogg", path); }

// The file's bytes and what `read` makes of them; any failure is a ContentError naming the file.
template <typename Read>
auto ReadSound(std::string_view path, Read read) {
    const std::string file = FileOf(path);
    auto located = Assets::Main().Locate(file);
    if (!located) throw ContentError(fmt::format("{}: sound not found", file));
    try {
        const std::string bytes = ReadFile(*located);
        // The span points into the local string, so what `read` returns must not refer to it.
        return read(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), file);
    } catch (const std::exception& e) {
        throw ContentError(fmt::format("{}: {}", file, e.what()));
    }
}

SoundData Decode(std::string_view path) { return ReadSound(path, SoundData::DecodeOgg); }

// Longer clips (music) are decoded as they play: held whole, a minute of stereo is ten megabytes.
constexpr double kMostHeldSeconds = 10;

std::unique_ptr<SoundStream> OpenStream(const std::string& path) {
    const std::string file = FileOf(path);
    auto located = Assets::Main().Locate(file);
    if (!located) throw ContentError(fmt::format("{}: sound not found", file));
    // The stream decodes after this function has returned, so it is given the encoded bytes in a
    // shared string rather than a span.
    return std::make_unique<SoundStream>(std::make_shared<const std::string>(ReadFile(*located)), file);
}

// Fields of any asset kind name clips by path, as they name sprites.
[[maybe_unused]] const bool registered = [] {
    // A clip that fails to load reaches the context as an error message and a null object, not as
    // an exception.
    Assets::Main().RegisterProvider(AudioClip::StaticType(), [](std::string_view reference, LoadContext& context) {
        try {
            return static_cast<Object*>(AudioClip::Load(reference));
        } catch (const ContentError& e) {
            context.Error(e.what());
            return static_cast<Object*>(nullptr);
        }
    });
    return true;
}();

}  // namespace

DESCRIBE(AudioClip)
void AudioClip::Describe(Type<AudioClip>&) {}

AudioClip* AudioClip::Load(std::string_view path) {
    if (Asset* loaded = Assets::Main().Find(path)) {
        // The store holds assets of all kinds by path, so the one found may be of another kind.
        if (auto* clip = dynamic_cast<AudioClip*>(loaded)) return clip;
        throw ContentError(fmt::format("{}: is a {}, not a sound", path, loaded->GetType().Name()));
    }
    auto clip = std::make_unique<AudioClip>();
    clip->format = ReadSound(path, SoundData::InspectOgg);
    clip->length = clip->format.Duration();
    clip->channels = clip->format.channels;
    // Adopted only after the headers were read, so a file that fails leaves nothing in the store.
    return static_cast<AudioClip*>(Assets::Main().Adopt(std::string(path), std::move(clip)));
}

std::string_view AudioClip::Name() const {
    std::string_view path = Path();
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

const std::shared_ptr<const AudioBuffer>& AudioClip::Buffer() {
    // Must come before the generations are compared: it may open a device, which raises the
    // generation.
    AudioDevice& device = Audio::Device();
    if (!buffer || generation != Audio::Generation()) {
        const std::string path = Path();
        if (length > kMostHeldSeconds) {
            // This callback owns a copy of the path, as a stream may be opened after Buffer has
            // returned. The one below refers to the local and is good only until then.
            buffer = device.CreateStream(format, [path] { return OpenStream(path); });
        } else {
            buffer = device.CreateBuffer(format, [&path] { return Decode(path); });
        }
        generation = Audio::Generation();
    }
    return buffer;
}

// The samples are thrown away; only the exception matters.
void AudioClip::Verify() const { Decode(Path()); }

}  // namespace Engine
