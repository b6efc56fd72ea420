// The player's load and save through the local store: round trips, the phase rules and the load state.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "base/Describe.h"
#include "player/storage/SaveTime.h"
#include "player/storage/ZipFile.h"

namespace PlayerTesting {

DESCRIBE(TestStored)

void TestStored::Describe(Engine::Type<TestStored>& type) { DeclareNames(type.Info(), "tst", "Test"); }

std::optional<Dravik::JsonObject> TestStored::Serialize() {
    Dravik::JsonObject section;
    section.Set("value", value);
    return section;
}

// The call is counted even when it goes on to throw, and a throw leaves the old value in place.
// Null data, as well as a section without the key, gives 0.
void TestStored::Deserialize(const Dravik::JsonObject* data) {
    ++deserialized;
    if (failDeserialize) throw std::runtime_error("broken section");
    value = data ? Dravik::JSONHelper::Get<int64_t>(*data, "value", 0) : 0;
}

namespace {

using Dravik::Player;
using Dravik::PlayerProfileLocal;
using Dravik::SaveDictionary;

// Adds a restart of the whole game on the same store and a way to read a stored copy without
// loading it into a player. Copy 0 is the save itself, copies 1 and 2 are its backups.
class PlayerSaveTest : public PlayerFixture {
protected:
    TestStored& Section(Player& player) { return *TestStored::Get(&player); }
    /// Everything built again on the same store, loaded.
    Player* NewRun() {
        // The order matters. Pending writes must be on disk before OpenStore drops the store, and
        // the old world goes before the statics are reset. The group is set to null because its
        // node went with that world, and MakePlayer creates a new one only when it is null.
        // Players from before, the fixture's owner among them, must not be used afterwards.
        store->Flush();
        Engine::World::Main().Clear();
        Player::ResetStatics();
        Dravik::PlayerData::ResetStatics();
        OpenStore();
        group = nullptr;
        scene = &Engine::World::Main().CreateScene("again");
        Player* player = MakePlayer();
        LoadToEnd(*player);
        return player;
    }
    // Gives the decoded sections, while store->Get gives the raw text. Tests use this one to look
    // at a value and the raw text to show that a copy has not changed at all.
    SaveDictionary Stored(int index) {
        SaveDictionary profile;
        PlayerProfileLocal::LoadFromPrefs(profile, Dravik::PlayerProfile::GetPassword(Player::Sole()),
                                          PlayerProfileLocal::Key(index));
        return profile;
    }
};

TEST_F(PlayerSaveTest, ANewProfileStartsFromTheDefaults) {
    LoadToEnd(*owner);
    EXPECT_EQ(owner->LoadingPhase, Player::LoadPhase::Success);
    EXPECT_TRUE(owner->IsNewProfile);
    EXPECT_EQ(owner->level(), 1);
    EXPECT_EQ(owner->sessionNumber, 1);
    EXPECT_EQ(owner->Nickname(), "Player ");
    EXPECT_EQ(owner->Avatar(), "default");
    EXPECT_TRUE(owner->IsDateChanged);
    EXPECT_EQ(owner->DaysPlayed, 0);
    // The children's order is the order of the sections.
    std::vector<std::string> sections;
    // The fixture itself adds components only for "tst" and "cdt", and the full list is compared,
    // so a new section or another order has to be entered here.
    for (const auto& component : owner->Components()) sections.push_back(component->GetNameShort());
    EXPECT_EQ(sections,
              (std::vector<std::string>{"it", "tst", "cdt", "CNS", "room", "IT", "en", "ltv", "qm", "cq", "tut"}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PlayerSaveTest, ASaveComesBackInANewRun) {
    LoadToEnd(*owner);
    Section(*owner).value = 42;
    owner->level(7);
    owner->Nickname("Wren");
    Dravik::PlayerData::Set("note", Engine::JsonValue("kept"));
    owner->Save(false);
    const SaveDictionary stored = Stored(0);
    for (const char* key :
         {"tst", "cdt", "lvl", "days", "time", "last", "nick", "avatar", "imei", "sno", "ver", "sver", "smeta"})
        EXPECT_TRUE(stored.Has(key)) << key;
    // One number for each section, in the same order as the sections. The text is compared whole,
    // so a change in order or in one number fails here.
    EXPECT_EQ(*stored.Find("smeta"),
              R"({"it":0,"tst":0,"cdt":1,"CNS":0,"room":0,"IT":0,"en":1,"ltv":0,"qm":1,"cq":0,"tut":0})");

    Player* again = NewRun();
    EXPECT_EQ(again->LoadingPhase, Player::LoadPhase::Success);
    EXPECT_FALSE(again->IsNewProfile);
    EXPECT_EQ(Section(*again).value, 42);
    EXPECT_EQ(again->level(), 7);
    EXPECT_EQ(again->Nickname(), "Wren");
    // A new run counts as another session, whereas a reload within one run does not, as the next
    // test checks.
    EXPECT_EQ(again->sessionNumber, 2);
    EXPECT_EQ(Dravik::PlayerData::Get<std::string>("note", ""), "kept");
}

TEST_F(PlayerSaveTest, LoadingTwiceChangesNothingAndDoublesNothing) {
    LoadToEnd(*owner);
    Section(*owner).value = 5;
    int unloads = 0, loaded = 0;
    Player::OnUnload.Add(Engine::Key("test"), [&](Player*) { ++unloads; });
    Player::OnLoaded.Add(Engine::Key("test"), [&](Player*, bool) { ++loaded; });
    // The reload saves first, so the progress since the last save is what it loads.
    owner->Load();
    LoadToEnd(*owner);
    // Copied, because the next load replaces the last loaded profile.
    const SaveDictionary first = Player::GetLastLoadedProfile();
    owner->Load();
    LoadToEnd(*owner);
    EXPECT_EQ(Section(*owner).value, 5);
    EXPECT_EQ(owner->sessionNumber, 1);
    // Two reloads, each with one unload and one end of loading. A larger count would mean that
    // something was registered or raised twice.
    EXPECT_EQ(unloads, 2);
    EXPECT_EQ(loaded, 2);
    SaveDictionary second = Player::GetLastLoadedProfile();
    // These two entries depend on the clock, which moves on between the loads. They are made equal
    // so that the comparison covers all the other entries.
    second.Set("last", *first.Find("last"));
    second.Set("time", *first.Find("time"));
    EXPECT_EQ(second, first);
    // The handlers count into this test's locals; the player's teardown raises these events again.
    Player::OnUnload.RemoveAll(Engine::Key("test"));
    Player::OnLoaded.RemoveAll(Engine::Key("test"));
}

TEST_F(PlayerSaveTest, AFailedLoadNeverWritesTheSave) {
    LoadToEnd(*owner);
    Section(*owner).value = 9;
    TestStored::failDeserialize = true;
    owner->Load();  // saves first, then loads what it saved
    LoadToEnd(*owner);
    // Taken after the failed load, whose own save had already written the 9. The comparison
    // further down then shows that neither Save nor SaveComponent wrote anything.
    const std::string good = *store->Get("data_0");
    EXPECT_EQ(*Stored(0).Find("tst"), R"({"value":9})");
    EXPECT_EQ(owner->LoadingPhase, Player::LoadPhase::Failed);
    // rfind with position 0 tests how the text begins, so more text may follow.
    EXPECT_EQ(owner->LastLoadError.rfind("Deserialize error for component Test: broken section", 0), 0u);
    // The later sections still loaded.
    EXPECT_EQ(Dravik::PlayerData::Current()->currentData.Count(), 0u);
    // Drops the errors of the load itself, so that the first one found below comes from the
    // refused save.
    errors.clear();
    owner->Save(true);
    owner->SaveComponent(Section(*owner));
    EXPECT_EQ(*store->Get("data_0"), good);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("Can't save. There were errors during loading:"), std::string::npos);
}

TEST_F(PlayerSaveTest, SavingOneSectionWaitsForASuccessfulLoad) {
    Section(*owner).value = 3;
    // No frame has run yet, so the player has not loaded and nothing may be written, or a lone
    // section could take the place of a real save.
    owner->SaveComponent(Section(*owner));
    EXPECT_FALSE(store->Has("data_0"));
    LoadToEnd(*owner);
    // Set again because loading replaced the 3: a new profile has no data for the section, which
    // makes it 0.
    Section(*owner).value = 4;
    owner->SaveComponent(Section(*owner));
    EXPECT_EQ(*Stored(0).Find("tst"), R"({"value":4})");
}

TEST_F(PlayerSaveTest, ADamagedSaveFallsBackAndTheGoodBackupsSurvive) {
    LoadToEnd(*owner);
    Section(*owner).value = 1;
    owner->Save(false);
    owner->Load();  // the rotation copies the good save to data_1
    LoadToEnd(*owner);
    ASSERT_TRUE(store->Has("data_1"));
    const std::string backup = *store->Get("data_1");

    std::string damaged = *store->Get("data_0");
    // Two thirds are left, for example 600 bytes of 900.
    damaged.resize(damaged.size() * 2 / 3);  // cut inside an entry
    store->Set("data_0", damaged);
    // With the live value at 0, the 1 found after the restart can only come from a stored copy.
    Section(*owner).value = 0;
    Player::ResetStatics();
    Dravik::PlayerData::ResetStatics();
    Engine::World::Main().Clear();
    scene = &Engine::World::Main().CreateScene("again");
    group = nullptr;
    Player* again = MakePlayer();
    LoadToEnd(*again);
    EXPECT_EQ(again->LoadingPhase, Player::LoadPhase::Success);
    EXPECT_EQ(Section(*again).value, 1);
    // The damaged copy is not rotated over the good ones.
    EXPECT_EQ(*store->Get("data_1"), backup);
    EXPECT_EQ(*store->Get("data_0"), damaged);
    // Until this save the damaged text stays in data_0. Now the progress recovered from the backup
    // takes its place.
    again->Save(false);
    EXPECT_EQ(*Stored(0).Find("tst"), R"({"value":1})");

    // Nor does a damaged first backup replace the second.
    store->Set("data_1", damaged);
    store->Set("data_2", backup);
    // A rotation moves data_1 to data_2 and then data_0 to data_1. Here the first move must be
    // left out, since it would put the damaged text over the last good backup, while the second
    // still takes place and repairs data_1.
    NewRun();
    EXPECT_EQ(*store->Get("data_2"), backup);
    EXPECT_EQ(*store->Get("data_1"), *store->Get("data_0"));
}

// A section of "data_0" that does not read starts its component anew, as it should, but that copy is kept aside
// and not rotated: two starts later the backups still hold the progress.
TEST_F(PlayerSaveTest, ASaveWithAnUnreadableSectionIsKeptAndNotRotated) {
    LoadToEnd(*owner);
    Section(*owner).value = 8;
    owner->Save(false);
    const std::string good = *store->Get("data_0");
    // Both backups start out equal to the good save, so a rotation of the damaged copy would show
    // in either of them.
    store->Set("data_1", good);
    store->Set("data_2", good);
    SaveDictionary damaged = Stored(0);
    // The closing brace is missing, so the profile as a whole still reads and only this one
    // section does not.
    damaged.Set("tst", R"({"value":8)");
    PlayerProfileLocal::SaveToPrefs(damaged, Dravik::PlayerProfile::GetPassword(Player::Sole()), "data_0");
    const std::string damagedText = *store->Get("data_0");

    Player* again = NewRun();
    EXPECT_EQ(again->LoadingPhase, Player::LoadPhase::Success);
    // The unreadable section falls back to its default, although both backups still hold the 8.
    EXPECT_EQ(Section(*again).value, 0);
    EXPECT_EQ(again->UnreadableSections, std::vector<std::string>{"tst"});
    EXPECT_EQ(*store->Get("data_1"), good);
    EXPECT_EQ(*store->Get("data_2"), good);
    // data_0 now reads well but holds 0, so the next start may rotate again. That can put the 0
    // into data_1, while data_2 receives the old data_1 with its 8.
    again->Save(false);
    again = NewRun();
    EXPECT_TRUE(again->UnreadableSections.empty());
    EXPECT_EQ(*Stored(2).Find("tst"), R"({"value":8})");
    EXPECT_EQ(store->Get("data_0.damaged"), damagedText);
    errors.clear();
}

// When no copy reads, the new game keeps the copies under keys of their own, which later saves leave alone; the
// empty copies of a deleted profile are not damage.
TEST_F(PlayerSaveTest, CopiesThatDoNotReadAreKeptAside) {
    LoadToEnd(*owner);
    Section(*owner).value = 5;
    owner->Save(false);
    std::string cut = *store->Get("data_0");
    cut.resize(cut.size() / 2);
    // Each case fills the three copies and says whether they count as damage. An empty copy is not
    // set aside even in the damaged case, where the third one is empty.
    const struct {
        const char* what;
        std::vector<std::string> copies;
        bool kept;
    } cases[] = {{"damaged", {cut, "not an archive", ""}, true}, {"deleted", {"", "", ""}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i) {
            store->Set(PlayerProfileLocal::Key(i), c.copies[static_cast<size_t>(i)]);
            // Removes what the case before has set aside, which would otherwise be taken for a
            // result of this one.
            store->Delete(PlayerProfileLocal::Key(i) + ".damaged");
        }
        errors.clear();
        Player* again = NewRun();
        EXPECT_TRUE(again->IsNewProfile);
        // An ordinary save rewrites data_0, and the copies set aside must outlast it.
        again->Save(false);
        for (int i = 0; i < 3; ++i) {
            const std::optional<std::string> kept = store->Get(PlayerProfileLocal::Key(i) + ".damaged");
            if (c.kept && !c.copies[static_cast<size_t>(i)].empty())
                EXPECT_EQ(kept, c.copies[static_cast<size_t>(i)]) << i;
            else
                EXPECT_FALSE(kept) << i;
        }
        // The message is expected only for real damage. A deleted profile starts anew without it.
        EXPECT_EQ(std::any_of(errors.begin(), errors.end(),
                              [](const std::string& line) { return line.starts_with("No copy of the save"); }),
                  c.kept);
    }
    errors.clear();
}

TEST_F(PlayerSaveTest, ComponentsRegisteredLaterAreFound) {
    LoadToEnd(*owner);
    EXPECT_NE(owner->GetComponent<TestStored>(), nullptr);
    // The component is looked up before and after each change, so an answer remembered from an
    // earlier lookup would be noticed.
    owner->RemoveComponent(TestStored::StaticType());
    EXPECT_EQ(owner->GetComponent<TestStored>(), nullptr);
    auto* made = owner->AddComponent<TestStored>(true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(owner->GetComponent<TestStored>(), made);
}

TEST_F(PlayerSaveTest, AVisitKeepsTheOwnersSaveAndPlayTime) {
    LoadToEnd(*owner);
    Section(*owner).value = 11;
    Player* friendPlayer = Player::Create();
    ASSERT_NE(friendPlayer, nullptr);
    EXPECT_FALSE(friendPlayer->IsCurrent());
    SaveDictionary visit;
    visit.Set("lvl", "30");
    // Far more play time than the owner can have, so the check on the total below would show it if
    // the visit had replaced the owner's.
    visit.Set("time", "999999");
    visit.Set("tst", R"({"value":77})");
    visit.Set("ver", Dravik::GameVersion::Current().ToString());
    friendPlayer->Load(visit);
    LoadToEnd(*friendPlayer);
    EXPECT_EQ(Player::Active(), friendPlayer);
    EXPECT_EQ(Section(*friendPlayer).value, 77);
    EXPECT_EQ(Section(*owner).value, 11);
    EXPECT_LT(Dravik::Clocks::totalTimeInGame(), 999999);
    // The last loaded profile stays the owner's, although the visited one was loaded later.
    EXPECT_EQ(*Player::GetLastLoadedProfile().Find("tst"), R"({"value":11})");
    EXPECT_EQ(owner->LoadingPhase, Player::LoadPhase::Success);

    // Home again: the owner's hidden object loads its own profile, and the friend's player goes.
    Engine::Ref<Player> visited(friendPlayer);
    owner->Load();
    LoadToEnd(*owner);
    EXPECT_EQ(Player::Active(), owner);
    EXPECT_TRUE(owner->GetNode().ActiveSelf());
    EXPECT_EQ(Section(*owner).value, 11);
    // Gives the friend's player time to be removed. The Ref then reads as empty, where the plain
    // pointer could not be tested.
    Frames(2);
    EXPECT_FALSE(visited);
}

TEST(SaveTimeTest, TheStampReadsBackAsTheSameMoment) {
    const Dravik::DateTime moment(2027, 3, 1, 4, 59, 0);
    const std::string text = Dravik::SaveTime::Encode(moment);
    // The stamp is a signed 64-bit number written in decimal, and the minus sign shows that its
    // highest bit is set.
    EXPECT_EQ(text.front(), '-');
    EXPECT_EQ(Dravik::SaveTime::Decode(text), moment);
    // Text that is not a number gives an empty result and does not throw.
    EXPECT_EQ(Dravik::SaveTime::Decode("nonsense"), std::nullopt);
}

// The stamp holds the moment in UTC to the tick, east and west of UTC, also a quarter second into a second.
TEST(SaveTimeTest, TheStampHoldsTheMomentInUtcInEveryZone) {
    constexpr int64_t utcMicroseconds = 1'803'902'400'250'000;  // 2027-03-01T00:00:00.25Z
    // Offsets in seconds: UTC itself, three hours east, five hours west, and three and a half
    // hours west for a zone that is not a whole number of hours.
    for (const int32_t offset : {0, 3 * 3600, -5 * 3600, -(3 * 3600 + 1800)}) {
        SCOPED_TRACE(offset);
        Engine::SteppedClock clock(utcMicroseconds, 0.1, Engine::Zone{offset, false});
        Dravik::Clocks::SetClock(&clock);
        const Dravik::DateTime now = Dravik::Clocks::DateTimeNow();
        const std::string text = Dravik::SaveTime::Encode(now);
        // Only the low 62 bits hold the ticks. The two bits above them are masked off, as they
        // would otherwise make the number negative or far too large.
        const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(std::stoll(text)) & ((uint64_t(1) << 62) - 1));
        // A tick is 100 nanoseconds, so each microsecond is 10 ticks. The sum is the same for
        // every offset because the stamp holds UTC and not the zone's local time.
        EXPECT_EQ(ticks, Dravik::DateTime::kUnixEpochTicks + utcMicroseconds * 10);
        EXPECT_EQ(Dravik::SaveTime::Decode(text), now);
    }
    // SetClock was given the address of a clock that lives only inside the loop, so it must be
    // replaced before any later test asks for the time. These tests have no fixture to do it for
    // them.
    Dravik::Clocks::SetClock(nullptr);
}

}  // namespace
}  // namespace PlayerTesting
