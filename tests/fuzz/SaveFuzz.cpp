// Every section of the player's save, as the game reads it: the game starts headless in the town, and each input is
// a save dictionary ("key\tvalue" lines, sections as JSON) that the device owner's player loads. A load ends within
// its frames, loaded or failed; a profile that loads whole saves as a dictionary that loads whole again.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "FuzzTarget.h"
#include "app/Game.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "player/Player.h"

using FuzzTesting::Require;

namespace {

/// 2027-03-01T12:00:00 UTC.
constexpr int64_t kSaveFuzzStart = 1'803'988'800'000'000;
constexpr int kLoadFrames = 60;

class RunningGame {
public:
    explicit RunningGame(const std::filesystem::path& folder) : folder(folder), clock(kSaveFuzzStart, 0.1) {
        Engine::Log::SetQuiet(true);
        // What went wrong when the game does not start, as the quiet log keeps it to itself.
        startSink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            if (level != Engine::LogLevel::Info) startErrors.emplace_back(text);
        });
        setenv("ALSOFT_DRIVERS", "null", 0);
        application =
            std::make_unique<Engine::Application>(Engine::ApplicationOptions{.headless = true, .clock = &clock});
        std::string error;
        Require(Dravik::Game::Start(*application, {folder, "town"}, error), "the game starts");
        for (int frame = 0; frame < 600 && !LoadedOnce(); ++frame) Step();
        if (!LoadedOnce())
            for (const std::string& line : startErrors) std::fprintf(stderr, "%s\n", line.c_str());
        Require(LoadedOnce(), "a new profile loads");
        Engine::Log::RemoveSink(startSink);
    }

    static bool LoadedOnce() {
        const Dravik::Player* player = Dravik::Player::Current();
        return player && player->IsLoaded();
    }
    void Step() {
        clock.Step();
        application->Frame();
    }
    /// Loads the profile; true when it loaded whole.
    bool Load(Dravik::SaveDictionary profile) {
        Dravik::Player* player = Dravik::Player::Current();
        Require(player != nullptr, "the device owner's player lives");
        player->Load(std::move(profile));
        for (int frame = 0; frame < kLoadFrames && !player->IsLoaded(); ++frame) Step();
        Require(player->IsLoaded(), "a load ends within its frames");
        return player->Loaded();
    }

private:
    std::filesystem::path folder;
    std::vector<std::string> startErrors;
    int startSink = 0;
    Engine::SteppedClock clock;
    std::unique_ptr<Engine::Application> application;
};

/// A key as the archive reader can give one: UTF-8 without control characters but the carriage return (it reads
/// other names in the old DOS code page), not a folder's.
bool ReadableKey(std::string_view key) {
    if (!key.empty() && key.back() == '/') return false;
    for (size_t i = 0; i < key.size();) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (c < 0x20 && c != '\r') return false;
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > key.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(key[i + k]) & 0xc0) != 0x80) return false;
        i += length;
    }
    return true;
}

Dravik::SaveDictionary Sections(std::string_view text) {
    Dravik::SaveDictionary profile;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const size_t tab = line.find('\t');
        if (tab != std::string_view::npos && ReadableKey(line.substr(0, tab)))
            profile.Set(line.substr(0, tab), std::string(line.substr(tab + 1)));
    }
    return profile;
}

}  // namespace

MENDWICK_FUZZ_TARGET(save) {
    // Made once and never destroyed: the game's objects outlive every input, as they outlive the loads of a run.
    // Its data folder goes at exit.
    static const FuzzTesting::Folder folder("save");
    static RunningGame* game = new RunningGame(folder.path);
    if (!game->Load(Sections(FuzzTesting::Text(input)))) return;
    Dravik::Player* player = Dravik::Player::Current();
    player->Save(true);
    Require(game->Load(Dravik::Player::SaveData()), "what a whole load saves loads whole again");
}
