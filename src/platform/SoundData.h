#pragma once
// Sound decoded from Ogg Vorbis into samples the audio device can take.
#include <cstdint>
#include <filesystem>
#include <span>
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

}  // namespace Engine
