/*
 * Checks the support report and the settings links by putting a recorder in the place of the link
 * launcher. Making a report leaves one mailto link in the recorder; Sent() splits that link into
 * address, subject and body, decodes the last two and empties the recorder. Each report therefore
 * has to be read by Sent() before the next is made. The expected body is put together from the
 * same device string, player values and stored save that the running program supplies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "core/config/CurrentBundle.h"
#include "core/config/NetworkConfig.h"
#include "core/tools/NativeTools.h"
#include "platform/Preferences.h"
#include "platform/services/Links.h"
#include "player/storage/PlayerProfile.h"
#include "windows/settings/UISettingsInterface.h"

namespace Dravik {
namespace {

class RecordedMail : public Engine::Links {
public:
    std::vector<std::string> opened;

protected:
    // The view is copied into a string of its own, because it need not outlive the call.
    void Launch(std::string_view url) override { opened.emplace_back(url); }
};

// Undoes the escaping of a query value. For "a%20b" the % at index 1 takes "20" as hexadecimal 32,
// a space, and skips both digits, giving "a b". A plus also becomes a space, and a % with fewer
// than two characters after it is copied unchanged.
std::string PercentDecoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

/// The support report of the shipped player, its mail recorded instead of opened.
class SupportReportTest : public HudTesting::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        NativeTools::SetLinks(mail);
        UISettingsInterface::ProfileIdProvider = [] { return std::string("4021"); };
        // A save has to be written first, as the test reads it back from the preferences under
        // data_0.
        owner->Save(false);
    }
    void TearDown() override {
        // Both hooks are installed through static calls and would outlast the test, so they are
        // undone before the base fixture goes.
        UISettingsInterface::ProfileIdProvider = nullptr;
        NativeTools::SetLinks(nullptr);
        HudFixture::TearDown();
    }
    struct Mail {
        std::string address, subject, body;
    };
    Mail Sent() {
        // A function that returns a value cannot use the ASSERT macros, so a missing link is
        // reported here and an empty Mail is returned on the next line.
        EXPECT_EQ(mail->opened.size(), 1u);
        if (mail->opened.empty()) return {};
        const std::string link = mail->opened.back();
        const size_t subject = link.find("?subject="), body = link.find("&body=");
        EXPECT_EQ(link.rfind("mailto:", 0), 0u) << link;
        EXPECT_NE(subject, std::string::npos);
        EXPECT_NE(body, std::string::npos);
        EXPECT_EQ(link.find_first_of(" \n\r"), std::string::npos) << "the link is escaped whole";
        mail->opened.clear();
        // The offsets are the lengths of the markers: 7 for "mailto:", 9 for "?subject=" and 6 for
        // "&body=". The address is taken as it stands, without decoding.
        return {link.substr(7, subject - 7), PercentDecoded(link.substr(subject + 9, body - subject - 9)),
                PercentDecoded(link.substr(body + 6))};
    }

    std::shared_ptr<RecordedMail> mail = std::make_shared<RecordedMail>();
};

TEST_F(SupportReportTest, TheMailCarriesTheTextTheDeviceAndTheStoredSaveButNoKeyToIt) {
    const std::string device = CurrentBundle::fullInfo();
    // The save as the device keeps it, under the key the player's saves write.
    const std::string stored = PlayerProfileLocal::Preferences()->Get("data_0").value_or("");
    ASSERT_FALSE(stored.empty());
    ASSERT_FALSE(NetworkConfig::HelpEmail().empty());
    struct Case {
        std::string text, subject, bodyStart;
    };
    // Without a text the subject speaks of game data and the body begins with the device
    // information; with one it is an issue report whose text comes first, followed by a blank
    // line.
    for (const Case& c :
         {Case{"", "Game data from 4021", device}, Case{"crash", "Issue report from 4021", "crash\n\n"}}) {
        SCOPED_TRACE(c.text);
        UISettingsInterface::MakeReport(c.text);
        const Mail sent = Sent();
        EXPECT_EQ(sent.address, NetworkConfig::HelpEmail());
        EXPECT_EQ(sent.subject, c.subject);
        EXPECT_EQ(sent.body.rfind(c.bodyStart, 0), 0u) << sent.body;
        EXPECT_NE(sent.body.find(device + "\n" + UISettingsInterface::PlayerValueString() + "\n\n" + stored + "\n"),
                  std::string::npos);
        EXPECT_NE(sent.body.find("Level: 1\r\nStatus: FreeCustomer"), std::string::npos);
        const std::string password = PlayerProfile::GetPassword(Player::Sole());
        // An empty password would be found at position 0 of any body, so it is ruled out before
        // the search.
        ASSERT_FALSE(password.empty());
        EXPECT_EQ(sent.body.find(password), std::string::npos) << "the save's password stays on the device";
    }

    owner->LastLoadError = "section \"items\": bad count";
    UISettingsInterface::MakeReport("");
    const Mail sent = Sent();
    const size_t error = sent.body.find("Last Load Error:\nsection \"items\": bad count\n");
    ASSERT_NE(error, std::string::npos) << sent.body;
    // The load error has to stand ahead of the device information, not merely somewhere in the
    // mail.
    EXPECT_LT(error, sent.body.find(device));
}

TEST_F(SupportReportTest, ThePolicyAndTermsLinksOpenTheBuildsPages) {
    auto* settings = scene->CreateRoot("Settings")->AddComponent<UISettingsInterface>();
    settings->OpenPolicy();
    settings->OpenTermsOfService();
    // Comparing the whole vector checks the order and the number of the opened pages as well as
    // their addresses.
    EXPECT_EQ(mail->opened,
              (std::vector<std::string>{NetworkConfig::PrivacyPolicyURL(), NetworkConfig::LicenceAgreementURL()}));
}

}  // namespace
}  // namespace Dravik
