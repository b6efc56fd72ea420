#include "platform/AudioDevice.h"

#include <gtest/gtest.h>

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
    int peak = 0;
    for (int16_t sample : tone.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_GT(peak, 10000);
}

TEST(SoundData, BadDataNamesTheFile) {
    std::string real = ReadFile(Testing::TestData("tone.ogg"));
    std::string cut = real.substr(0, 60);
    std::string junk(3000, 'j');
    for (const std::string& bytes : {cut, junk, std::string()}) {
        try {
            SoundData::DecodeOgg({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, "sounds/bad.ogg");
            ADD_FAILURE() << "decoded " << bytes.size() << " bad bytes";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("sounds/bad.ogg"), std::string::npos) << e.what();
        }
    }
}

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
    clock.Advance(0.25);
    EXPECT_EQ(source->State(), PlayState::Stopped);
    EXPECT_EQ(source->Time(), 0);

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
    clock.Advance(1.7);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.2, 1e-9);
    source->Seek(0.45);
    source->SetLoop(false);
    clock.Advance(0.03);
    EXPECT_NEAR(source->Time(), 0.48, 1e-9);
    source->Pause();
    clock.Advance(5);
    EXPECT_EQ(source->State(), PlayState::Paused);
    EXPECT_NEAR(source->Time(), 0.48, 1e-9);
    source->Play();
    clock.Advance(0.03);
    EXPECT_EQ(source->State(), PlayState::Stopped);
    source->Seek(99);
    EXPECT_EQ(source->Time(), 0.5);
}

TEST_F(SilentAudio, ScheduledStartCountsFromTheDelay) {
    source->PlayAfter(1);
    clock.Advance(0.9);
    EXPECT_EQ(source->State(), PlayState::Scheduled);
    EXPECT_EQ(source->Time(), 0);
    clock.Advance(0.2);
    device.Update();
    EXPECT_EQ(source->State(), PlayState::Playing);
    EXPECT_NEAR(source->Time(), 0.1, 1e-9);
    source->Stop();
    source->PlayAfter(0.1);
    clock.Advance(5);
    EXPECT_EQ(source->State(), PlayState::Stopped);
}

TEST_F(SilentAudio, WithoutAClipNothingPlaysAndBadValuesAreTamed) {
    auto bare = device.CreateSource();
    bare->Play();
    EXPECT_FALSE(bare->IsPlaying());
    source->SetPitch(std::nanf(""));
    source->SetVolume(-3);
    source->SetPan(7);
    source->SetDistances(std::nanf(""), -1);
    source->Seek(std::nan(""));
    source->Play();
    clock.Advance(0.25);
    EXPECT_NEAR(source->Time(), 0.25, 1e-9);
}

TEST(AudioDevice, OnlyOneOpensAtATime) {
    Testing::ScopedEnv off("MENDWICK_AUDIO", "none");
    SteppedClock clock;
    AudioDevice device(clock);
    EXPECT_THROW(AudioDevice second(clock), std::logic_error);
}

TEST(AudioDevice, PlaysOnARealDeviceAndGoesSilentWhenItCloses) {
    Testing::ScopedEnv on("MENDWICK_AUDIO", nullptr);
    Testing::ScopedEnv sdl("SDL_AUDIODRIVER", nullptr);
    // The mixer of this backend runs without sound hardware.
    Testing::ScopedEnv driver("ALSOFT_DRIVERS", "null");
    SystemClock clock;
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
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    EXPECT_EQ(source->State(), PlayState::Stopped);

    source->SetLoop(true);
    source->Play();
    device.reset();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace Engine
