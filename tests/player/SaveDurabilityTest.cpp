// The save survives what the outside world does to it: a reader of our own choosing, kills in mid-write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "PlayerFixture.h"

namespace PlayerTesting {
namespace {

using Dravik::Player;
using Dravik::PlayerProfile;
using Dravik::PlayerProfileLocal;
using Dravik::SaveDictionary;

// Puts the stored save through what can happen to it outside a normal load: a Python script reads
// it, forked writers are killed while saving, and damaged sections and bytes are loaded back.
// PlayerProfileLocal works on whichever store was last handed to UsePreferences, so a test that
// swaps the store must install its own before use and detach it before it is destroyed. The random
// draws use fixed seeds, so the same pauses and damage are chosen on each run. Output collects
// what a shell command prints and gives an empty string when the pipe can't be opened.
std::string Output(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return output;
    char chunk[512];
    while (size_t read = std::fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, read);
    ::pclose(pipe);
    return output;
}

class SaveDurabilityTest : public PlayerFixture {};

TEST_F(SaveDurabilityTest, AnIndependentReaderFindsTheKeys) {
    LoadToEnd(*owner);
    TestStored::Get(owner)->value = 8;
    owner->Save(false);
    // Error output is folded into the listing, so when the script fails its message appears in the
    // failed expectation.
    const std::string listing =
        Output("python3 " MENDWICK_TESTS_DIR "/player/read_save.py '" + (folder / "preferences.db").string() + "' '" +
               PlayerProfile::GetPassword(Player::Sole()) + "' 2>&1");
    // The tab belongs to the search: it ends the key, so a longer key that merely starts with
    // "lvl" does not match.
    for (const char* key : {"tst\t", "lvl\t", "last\t", "nick\t", "sver\t", "smeta\t"})
        EXPECT_NE(listing.find(key), std::string::npos) << key << " in\n" << listing;
}

// A child saves a growing counter in a loop until it is killed; the store must then hold a whole save that is
// the last one or the one before it.
TEST_F(SaveDurabilityTest, AKillWhileSavingLeavesTheOldOrTheNewSave) {
    // The fixture's store is closed and detached first, so that the children and the reopened
    // stores below are the ones working on the folder.
    store.reset();
    PlayerProfileLocal::UsePreferences(nullptr);
    std::mt19937 random(20270301);
    std::uniform_int_distribution<int> pause(0, 15000);
    int64_t last = 0;
    for (int round = 0; round < 200; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child works on its own copy of the process's memory, so installing a store here
        // leaves the parent's setting alone. Its loop has no exit, and the kill ends it.
        if (child == 0) {
            Engine::Preferences own(folder.Path(), clock);
            PlayerProfileLocal::UsePreferences(&own);
            const std::string password = PlayerProfile::GetPassword("durable");
            // Counting goes on from the last number the parent found, so numbers grow across
            // rounds and an older save can be told from a newer one.
            for (int64_t n = last + 1;; ++n) {
                SaveDictionary profile;
                profile.Set("n", std::to_string(n));
                // Length and letter change with n, so neighbouring saves differ in size and
                // content: n = 1 gives 20001 times 'b', n = 2 gives 20002 times 'c'.
                profile.Set("filler", std::string(20000 + n % 997, static_cast<char>('a' + n % 26)));
                PlayerProfileLocal::SaveToPrefs(profile, password, PlayerProfileLocal::Key(0));
                own.Flush();
            }
        }
        // The kill comes after a wait of 2 to 17 milliseconds, so it can land before the first
        // save or at different points of a later one.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + pause(random)));
        ::kill(child, SIGKILL);
        // Waiting makes sure the child is gone before the folder is opened again, and leaves no
        // zombie process behind.
        int status = 0;
        ::waitpid(child, &status, 0);

        Engine::Preferences reopened(folder.Path(), clock);
        ASSERT_FALSE(reopened.MovedAside()) << "round " << round;
        PlayerProfileLocal::UsePreferences(&reopened);
        SaveDictionary profile;
        // A child may be killed before anything was stored, so a missing key is accepted and the
        // round has nothing to compare.
        const bool any = reopened.Has(PlayerProfileLocal::Key(0));
        if (any) {
            ASSERT_TRUE(PlayerProfileLocal::LoadFromPrefs(profile, PlayerProfile::GetPassword("durable"),
                                                          PlayerProfileLocal::Key(0)))
                << "round " << round;
            const int64_t n = std::stoll(*profile.Find("n"));
            // Equal is allowed, since a child may die before its first new save is through. A
            // smaller number would mean that an older save came back.
            ASSERT_GE(n, last) << "round " << round;
            last = n;
        }
        // Detached before `reopened` is destroyed at the end of the round.
        PlayerProfileLocal::UsePreferences(nullptr);
    }
    // Guards against a run in which no child ever stored a save and the checks above were skipped
    // throughout.
    EXPECT_GT(last, 0);
}

// Damage to the sections, then to the archive's bytes: a load never crashes, and one that ends Failed leaves the
// stored save as it was.
TEST_F(SaveDurabilityTest, RandomDamageNeverCrashesAndAFailedLoadKeepsTheSave) {
    // Adds a section that writes 3 and whose reader throws on anything but an integer, while
    // accepting a missing value. This gives the damage below a reader that is known to refuse.
    Dravik::PlayerData::SerializationSubscribe(
        "count", [](Player&) -> std::optional<Engine::JsonValue> { return Engine::JsonValue(int64_t(3)); },
        [](Player&, const Engine::JsonValue* value) {
            if (value && !value->IsInt()) throw std::runtime_error("not a count");
        },
        Dravik::PlayerData::Pass::Default);
    LoadToEnd(*owner);
    TestStored::Get(owner)->value = 21;
    owner->Save(false);
    const SaveDictionary good = Player::GetLastLoadedProfile();
    std::mt19937 random(99);
    const std::vector<std::string> junk{"",
                                        "{",
                                        "[]",
                                        "null",
                                        "{\"value\":\"x\"}",
                                        "{\"count\":[1]}",
                                        "\xff\xfe",
                                        "-1",
                                        "99999999999999999999",
                                        "{\"value\":1e400}"};
    int failed = 0;
    for (int round = 0; round < 50; ++round) {
        SaveDictionary damaged = good;
        // The first round uses damage that is known to be refused, so the count of failures at the
        // end does not depend on the random draws.
        if (round == 0) {
            damaged.Set("cdt", "{\"count\":[1]}");  // a section that its reader refuses
        } else {
            auto entry = damaged.begin() + static_cast<std::ptrdiff_t>(random() % damaged.Size());
            damaged.Set(entry->first, junk[random() % junk.size()]);
        }
        owner->Load(damaged);
        LoadToEnd(*owner);
        ASSERT_TRUE(owner->IsLoaded()) << round;
        if (owner->LoadingPhase == Player::LoadPhase::Failed) {
            ++failed;
            // Copied by value, because the Save that follows might change the text behind the
            // pointer.
            const std::string before = *store->Get("data_0");
            owner->Save(true);
            ASSERT_EQ(*store->Get("data_0"), before) << round;
        }
        // A good load clears the failed phase, so each round starts from the same healthy player.
        owner->Load(good);
        LoadToEnd(*owner);
        ASSERT_EQ(owner->LoadingPhase, Player::LoadPhase::Success) << round;
    }
    EXPECT_GT(failed, 0);

    const std::string stored = *store->Get("data_0");
    for (int round = 0; round < 50; ++round) {
        std::string bytes = stored;
        // One to four bytes are overwritten with characters from ' ' to 'y'. A draw may repeat a
        // position or the old value, so the archive can come out unchanged; that is why no result
        // is checked, just that Load returns.
        for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips)
            bytes[random() % bytes.size()] = static_cast<char>(' ' + random() % 90);
        store->Set("data_0", bytes);
        SaveDictionary delivered;
        PlayerProfileLocal loader;
        (void)loader.Load([&delivered](SaveDictionary profile) { delivered = std::move(profile); });
    }
}

}  // namespace
}  // namespace PlayerTesting
