// Plays tests/playthroughs/gallery.play and compares its screenshots with the references in tests/app/data/gallery.
// A pixel differs when one of its channels is off by more than kChannelTolerance; a screenshot passes while at most
// kDifferingShare of its pixels differ, which absorbs the driver's rounding but not a moved or missing element.
// MENDWICK_UPDATE_REFERENCES=1 writes the references anew after a deliberate change of the gallery.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/playtest/Playtest.h"
#include "base/Log.h"
#include "platform/Files.h"
#include "platform/Image.h"

namespace Dravik {
namespace {

namespace fs = std::filesystem;

constexpr int kChannelTolerance = 24;
constexpr double kDifferingShare = 0.005;

/// The share of pixels that differ, or 1 when the sizes do not match.
double DifferingShare(const Engine::Image& a, const Engine::Image& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return 1;
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        for (size_t channel = 0; channel < 4; ++channel) {
            if (std::abs(int(a.pixels[i + channel]) - int(b.pixels[i + channel])) > kChannelTolerance) {
                ++differing;
                break;
            }
        }
    }
    return a.pixels.empty() ? 0 : double(differing) / double(a.pixels.size() / 4);
}

TEST(DifferingShare, CountsPixelsBeyondTheToleranceAndRefusesOtherSizes) {
    Engine::Image a{2, 2, std::vector<uint8_t>(16, 100)};
    Engine::Image b = a;
    b.pixels[0] = 100 + kChannelTolerance;
    EXPECT_EQ(DifferingShare(a, b), 0);
    b.pixels[6] = 100 - kChannelTolerance - 1;
    EXPECT_EQ(DifferingShare(a, b), 0.25);
    EXPECT_EQ(DifferingShare(a, Engine::Image{1, 2, std::vector<uint8_t>(8, 100)}), 1);
}

TEST(GalleryScreenshots, MatchTheReferences) {
    const fs::path tests = MENDWICK_TESTS_DIR;
    const fs::path references = tests / "app" / "data" / "gallery";
    const fs::path folder = fs::temp_directory_path() / ("mendwick-gallery-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    PlaytestOptions options;
    options.dataDir = folder / "data";
    const fs::path script = tests / "playthroughs" / "gallery.play";
    Playtest playtest(PlayScript::Parse(Engine::ReadFile(script), script.filename().string()), options);
    const PlaytestResult result = playtest.Run();
    fs::current_path(before);
    ASSERT_EQ(result.outcome, PlaytestResult::Outcome::Passed) << result.message;

    const bool update = std::getenv("MENDWICK_UPDATE_REFERENCES") != nullptr;
    for (const char* name : {"gallery.png", "gallery_sprites.png", "gallery_motion.png", "gallery_visuals.png",
                             "gallery_sound.png", "gallery_board.png"}) {
        const Engine::Image shot = Engine::Image::Load(folder / name);
        if (update) {
            fs::create_directories(references);
            fs::copy_file(folder / name, references / name, fs::copy_options::overwrite_existing);
            continue;
        }
        const double share = DifferingShare(shot, Engine::Image::Load(references / name));
        EXPECT_LE(share, kDifferingShare)
            << name << ": " << share * 100 << "% of the pixels differ; see " << (folder / name).string();
    }
    if (!HasFailure()) fs::remove_all(folder);
}

}  // namespace
}  // namespace Dravik
