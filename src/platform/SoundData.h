#pragma once
// Sound decoded from Ogg Vorbis into samples the audio device can take.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What a sound file holds, read from its headers without decoding it.
struct SoundFormat {
    int channels = 1;
    int sampleRate = 44100;
    int64_t frames = 0;

    double Duration() const { return static_cast<double>(frames) / sampleRate; }
};

/// Signed 16-bit samples, interleaved left and right when there are two channels. Data that is not mono or stereo
/// Ogg Vorbis throws FileError naming the file.
struct SoundData {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    static SoundData LoadOgg(const std::filesystem::path& file);
    /// `name` is the file named by an error.
    static SoundData DecodeOgg(std::span<const uint8_t> bytes, std::string_view name);
    /// The channels, rate and length of Ogg Vorbis data from its headers; FileError as DecodeOgg for data that is
    /// not mono or stereo Ogg Vorbis. Damage past the headers is found only by decoding.
    static SoundFormat InspectOgg(std::span<const uint8_t> bytes, std::string_view name);

    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
    double Duration() const { return static_cast<double>(Frames()) / sampleRate; }
};

/// Ogg Vorbis decoded a piece at a time, for sounds too long to hold decoded, such as music. It keeps the file's
/// bytes. Opening data that is not mono or stereo Ogg Vorbis, and damage met while decoding, throw FileError naming
/// the file.
class SoundStream {
public:
    SoundStream(std::shared_ptr<const std::string> bytes, std::string name);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    const SoundFormat& Format() const { return format; }
    const std::string& Name() const { return name; }
    /// Decodes the next frames into `out`, replacing what it held, at most `frames` of them; none at the end.
    /// `out` keeps its capacity, so a stream read in pieces of one size allocates once.
    void Read(size_t frames, std::vector<int16_t>& out);
    /// Moves to a frame, clamped to the sound.
    void Seek(int64_t frame);
    /// The frame the next Read starts at.
    int64_t Position() const { return position; }

private:
    struct Decoder;

    std::shared_ptr<const std::string> bytes;
    std::string name;
    std::unique_ptr<Decoder> decoder;
    SoundFormat format;
    int64_t position = 0;
};

}  // namespace Engine
