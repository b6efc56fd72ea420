/*
 * Parses play scripts from strings and checks the commands, or the error, that come out; no game
 * is started. The first tests cover the grammar: targets, numbers, seeds and the text of each
 * error. The IncludedScripts tests write real files, because an include is read from disk relative
 * to the file that names it. Errors and PlayScript::Where share one way of naming a place, the
 * innermost file and line first and then the chain of includes, and the expected texts hold it
 * fixed.
 */
#include "app/playtest/PlayScript.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/Files.h"

namespace Dravik {
namespace {

using Kind = PlayTarget::Kind;

// One command of each kind in a single script, looked up by its index. A line added in the middle
// shifts every index after it, so new commands are easiest to add at the end.
TEST(PlayScript, ReadsEveryCommandWithItsTargetsAndLine) {
    const PlayScript script = PlayScript::Parse(R"(# a comment line

tap Hud/Play   # and a comment after a command
hold "Say \"hi\"" 1.5
drag cell 2 3 10,20
drag Shop 5,5 0.8
pinch 0.5
type "Hello, world"
wait 2
until "Done"
skip -90m
expect no Shop
expect item coins 5
expect cell 1 2 empty
allow error could not load
screenshot shots/town.png
monkey 40
complete q_welcome
bubble cell 3 4
damage save 0 2
server maintenance on
expect server statistics 20
device b_2
device
link clipboard
expect server copy coins 1875
expect no server copy level 5
)",
                                                "test.play");
    // Comment lines and blank lines make no command, so the indexes below count just the 25 lines
    // that do something.
    ASSERT_EQ(script.commands.size(), 25u);
    const auto& c = script.commands;
    EXPECT_EQ(c[0].verb, PlayVerb::Tap);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[0].targets.at(0).kind, Kind::Path);
    EXPECT_EQ(c[0].targets[0].value, "Hud/Play");
    EXPECT_EQ(c[1].targets.at(0).kind, Kind::Text);
    // The quotes around the text are dropped and the escaped ones inside it are kept as plain
    // quotes.
    EXPECT_EQ(c[1].targets[0].value, "Say \"hi\"");
    EXPECT_EQ(c[1].number, 1.5);
    // Targets differ in length: "cell 2 3" takes three words, while the pixel "10,20" is a single
    // one.
    ASSERT_EQ(c[2].targets.size(), 2u);
    EXPECT_EQ(c[2].targets[0].kind, Kind::Cell);
    EXPECT_EQ(c[2].targets[0].position, Engine::IVec2(2, 3));
    EXPECT_EQ(c[2].targets[1].kind, Kind::Pixel);
    EXPECT_EQ(c[2].targets[1].position, Engine::IVec2(10, 20));
    EXPECT_EQ(c[2].number, 0);  // a drag moves at once unless it says how long it rests first
    EXPECT_EQ(c[3].number, 0.8);
    EXPECT_EQ(c[4].number, 0.5);
    EXPECT_EQ(c[5].text, "Hello, world");
    EXPECT_EQ(c[7].verb, PlayVerb::Until);
    // Times are held in seconds: -90m is -90 * 60 = -5400. A skip may go backwards, whereas a wait
    // below 0 is refused.
    EXPECT_EQ(c[8].number, -5400);
    // The words after expect choose the verb, so "expect no", "expect item" and "expect cell" each
    // arrive as a verb of their own.
    EXPECT_EQ(c[9].verb, PlayVerb::ExpectNo);
    EXPECT_EQ(c[10].verb, PlayVerb::ExpectItem);
    EXPECT_EQ(c[10].text, "coins");
    EXPECT_EQ(c[10].number, 5);
    EXPECT_EQ(c[11].verb, PlayVerb::ExpectCell);
    EXPECT_EQ(c[11].targets.at(0).position, Engine::IVec2(1, 2));
    EXPECT_EQ(c[11].text, "empty");
    EXPECT_EQ(c[12].text, "could not load");
    EXPECT_EQ(c[13].text, "shots/town.png");
    EXPECT_EQ(c[14].number, 40);
    EXPECT_EQ(c[15].verb, PlayVerb::Complete);
    EXPECT_EQ(c[15].text, "q_welcome");
    EXPECT_EQ(c[16].verb, PlayVerb::Bubble);
    EXPECT_EQ(c[16].targets.at(0).position, Engine::IVec2(3, 4));
    EXPECT_EQ(c[17].verb, PlayVerb::DamageSave);
    // The numbers after save are kept as a list of copies, not in number.
    EXPECT_EQ(c[17].copies, (std::vector<int>{0, 2}));
    EXPECT_EQ(c[18].verb, PlayVerb::Server);
    EXPECT_EQ(c[18].text, "maintenance on");
    EXPECT_EQ(c[19].verb, PlayVerb::ExpectServer);
    EXPECT_EQ(c[19].text, "statistics");
    EXPECT_EQ(c[19].number, 20);
    EXPECT_EQ(c[20].verb, PlayVerb::Device);
    EXPECT_EQ(c[20].text, "b_2");
    EXPECT_EQ(c[21].verb, PlayVerb::Device);
    EXPECT_EQ(c[21].text, "") << "back to the script's own data folder";
    EXPECT_EQ(c[22].verb, PlayVerb::Link);
    EXPECT_EQ(c[22].text, "clipboard");
    EXPECT_EQ(c[23].verb, PlayVerb::ExpectServerCopy);
    EXPECT_EQ(c[23].text, "coins");
    // The value compared with a server copy stays text and travels as the first target's value; a
    // count of rows, as in "expect server statistics 20", goes into number instead.
    EXPECT_EQ(c[23].targets.at(0).value, "1875");
    EXPECT_EQ(c[24].verb, PlayVerb::ExpectNoServerCopy);
    EXPECT_EQ(c[24].text, "level");
    EXPECT_EQ(c[24].targets.at(0).value, "5");
}

// The seed is optional, so a script without one can be told apart from a script that asks for a
// certain seed. After the count, or directly after autoplay, comes the seed and then the rest, in
// a fixed order.
TEST(PlayScript, TheAutomaticPlayersTakeASeedOfTheirOwnOnlyWhenGivenOne) {
    const PlayScript script = PlayScript::Parse(
        "monkey 40\nmonkey 2000 18446744073709551615\nautoplay\nautoplay 7 "
        "45.5\nautoplay 3 0 until bedroom_debris\nmonkey 300 5 server\n",
        "test.play");
    ASSERT_EQ(script.commands.size(), 6u);
    const auto& c = script.commands;
    EXPECT_EQ(c[0].seed, std::nullopt);
    EXPECT_EQ(c[1].number, 2000);
    // This is the largest 64-bit unsigned value, 2^64 - 1. A double cannot hold it exactly, so the
    // seed must be read as an integer.
    EXPECT_EQ(c[1].seed, 18446744073709551615ull);
    EXPECT_EQ(c[2].verb, PlayVerb::Autoplay);
    EXPECT_EQ(c[2].seed, std::nullopt);
    EXPECT_EQ(c[2].number, 0) << "no limit on the game time";
    EXPECT_EQ(c[3].seed, 7u);
    EXPECT_EQ(c[3].number, 45.5);
    EXPECT_EQ(c[3].text, "");
    EXPECT_EQ(c[4].text, "bedroom_debris") << "the room stage it stops after";
    EXPECT_EQ(c[1].text, "");
    EXPECT_EQ(c[5].seed, 5u);
    // The text field serves both players: the place to stop for autoplay, the word server for
    // monkey.
    EXPECT_EQ(c[5].text, "server") << "with the server's faults";
}

TEST(PlayScript, AnUnreadableLineIsNamedBeforeAnythingRuns) {
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"wait 1\njump", "s.play:2: unknown command \"jump\""},
        {"tap", "s.play:1: a target is missing"},
        {"tap \"Play", "s.play:1: a text in double quotes is not closed"},
        {"wait 1\n\nwait soon", "s.play:3: the seconds must be a number"},
        {"wait -1", "s.play:1: the seconds must be a number of at least 0"},
        {"pinch 0", "s.play:1: the factor must be a number above 0"},
        {"tap 10,-3", "s.play:1: \"10,-3\" is not a pixel X,Y"},
        {"back now", "s.play:1: unexpected \"now\""},
        {"skip 3 weeks", "s.play:1: "},
        {"monkey 1.5", "s.play:1: the steps must be a whole number"},
        {"monkey 10 -2", "s.play:1: the seed must be a whole number, not \"-2\""},
        {"monkey 10 server", "s.play:1: the seed must be a whole number, not \"server\""},
        {"monkey 10 3 servers", "s.play:1: unexpected \"servers\""},
        {"autoplay 1 soon", "s.play:1: the minutes must be a number"},
        {"autoplay 1 30 more", "s.play:1: unexpected \"more\""},
        {"autoplay 1 30 until", "s.play:1: a room stage or a quest is missing"},
        {"screenshot town.jpg", "s.play:1: the screenshot's file must end in .png"},
        {"allow warning x", "s.play:1: allow takes: allow error TEXT"},
        {"bubble Hud/Play", "s.play:1: bubble takes: bubble cell X Y"},
        {"damage board 0", "s.play:1: damage takes: damage save COPY..."},
        {"damage save", "s.play:1: the copy (0, 1 or 2) is missing"},
        {"damage save 3", "s.play:1: the save has the copies 0, 1 and 2"},
        {"server reboot",
         "s.play:1: server takes: server start, server stop, server maintenance on|off, server "
         "garbage on|off, server settle"},
        {"server maintenance soon", "s.play:1: server maintenance takes on or off"},
        {"expect no server saves 3", "s.play:1: expect no server takes: copy KEY VALUE"},
        {"expect server copy coins", "s.play:1: the summary's value is missing"},
        {"server garbage", "s.play:1: on or off is missing"},
        {"expect server saves", "s.play:1: the least count of rows is missing"},
        {"device ../b", "s.play:1: a device's name takes small letters, digits and _ only"},
        {"device b c", "s.play:1: unexpected \"c\""},
        {"link", "s.play:1: the link, or clipboard is missing"},
        {"size 1920", "s.play:1: size takes WIDTHxHEIGHT"},
        {"size 1920x40", "s.play:1: size takes WIDTHxHEIGHT"},
        {"size 1920x1080 wide", "s.play:1: unexpected \"wide\""},
        {"wait 1\nsize 1920x1080", "s.play:2: size belongs before the first command"},
        {"size 1920x1080\nsize 540x960", "s.play:2: size belongs before the first command"},
    };
    for (const auto& c : cases) {
        try {
            // Reaching the next line means that nothing was thrown, which is a failure of its own.
            PlayScript::Parse(c.source, "s.play");
            ADD_FAILURE() << c.source << ": no error";
        } catch (const PlayScriptError& e) {
            // rfind with position 0 finds the message at the very start or not at all, so this is
            // a test for a prefix.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.source << " gave " << e.what();
        }
    }
}

/// A folder of scripts that include one another.
class IncludedScripts : public ::testing::Test {
protected:
    // The process id keeps test programs that run at the same time apart. Tests within one process
    // share the name, which is why TearDown removes the folder after each of them.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("mendwick-include-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "parts");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Write(const std::string& name, const std::string& text) { Engine::WriteFileAtomically(folder / name, text); }

    std::filesystem::path folder;
};

// An include is looked up from the folder of the file it stands in: prologue.play lies in parts,
// so its "welcome.play" is parts/welcome.play. The commands end up in one flat list, in the order
// in which they will play.
TEST_F(IncludedScripts, PlayInPlaceOfTheirLineAndNameTheLinesThatIncludedThem) {
    Write("parts/prologue.play", "# the comic\ntap Comics\ninclude welcome.play\nwait 2\n");
    Write("parts/welcome.play", "until \"Welcome\"\n\ntap \"Skip\"\n");
    // The main script is not on disk, so the folder is passed along to tell where its includes
    // begin.
    const PlayScript script =
        PlayScript::Parse("scene town\ninclude parts/prologue.play\nexpect Hud\n", "town.play", folder);
    const struct {
        PlayVerb verb;
        const char* where;
    } expected[] = {
        {PlayVerb::Scene, "town.play:1: "},
        {PlayVerb::Tap, "parts/prologue.play:2 (included at town.play:2): "},
        {PlayVerb::Until, "welcome.play:1 (included at parts/prologue.play:3, town.play:2): "},
        {PlayVerb::Tap, "welcome.play:3 (included at parts/prologue.play:3, town.play:2): "},
        {PlayVerb::Wait, "parts/prologue.play:4 (included at town.play:2): "},
        {PlayVerb::Expect, "town.play:3: "},
    };
    // Must hold before the loop, which indexes commands by the length of the expected list.
    ASSERT_EQ(script.commands.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(script.commands[i].verb, expected[i].verb) << i;
        EXPECT_EQ(script.Where(i), expected[i].where);
    }
    // A command keeps the line of its own file, not a line in the joined script.
    EXPECT_EQ(script.commands[3].line, 3);
    // An index past the last command has no line to name, so just the script's name is left.
    EXPECT_EQ(script.Where(std::size(expected)), "town.play: ") << "before the first command";
}

// The same text is read twice, once included and once as the script itself. A size in an included
// script is ignored without an error, so a script that sets one can still be reused inside
// another.
TEST_F(IncludedScripts, OnlyThePlayedScriptSetsTheScreenSize) {
    Write("wide.play", "# the town at full width\nsize 1920x1080\nwait 1\n");
    const PlayScript wide = PlayScript::Parse("include wide.play\n", "again.play", folder);
    EXPECT_FALSE(wide.size.has_value()) << "the script that was included asked for it";
    const PlayScript played = PlayScript::Parse(Engine::ReadFile(folder / "wide.play"), "wide.play", folder);
    ASSERT_TRUE(played.size.has_value());
    EXPECT_EQ(*played.size, Engine::IVec2(1920, 1080));
    ASSERT_EQ(played.commands.size(), 1u);
    EXPECT_EQ(played.Where(0), "wide.play:3: ");
}

// An error inside an included file names that file first and then the line that included it. In
// the loop, loop.play reads parts/loop.play, which asks for ../loop.play: the circle is found
// although the path is spelled differently, and the other file of the same name is not mistaken
// for it.
TEST_F(IncludedScripts, AScriptThatCannotBeIncludedIsNamedAtItsLine) {
    Write("loop.play", "wait 1\ninclude parts/loop.play\n");
    Write("parts/loop.play", "include ../loop.play\n");
    Write("broken.play", "wait 1\njump\n");
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"wait 1\ninclude missing.play", "s.play:2: cannot include missing.play: "},
        {"include", "s.play:1: the file is missing"},
        {"include broken.play", "broken.play:2 (included at s.play:1): unknown command \"jump\""},
        {"include loop.play",
         "parts/loop.play:1 (included at loop.play:2, s.play:1): ../loop.play is being read already"},
    };
    for (const auto& c : cases) {
        try {
            PlayScript::Parse(c.source, "s.play", folder);
            ADD_FAILURE() << c.source << ": no error";
        } catch (const PlayScriptError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.source << " gave " << e.what();
        }
    }
}

}  // namespace
}  // namespace Dravik
