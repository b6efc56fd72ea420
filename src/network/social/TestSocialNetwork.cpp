/*
 * Plays a social network on the desktop with four built-in accounts and one current account id,
 * which decides what a request gets. An interactive `LogIn` sets that id through a dialog and
 * `Choose`, the preferences carry it over to the next start, and `Get` builds its JSON from it.
 * Apart from the dialog, callbacks run before the method returns, so a caller must be ready for an
 * immediate answer.
 */
#include "network/social/TestSocialNetwork.h"

#include "base/Json.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/Language.h"
#include "network/ProfileDispatcher.h"
#include "platform/Preferences.h"

namespace Dravik {

TestSocialNetwork::TestSocialNetwork(std::string networkKey) : key(std::move(networkKey)) {
    if (Engine::Preferences* store = ProfileDispatcher::Preferences()) {
        // A kept id that matches no account is ignored, so the player starts logged out; the same
        // happens with an empty one, as no account has an empty id.
        const std::string kept = store->GetString(PreferenceKey());
        if (Find(kept)) current = kept;
    }
}

const std::vector<TestSocialNetwork::Account>& TestSocialNetwork::Accounts() {
    // Kept in step with the accounts that tools/server/server.py seeds.
    static const std::vector<Account> accounts{
        {"test-mara", "Mara", "def:1", {"test-odile", "test-bram"}},
        {"test-tobin", "Tobin", "def:2", {"test-odile"}},
        {"test-odile", "Odile", "def:3", {"test-mara", "test-tobin"}},
        {"test-bram", "Bram", "def:0", {"test-mara"}},
    };
    return accounts;
}

const TestSocialNetwork::Account* TestSocialNetwork::Find(const std::string& id) const {
    for (const Account& account : Accounts())
        if (account.id == id) return &account;
    return nullptr;
}

void TestSocialNetwork::Initialize(const std::string& id, const std::string&, const std::string& language, Done done) {
    // The game-services adapter passes no id, so its network, with the key "gpgs", gets
    // "test-gpgs".
    appId = id.empty() ? "test-" + key : id;
    locale = language;
    initialized = true;
    if (done) done();
}

void TestSocialNetwork::LogIn(const std::vector<std::string>&, bool interactive, LoggedIn done) {
    // Succeeds only if an account is already current, kept from an earlier start or chosen since,
    // and opens no dialog.
    if (!interactive) {
        if (done) done(IsLoggedIn(), IsLoggedIn() ? std::string() : std::string("no account chosen yet"));
        return;
    }
    // The first two accounts are offered; the others are their friends.
    std::vector<std::string> buttons{Accounts()[0].name, Accounts()[1].name, Language::Get("cancel")};
    Messages::ShowDialog(
        Language::Get("social_test_title"),
        [this, done](int32_t pressed) {
            // The number is the button's place in `buttons`, and the first two places match
            // `Accounts()`: 1 chooses Tobin. Cancel, at 2, reports false with an empty error, so
            // `FBSocialWrapper::Login` does not log it as one.
            if (pressed == 0 || pressed == 1) {
                Choose(Accounts()[static_cast<size_t>(pressed)].id);
                if (done) done(true, {});
            } else if (done) {
                done(false, {});
            }
        },
        Language::Get("social_test_text"), buttons);
}

void TestSocialNetwork::FetchAppLink(AppLinkAnswer answer) {
    if (answer) answer(appLink);
}

void TestSocialNetwork::Choose(const std::string& accountId) {
    if (!Find(accountId)) return;
    current = accountId;
    if (Engine::Preferences* store = ProfileDispatcher::Preferences()) store->Set(PreferenceKey(), current);
}

void TestSocialNetwork::LogOut() {
    current.clear();
    if (Engine::Preferences* store = ProfileDispatcher::Preferences()) store->Delete(PreferenceKey());
}

void TestSocialNetwork::Get(const std::string& path, Answer answer) {
    if (!answer) return;
    const Account* me = Find(current);
    if (!me) {
        answer(std::nullopt, "nobody is logged in");
        return;
    }
    // The nesting follows what `SocialWrapper::Parse` reads, with the address at picture.data.url;
    // the fields and the limit in the path are not looked at.
    auto person = [](const Account& account) {
        return Engine::JsonObject{
            {"id", account.id},
            {"name", account.name},
            {"picture", Engine::JsonObject{{"data", Engine::JsonObject{{"url", account.picture}}}}}};
    };
    if (path.starts_with("/me/friends")) {
        Engine::JsonArray list;
        for (const std::string& id : me->friends)
            if (const Account* other = Find(id)) list.Add(person(*other));
        answer(Engine::JsonObject{{"data", std::move(list)}}.ToJson(), {});
    } else if (path.starts_with("/me?")) {
        answer(person(*me).ToJson(), {});
    } else {
        answer(std::nullopt, "the test network does not answer " + path);
    }
}

}  // namespace Dravik
