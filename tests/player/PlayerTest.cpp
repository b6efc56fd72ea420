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

void TestStored::Deserialize(const Dravik::JsonObject* data) {
    ++deserialized;
    if (failDeserialize) throw std::runtime_error("broken section");
    value = data ? Dravik::JSONHelper::Get<int64_t>(*data, "value", 0) : 0;
}

namespace {

using Dravik::Player;
using Dravik::PlayerProfileLocal;
using Dravik::SaveDictionary;

class PlayerSaveTest : public PlayerFixture {
protected:
    TestStored& Section(Player& player) { return *TestStored::Get(&player); }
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
    for (const auto& component : owner->Components()) sections.push_back(component->GetNameShort());
    EXPECT_EQ(sections, (std::vector<std::string>{"it", "tst", "cdt", "CNS", "IT", "en", "ltv", "qm", "tut"}));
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
    EXPECT_EQ(*stored.Find("smeta"), R"({"it":0,"tst":0,"cdt":1,"CNS":0,"IT":0,"en":1,"ltv":0,"qm":1,"tut":0})");

    // A new run: everything built again on the same store.
    Engine::World::Main().Clear();
    Player::ResetStatics();
    Dravik::PlayerData::ResetStatics();
    OpenStore();
    group = nullptr;
    scene = &Engine::World::Main().CreateScene("again");
    Player* again = MakePlayer();
    LoadToEnd(*again);
    EXPECT_EQ(again->LoadingPhase, Player::LoadPhase::Success);
    EXPECT_FALSE(again->IsNewProfile);
    EXPECT_EQ(Section(*again).value, 42);
    EXPECT_EQ(again->level(), 7);
    EXPECT_EQ(again->Nickname(), "Wren");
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
    const SaveDictionary first = Player::GetLastLoadedProfile();
    owner->Load();
    LoadToEnd(*owner);
    EXPECT_EQ(Section(*owner).value, 5);
    EXPECT_EQ(owner->sessionNumber, 1);
    EXPECT_EQ(unloads, 2);
    EXPECT_EQ(loaded, 2);
    SaveDictionary second = Player::GetLastLoadedProfile();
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
    const std::string good = *store->Get("data_0");
    EXPECT_EQ(*Stored(0).Find("tst"), R"({"value":9})");
    EXPECT_EQ(owner->LoadingPhase, Player::LoadPhase::Failed);
    EXPECT_EQ(owner->LastLoadError.rfind("Deserialize error for component Test: broken section", 0), 0u);
    // The later sections still loaded.
    EXPECT_EQ(Dravik::PlayerData::Current()->currentData.Count(), 0u);
    errors.clear();
    owner->Save(true);
    owner->SaveComponent(Section(*owner));
    EXPECT_EQ(*store->Get("data_0"), good);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("Can't save. There were errors during loading:"), std::string::npos);
}

TEST_F(PlayerSaveTest, SavingOneSectionWaitsForASuccessfulLoad) {
    Section(*owner).value = 3;
    owner->SaveComponent(Section(*owner));
    EXPECT_FALSE(store->Has("data_0"));
    LoadToEnd(*owner);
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
    damaged.resize(damaged.size() * 2 / 3);  // cut inside an entry
    store->Set("data_0", damaged);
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
    again->Save(false);
    EXPECT_EQ(*Stored(0).Find("tst"), R"({"value":1})");
}

TEST_F(PlayerSaveTest, ComponentsRegisteredLaterAreFound) {
    LoadToEnd(*owner);
    EXPECT_NE(owner->GetComponent<TestStored>(), nullptr);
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
    visit.Set("time", "999999");
    visit.Set("tst", R"({"value":77})");
    visit.Set("ver", Dravik::GameVersion::Current().ToString());
    friendPlayer->Load(visit);
    LoadToEnd(*friendPlayer);
    EXPECT_EQ(Player::Active(), friendPlayer);
    EXPECT_EQ(Section(*friendPlayer).value, 77);
    EXPECT_EQ(Section(*owner).value, 11);
    EXPECT_LT(Dravik::Clocks::totalTimeInGame(), 999999);
    EXPECT_EQ(*Player::GetLastLoadedProfile().Find("tst"), R"({"value":11})");
    EXPECT_EQ(owner->LoadingPhase, Player::LoadPhase::Success);
}

TEST(SaveTimeTest, TheStampReadsBackAsTheSameMoment) {
    const Dravik::DateTime moment(2027, 3, 1, 4, 59, 0);
    const std::string text = Dravik::SaveTime::Encode(moment);
    EXPECT_EQ(text.front(), '-');
    EXPECT_EQ(Dravik::SaveTime::Decode(text), moment);
    EXPECT_EQ(Dravik::SaveTime::Decode("nonsense"), std::nullopt);
}

}  // namespace
}  // namespace PlayerTesting
