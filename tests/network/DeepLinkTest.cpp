/*
 * Follows a deep link through the game: it is made, checked, heard by the controller, unwrapped to
 * its inner address, and passed on to the statistics as an attribution link. The link tests rest
 * on one known signed address, so a change in signing or escaping shows as a different string. The
 * attribution tests send links through Invitations::OpenLink and read the events that arrive at a
 * recorder by way of the service and its wrapper. Much of the state is static, so cases reset it
 * and depend on the order in which it is set.
 */
#include <gtest/gtest.h>

#include "../statistics/EventsRecorder.h"
#include "NetworkFixture.h"
#include "network/DeepLinkController.h"
#include "network/Invitations.h"
#include "network/ProfileController.h"
#include "platform/services/AnalyticsServices.h"
#include "services/plugins/AppsFlyerDravik.h"
#include "services/remote/FirebaseController.h"

using Dravik::DeepLinkController;

namespace {

using DeepLinkTest = NetworkTesting::NetworkFixture;

// The signature is MD5 of "invite=42" followed by the bundle id and the link salt of the shipped settings.
constexpr const char* kInner = "https://mendwick.net?invite=42&2da6495a82b3013114de8bd05e673598";

TEST_F(DeepLinkTest, AnInvitationLinkIsMadeAndCheckedByteForByte) {
    const DeepLinkController::LinkData data{{"SocialTitle", "Come & play"}, {"invite", "42"}};
    // The title is not part of the signed payload: it leaves as st, while link carries only
    // invite=42 and its signature. The whole inner address is percent-encoded, so its own &
    // becomes %26 and cannot be taken for a separator of the outer link.
    EXPECT_EQ(DeepLinkController::MakeDeeplink(data),
              "https://link.mendwick.net/?link=https%3A%2F%2Fmendwick.net%3Finvite%3D42%26"
              "2da6495a82b3013114de8bd05e673598&apn=net.mendwick.game&ibi=net.mendwick.game&st=Come%20%26%20play");
    const auto checked = DeepLinkController::CheckDeepLink(kInner);
    ASSERT_TRUE(checked);
    // The signature is taken off, so the payload alone comes back.
    EXPECT_EQ(*checked, (DeepLinkController::LinkData{{"invite", "42"}}));
}

TEST_F(DeepLinkTest, ForeignOrTamperedLinksAreRefused) {
    struct Case {
        const char* name;
        std::string address;
        const char* error;
    };
    const std::string inner = kInner;
    // The text tells which check refuses the address. The capitals have the same hexadecimal value
    // as the right signature, so signatures are compared as text, case included. The repeated key
    // gives the data error although x is no signature either, so the payload is judged first.
    const std::vector<Case> cases = {
        {"a changed signature digit", inner.substr(0, inner.size() - 1) + "9", "security data"},
        {"a signature in capitals", "https://mendwick.net?invite=42&2DA6495A82B3013114DE8BD05E673598", "security data"},
        {"another target", "https://evil.test?invite=42&2da6495a82b3013114de8bd05e673598", "request scheme"},
        {"no payload", "https://mendwick.net?&2da6495a82b3013114de8bd05e673598", "request data"},
        {"no query", "https://mendwick.net", "request https"},
        {"a repeated key", "https://mendwick.net?invite=42&invite=43&x", "request data"},
        {"empty", "", "request scheme"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list gathers over the whole test; without clearing it the exact count of one would
        // fail from the second case on.
        errors.clear();
        EXPECT_FALSE(DeepLinkController::CheckDeepLink(c.address));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::string("Wrong Deeplink ") + c.error), std::string::npos) << errors[0];
    }
}

TEST_F(DeepLinkTest, TheCheckSurvivesHostileAddresses) {
    // A seeded generator of addresses near a valid one: cut, repeated and swapped separators, odd bytes.
    uint32_t seed = 12345;
    // Unsigned arithmetic wraps at 2^32, so the fixed seed gives the same addresses in each run
    // and a failure can be repeated.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    const std::string alphabet = "?&=%/:abc42\x01\xff";
    for (int round = 0; round < 5000; ++round) {
        std::string address = kInner;
        for (int edits = 1 + static_cast<int>(next() % 4); edits > 0; --edits) {
            // The extra one lets the position equal the length, which means appending, and keeps
            // the divisor above zero once the address has been cut to nothing.
            const size_t at = next() % (address.size() + 1);
            switch (next() % 3) {
                case 0: address.insert(at, 1, alphabet[next() % alphabet.size()]); break;
                case 1:
                    if (at < address.size()) address.erase(at, 1);
                    break;
                default: address = address.substr(0, at); break;
            }
        }
        const auto result = DeepLinkController::CheckDeepLink(address);
        // Edits can undo each other, for instance a character inserted and then erased, or a cut
        // at the very end. An accepted address is therefore no failure by itself; it only has to
        // equal the original.
        if (result) {
            EXPECT_EQ(address, kInner) << "only the untouched link passes";
        }
    }
}

}  // namespace

namespace {

// The start can reach the controller in two ways, as a status already set or as an event raised
// later. In both the link has to be reported exactly once.
TEST_F(DeepLinkTest, AControllerMadeAfterTheStartHearsLinks) {
    struct Case {
        const char* name;
        bool startedBefore;
    };
    for (const Case& c : {Case{"made after the start", true}, Case{"made before the start", false}}) {
        SCOPED_TRACE(c.name);
        Dravik::FirebaseController::ResetStatics();
        Dravik::ProfileController::isInitializing = true;
        // No event is raised here, so the controller has to find the finished start by itself.
        if (c.startedBefore) Dravik::FirebaseController::Status = Dravik::FirebaseStatus::Successful;
        auto* controller = scene->CreateRoot("Links")->AddComponent<DeepLinkController>();
        if (!c.startedBefore) {
            Dravik::FirebaseController::Status = Dravik::FirebaseStatus::Successful;
            Dravik::FirebaseController::OnInitialized.Raise(true);
        }
        std::vector<DeepLinkController::LinkData> heard;
        DeepLinkController::OnDeepLink.Add(Engine::Key("test"), [&](const auto& data) {
            if (data) heard.push_back(*data);
        });
        DeepLinkController::OnLinkReceived.Raise(kInner);
        RunFor(2);
        // The listener refers to a vector that ends with this pass of the loop, while the event is
        // static and lives on.
        DeepLinkController::OnDeepLink.RemoveAll(Engine::Key("test"));
        EXPECT_EQ(heard, (std::vector<DeepLinkController::LinkData>{{{"invite", "42"}}}));
        // A controller left over could answer the next case's link too, so it goes before that
        // case makes its own.
        controller->GetNode().Destroy();
        Frame();
        Dravik::ProfileController::isInitializing = false;
        Dravik::FirebaseController::ResetStatics();
    }
}

}  // namespace

namespace {

TEST_F(DeepLinkTest, AnOpenedLinkGivesItsSignedInnerAddressWhateverItsForm) {
    const std::string outer = DeepLinkController::MakeDeeplink({{"invite", "42"}, {"SocialTitle", "Come & play"}});
    struct Case {
        const char* name;
        std::string link;
        std::string inner;
    };
    const std::vector<Case> cases = {
        {"the outer link the game makes", outer, kInner},
        {"the inner address itself", kInner, kInner},
        {"the link among other parameters", "https://link.mendwick.net/?apn=x&link=https%3A%2F%2Fmendwick.net",
         "https://mendwick.net"},
        {"a broken escape", "https://link.mendwick.net/?link=a%2", "a%2"},
        {"an escape that is no number", "https://link.mendwick.net/?link=a%zz", "a%zz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Dravik::Invitations::InnerAddress(c.link), c.inner);
    }
}

}  // namespace

namespace {

/// The attribution service as the desktop has it, its wrapper and the statistics it reports the links to.
class AttributionLinkTest : public NetworkTesting::NetworkFixture {
protected:
    // Service and recorder must be in place before a test makes its wrapper, because the wrapper
    // already reports events while it starts.
    void SetUp() override {
        NetworkFixture::SetUp();
        Dravik::Statistics::ResetStatics();
        Engine::Attribution::Use(service);
        Engine::Node* node = scene->CreateRoot("Statistics");
        // While the node is off its components do not wake, so tags and handles are filled in
        // before they are needed.
        node->SetActive(false);
        recorder = node->AddComponent<Dravik::EventsRecorder>();
        recorder->supportedTags = {"DIRECT_DEEP_LINK", "DEFERRED_DEEP_LINK"};
        node->AddComponent<Dravik::Statistics>()->handles = {Engine::Ref<Dravik::StatisticsHandle>(recorder)};
        node->SetActive(true);
    }
    // The world goes first, so that wrapper and recorder end while the service and the statistics
    // are still there. The statics are put back afterwards, or the next test would inherit them.
    void TearDown() override {
        Engine::World::Main().Clear();
        Engine::Attribution::Use(nullptr);
        Dravik::AppsFlyerDravik::Enabled = false;
        Dravik::Statistics::ResetStatics();
        NetworkFixture::TearDown();
    }
    Dravik::AppsFlyerDravik* Wrapper(bool events) {
        Engine::Node* node = scene->CreateRoot("Attribution");
        node->SetActive(false);  // authored off, as under the plugin manager
        auto* wrapper = node->AddComponent<Dravik::AppsFlyerDravik>();
        wrapper->setDeepLinkEvents = events;
        node->SetActive(true);
        Frame();
        return wrapper;
    }

    std::shared_ptr<Engine::RecordingAnalytics> service = std::make_shared<Engine::RecordingAnalytics>();
    Dravik::EventsRecorder* recorder = nullptr;
};

TEST_F(AttributionLinkTest, ALinkThatOpensTheGameIsToldToStatisticsAsADirectDeepLink) {
    const std::string link = "https://link.mendwick.net/?af_sub1=friend&link=https%3A%2F%2Fmendwick.net";
    // The game opened by a link, before the service starts (the desktop's --link).
    Dravik::Invitations::OpenLink(link);
    // The link opened earlier is kept until the wrapper starts. The deferred event comes first,
    // then the kept link with its query as fields, their values still percent-encoded.
    Dravik::AppsFlyerDravik* wrapper = Wrapper(true);
    ASSERT_TRUE(Dravik::AppsFlyerDravik::Enabled);
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"DEFERRED_DEEP_LINK,af_status=Organic",
                                        "DIRECT_DEEP_LINK,af_sub1=friend,link=https%3A%2F%2Fmendwick.net"}));

    // One more while it runs; a link without attribution data fails and is passed over.
    recorder->events.clear();
    Dravik::Invitations::OpenLink("https://link.mendwick.net/?af_sub1=poster");
    Dravik::Invitations::OpenLink("https://mendwick.net");
    EXPECT_EQ(recorder->events, std::vector<std::string>{"DIRECT_DEEP_LINK,af_sub1=poster"});

    // Without the switch the callbacks only reach the service's own log; after the wrapper, nothing.
    wrapper->GetNode().DestroyNow();
    recorder->events.clear();
    // A new service carries nothing over from the links opened above.
    service = std::make_shared<Engine::RecordingAnalytics>();
    Engine::Attribution::Use(service);
    Dravik::AppsFlyerDravik* quiet = Wrapper(false);
    Dravik::Invitations::OpenLink("https://link.mendwick.net/?af_sub1=quiet");
    // Even the deferred event that came with the first wrapper's start stays away.
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_EQ(service->attribution.Lines().back(), "log onAppOpenAttribution af_sub1=quiet");
    // DestroyNow does not wait for a frame, so the next link already finds no wrapper.
    quiet->GetNode().DestroyNow();
    Dravik::Invitations::OpenLink("https://link.mendwick.net/?af_sub1=gone");
    EXPECT_TRUE(recorder->events.empty());
}

}  // namespace
