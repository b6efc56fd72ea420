// The content check over the shipped content, whole and with a few of its files damaged in a folder laid over it.
#include "app/check/ContentCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../../platform/TempFolder.h"
#include "app/Game.h"
#include "base/Log.h"
#include "core/config/DataManager.h"
#include "core_ext/localization/Language.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "player/Player.h"

namespace Dravik {
namespace {

// Lays a temporary folder over the shipped content, damages copies of files in it through Edit,
// and collects what the check reports in Run. The shipped files themselves are only read.
class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetQuiet(true);
        shipped = Engine::ContentFolders();
    }
    void TearDown() override { Reset(); }
    // Also used in the middle of a test, between two sets of damage. It ends by turning the log on
    // again, so a caller that wants quiet has to ask for it afterwards.
    void Reset() {
        Engine::World::Main().Clear();
        Engine::Assets::Main().Clear();
        DataManager::Reset();
        Language::Reset();
        Player::ResetStatics();
        Engine::Log::SetQuiet(false);
    }
    /// Lays a copy of a shipped file over it, with `from` replaced by `to`; a second edit of a file changes the
    /// copy.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        const bool copied = std::filesystem::exists(overlay / file);
        // The original is read from the first shipped folder only, so a file to be damaged has to
        // be there.
        std::ifstream in(copied ? overlay / file : shipped.front() / file);
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        const size_t at = content.find(from);
        // Catches a shipped file that has changed since the test was written. A failed ASSERT
        // leaves only this function, so the test goes on with the file undamaged.
        ASSERT_NE(at, std::string::npos) << file << " no longer holds " << from;
        // Only the first match is replaced.
        content.replace(at, from.size(), to);
        // On a second edit the file read and the file written are the same, so reading must be
        // finished before the stream below empties it.
        in.close();
        std::filesystem::create_directories((overlay / file).parent_path());
        std::ofstream(overlay / file) << content;
    }
    std::vector<std::string> Run() {
        // The overlay comes first, so its copies are found before the shipped files.
        std::vector<std::filesystem::path> roots{overlay.Path()};
        roots.insert(roots.end(), shipped.begin(), shipped.end());
        Engine::Assets::Main().SetRoots(roots);
        Engine::SteppedClock clock;
        // The check runs inside a headless application on a stepped clock, so it needs no window.
        Engine::Application application({.headless = true, .clock = &clock});
        std::vector<std::string> messages;
        ContentCheck(Engine::Assets::Main(), [&](const std::string& message) { messages.push_back(message); }).Run();
        return messages;
    }

    std::vector<std::filesystem::path> shipped;
    Engine::Testing::TempFolder overlay;
};

// Joins the messages into one text, so that an empty result means no complaint and a failed
// comparison prints them all.
std::string Joined(const std::vector<std::string>& messages) {
    std::string text;
    for (const auto& message : messages) text += message + "\n";
    return text;
}

TEST_F(ContentCheckTest, TheShippedContentIsWiredToWhatTheCodeLooksUp) { EXPECT_EQ(Joined(Run()), ""); }

TEST_F(ContentCheckTest, NamesEachFileThatTheGameWouldNotFindWhatItLooksFor) {
    // The text in from must match the file to the letter, spaces and line breaks included. The
    // message needs to be only a part of the output.
    struct Damage {
        std::string file, from, to, message;
    };
    // All six are applied together and checked in one run. Three of them edit player.json one
    // after another, so none may destroy the text that a later one looks for. The first, for
    // example, renames the child "Life Time Value" to "Spending", and the check must then name the
    // PlayerValue it finds there and the name the player expects.
    const std::vector<Damage> wiring = {
        {"prefabs/player.json", R"("name": "Life Time Value")", R"("name": "Spending")",
         R"(prefabs/player.json: Player/Spending.PlayerValue: the player looks for it in its child named "Life Time Value")"},
        {"prefabs/player.json",
         R"({ "name": "Targets", "QuestSetters": {}, "TasksTargetsSetter": {}, "RoomTargetSetter": {},
    "ItemTargets": { "_targetsSetters": ["@:QuestSetters", "@:TasksTargetsSetter", "@:RoomTargetSetter"] } },)",
         "", R"(prefabs/player.json: the player holds no ItemTargets; it looks for one in a child named "Targets")"},
        {"prefabs/player.json", R"({ "name": "Tutorials", "Tutorials": {} },)",
         R"({ "name": "Tutorials", "Tutorials": {} }, { "name": "Tutorials", "Tutorials": {} },)",
         R"(prefabs/player.json: 2 children hold the Tutorials)"},
        {"prefabs/services.json",
         R"("Statistics": { "handles": ["@Firebase", "@Facebook", "@Appsflyer", "@AppMetrica", "@Dravik"] },)", "",
         "prefabs/economy.json, prefabs/services.json, prefabs/player.json: none holds the Statistics that "
         "Statistics::Instance() answers"},
        {"scenes/town.json", R"({ "prefab": "ui/vignette" },)", "",
         "scenes/town.json: no object holds the GUIVignette that GUIVignette::Main() answers"},
        {"scenes/town.json", R"({ "prefab": "hints/item_hint" },)",
         R"({ "prefab": "hints/item_hint" }, { "name": "Second root", "GUIManager": {} },)",
         "scenes/town.json: Interface and scenes/town.json: Interface/Second root both answer GUIManager::Instance()"},
    };
    // A file that does not load is named, and the check goes on to the others. (Without the tables the town
    // itself no longer loads, so these run apart from the scene's wiring above.)
    const std::vector<Damage> loading = {
        {"settings/General.json", R"("class": "General")", R"("class": "Generall")",
         R"(settings/DataManager.json: allAssets[0]: settings/General.json: class: unknown class "Generall")"},
        {"languages/_LocalizationSettings.json", R"("class": "LocalizationSettings")",
         R"("class": "LocalisationSettings")",
         R"(languages/_LocalizationSettings.json: class: unknown class "LocalisationSettings")"},
        {"prefabs/player.json", R"({ "name": "Tutorials", "Tutorials": {} },)",
         R"({ "name": "Tutorials", "Tutorials": {} }, { "name": "Tutorials", "Tutorials": {} },)",
         R"(prefabs/player.json: 2 children hold the Tutorials)"},
    };
    for (const auto* damages : {&wiring, &loading}) {
        // Assets and settings loaded by the previous set would otherwise be found again without
        // reading the damaged files.
        Reset();
        // Reset has just turned the log on, and the damage would fill it with errors.
        Engine::Log::SetQuiet(true);
        // Removes the copies of the previous set; Edit would otherwise go on from them and mix
        // both kinds of damage.
        std::filesystem::remove_all(overlay.Path());
        std::filesystem::create_directories(overlay.Path());
        for (const Damage& damage : *damages) Edit(damage.file, damage.from, damage.to);
        // A single run has to report every damage of the set, which shows that the check does not
        // stop at the first one.
        const std::string messages = Joined(Run());
        for (const Damage& damage : *damages)
            EXPECT_NE(messages.find(damage.message), std::string::npos) << damage.message << "\nin:\n" << messages;
        // The wiring of what was left whole is not blamed.
        EXPECT_EQ(messages.find("PlayerItems"), std::string::npos) << messages;
        EXPECT_EQ(messages.find("SoundManager"), std::string::npos) << messages;
    }
}

}  // namespace
}  // namespace Dravik
