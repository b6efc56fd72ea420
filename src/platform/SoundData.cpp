#include "platform/SoundData.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/Files.h"

namespace Engine {
namespace {

struct MemoryStream {
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

size_t Read(void* target, size_t size, size_t count, void* source) {
    auto& stream = *static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    size_t items = std::min(count, (stream.bytes.size() - stream.position) / size);
    std::memcpy(target, stream.bytes.data() + stream.position, items * size);
    stream.position += items * size;
    return items;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto& stream = *static_cast<MemoryStream*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(stream.position)
                                            : static_cast<ogg_int64_t>(stream.bytes.size());
    ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(stream.bytes.size())) return -1;
    stream.position = static_cast<size_t>(target);
    return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

const char* Describe(long code) {
    switch (code) {
        case OV_ENOTVORBIS: return "not Ogg Vorbis data";
        case OV_EBADHEADER: return "a damaged Vorbis header";
        case OV_EVERSION: return "an unknown Vorbis version";
        case OV_EREAD: return "a read error";
        case OV_EBADLINK: return "a damaged stream";
        default: return "damaged Ogg Vorbis data";
    }
}

/// Closes the decoder on every way out.
struct VorbisFile {
    OggVorbis_File file{};
    bool open = false;
    ~VorbisFile() {
        if (open) ov_clear(&file);
    }
};

// Opens the decoder on a stream and checks that it is a sound the device can play.
const vorbis_info& Open(MemoryStream& stream, VorbisFile& vorbis, const std::filesystem::path& path) {
    ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    if (int code = ov_open_callbacks(&stream, &vorbis.file, nullptr, 0, callbacks); code < 0) {
        throw FileError(path, std::string("cannot decode the sound: ") + Describe(code));
    }
    vorbis.open = true;
    const vorbis_info* info = ov_info(&vorbis.file, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
        throw FileError(path, "only mono or stereo sound can be played");
    }
    return *info;
}

}  // namespace

SoundData SoundData::LoadOgg(const std::filesystem::path& file) {
    std::string bytes = ReadFile(file);
    return DecodeOgg({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, file.string());
}

SoundFormat SoundData::InspectOgg(std::span<const uint8_t> bytes, std::string_view name) {
    MemoryStream stream{bytes};
    VorbisFile vorbis;
    const vorbis_info& info = Open(stream, vorbis, std::filesystem::path(name));
    const ogg_int64_t frames = ov_pcm_total(&vorbis.file, -1);
    if (frames <= 0) throw FileError(std::filesystem::path(name), "the sound holds no samples");
    return {info.channels, static_cast<int>(info.rate), frames};
}

SoundData SoundData::DecodeOgg(std::span<const uint8_t> bytes, std::string_view name) {
    std::filesystem::path path(name);
    MemoryStream stream{bytes};
    VorbisFile vorbis;
    const vorbis_info* info = &Open(stream, vorbis, path);
    SoundData sound;
    sound.channels = info->channels;
    sound.sampleRate = static_cast<int>(info->rate);
    // The length in the header only sizes the first allocation; a lying header cannot make it huge.
    ogg_int64_t frames = ov_pcm_total(&vorbis.file, -1);
    if (frames > 0) sound.samples.reserve(static_cast<size_t>(std::min<ogg_int64_t>(frames, 1 << 24)) * sound.channels);
    char chunk[16384];
    for (;;) {
        int section = 0;
        long got = ov_read(&vorbis.file, chunk, sizeof chunk, 0, 2, 1, &section);
        if (got == 0) break;
        if (got == OV_HOLE) continue;
        if (got < 0) throw FileError(path, std::string("cannot decode the sound: ") + Describe(got));
        const vorbis_info* part = ov_info(&vorbis.file, section);
        if (!part || part->channels != sound.channels || part->rate != info->rate) {
            throw FileError(path, "the sound changes its channels or rate part way");
        }
        size_t count = static_cast<size_t>(got) / sizeof(int16_t);
        size_t at = sound.samples.size();
        sound.samples.resize(at + count);
        std::memcpy(sound.samples.data() + at, chunk, count * sizeof(int16_t));
    }
    if (sound.samples.empty()) throw FileError(path, "the sound holds no samples");
    return sound;
}

struct SoundStream::Decoder {
    MemoryStream stream;
    VorbisFile vorbis;
};

SoundStream::SoundStream(std::shared_ptr<const std::string> bytesValue, std::string nameValue)
    : bytes(std::move(bytesValue)), name(std::move(nameValue)), decoder(std::make_unique<Decoder>()) {
    decoder->stream.bytes = {reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()};
    const vorbis_info& info = Open(decoder->stream, decoder->vorbis, std::filesystem::path(name));
    const ogg_int64_t frames = ov_pcm_total(&decoder->vorbis.file, -1);
    if (frames <= 0) throw FileError(std::filesystem::path(name), "the sound holds no samples");
    format = {info.channels, static_cast<int>(info.rate), frames};
}

SoundStream::~SoundStream() = default;

void SoundStream::Read(size_t frames, std::vector<int16_t>& out) {
    const size_t wanted = frames * static_cast<size_t>(format.channels);
    out.resize(wanted);
    size_t filled = 0;
    while (filled < wanted) {
        int section = 0;
        const size_t room = std::min<size_t>((wanted - filled) * sizeof(int16_t), 1 << 16);
        char* at = reinterpret_cast<char*>(out.data() + filled);
        const long got = ov_read(&decoder->vorbis.file, at, static_cast<int>(room), 0, 2, 1, &section);
        if (got == 0) break;
        if (got == OV_HOLE) continue;
        if (got < 0)
            throw FileError(std::filesystem::path(name), std::string("cannot decode the sound: ") + Describe(got));
        const vorbis_info* part = ov_info(&decoder->vorbis.file, section);
        if (!part || part->channels != format.channels || part->rate != format.sampleRate) {
            throw FileError(std::filesystem::path(name), "the sound changes its channels or rate part way");
        }
        filled += static_cast<size_t>(got) / sizeof(int16_t);
    }
    // Whole frames only: a frame cut short could only come from a damaged stream.
    filled -= filled % static_cast<size_t>(format.channels);
    out.resize(filled);
    position += static_cast<int64_t>(filled) / format.channels;
}

void SoundStream::Seek(int64_t frame) {
    frame = std::clamp<int64_t>(frame, 0, format.frames);
    if (int code = ov_pcm_seek(&decoder->vorbis.file, frame); code < 0) {
        throw FileError(std::filesystem::path(name), std::string("cannot seek in the sound: ") + Describe(code));
    }
    position = frame;
}

}  // namespace Engine
