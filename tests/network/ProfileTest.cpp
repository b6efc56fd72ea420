/*
 * Drives the profile registry, the profile client and the hot load check against scripted server
 * answers, and checks what goes out, what is stored and what becomes of the local game. A test
 * queues replies in answers, starts a request, then awaits its task or moves time on with RunFor.
 * What was sent collects in sent, and a request that finds no reply queued waits in stalled until
 * the test calls it with one. Tests that need a known user begin with Connect. The controllers
 * keep their state in statics such as locked and semaphor, so several tests check that a failure
 * leaves these free for the next request.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "../platform/TempFolder.h"
#include "NetworkFixture.h"
#include "core/json/JSONHelper.h"
#include "core/tools/StringUtils.h"
#include "core_ext/localization/Language.h"
#include "gui/requests/GUIController.h"
#include "network/HotLoadController.h"
#include "network/ProfileController.h"
#include "network/ProfileDispatcher.h"
#include "platform/Preferences.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/storage/PlayerProfile.h"
#include "player/storage/ZipFile.h"

using namespace Dravik;
using Engine::JsonObject;

namespace {

/// The shipped player, loaded, with the profile registry and client on a store of their own; the server is the
/// fixture's scripted stand-in.
class ProfileTest : public NetworkTesting::ProfileFixture {
protected:
    // The call names NetworkFixture, so it bypasses any override between that class and this one.
    // The player starts before the dispatcher is initialised.
    void SetUp() override {
        NetworkFixture::SetUp();
        StartPlayer();
        ProfileDispatcher::Init();
    }

    /// A whole answer: the data object with its integrity count.
    static Engine::HttpResponse Data(JsonObject data) {
        // The count includes vsign itself: a data object with one member gets 2, an empty one gets
        // 1. Count is read before Set adds the member, so the object passed in must not hold a
        // vsign yet.
        data.Set("vsign", static_cast<int>(data.Count()) + 1);
        return Answer(JsonObject{{"data", std::move(data)}}.ToJson());
    }
    // Eight members, so vsign becomes 9. The minimum save level of 5 is what the upload tests
    // below rely on: a save at level 4 stays on the device, one at level 5 goes up.
    static Engine::HttpResponse InitAnswer(int user, int profile, int level) {
        return Data({{"id", user},
                     {"name", "Player"},
                     {"avatar", "def:0"},
                     {"lang", "EN"},
                     {"updated_at", "2027-03-01 12:00:00"},
                     {"profile", JsonObject{{"id", profile}, {"level", level}}},
                     {"friends", Engine::JsonArray{}},
                     {"gl_data", JsonObject{{"minsavelvl", Engine::JsonArray{"5"}}}}});
    }
    // The archive is locked with a password taken from the running player, so this works only once
    // SetUp has started it.
    static Engine::HttpResponse SaveAnswer(const SaveDictionary& save) {
        auto archive = ZipFile::Save(save, PlayerProfile::GetPassword(Player::Sole()));
        return Data({{"save", StringUtils::Encode(archive)}});
    }

    // The answer is queued before the task starts, or the init would stall. IsInitializing reads
    // true after an init that named a user, and false after one that failed. The ASSERT leaves
    // only this helper, so a test goes on even when connecting failed.
    void Connect(int user = 7, int profile = 70, int level = 1) {
        answers.push_back(InitAnswer(user, profile, level));
        auto init = ProfileController::InitTask();
        Await(init);
        ASSERT_TRUE(ProfileController::IsInitializing());
    }

    // In the order of sending. The Init of Connect counts too unless the test clears sent
    // afterwards.
    std::vector<std::string> Modes() const {
        std::vector<std::string> modes;
        for (const auto& request : sent) modes.push_back(NetworkTesting::Field(request, "mode"));
        return modes;
    }
};

TEST_F(ProfileTest, TheDeviceIdIsMadeOnceAndKept) {
    const std::string id = ProfileDispatcher::DravikDeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(store->GetString(ProfileDispatcher::kDeviceIdKey), id);
    // Drops what the dispatcher holds in memory but not the store, so the second Init can find the
    // same id only by reading it back.
    ProfileDispatcher::ResetStatics();
    ProfileDispatcher::Init();
    EXPECT_EQ(ProfileDispatcher::DravikDeviceId(), id);
}

TEST_F(ProfileTest, AnInitNamesTheUserAndItsProfile) {
    Connect(7, 70, 3);
    EXPECT_EQ(ProfileDispatcher::DravikUserId(), 7);
    EXPECT_EQ(ProfileDispatcher::DravikProfileId(), 70);
    EXPECT_EQ(store->GetInt(ProfileDispatcher::kProfileIdKey), 70);
    EXPECT_EQ(ProfileDispatcher::GetCurrent()->level, 3);
    // The player's ProfileId holds the user id, 7, not the profile id, 70.
    EXPECT_EQ(player->ProfileId, 7);
    auto data = JsonObject::FromJson(NetworkTesting::Field(sent.at(0), "data"));
    ASSERT_TRUE(data);
    EXPECT_EQ((*data)["device_id"].AsString(), ProfileDispatcher::DravikDeviceId());
    // The request was built before any profile was known, so it carries 0 and the answer supplies
    // the real id.
    EXPECT_EQ((*data)["profile_id"].AsInt(), 0);
}

TEST_F(ProfileTest, AnInitAnswerThatNamesNoUserIsAFailedInit) {
    // Whole answers, their count right, from a broken server or a meddling network: none names a user the server
    // has, and a request sent for it would be refused as another user's.
    const std::vector<JsonObject> answersWithoutUser = {
        {{"id", -1}, {"list", JsonObject{{"a", 1}}}, {"gl_data", 5}, {"avatars", "x"}},
        {{"name", "Odile"}},
        {{"id", "seven"}, {"profile", JsonObject{{"id", 90}, {"level", 9}}}},
        {{"id", 0}, {"profile", JsonObject{{"id", 90}, {"level", 9}}}},
    };
    // Four ways to name no user: a negative id, none at all, one that is text, and zero. The last
    // two also bring a profile 90, which must not be taken over either.
    for (const JsonObject& body : answersWithoutUser) {
        SCOPED_TRACE(body.ToJson());
        // Every round connects again, so that IsInitializing is true and user 7 is current before
        // the bad answer arrives.
        Connect(7, 70, 5);
        int failed = 0;
        // The handler refers to a counter that lives for one round, so it has to be removed before
        // the round ends.
        ProfileController::OnConnectionFailed.Add(Engine::Key("test"), [&] { ++failed; });
        answers.push_back(Data(body));
        auto init = ProfileController::InitTask();
        Await(init);
        ProfileController::OnConnectionFailed.RemoveAll(Engine::Key("test"));
        EXPECT_FALSE(ProfileController::IsInitializing()) << "nothing goes up for a user nobody named";
        EXPECT_EQ(failed, 1) << "the timed retry asks again";
        EXPECT_EQ(ProfileDispatcher::DravikUserId(), 7);
        EXPECT_EQ(player->ProfileId, 7);
        EXPECT_EQ(ProfileDispatcher::DravikProfileId(), 70);
        EXPECT_EQ(store->GetInt(ProfileDispatcher::kProfileIdKey), 70) << "the stored profile id stays";
    }
}

// Whichever side of a link the user 7 stands on, the other id is the friend. Links 7-8 and 8-7
// give one entry 8, and 9-7 and 7-9 one entry 9. Status 1 makes a friend and status 0 a request,
// so the doubled link from 10 lands once in Requests.
TEST_F(ProfileTest, AFriendshipListedFromBothSidesNamesTheFriendOnce) {
    auto link = [](int from, int to, int status) {
        return JsonObject{{"user_id", from},
                          {"friend_id", to},
                          {"status", status},
                          {"data", JsonObject{{"name", "Friend"}, {"level", 4}}}};
    };
    answers.push_back(Data({{"id", 7},
                            {"name", "Player"},
                            {"profile", JsonObject{{"id", 70}, {"level", 1}}},
                            {"friends", Engine::JsonArray{link(7, 8, 1), link(8, 7, 1), link(9, 7, 1), link(7, 9, 1),
                                                          link(10, 7, 0), link(10, 7, 0)}}}));
    auto init = ProfileController::InitTask();
    Await(init);
    EXPECT_EQ(ProfileDispatcher::Friends, (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(ProfileDispatcher::Requests, (std::vector<int32_t>{10}));
}

TEST_F(ProfileTest, OfflineModeSendsNothingUntilItIsSwitchedOff) {
    ProfileDispatcher::OfflineMode(true);
    auto init = ProfileController::InitTask();
    int failed = 0;
    ProfileController::OnConnectionFailed.Add(Engine::Key("test"), [&] { ++failed; });
    // The task ends by itself in offline mode instead of waiting for the mode to change. Ten more
    // seconds then show that no retry was scheduled, and the failure event stays silent because
    // nothing was tried.
    Await(init);
    RunFor(10);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(store->GetInt(ProfileDispatcher::kOfflineModeKey), 1);

    ProfileController::Init();  // follows the mode from now on
    RunFor(1);
    EXPECT_TRUE(sent.empty());
    // Queued before the switch, because leaving offline mode is itself what sets off the init.
    answers.push_back(InitAnswer(7, 70, 1));
    ProfileDispatcher::OfflineMode(false);
    RunFor(2);
    EXPECT_EQ(Modes(), std::vector<std::string>{"Init"});
    EXPECT_TRUE(ProfileController::IsInitializing());
}

TEST_F(ProfileTest, AnInitAnsweredWithoutDataIsRepeatedOnlyByTheTimedRetry) {
    // More answers than needed, so that an init repeated at once would be answered and counted
    // instead of stalling.
    for (int i = 0; i < 10; ++i) answers.push_back(Answer(R"({"error":""})"));
    ProfileController::Init();
    RunFor(3);
    EXPECT_EQ(sent.size(), 1u) << "no second init at once";
    // Seven seconds in all: past the first retry at about five, short of a second one at about
    // ten.
    RunFor(4);
    EXPECT_EQ(sent.size(), 2u) << "the retry about five seconds later";
    EXPECT_NE(NetworkTesting::Field(sent[0], "data"), NetworkTesting::Field(sent[1], "data"))
        << "each retry with a new device id";
}

// The retry has to be due by time passed, not by a wall clock moment. With one hour taken off the
// clock, a due time kept as a date would lie an hour and some seconds ahead.
TEST_F(ProfileTest, AClockSetBackDoesNotHoldTheRetry) {
    for (int i = 0; i < 10; ++i) answers.push_back(Answer(R"({"error":""})"));
    ProfileController::Init();
    RunFor(1);
    ASSERT_EQ(sent.size(), 1u);
    clock.Skip(-3600);
    RunFor(6);
    EXPECT_EQ(sent.size(), 2u) << "the retry about five seconds after the clock went back, not an hour later";
}

TEST_F(ProfileTest, TheSaveCopyFollowsTheLevelAndTheInterval) {
    Connect(7, 70, 5);
    // Connect used up the first answer. Init hooks the controller up and sends an init of its own,
    // which takes this one and is then cleared from sent, so that only uploads are counted.
    answers.push_back(InitAnswer(7, 70, 5));
    ProfileController::Init();
    RunFor(3);  // the wiring's own init
    sent.clear();
    // Queues the answer first, then saves, and leaves two seconds for the upload to travel. A save
    // that does not go up leaves its answer in the queue.
    const auto upload = [&] {
        answers.push_back(Data({{"list", Engine::JsonArray{}}}));
        player->Save(true);
        RunFor(2);
    };
    player->level(4);
    upload();
    EXPECT_TRUE(sent.empty()) << "below the minimum save level";
    // The refused save did not use its answer. Left in the queue, it would be taken by a later
    // request.
    answers.clear();

    player->level(5);
    upload();
    ASSERT_EQ(Modes(), std::vector<std::string>{"Save"});
    auto data = JsonObject::FromJson(NetworkTesting::Field(sent[0], "data"));
    ASSERT_TRUE(data);
    EXPECT_EQ((*data)["uid"].AsInt(), 7);
    EXPECT_EQ((*data)["pid"].AsInt(), 70);
    const std::string save = (*data)["save"].AsString();
    // These three characters of plain base64 have a meaning of their own in a URL or form body, so
    // none may be left in the field.
    EXPECT_EQ(save.find_first_of("+/="), std::string::npos) << "the archive travels URL-escaped";
    answers.clear();

    // Level 5 is what the server already has, so only the interval decides here, and 100 seconds
    // are not enough to end it.
    RunFor(100);
    upload();
    EXPECT_EQ(sent.size(), 1u) << "within the interval at the level the server knows ";
    answers.clear();
    // Level 6 differs from the 5 the server knows, which lifts the interval although hardly any
    // time has passed.
    player->level(6);
    upload();
    EXPECT_EQ(sent.size(), 2u) << "a new level goes up at once";
}

// Three saves lead to two uploads. The first travels alone, the second is made while it is on its
// way, and the third follows just after its answer. The last two are merged into one upload that
// carries the newest state.
TEST_F(ProfileTest, SavesWhileTheLevelDiffersGoUpOneAtATimeAndSpacedOut) {
    Connect(7, 70, 4);
    answers.push_back(InitAnswer(7, 70, 4));
    ProfileController::Init();
    RunFor(3);
    sent.clear();
    // With no answer queued the first upload stalls, which keeps it on its way for as long as the
    // test needs.
    answers.clear();
    const Engine::HttpResponse listed = Data({{"list", Engine::JsonArray{}}});
    player->level(5);  // above what the server knows: every save may go up
    player->Save(true);
    RunFor(1);
    ASSERT_EQ(Modes(), std::vector<std::string>{"Save"});
    ASSERT_EQ(stalled.size(), 1u) << "the first upload is still on its way";
    player->Save(true);
    RunFor(1);
    EXPECT_EQ(sent.size(), 1u) << "never two uploads at once";
    // Emptying stalled before the call means that a request sent from inside the callback goes
    // into a fresh list, not into the one being read.
    std::exchange(stalled, {})[0](listed);
    RunFor(1);
    player->level(6);
    player->Save(true);
    RunFor(1);
    EXPECT_EQ(sent.size(), 1u) << "none within seconds of the last";
    answers.push_back(listed);
    // Two seconds beyond the spacing, so the held back upload is due and has time to be answered.
    RunFor(ProfileDispatcher::kUploadSpacing + 2);
    ASSERT_EQ(sent.size(), 2u) << "the saves held back go up once, together";
    auto data = JsonObject::FromJson(NetworkTesting::Field(sent[1], "data"));
    ASSERT_TRUE(data);
    // The level is compared as text in the written JSON, so the quotes around 6 matter.
    EXPECT_NE((*data)["info"].ToJson().find(R"("level":"6")"), std::string::npos) << "as the newest save";
    // A save counted twice would show up as a third upload in this time.
    RunFor(30);
    EXPECT_EQ(sent.size(), 2u);
}

// The payload must be read when the lock is obtained, not when the change is asked for. Otherwise
// user 9 would be sent with the name Mara, or the record of user 7 would go up after the device
// changed hands.
TEST_F(ProfileTest, ANameChangeWaitingForTheLockSendsTheUserThatIsCurrentThen) {
    Connect(7, 70, 5);
    // Set by hand to stand for another request in progress; the update started below has to wait
    // for it.
    ProfileController::locked = true;
    const std::string name = "Mara";
    ProfileDispatcher::SetCurrentData(&name, nullptr);
    // While it waits, an init names another user, whose record replaces the one the change was made on.
    JsonObject other{{"id", 9}, {"name", "Odile"}, {"profile", JsonObject{{"id", 90}, {"level", 5}}}};
    // Called directly, so no request is needed and no vsign is checked.
    ProfileController::ParsingProfileData(&other);
    sent.clear();
    answers.push_back(Data({{"name", "Odile"}, {"avatar", "def:3"}}));
    ProfileController::locked = false;
    RunFor(1);
    ASSERT_EQ(Modes(), std::vector<std::string>{"Update"});
    auto payload = JsonObject::FromJson(NetworkTesting::Field(sent[0], "data"));
    ASSERT_TRUE(payload);
    EXPECT_EQ(JSONHelper::Get<int32_t>(&*payload, "uid", 0), 9);
    EXPECT_EQ(JSONHelper::Get<std::string>(&*payload, "name", ""), "Odile");
    // The update takes the lock itself once it is free and must hand it back after its answer.
    EXPECT_FALSE(ProfileController::locked);
    // The server's answer is written to the record that is current now, so its avatar replaces the
    // old one.
    EXPECT_EQ(ProfileDispatcher::GetCurrent()->photoUrl(), "def:3");
}

TEST_F(ProfileTest, ASaveCopyWaitingForTheLockGoesUpForTheUserThatIsCurrentThen) {
    Connect(7, 70, 5);
    // Gives Save something to upload without going through a save of the player.
    ProfileController::lastSave.Set("level", "5");
    ProfileController::locked = true;
    auto upload = ProfileController::Save();
    // Lets the task run up to its wait for the lock, so that the change of user really happens
    // during the wait.
    RunFor(1);
    // While it waits, an init names another user: the device belongs to that user now.
    JsonObject other{{"id", 9}, {"name", "Odile"}, {"profile", JsonObject{{"id", 90}, {"level", 5}}}};
    ProfileController::ParsingProfileData(&other);
    sent.clear();
    answers.push_back(Data({{"list", Engine::JsonArray{}}}));
    ProfileController::locked = false;
    Await(upload);
    ASSERT_EQ(Modes(), std::vector<std::string>{"Save"});
    auto payload = JsonObject::FromJson(NetworkTesting::Field(sent[0], "data"));
    ASSERT_TRUE(payload);
    // Both ids come from the new record: user 9 with profile 90, not 7 with 70.
    EXPECT_EQ(JSONHelper::Get<int32_t>(&*payload, "uid", 0), 9);
    EXPECT_EQ(JSONHelper::Get<int32_t>(&*payload, "pid", 0), 90);
}

// An answer without a pid, one with pid 0 and one that is no JSON all have to give false.
// Accepting one would replace the running game with a profile the server never made.
TEST_F(ProfileTest, ANewProfileWithoutAnIdChangesNothing) {
    Connect(7, 70, 5);
    for (const char* reply : {R"({"data":{"vsign":1}})", R"({"data":{"pid":0,"vsign":2}})", "garbage"}) {
        SCOPED_TRACE(reply);
        answers.push_back(Answer(reply));
        int loads = 0;
        // Raised before a player load, so a count of zero shows that the local game was not
        // replaced.
        Player::OnBeforeLoad.Add(Engine::Key("test"), [&](Player*, bool) { ++loads; });
        auto task = ProfileController::NewProfile(7);
        EXPECT_FALSE(Await(task));
        Player::OnBeforeLoad.RemoveAll(Engine::Key("test"));
        EXPECT_FALSE(ProfileController::locked);
        EXPECT_EQ(ProfileDispatcher::DravikProfileId(), 70);
        EXPECT_EQ(loads, 0) << "the local game stays";
    }
}

TEST_F(ProfileTest, ARequestThatFailsOnItsWayFreesTheProfileLock) {
    Connect(7, 70, 5);
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    // The tasks are dropped as soon as each lambda returns, so the requests must run to their end,
    // and free the lock, without anyone holding their handle.
    const std::vector<Case> cases = {
        {"deleting a profile", [] { ProfileController::DeleteProfile(7, 71); }},
        {"removing the user", [] { ProfileController::RemoveUser(7); }},
        {"a new profile", [] { [[maybe_unused]] auto task = ProfileController::NewProfile(7); }},
        {"deleting a save", [] { [[maybe_unused]] auto task = ProfileController::DeleteSave(70, 3); }},
        {"a name change", [] { [[maybe_unused]] auto task = ProfileController::UpdateData(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int tries = 0;
        // Takes the place of the scripted sender and throws during the call itself, so the failure
        // comes as an exception and never as an answer.
        Engine::Http::SetSender([&tries](Engine::HttpRequest, Engine::Http::Done) {
            ++tries;
            throw std::runtime_error("no network");
        });
        c.start();
        RunFor(1);
        // The request reached the sender once and was not repeated. Without this check a request
        // that never started would also leave the lock free.
        EXPECT_EQ(tries, 1);
        EXPECT_FALSE(ProfileController::locked) << "no player load comes to free it";
        EXPECT_FALSE(NetworkController::semaphor);
    }
}

// The first load leaves a filled result behind. The second must clear it, or the old town would
// pass for the answer to the failed load.
TEST_F(ProfileTest, AFailedLoadAfterASuccessfulOneReportsALoadingError) {
    Connect(7, 70, 5);
    SaveDictionary friendTown;
    friendTown.Set("level", "9");
    // The registry has to know user 8 before a load for it can go out; user 99 below is left out
    // on purpose.
    ProfileDispatcher::AddData(std::make_shared<ProfileInfo>(8, "Friend", "def:0", 80, "", "EN", 9));
    answers.push_back(SaveAnswer(friendTown));
    ProfileDispatcher::Load(8, 0, 0, false);
    RunFor(2);
    ASSERT_NE(ProfileDispatcher::ReceivedData(), nullptr);

    // Keeps messages of the first load out of the search at the end.
    errors.clear();
    ProfileDispatcher::Load(99, 0, 0, false);  // nobody the registry knows
    RunFor(2);
    EXPECT_TRUE(ProfileDispatcher::ReceivedData()->Empty());
    EXPECT_NE(std::ranges::find(errors, "[ProfileDispatcher] Loading error."), errors.end());
}

TEST_F(ProfileTest, AJunkSaveFromTheServerIsToldToThePlayerAndReplacesNothing) {
    Connect(7, 70, 5);
    ProfileDispatcher::AddData(std::make_shared<ProfileInfo>(8, "Friend", "def:0", 80, "", "EN", 9));
    std::vector<std::string> told;
    // Records the title of each dialog asked for, so the comparison below also fails when the
    // player is told twice.
    GUIController::CallDialog.Add(Engine::Key("test"), [&](std::shared_ptr<DialogList>, const std::string& title, auto,
                                                           auto) { told.push_back(title); });
    int loads = 0;
    Player::OnBeforeLoad.Add(Engine::Key("test"), [&](Player*, bool) { ++loads; });
    // The encoding is sound and only the content is not an archive, so the failure comes while
    // unpacking, after the answer itself was accepted.
    const std::string junk = StringUtils::Encode(std::string_view("not a zip"));
    for (int user : {7, 8}) {  // the own game and a friend's
        SCOPED_TRACE(user);
        told.clear();
        answers.push_back(Data({{"save", junk}}));
        ProfileDispatcher::Load(user, 0, 0, false);
        RunFor(3);
        EXPECT_EQ(told, std::vector<std::string>{Language::Get("server_load_failed_title")});
        EXPECT_EQ(loads, 0) << "the game on the device stays";
    }
    GUIController::CallDialog.RemoveAll(Engine::Key("test"));
    Player::OnBeforeLoad.RemoveAll(Engine::Key("test"));
}

// Cancelling must end only the load that was running. If it were remembered by time or as a flag
// left standing, it would also stop the load started straight after it.
TEST_F(ProfileTest, ALoadStartedRightAfterACancelledOneIsKept) {
    Connect(7, 70, 5);
    ProfileDispatcher::AddData(std::make_shared<ProfileInfo>(8, "Friend", "def:0", 80, "", "EN", 9));
    SaveDictionary town;
    town.Set("level", "9");
    // One answer for each of the two loads, since the cancelled one has already sent its request.
    answers.push_back(SaveAnswer(town));
    answers.push_back(SaveAnswer(town));
    ProfileDispatcher::Load(8, 0, 0, false);
    ProfileDispatcher::CancelStep();
    ProfileDispatcher::Load(8, 0, 0, false);  // in the same second
    RunFor(3);
    EXPECT_EQ(Modes(), (std::vector<std::string>{"Init", "Load", "Load"})) << "the second load asked the server too";
    EXPECT_FALSE(ProfileDispatcher::ReceivedData()->Empty());
}

TEST_F(ProfileTest, ADamagedDownloadReplacesNothing) {
    Connect(7, 70, 5);
    // Nothing at all, valid base64 that decodes to three zero bytes and so is no archive, and text
    // with characters outside the base64 alphabet.
    for (const char* save : {"", "AAAA", "not base64 at all!"}) {
        SCOPED_TRACE(save);
        answers.push_back(Data({{"save", save}}));
        auto task = ProfileController::Load(7, 0, 0);
        EXPECT_FALSE(Await(task));
    }
}

}  // namespace

namespace {

TEST_F(ProfileTest, HostileAnswersNeverCrash) {
    // A seeded generator of answers near valid ones: cut, with bytes swapped in, types changed, huge numbers.
    NetworkController::repeatCount = 2;
    // Three valid answers of different shape: an init, a list of profiles with saves, and a user
    // with friends. Edits to them get deeper into the parsers than random text would.
    const std::vector<std::string> seeds = {
        InitAnswer(7, 70, 5).body,
        Data({{"list",
               Engine::JsonArray{JsonObject{
                   {"id", 1},
                   {"level", 3},
                   {"created_at", "2027-03-01 12:00:00"},
                   {"saves", Engine::JsonArray{JsonObject{{"id", 2}, {"additional_data", "{\"level\":\"3\"}"}}}}}}}})
            .body,
        Data({{"user", JsonObject{{"id", 7},
                                  {"friends", Engine::JsonArray{JsonObject{{"user_id", 7},
                                                                           {"friend_id", 8},
                                                                           {"status", 1},
                                                                           {"data", JsonObject{{"name", "F"}}}}}}}}})
            .body};
    const std::vector<std::string> swaps = {"null",  "[]",          "{}",  "\"x\"", "-1", "99999999999999999999",
                                            "1e308", "\"\\u0000\"", "true"};
    // A fixed start value gives the same 400 bodies on each run, so a failing one can be met
    // again. The unsigned arithmetic wraps by definition.
    uint32_t seed = 2027;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 400; ++round) {
        std::string body = seeds[next() % seeds.size()];
        for (int edits = 1 + static_cast<int>(next() % 3); edits > 0; --edits) {
            // The position may equal the length, which appends on insert. Adding one also keeps
            // the modulus above zero when an earlier cut left the body empty.
            const size_t at = next() % (body.size() + 1);
            switch (next() % 4) {
                case 0: body = body.substr(0, at); break;
                case 1: body.insert(at, swaps[next() % swaps.size()]); break;
                case 2:
                    if (at < body.size()) body[at] = static_cast<char>(next() % 256);
                    break;
                default: {
                    // A value replaced by another type.
                    const size_t colon = body.find(':', at);
                    // Leaves the switch, not the loop, so the edit is merely skipped.
                    if (colon == std::string::npos) break;
                    const size_t end = body.find_first_of(",}", colon);
                    // In {"id":7,"a":1} the colon is at 5 and the comma at 7, so one character,
                    // the 7, is replaced. Nested values are replaced only up to their first comma
                    // or brace, which often breaks the JSON. With no end found the new value is
                    // just inserted.
                    body.replace(colon + 1, end == std::string::npos ? 0 : end - colon - 1,
                                 swaps[next() % swaps.size()]);
                }
            }
        }
        SCOPED_TRACE(body);
        // Bodies that still parse go straight to the parsers, so a wrong vsign cannot keep them
        // out. When data is absent or not an object, the parsers get a null pointer and must bear
        // it.
        if (auto parsed = JsonObject::FromJson(body)) {
            const Engine::JsonValue* data = parsed->Find("data");
            const JsonObject* object = data ? data->TryObject() : nullptr;
            ProfileController::ParsingProfileData(object);
            ProfileController::ParseProfilesData(object);
        }
        answers.push_back(Answer(body));
        // The same body then takes the whole path of a request, parsable or not, and the gate must
        // be open again afterwards.
        auto task = NetworkController::SendRequest(ProfileController::passport(), {{"uid", 7}}, RequestType::GetList);
        Await(task);
        EXPECT_FALSE(NetworkController::semaphor);
    }
}

}  // namespace

namespace {

// The current game is 70. Of the others, 73 is the newest but at the reset level, 71 comes next
// but has no save, and 72 is the oldest, at level 8 with save 2, so 72 is offered.
TEST_F(ProfileTest, TheHotLoadOffersOnlyAnOlderGameThatHasASave) {
    Connect(7, 70, 1);
    HotLoadController::ResetStatics();
    scene->CreateRoot("Hot load")->AddComponent<HotLoadController>();
    const auto save = [](int id) {
        return Engine::JsonArray{JsonObject{{"id", id}, {"updated_at", "2027-02-01 10:00:00"}}};
    };
    answers.push_back(Data(
        {{"list", Engine::JsonArray{
                      JsonObject{{"id", 70}, {"level", 1}, {"created_at", "2027-03-01 12:00:00"}, {"saves", save(1)}},
                      JsonObject{{"id", 71}, {"level", 9}, {"created_at", "2027-02-20 08:00:00"}},
                      JsonObject{{"id", 72}, {"level", 8}, {"created_at", "2027-01-05 09:30:00"}, {"saves", save(2)}},
                      JsonObject{{"id", 73}, {"level", 4}, {"created_at", "2027-02-25 09:30:00"}, {"saves", save(3)}},
                  }}}));
    auto search = HotLoadController::OnAddDataAsCurrent(ProfileDispatcher::GetCurrent());
    Await(search);
    EXPECT_EQ(HotLoadController::oldProfileID, 72) << "the newer game without a save and the one at the reset "
                                                      "level are passed over";
    ASSERT_TRUE(HotLoadController::currentProfile);
    EXPECT_EQ(HotLoadController::currentProfile->id, 70);
    ASSERT_NE(HotLoadController::ChooseSave(*HotLoadController::oldProfile), nullptr);
    EXPECT_EQ(HotLoadController::ChooseSave(*HotLoadController::oldProfile)->id, 2);
    // The statics outlive the test and would otherwise carry the found game into the next one.
    HotLoadController::ResetStatics();
}

TEST_F(ProfileTest, TheHotLoadCheckOfAUserALoginReplacedEndsQuietly) {
    // A login names the user its social account belongs to while the check's list waits for its turn at the gate,
    // or after the list came and before the check's retry: the server would refuse the old user's list now.
    for (const bool listFirst : {false, true}) {
        SCOPED_TRACE(listFirst ? "the list came first" : "the list waited for the login");
        Connect(7, 70, 1);
        HotLoadController::ResetStatics();
        scene->CreateRoot("Hot load")->AddComponent<HotLoadController>();
        sent.clear();
        stalled.clear();
        log.clear();
        Engine::Task<void> login;
        // No answer is queued, so the login stalls and holds the gate while the check below waits
        // for its turn.
        if (!listFirst) login = ProfileController::OnLogin("fb", "test-mara", "Mara", "def:1");
        // The list names only the current game, so the check finds no older one in it.
        if (listFirst) answers.push_back(Data({{"list", Engine::JsonArray{JsonObject{{"id", 70}, {"level", 1}}}}}));
        auto search = HotLoadController::OnAddDataAsCurrent(ProfileDispatcher::GetCurrent());
        RunFor(1);
        if (listFirst) {
            Await(search);
            login = ProfileController::OnLogin("fb", "test-mara", "Mara", "def:1");
            RunFor(1);
        }
        ASSERT_EQ(stalled.size(), 1u) << "the login travels";
        // The name of the login goes up next.
        answers.push_back(Data({{"name", "Mara"}, {"avatar", "def:1"}}));
        // The answer moves the device to user 9 but keeps profile id 70, so the check has to
        // notice the change by the user.
        stalled.front()(Data({{"id", 9}, {"name", "Mara"}, {"profile", JsonObject{{"id", 70}, {"level", 1}}}}));
        Await(login);
        Await(search);
        // Long enough for a retry of the check to show itself.
        RunFor(15);
        EXPECT_EQ(ProfileDispatcher::DravikUserId(), 9);
        std::vector<int32_t> lists;
        for (const auto& request : sent) {
            auto payload = JsonObject::FromJson(NetworkTesting::Field(request, "data"));
            if (NetworkTesting::Field(request, "mode") == "GetList" && payload)
                lists.push_back(JSONHelper::Get<int32_t>(&*payload, "uid", 0));
        }
        // With the list first, the one request for user 7 left before the login. In the other
        // order the check gives up before it asks.
        EXPECT_EQ(lists, listFirst ? std::vector<int32_t>{7} : std::vector<int32_t>{})
            << "no list of the old user goes out after the login, and the retry does not ask for the new one's";
        for (const std::string& line : log) EXPECT_EQ(line.find("GetListProfiles error"), std::string::npos) << line;
        HotLoadController::ResetStatics();
    }
}

// Day, month and two-digit year with dots, then a time whose hour may have one digit. A day 32, a
// missing time or text after the time is refused as a whole.
TEST_F(ProfileTest, HotLoadDatesReadOnlyTheirOwnFormat) {
    for (const char* text : {"05.01.27 9:30", "31.12.99 23:59"})
        EXPECT_TRUE(HotLoadController::ParseDate(text)) << text;
    for (const char* text : {"", "2027-01-05 09:30", "32.01.27 9:30", "05.01.27 9:30 PM", "5.1.27"})
        EXPECT_FALSE(HotLoadController::ParseDate(text)) << text;
    // The results compare as times. As text, 9:30 would come after 10:00.
    EXPECT_LT(*HotLoadController::ParseDate("05.01.27 9:30"), *HotLoadController::ParseDate("05.01.27 10:00"));
}

}  // namespace
