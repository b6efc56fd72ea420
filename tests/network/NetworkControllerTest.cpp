/*
 * Checks the client side of the server protocol: how a request is signed and packed, which answers
 * are accepted, repeated or refused, and how one exchange at a time passes the gate. Most tests
 * queue replies in the fixture's script, send through NetworkController, run frames until the task
 * ends and then read the recorded requests. With the script empty an exchange stays open, which is
 * how the time-outs are reached. The other tests cover the address settings, the opening of the
 * forum, the loading of pictures and what the log may show.
 */
#include <gtest/gtest.h>

#include "NetworkFixture.h"
#include "core/tools/ExternalAppTools.h"
#include "core/tools/NativeTools.h"
#include "platform/services/AppPackages.h"
#include "platform/services/Links.h"

using Dravik::NetworkController;
using Dravik::NetworkPassport;
using Dravik::RequestType;
using Engine::JsonObject;

namespace {

class NetworkControllerTest : public NetworkTesting::NetworkFixture {
protected:
    // The last three parts return in the address as api/1/Profile; the salt goes into the
    // signature and is not sent as a field.
    NetworkPassport Profile() const { return {config().profileSalt, "Profile", 1, "api"}; }

    // Waits for the whole request, repeats included, and gives no value when it was refused.
    // Replies have to be queued before the call, since it returns only when the request has ended.
    std::optional<JsonObject> Send(JsonObject params = {{"uid", 3}}, RequestType mode = RequestType::GetList) {
        auto task = NetworkController::SendRequest(Profile(), std::move(params), mode);
        return Await(task);
    }
};

TEST_F(NetworkControllerTest, SignsTheEnvelopeAsTheServerChecksIt) {
    // The device id is part of the signed data, so it has to be fixed for the written-out code to
    // hold.
    NetworkController::device = "d1";
    // The value a server computes from the same three parts; written out so that a change of the
    // algorithm (order, separators, case) shows.
    EXPECT_EQ(
        NetworkController::Sign(Profile(), R"({"model":"desk","game_bundle":"net.mendwick.game","device_id":"d1"})",
                                RequestType::Init),
        "30e452f2dc9a70e3c370e4ff8f679b03");

    // vsign tells how many fields data has, itself included: id and vsign make 2.
    answers.push_back(Answer(R"({"data":{"id":4,"vsign":2}})"));
    // Bundle and device id are not given here; SendRequest appends them in that order. The code is
    // computed over the text of data, so another order would give another code.
    auto data = Send({{"model", "desk"}}, RequestType::Init);
    ASSERT_TRUE(data);
    EXPECT_EQ((*data)["id"].AsInt(), 4);
    ASSERT_EQ(sent.size(), 1u);
    const auto& request = sent[0];
    EXPECT_EQ(request.url, "https://game.test/api/1/Profile");  // the scheme raised, one slash dropped
    // The fields are checked by position as well as by name, so a change of their order shows.
    ASSERT_EQ(request.fields.size(), 4u);
    EXPECT_EQ(request.fields[0].first, "mode");
    EXPECT_EQ(request.fields[1].first, "data");
    EXPECT_EQ(request.fields[2].first, "code");
    EXPECT_EQ(request.fields[3].first, "ver");
    EXPECT_EQ(NetworkTesting::Field(request, "mode"), "Init");
    EXPECT_EQ(NetworkTesting::Field(request, "data"),
              R"({"model":"desk","game_bundle":"net.mendwick.game","device_id":"d1"})");
    EXPECT_EQ(NetworkTesting::Field(request, "code"), "30e452f2dc9a70e3c370e4ff8f679b03");
    EXPECT_EQ(NetworkTesting::Field(request, "ver"), "1");
    EXPECT_FALSE(NetworkController::semaphor);

    // The caller's own device id and bundle stay.
    answers.push_back(Answer(R"({"data":{"vsign":1}})"));
    // A key that is already there is neither doubled nor overwritten, and the caller's order is
    // kept.
    Send({{"device_id", "mine"}, {"game_bundle", "other"}});
    EXPECT_EQ(NetworkTesting::Field(sent.back(), "data"), R"({"device_id":"mine","game_bundle":"other"})");
}

TEST_F(NetworkControllerTest, ServerUrlNormalisation) {
    struct Case {
        const char* stored;
        const char* used;
    };
    for (const Case& c : {Case{"http://a.test/", "https://a.test"}, Case{"https://a.test//", "https://a.test/"},
                          Case{"https://a.test", "https://a.test"}, Case{"", ""}}) {
        config().serverUrl = c.stored;
        EXPECT_EQ(Dravik::NetworkConfig::ServerUrl(), c.used) << c.stored;
        // This has to be read after ServerUrl(), which writes its result back into the settings.
        EXPECT_EQ(config().serverUrl, c.used) << "the loaded settings keep the normalised address";
    }
}

/// The links opened, and the applications the device holds.
struct ForumLinks : Engine::Links {
    // Each call adds an entry, so a link opened twice would show.
    std::vector<std::string> opened;
    void Launch(std::string_view url) override { opened.emplace_back(url); }
};
struct ForumPackages : Engine::AppPackages {
    std::vector<std::string> installed;
    // An empty list is still an answer, unlike an empty optional: it says that the device holds
    // none of the applications.
    std::optional<std::vector<std::string>> InstalledPackages() override { return installed; }
    bool Launch(std::string_view) override { return false; }
};

TEST_F(NetworkControllerTest, TheForumOpensInTheSocialNetworksApplicationWhenThereIsOne) {
    struct Case {
        const char* group;
        std::vector<std::string> installed;
        const char* forum;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases{
        {"", {"com.facebook.katana"}, "https://inn.test/forum", {"https://inn.test/forum"}},
        {"417", {"com.facebook.katana", "com.facebook.lite"}, "https://inn.test/forum", {"fb://page/417"}},
        {"417", {"com.facebook.lite"}, "https://inn.test/forum", {"fblite://page/417"}},
        {"417", {}, "https://inn.test/forum", {"https://inn.test/forum"}},
        {"", {}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.installed) + " " + c.group);
        auto links = std::make_shared<ForumLinks>();
        auto packages = std::make_shared<ForumPackages>();
        packages->installed = c.installed;
        Dravik::NativeTools::SetLinks(links);
        Engine::AppPackages::SetCurrent(packages);
        // The cache is emptied after the packages change, or a case could be judged by the list of
        // the one before.
        Dravik::ExternalAppTools::ClearAppsCache();
        config().facebookGroupID = c.group;
        config().forumURL = c.forum;
        Dravik::NetworkConfig::OpenForum();
        EXPECT_EQ(links->opened, c.opened);
    }
    // Links and packages are set globally, so the recorders are taken out again before other tests
    // run.
    Dravik::NativeTools::SetLinks(nullptr);
    Engine::AppPackages::SetCurrent(nullptr);
    Dravik::ExternalAppTools::ClearAppsCache();
    EXPECT_TRUE(errors.empty()) << "the link opener takes each link";
}

TEST_F(NetworkControllerTest, APictureIsOneGetAndWhatDoesNotComeAsAPictureIsNone) {
    // One red and one blue pixel, both opaque, at four bytes each. PNG loses nothing, so the
    // decoded picture can be compared byte for byte.
    Engine::Image picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    const std::vector<uint8_t> png = picture.EncodePng();
    struct Case {
        const char* name;
        std::string url;
        std::optional<Engine::HttpResponse> reply;  // none: nothing may be sent
        bool picture;
        const char* logged;
    };
    // A blank or non-web address is refused before anything is sent, whereas a bad status or a
    // body that cannot be decoded shows only after the exchange.
    const std::vector<Case> cases{
        {"a picture", "https://pics.test/a.png", Answer(std::string(png.begin(), png.end())), true, nullptr},
        {"a blank address", "  ", std::nullopt, false, nullptr},
        {"another scheme", "file:///etc/passwd", std::nullopt, false, "Not a web address"},
        {"an error status", "https://pics.test/b.png", Answer("", 404), false, "HTTP 404, URL:https://pics.test/b.png"},
        {"not a picture", "https://pics.test/c.png", Answer("<html>"), false, ", URL:https://pics.test/c.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        log.clear();
        // Queued only where a request is expected, since an unused reply would be left for the
        // next case.
        if (c.reply) answers.push_back(*c.reply);
        auto task = NetworkController::GetTextureFromUrl(c.url);
        auto result = Await(task, 5);
        EXPECT_EQ(result.has_value(), c.picture);
        if (result) {
            EXPECT_EQ(result->pixels, picture.pixels);
        }
        EXPECT_EQ(sent.size(), c.reply ? 1u : 0u);
        if (!sent.empty()) {
            EXPECT_EQ(sent[0].body, Engine::HttpRequest::Body::None) << "a GET";
        }
        // The text may stand anywhere in a line. A case without one gives false on both sides of
        // the comparison below.
        const bool named = c.logged && std::any_of(log.begin(), log.end(), [&](const std::string& line) {
                               return line.find(c.logged) != std::string::npos;
                           });
        EXPECT_EQ(named, c.logged != nullptr);
    }
    // One that never answers ends with the request time-out, without a picture.
    sent.clear();
    // The script is empty by now, so the fixture keeps this exchange open.
    auto stalled = NetworkController::GetTextureFromUrl("https://pics.test/slow.png");
    // The two extra seconds let the request's own time-out come first; otherwise Await would
    // report a task that did not end.
    EXPECT_FALSE(Await(stalled, Dravik::NetworkConfig::RequestTimeout() + 2));
}

TEST_F(NetworkControllerTest, ARawRequestThatFailsOnTheWayGivesAnEmptyAnswerAndFreesTheGate) {
    // Takes the place of the fixture's sender, so nothing is recorded in sent. The exception comes
    // out of the call itself, before there could be an answer.
    Engine::Http::SetSender([](Engine::HttpRequest, Engine::Http::Done) { throw std::runtime_error("no network"); });
    auto task = NetworkController::SendRawRequest({{"a", "1"}}, "https://content.test/art3.json");
    // SendRequest fails with no value, but a raw request fails with an empty object.
    const JsonObject answer = Await(task);
    EXPECT_TRUE(answer.Empty());
    EXPECT_FALSE(NetworkController::semaphor);
    EXPECT_NE(std::find(log.begin(), log.end(), "[NetworkController] SendRawRequest return Error: no network"),
              log.end());
}

// A request is repeated when data arrives with a missing or unfit vsign. A bad status, a cut
// connection, an error text or an unreadable body ends it after one post. The limit is one post
// and three repeats, hence the 4.
TEST_F(NetworkControllerTest, AnswersAndHowOftenTheyAreSent) {
    struct Case {
        const char* name;
        std::vector<Engine::HttpResponse> replies;
        bool accepted;
        size_t posts;
        bool emptyResult = false;
    };
    const auto broken = Answer(R"({"data":{"id":1}})");
    // Two numbers would pass if converted carelessly: 4294967297 is 2^32 + 1, which cut to 32 bits
    // is 1 and matches the single field, and 1.5 cut to a whole number matches too. The text "2"
    // does count, and -1 switches the check off. An error that is no text is ignored, while an
    // answer without a data object raises the empty-result event.
    const std::vector<Case> cases = {
        {"a counted answer", {Answer(R"({"data":{"a":1,"b":2,"vsign":3}})")}, true, 1},
        {"the count switched off", {Answer(R"({"data":{"a":1,"vsign":-1}})")}, true, 1},
        {"vsign alone", {Answer(R"({"data":{"vsign":1}})")}, true, 1},
        {"vsign as text", {Answer(R"({"data":{"a":1,"vsign":"2"}})")}, true, 1},
        {"broken, then whole", {broken, Answer(R"({"data":{"vsign":1}})")}, true, 2},
        {"broken four times", {broken, broken, broken, broken}, false, 4},
        {"vsign zero", {Answer(R"({"data":{"vsign":0}})"), broken, broken, broken}, false, 4},
        {"vsign too large", {Answer(R"({"data":{"vsign":4294967297}})"), broken, broken, broken}, false, 4},
        {"vsign a fraction", {Answer(R"({"data":{"vsign":1.5}})"), broken, broken, broken}, false, 4},
        {"HTTP 500", {Answer("oops", 500)}, false, 1},
        {"HTTP 206", {Answer(R"({"data":{"vsign":1}})", 206)}, false, 1},
        {"HTTP 203", {Answer(R"({"data":{"vsign":1}})", 203)}, false, 1},
        {"a cut connection", {CutConnection()}, false, 1},
        {"an error text", {Answer(R"({"error":"no such user","data":{"vsign":1}})")}, false, 1},
        {"garbage", {Answer("<html>\x01\xff")}, false, 1},
        {"an empty body", {Answer("")}, false, 1},
        {"an array", {Answer("[1,2]")}, false, 1},
        {"no data", {Answer(R"({"error":""})")}, false, 1, true},
        {"data not an object", {Answer(R"({"data":[1]})")}, false, 1, true},
        {"error not a text", {Answer(R"({"error":5,"data":{"vsign":1}})")}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // Replaces whatever the last case left. A post beyond the script gets no answer but is
        // still recorded in sent, so the count of posts shows it.
        answers.assign(c.replies.begin(), c.replies.end());
        int empty = 0;
        NetworkController::OnEmptyResult.Add(Engine::Key("test"), [&] { ++empty; });
        auto data = Send();
        // The listener refers to the local counter, so it must be gone before this pass ends; it
        // would also add up with the next one.
        NetworkController::OnEmptyResult.RemoveAll(Engine::Key("test"));
        EXPECT_EQ(data.has_value(), c.accepted);
        EXPECT_EQ(sent.size(), c.posts);
        EXPECT_EQ(empty, c.emptyResult ? 1 : 0);
        EXPECT_FALSE(NetworkController::semaphor);
        for (size_t i = 1; i < sent.size(); ++i)
            EXPECT_EQ(sent[i].fields, sent[0].fields) << "a repeat carries the same data and code";
    }
}

// The error text turns the mode on and an accepted answer turns it off. The event marks a change
// and not an answer, so three answers give two events.
TEST_F(NetworkControllerTest, MaintenanceSwitchesOnceEachWay) {
    int changes = 0;
    NetworkController::OnModeChange.Add(Engine::Key("test"), [&] { ++changes; });
    answers = {Answer(R"({"error":"technical works"})"), Answer(R"({"error":"technical works"})")};
    EXPECT_FALSE(Send());
    EXPECT_FALSE(Send());
    EXPECT_TRUE(NetworkController::TechMode());
    EXPECT_EQ(changes, 1);
    answers = {Answer(R"({"data":{"vsign":1}})")};
    EXPECT_TRUE(Send());
    EXPECT_FALSE(NetworkController::TechMode());
    EXPECT_EQ(changes, 2);
}

TEST_F(NetworkControllerTest, NoServerAddressSendsNothing) {
    config().serverUrl = "";
    // The task still has to end, which Await checks, though no request leaves.
    EXPECT_FALSE(Send());
    EXPECT_TRUE(sent.empty());
}

TEST_F(NetworkControllerTest, AnExchangeWithoutAnswerTimesOutAndFreesTheGate) {
    // Three seconds keep the time-out well inside the ten that Await allows.
    config().requestTimeout = 3;
    auto first = NetworkController::SendRequest(Profile(), {{"uid", 1}}, RequestType::GetList);
    auto second = NetworkController::SendRequest(Profile(), {{"uid", 2}}, RequestType::GetList);
    Frames(5);
    EXPECT_EQ(sent.size(), 1u) << "the second request waits at the gate";
    // Queued only now that the first request is already stalled; any earlier, the first would have
    // taken this answer.
    answers.push_back(Answer(R"({"data":{"vsign":1}})"));
    EXPECT_FALSE(Await(first, 10)) << "no answer within the time-out counts as a network error";
    EXPECT_TRUE(Await(second, 10));
    EXPECT_EQ(sent.size(), 2u);
    // The late answer of the first exchange changes nothing.
    stalled.at(0)(Answer(R"({"data":{"vsign":1}})"));
    Frames(2);
    EXPECT_FALSE(NetworkController::semaphor);
}

TEST_F(NetworkControllerTest, APauseDuringTheRepeatPauseGivesUp) {
    answers = {Answer(R"({"data":{"id":1}})")};
    auto task = NetworkController::SendRequest(Profile(), {{"uid", 1}}, RequestType::GetList);
    // Long enough for the answer without vsign to be refused, short enough for the request to be
    // still waiting before its repeat. The pause then has to end it with the one post already
    // made.
    Frames(3);
    NetworkController::OnPaused(true);
    EXPECT_FALSE(Await(task));
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(NetworkControllerTest, TheLogNeverShowsIdentitiesArchivesOrSalts) {
    const JsonObject nested{{"device_id", "dev-secret"},
                            {"list", Engine::JsonArray{JsonObject{{"save", "archive-secret"}, {"id", 7}}}},
                            {"user", JsonObject{{"pass", "pass-secret"}, {"zip", Engine::JsonArray{1, 2}}}}};
    // Masking goes by key at any depth and whatever the value's type: the array under zip becomes
    // *** as a whole, while id keeps its 7.
    EXPECT_EQ(NetworkController::ForLog(Engine::JsonValue(nested)),
              R"({"device_id":"***","list":[{"save":"***","id":7}],"user":{"pass":"***","zip":"***"}})");

    NetworkController::device = "dev-secret";
    // The first answer is accepted, since save, zip, pass and vsign make 4. The second has no data
    // and is refused, so the log is checked for both outcomes.
    answers = {Answer(R"({"data":{"save":"archive-secret","zip":[9],"pass":"pass-secret","vsign":4}})"),
               Answer(R"({"error":"","zip":"archive-secret"})")};
    Send({{"save", "archive-secret"}}, RequestType::Save);
    Send();
    // With an empty log the loop below would pass without having checked anything.
    ASSERT_FALSE(log.empty());
    for (const std::string& line : log) {
        for (const std::string& secret : {std::string("dev-secret"), std::string("archive-secret"),
                                          std::string("pass-secret"), config().profileSalt})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

}  // namespace
