/*
 * Follows sound from the bytes of an Ogg Vorbis file up to playing it: decoding it whole, reading
 * its format without decoding, decoding in pieces, then playing through a device. With
 * MENDWICK_AUDIO set to "none" the device is silent and a stepped clock moves the play, so times
 * are checked to 1e-9 and nothing sleeps. The other device tests run OpenAL's null driver against
 * the system clock, so they wait in real time and allow wider margins. Most expected times come
 * from tone.ogg, 11025 mono frames at 22050 Hz, which is half a second.
 */
#include "platform/AudioDevice.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <chrono>
#include <thread>

#include "TempFolder.h"
#include "TestData.h"
#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/SoundData.h"

namespace Engine {
namespace {

TEST(SoundData, DecodesOggVorbis) {
    SoundData tone = SoundData::LoadOgg(Testing::TestData("tone.ogg"));
    EXPECT_EQ(tone.channels, 1);
    EXPECT_EQ(tone.sampleRate, 22050);
    EXPECT_EQ(tone.Frames(), 11025u);
    EXPECT_DOUBLE_EQ(tone.Duration(), 0.5);
    // The right number of frames could still be silence, so the loudest sample has to show that
    // real sound came out.
    int peak = 0;
    for (int16_t sample : tone.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_GT(peak, 10000);
}

TEST(SoundData, BadDataNamesTheFile) {
    std::string real = ReadFile(Testing::TestData("tone.ogg"));
    // The first page of a Vorbis stream takes 58 bytes (27 fixed, one lacing byte, a 30-byte
    // packet), so this cut keeps that page whole and ends two bytes into the next.
    std::string cut = real.substr(0, 60);
    std::string junk(3000, 'j');
    for (const std::string& bytes : {cut, junk, std::string()}) {
        try {
            SoundData::DecodeOgg({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, "sounds/bad.ogg");
            // Reached when the decoder returns instead of throwing. An exception other than
            // FileError is not caught below and fails the test as well.
            ADD_FAILURE() << "decoded " << bytes.size() << " bad bytes";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("sounds/bad.ogg"), std::string::npos) << e.what();
        }
    }
}

// Shared, so that a function that opens streams can keep the bytes and hand them to each stream it
// makes.
std::shared_ptr<const std::string> TestBytes(const char* name) {
    return std::make_shared<const std::string>(ReadFile(Testing::TestData(name)));
}

SoundFormat FormatOf(const char* name) {
    const auto bytes = TestBytes(name);
    return SoundData::InspectOgg({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, name);
}

// What inspecting a file answers, or the error it throws, beside what the decoder answers on opening it.
std::string InspectedAs(const std::string& bytes) {
    // The format and the error both end up as text, so one string comparison covers files that
    // open and files that do not, down to the wording of the message. The text layout and the file
    // name passed in have to stay the same as in OpenedAs.
    try {
        const SoundFormat format =
            SoundData::InspectOgg({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, "sounds/a.ogg");
        return fmt::format("{} channels at {} Hz, {} frames", format.channels, format.sampleRate, format.frames);
    } catch (const FileError& e) {
        return e.what();
    }
}

// The decoder's side of the comparison: building the stream opens the decoder, and a failure there
// is turned into its message.
std::string OpenedAs(const std::string& bytes) {
    try {
        const SoundStream stream(std::make_shared<const std::string>(bytes), "sounds/a.ogg");
        const SoundFormat& format = stream.Format();
        return fmt::format("{} channels at {} Hz, {} frames", format.channels, format.sampleRate, format.frames);
    } catch (const FileError& e) {
        return e.what();
    }
}

// `bytes` with the byte at `at` changed and the checksum of its page made good again, so that the damage reaches the
// headers' reader rather than being caught as a damaged page.
std::string Damaged(std::string bytes, size_t at) {
    // Flipping one bit guarantees a changed byte, whatever it held: a channel count of 1 becomes
    // 33.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    // Searching backwards from `at` finds the start of the page that holds it, so `at` must not
    // lie before the first page.
    const size_t start = bytes.rfind("OggS", at);
    auto* head = reinterpret_cast<unsigned char*>(bytes.data() + start);
    // An Ogg page header is 27 bytes, the last of which counts the lacing values that follow it,
    // so the header ends after 27 plus that count.
    ogg_page page{head, 27 + head[26], nullptr, 0};
    // The body is as long as the lacing values add up to. They are read after the change, so if
    // the changed byte is itself a lacing value, the checksum covers the new length, which must
    // still fit inside `bytes`.
    for (int i = 0; i < head[26]; ++i) page.body_len += head[27 + i];
    page.body = head + page.header_len;
    // Writes the checksum into the header in place; `page` only points into `bytes`, so the string
    // returned carries it.
    ogg_page_checksum_set(&page);
    return bytes;
}

// Inspecting reads the headers and the last page without opening the decoder; its answer must be the decoder's, for
// every sound the game ships (most share one setup, which is unpacked only for the first) and for odd and damaged
// files, where the decoder is left to answer.
TEST(SoundData, InspectingAgreesWithTheDecoder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& folder : ContentFolders()) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".ogg") files.emplace_back(entry.path().string(), ReadFile(entry.path()));
        }
    }
    // Without this the test would still pass on the odd files alone, with no shipped sound
    // compared.
    ASSERT_GE(files.size(), 10u) << "the game's sounds were not found";
    const std::string tone = ReadFile(Testing::TestData("tone.ogg"));
    // The setup header packet begins with the byte 5 and "vorbis". The offsets below are counted
    // from here, so the search has to succeed before they are used.
    const size_t setup = tone.find("\x05vorbis");
    ASSERT_NE(setup, std::string::npos);
    // Damaged keeps the checksum good in two of these: setup + 2 turns the "o" of "vorbis" into
    // "O", and byte 11 of the first header is the channel count, after 7 bytes of signature and 4
    // of version. The damaged last page is the opposite case, as its five overwritten bytes leave
    // the checksum wrong.
    const std::pair<std::string, std::string> odd[] = {
        {"tone", tone},
        {"a stereo stream chained to a mono one", ReadFile(Testing::TestData("tone_then_stereo.ogg"))},
        {"the same stream twice over", tone + tone},
        {"junk after the last page", tone + "junk"},
        {"the last page cut short", tone.substr(0, tone.size() - 10)},
        {"a damaged last page", tone.substr(0, tone.size() - 5) + "xxxxx"},
        {"a damaged setup header", Damaged(tone, setup + 2)},
        {"a mistaken channel count", Damaged(tone, tone.find("\x01vorbis") + 11)},
        {"only the headers", tone.substr(0, tone.find("OggS", setup))},
    };
    files.insert(files.end(), std::begin(odd), std::end(odd));
    // A page whose length, damaged with its checksum made good, runs over the start of the last page: the decoder's
    // walk through the pages then never meets the last one.
    const std::string longest = std::max_element(files.begin(), files.end(), [](const auto& a, const auto& b) {
                                    return a.second.size() < b.second.size();
                                })->second;
    // The inner search finds the last page; starting one byte before it, the outer one finds the
    // page ahead of it.
    const size_t before = longest.rfind("OggS", longest.rfind("OggS") - 1);
    // Lacing values start 27 bytes into the page. The loop looks for one with the 0x20 bit clear,
    // because flipping that bit then adds 32 to the page's length, as from 69 to 101, where a set
    // bit would shorten it by 32. The longer page swallows the first 32 bytes of the last one, its
    // "OggS" mark included.
    size_t lacing = before + 27;
    while (longest[lacing] & 0x20) ++lacing;
    files.emplace_back("a page that runs over the last one", Damaged(longest, lacing));
    for (const auto& [name, bytes] : files) EXPECT_EQ(InspectedAs(bytes), OpenedAs(bytes)) << name;
}

TEST(SoundStream, DecodesInPiecesWhatTheWholeDecodeGives) {
    const SoundData whole = SoundData::LoadOgg(Testing::TestData("tone.ogg"));
    SoundStream stream(TestBytes("tone.ogg"), "sounds/tone.ogg");
    EXPECT_EQ(stream.Format().channels, 1);
    EXPECT_EQ(stream.Format().frames, 11025);
    std::vector<int16_t> all, piece;
    // An empty piece means the end. The tone is mono, so 4000 frames are at most 4000 samples, and
    // 11025 frames need at least three reads.
    for (stream.Read(4000, piece); !piece.empty(); stream.Read(4000, piece)) {
        EXPECT_LE(piece.size(), 4000u);
        all.insert(all.end(), piece.begin(), piece.end());
    }
    EXPECT_EQ(all, whole.samples);
    EXPECT_EQ(stream.Position(), 11025);

    // The stream stands at its end here, so this also shows that seeking back works after the last
    // read. The comparison is exact: the seek must land on frame 9000 itself, and Read must
    // replace what `piece` held.
    stream.Seek(9000);
    stream.Read(100, piece);
    EXPECT_EQ(piece, std::vector<int16_t>(whole.samples.begin() + 9000, whole.samples.begin() + 9100));
    // A seek far past the end is no error; the next read simply finds nothing left.
    stream.Seek(1 << 30);
    stream.Read(100, piece);
    EXPECT_TRUE(piece.empty());
}

TEST(SoundStream, DamagePastTheHeadersNamesTheFileWhenReached) {
    // A mono sound chained to a stereo one: the headers are fine, the change is found only by decoding.
    SoundStream stream(TestBytes("tone_then_stereo.ogg"), "sounds/damaged.ogg");
    std::vector<int16_t> piece;
    try {
        // The fixed count ends the test even if the stream runs out quietly and returns empty
        // pieces instead of throwing.
        for (int i = 0; i < 100; ++i) stream.Read(4000, piece);
        ADD_FAILURE() << "decoded past the change";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("sounds/damaged.ogg"), std::string::npos) << e.what();
    }
    // Junk has no headers to read, so here the constructor itself throws.
    EXPECT_THROW(SoundStream(std::make_shared<const std::string>(3000, 'j'), "sounds/junk.ogg"), FileError);
}

// The order of the members matters: the environment is set before the device is built, and the
// source and buffer are destroyed before the device and the clock they depend on.
class SilentAudio : public testing::Test {
protected:
    Testing::ScopedEnv off{"MENDWICK_AUDIO", "none"};
    SteppedClock clock{0, 0.05};
    AudioDevice device{clock};
    std::shared_ptr<const AudioBuffer> tone = device.CreateBuffer(SoundData::LoadOgg(Testing::TestData("tone.ogg")));
    std::unique_ptr<AudioSource> source = device.CreateSource();

    void SetUp() override { source->SetBuffer(tone); }
};

TEST_F(SilentAudio, PlaysUntilTheClipEndsByTheClock) {
    EXPECT_TRUE(device.IsSilent());
    EXPECT_EQ(device.Name(), "none");
    source->Play();
    clock.Advance(0.3);
    EXPECT_EQ(source->State(), PlayState::Playing);
    EXPECT_NEAR(source->Time(), 0.3, 1e-9);
    // 0.3 + 0.25 passes the clip's 0.5 seconds. No Update is called, so the state has to be worked
    // out from the clock when asked for, and a clip that has ended reports time 0.
    clock.Advance(0.25);
    EXPECT_EQ(source->State(), PlayState::Stopped);
    EXPECT_EQ(source->Time(), 0);

    // At pitch 2 the clip runs twice as fast as the clock: 0.2 seconds give 0.4, and 0.06 more
    // would give 0.52, past the end.
    source->SetPitch(2);
    source->Play();
    clock.Advance(0.2);
    EXPECT_NEAR(source->Time(), 0.4, 1e-9);
    clock.Advance(0.06);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentAudio, LoopsSeeksAndPauses) {
    source->SetLoop(true);
    source->Play();
    // Three whole rounds take 1.5 of the 1.7 seconds, which leaves 0.2 in the fourth.
    clock.Advance(1.7);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.2, 1e-9);
    source->Seek(0.45);
    // Turning the loop off in mid-play must keep the place: 0.45 + 0.03 is 0.48, still short of
    // the end.
    source->SetLoop(false);
    clock.Advance(0.03);
    EXPECT_NEAR(source->Time(), 0.48, 1e-9);
    source->Pause();
    // Time spent paused does not count. Played again, the clip goes on from 0.48 and 0.03 more
    // ends it.
    clock.Advance(5);
    EXPECT_EQ(source->State(), PlayState::Paused);
    EXPECT_NEAR(source->Time(), 0.48, 1e-9);
    source->Play();
    clock.Advance(0.03);
    EXPECT_EQ(source->State(), PlayState::Stopped);
    // A seek past the end is held to the clip's length, and a stopped source keeps the time it was
    // sent to.
    source->Seek(99);
    EXPECT_EQ(source->Time(), 0.5);
}

TEST_F(SilentAudio, ScheduledStartCountsFromTheDelay) {
    source->PlayAfter(1);
    clock.Advance(0.9);
    EXPECT_EQ(source->State(), PlayState::Scheduled);
    EXPECT_EQ(source->Time(), 0);
    // The clock now stands at 1.1, so the clip is 0.1 in: play counts from the moment it was due,
    // not from the Update that follows.
    clock.Advance(0.2);
    device.Update();
    EXPECT_EQ(source->State(), PlayState::Playing);
    EXPECT_NEAR(source->Time(), 0.1, 1e-9);
    source->Stop();
    source->PlayAfter(0.1);
    // The delay and the whole clip take 0.6 seconds, so one long step goes from scheduled to
    // stopped with no Update between.
    clock.Advance(5);
    EXPECT_EQ(source->State(), PlayState::Stopped);
}

TEST_F(SilentAudio, WithoutAClipNothingPlaysAndBadValuesAreTamed) {
    auto bare = device.CreateSource();
    bare->Play();
    EXPECT_FALSE(bare->IsPlaying());
    // A pitch that is not a number must leave the speed at 1, and such a seek must leave the place
    // at 0, or the time below would not be 0.25. The other values are only checked not to disturb
    // the play.
    source->SetPitch(std::nanf(""));
    source->SetVolume(-3);
    source->SetPan(7);
    source->SetDistances(std::nanf(""), -1);
    source->Seek(std::nan(""));
    source->Play();
    clock.Advance(0.25);
    EXPECT_NEAR(source->Time(), 0.25, 1e-9);
}

TEST_F(SilentAudio, StreamsPlayByTheClockWithoutOpening) {
    bool opened = false;
    // The silent device needs just the format, whose frames and rate give the length. The function
    // returns no stream at all, and `opened` records whether it was called.
    auto streamed = device.CreateStream(FormatOf("tone.ogg"), [&opened] {
        opened = true;
        return std::unique_ptr<SoundStream>();
    });
    source->SetBuffer(streamed);
    source->Play();
    clock.Advance(0.3);
    device.Update();
    EXPECT_NEAR(source->Time(), 0.3, 1e-9);
    clock.Advance(0.25);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(opened);
}

TEST(AudioDevice, OnlyOneOpensAtATime) {
    Testing::ScopedEnv off("MENDWICK_AUDIO", "none");
    SteppedClock clock;
    AudioDevice device(clock);
    // The variable needs a name: AudioDevice(clock) as a statement would declare a new variable
    // called clock instead of passing this one.
    EXPECT_THROW(AudioDevice second(clock), std::logic_error);
}

TEST(AudioDevice, PlaysOnARealDeviceAndGoesSilentWhenItCloses) {
    Testing::ScopedEnv on("MENDWICK_AUDIO", nullptr);
    Testing::ScopedEnv sdl("SDL_AUDIODRIVER", nullptr);
    // The mixer of this backend runs without sound hardware.
    Testing::ScopedEnv driver("ALSOFT_DRIVERS", "null");
    SystemClock clock;
    // Held by pointer so that the device can be destroyed below while its source lives on.
    auto device = std::make_unique<AudioDevice>(clock);
    if (device->IsSilent()) GTEST_SKIP() << "no sound device here";
    auto tone = device->CreateBuffer(SoundData::LoadOgg(Testing::TestData("tone.ogg")));
    auto source = device->CreateSource();
    source->SetBuffer(tone);
    source->SetPosition({3, 0, 4});
    source->SetDistances(1, 10);
    device->SetListener({0, 0, 0});
    source->Play();
    EXPECT_EQ(source->State(), PlayState::Playing);
    source->Pause();
    source->Seek(0.3);
    EXPECT_NEAR(source->Time(), 0.3, 0.01);
    source->Play();
    // 0.2 seconds are left after the seek to 0.3, so the sleep leaves 150 ms to spare.
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    EXPECT_EQ(source->State(), PlayState::Stopped);

    source->SetLoop(true);
    source->Play();
    // The source outlives its device and still answers: the loop counts as playing until it is
    // stopped.
    device.reset();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

// A real device with the mixer of the null backend, for the streamed sounds.
class StreamingAudio : public testing::Test {
protected:
    Testing::ScopedEnv on{"MENDWICK_AUDIO", nullptr};
    Testing::ScopedEnv sdl{"SDL_AUDIODRIVER", nullptr};
    Testing::ScopedEnv driver{"ALSOFT_DRIVERS", "null"};
    SystemClock clock;
    AudioDevice device{clock};
    std::vector<std::string> errors;
    // `errors` is declared above the sink, so it exists before the first line can arrive.
    // GoogleTest runs TearDown even when SetUp skips, so the sink, which holds `this`, is removed
    // in that case too.
    int sink = Log::AddSink([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });

    void SetUp() override {
        if (device.IsSilent()) GTEST_SKIP() << "no sound device here";
    }
    void TearDown() override { Log::RemoveSink(sink); }

    // Pieces of 50 ms: the half second of the tone goes through the four buffers more than twice.
    std::shared_ptr<const AudioBuffer> Stream(const char* name) {
        // The function may run long after this returns, so it holds the bytes by value. `name` is
        // kept as a bare pointer and must outlive the buffer, as the string literals passed here
        // do.
        auto bytes = TestBytes(name);
        return device.CreateStream(
            FormatOf(name),
            [bytes, name] { return std::make_unique<SoundStream>(bytes, std::string("sounds/") + name); }, 0.05);
    }

    // Runs frames of 10 ms for `seconds`, or until the source stops; the times it reported while playing, frame by
    // frame.
    std::vector<double> Frames(AudioSource& source, double seconds) {
        std::vector<double> times;
        // The time limit keeps a source that does not stop from hanging the test.
        const double end = clock.RealSeconds() + seconds;
        while (clock.RealSeconds() < end && source.IsPlaying()) {
            device.Update();
            // A source that the update has just stopped is back at the start; that is not a frame it played.
            if (!source.IsPlaying()) break;
            times.push_back(source.Time());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return times;
    }
};

TEST_F(StreamingAudio, PlaysThroughToTheEndAndLoops) {
    auto source = device.CreateSource();
    source->SetBuffer(Stream("tone.ogg"));
    source->Play();
    const std::vector<double> times = Frames(*source, 3);
    EXPECT_EQ(source->State(), PlayState::Stopped);
    ASSERT_FALSE(times.empty());
    // The times must not step back when one piece gives way to the next.
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_GT(times.back(), 0.4);

    source->SetLoop(true);
    source->Play();
    // 0.8 seconds pass the end of the half-second clip, so the times must drop once from near 0.5
    // to near 0, which is why an unsorted list is wanted.
    const std::vector<double> looped = Frames(*source, 0.8);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(std::is_sorted(looped.begin(), looped.end())) << "the time never went back to the start";
    for (double time : looped) EXPECT_LE(time, 0.5);
    EXPECT_TRUE(errors.empty());
}

TEST_F(StreamingAudio, SeeksWhilePaused) {
    auto source = device.CreateSource();
    source->SetBuffer(Stream("tone.ogg"));
    source->Play();
    source->Pause();
    // Playing began at the start, so sound decoded from there may already be waiting. The first
    // time reported after the seek must be 0.4 or later, which fails if the old place is still in
    // use.
    source->Seek(0.4);
    EXPECT_NEAR(source->Time(), 0.4, 1e-6);
    source->Play();
    const std::vector<double> times = Frames(*source, 3);
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_FALSE(times.empty());
    EXPECT_GE(times.front(), 0.4);
}

TEST_F(StreamingAudio, DamageStopsOnlyThatSoundWithALogLine) {
    auto damaged = device.CreateSource();
    damaged->SetBuffer(Stream("tone_then_stereo.ogg"));
    auto other = device.CreateSource();
    other->SetBuffer(Stream("tone.ogg"));
    other->SetLoop(true);
    damaged->Play();
    other->Play();
    // The loop watches the damaged source, but each Update in it serves the whole device, so the
    // other sound is kept going too.
    Frames(*damaged, 3);
    EXPECT_EQ(damaged->State(), PlayState::Stopped);
    EXPECT_TRUE(other->IsPlaying());
    // Exactly one line, however many frames ran: the failure is logged once for each play, and the
    // second play below brings the count to two.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("sounds/tone_then_stereo.ogg"), std::string::npos) << errors[0];
    // Played again, it stops at the same place, and the sound that was fine plays on.
    damaged->Play();
    Frames(*damaged, 3);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(other->IsPlaying());
}

}  // namespace
}  // namespace Engine
