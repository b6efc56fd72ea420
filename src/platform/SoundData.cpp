#include "platform/SoundData.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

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

// The whole, intact page that starts at `at`, if one does.
std::optional<ogg_page> PageAt(std::span<const uint8_t> bytes, size_t at) {
    constexpr size_t kFixedHeader = 27;
    if (at > bytes.size() || bytes.size() - at < kFixedHeader) return std::nullopt;
    const uint8_t* head = bytes.data() + at;
    if (std::memcmp(head, "OggS", 4) != 0) return std::nullopt;
    const size_t headerSize = kFixedHeader + head[26];
    if (bytes.size() - at < headerSize) return std::nullopt;
    size_t bodySize = 0;
    for (size_t i = kFixedHeader; i < headerSize; ++i) bodySize += head[i];
    if (bytes.size() - at - headerSize < bodySize) return std::nullopt;
    // The checksum is computed over the page with its own field cleared, on a copy of the header.
    std::array<unsigned char, kFixedHeader + 255> header;
    std::memcpy(header.data(), head, headerSize);
    ogg_page copy{header.data(), static_cast<long>(headerSize), const_cast<unsigned char*>(head + headerSize),
                  static_cast<long>(bodySize)};
    ogg_page_checksum_set(&copy);
    if (std::memcmp(header.data() + 22, head + 22, 4) != 0) return std::nullopt;
    return ogg_page{const_cast<unsigned char*>(head), copy.header_len, copy.body, copy.body_len};
}

// Whether a page starts at `at` that the data ends before the end of.
bool CutShort(std::span<const uint8_t> bytes, size_t at) {
    const uint8_t* head = bytes.data() + at;
    const size_t left = bytes.size() - at;
    if (left < 27 || std::memcmp(head, "OggS", 4) != 0) return left < 27;
    const size_t headerSize = 27 + head[26];
    if (left < headerSize) return true;
    size_t bodySize = 0;
    for (size_t i = 27; i < headerSize; ++i) bodySize += head[i];
    return left - headerSize < bodySize;
}

size_t PageSize(const ogg_page& page) { return static_cast<size_t>(page.header_len + page.body_len); }

/// The header state of one file, cleared on every way out.
struct Headers {
    ogg_stream_state stream{};
    vorbis_info info{};
    vorbis_comment comment{};
    bool streamOpen = false;
    Headers() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Headers() {
        if (streamOpen) ogg_stream_clear(&stream);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

// Unpacking a setup header's codebooks is most of what opening a file costs, and the sounds of one encoding share
// one setup: each distinct one (with the identification header it was read under) is unpacked once and kept.
struct KnownSetup {
    std::string identification, setup;
    vorbis_info info{};
    KnownSetup() { vorbis_info_init(&info); }
    ~KnownSetup() { vorbis_info_clear(&info); }
    KnownSetup(const KnownSetup&) = delete;
    KnownSetup& operator=(const KnownSetup&) = delete;
};

constexpr size_t kMostKnownSetups = 8;
std::mutex knownSetupsMutex;
std::deque<KnownSetup> knownSetups;  // only added to, so their infos stay where they are

std::string_view PacketBytes(const ogg_packet& packet) {
    return {reinterpret_cast<const char*>(packet.packet), static_cast<size_t>(packet.bytes)};
}

// The setup read under `identification`: one known before, or else `packet` unpacked into `headers` (kept for the
// next file when there is room); null for a setup the decoder refuses.
const vorbis_info* SetupOf(std::string_view identification, ogg_packet& packet, Headers& headers) {
    const std::string_view setup = PacketBytes(packet);
    {
        std::lock_guard lock(knownSetupsMutex);
        for (const KnownSetup& known : knownSetups) {
            if (known.identification == identification && known.setup == setup) return &known.info;
        }
    }
    if (vorbis_synthesis_headerin(&headers.info, &headers.comment, &packet) != 0) return nullptr;
    std::lock_guard lock(knownSetupsMutex);
    if (knownSetups.size() >= kMostKnownSetups) return &headers.info;
    KnownSetup& known = knownSetups.emplace_back();
    known.identification = identification;
    known.setup = setup;
    std::swap(known.info, headers.info);
    return &known.info;
}

// The format of a file of one logical stream, found as the decoder finds it when it opens the file: the length is the
// last page's granule position less the stream's starting offset, which comes from the first audio page's granule
// position and the block sizes of the packets up to it. Only the headers, that page and the pages of the last stretch
// are read, and no decoder is built. Nothing for anything else (several streams, damage, gaps between pages, a sound
// the device cannot play): the decoder is the one to answer for those.
std::optional<SoundFormat> QuickFormat(std::span<const uint8_t> bytes) {
    Headers headers;
    std::optional<ogg_page> page = PageAt(bytes, 0);
    if (!page || !ogg_page_bos(&*page)) return std::nullopt;
    const int serial = ogg_page_serialno(&*page);
    ogg_stream_init(&headers.stream, serial);
    headers.streamOpen = true;
    size_t at = PageSize(*page);
    if (ogg_stream_pagein(&headers.stream, &*page) != 0) return std::nullopt;
    // The next page of the stream, taken in; false at the end, on damage or on another stream.
    const auto nextPage = [&] {
        page = PageAt(bytes, at);
        if (!page || ogg_page_bos(&*page) || ogg_page_serialno(&*page) != serial) return false;
        at += PageSize(*page);
        return ogg_stream_pagein(&headers.stream, &*page) == 0;
    };

    ogg_packet packet;
    if (ogg_stream_packetout(&headers.stream, &packet) <= 0 || !vorbis_synthesis_idheader(&packet) ||
        vorbis_synthesis_headerin(&headers.info, &headers.comment, &packet) != 0) {
        return std::nullopt;
    }
    const std::string identification(PacketBytes(packet));
    if (headers.info.channels < 1 || headers.info.channels > 2 || headers.info.rate <= 0) return std::nullopt;
    const SoundFormat read{headers.info.channels, static_cast<int>(headers.info.rate), 0};
    if (!nextPage()) return std::nullopt;
    const vorbis_info* setup = nullptr;
    for (int header = 1; header < 3;) {
        const int got = ogg_stream_packetout(&headers.stream, &packet);
        if (got < 0) return std::nullopt;
        if (got == 0) {
            if (!nextPage()) return std::nullopt;
            continue;
        }
        if (header == 1) {
            if (vorbis_synthesis_headerin(&headers.info, &headers.comment, &packet) != 0) return std::nullopt;
        } else if (!(setup = SetupOf(identification, packet, headers))) {
            return std::nullopt;
        }
        ++header;
    }

    // Where the audio starts: the first page with a granule position, less the samples its packets (and any before it)
    // make. Short of zero means samples trimmed off the start, which starts it at zero.
    int64_t accumulated = 0;
    long lastBlock = -1;
    for (;;) {
        if (!nextPage()) return std::nullopt;
        for (int got; (got = ogg_stream_packetout(&headers.stream, &packet)) != 0;) {
            if (got < 0) continue;
            const long block = vorbis_packet_blocksize(const_cast<vorbis_info*>(setup), &packet);
            if (block < 0) continue;
            if (lastBlock != -1) accumulated += (lastBlock + block) >> 2;
            lastBlock = block;
        }
        if (const int64_t granule = ogg_page_granulepos(&*page); granule != -1) {
            accumulated = std::max<int64_t>(granule - accumulated, 0);
            break;
        }
    }

    // The last page as the decoder finds it: walking forward through the last stretch of the data a page at a time,
    // and past anything that is not an intact page to the next 'O'; a page cut short by the end ends the walk. A page
    // of another stream leaves the answer to the decoder.
    constexpr size_t kLastStretch = 65536;
    std::optional<ogg_page> last;
    for (size_t start = bytes.size() > kLastStretch ? bytes.size() - kLastStretch : 0; bytes.size() - start >= 27;) {
        if (std::optional<ogg_page> found = PageAt(bytes, start)) {
            if (ogg_page_serialno(&*found) != serial) return std::nullopt;
            last = found;
            start += PageSize(*last);
            continue;
        }
        if (CutShort(bytes, start)) break;
        const void* next = std::memchr(bytes.data() + start + 1, 'O', bytes.size() - start - 1);
        if (!next) break;
        start = static_cast<size_t>(static_cast<const uint8_t*>(next) - bytes.data());
    }
    if (!last || ogg_page_serialno(&*last) != serial) return std::nullopt;
    const int64_t end = ogg_page_granulepos(&*last);
    if (end <= accumulated) return std::nullopt;
    return SoundFormat{read.channels, read.sampleRate, end - accumulated};
}

}  // namespace

SoundData SoundData::LoadOgg(const std::filesystem::path& file) {
    std::string bytes = ReadFile(file);
    return DecodeOgg({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, file.string());
}

SoundFormat SoundData::InspectOgg(std::span<const uint8_t> bytes, std::string_view name) {
    if (std::optional<SoundFormat> format = QuickFormat(bytes)) return *format;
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
