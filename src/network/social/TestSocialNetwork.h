#pragma once
// The desktop's stand-in for a social network and for the game-services sign-in.
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SocialNetwork.h"

namespace Dravik {

/// Logs in as one of a few test accounts, which the game's own test server (tools/server) knows with their
/// friends: an interactive login asks the player in a dialog that says it is a stand-in, a silent one takes the
/// account chosen last time. Nothing is sent anywhere; the chosen account's id is the only thing it keeps.
class TestSocialNetwork final : public Engine::SocialNetwork {
public:
    struct Account {
        std::string id;
        std::string name;
        std::string picture;
        /// Ids of the account's friends among the other accounts.
        std::vector<std::string> friends;
    };

    /// `key` names the network ("fb", "gpgs") and the preference that keeps the chosen account.
    explicit TestSocialNetwork(std::string key);

    /// The test accounts; the server seeds the same ones.
    static const std::vector<Account>& Accounts();

    bool IsInitialized() const override { return initialized; }
    void Initialize(const std::string& appId, const std::string& clientToken, const std::string& locale,
                    Done done) override;
    void LogIn(const std::vector<std::string>& permissions, bool interactive, LoggedIn done) override;
    void LogOut() override;
    bool IsLoggedIn() const override { return !current.empty(); }
    std::string AppId() const override { return appId; }
    std::string UserId() const override { return current; }
    void ActivateApp() override { ++activations; }
    void Get(const std::string& path, Answer answer) override;
    /// Answers with `appLink`: none unless a test sets one.
    void FetchAppLink(AppLinkAnswer answer) override;

    /// Logs in as the account at once, as the dialog's button does.
    void Choose(const std::string& accountId);
    int Activations() const { return activations; }
    const std::string& Locale() const { return locale; }

    std::optional<AppLink> appLink;

private:
    const Account* Find(const std::string& id) const;
    std::string PreferenceKey() const { return "test_social_" + key; }

    std::string key;
    std::string appId;
    std::string locale;
    std::string current;
    bool initialized = false;
    int activations = 0;
};

}  // namespace Dravik
