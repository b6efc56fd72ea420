/*
 * Ties the game to the device's social networks through two adapters, "fb" and "gpgs", which share
 * one path after a login. `Init` starts the network and holds the automatic login step back until
 * `ProfileController` is ready; that step and a later `Login` both end in `CallOnLogin`, which
 * requests the friends and the own profile and raises `OnLogin`. `Parse` turns the profile answer
 * into a `SocialData`, whose id, name and picture address go on to `ProfileController::OnLogin`.
 * The adapters differ on failure, in whether the callback still runs and whether the old friends
 * stay.
 */
#include "network/social/SocialWrapper.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/config/BundleManager.h"
#include "core/json/JSONHelper.h"
#include "core/tools/StringUtils.h"
#include "network/ProfileController.h"
#include "platform/services/SocialNetwork.h"

namespace Dravik {

DESCRIBE(BundleDataFacebook)
DESCRIBE(BundleDataGPGS)

void BundleDataFacebook::Describe(Engine::Type<BundleDataFacebook>& type) {
    type.Field("FacebookAppID", &BundleDataFacebook::FacebookAppID);
    type.Field("ClientToken", &BundleDataFacebook::ClientToken);
}

void BundleDataGPGS::Describe(Engine::Type<BundleDataGPGS>& type) { type.Field("GPGSId", &BundleDataGPGS::GPGSId); }

namespace {

// Both adapters ask with these two paths. `TestSocialNetwork::Get` tells them apart by their
// beginnings, "/me?" and "/me/friends", so a change there has to be made in both places.
const char* const kMePath = "/me?fields=id,birthday,name,gender,picture.width(200).height(200)";
const char* const kFriendsPath =
    "/me/friends?limit=500&fields=installed,id,birthday,name,gender,picture.width(200).height(200)";

std::string SocialText(const Engine::JsonObject& object, std::string_view key) {
    const Engine::JsonValue* value = object.Find(key);
    if (!value || value->IsNull()) return {};
    return value->IsString() ? value->AsString() : value->ToJson();
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// The people of a "data" list; an answer without one gives none.
std::vector<SocialData> PeopleOf(const std::string& raw) {
    std::vector<SocialData> people;
    auto answer = Engine::JsonObject::FromJson(raw);
    const Engine::JsonValue* data = answer ? answer->Find("data") : nullptr;
    if (!data || !data->IsArray()) return people;
    for (const Engine::JsonValue& element : data->AsArray())
        if (auto person = SocialWrapper::Parse(element.TryObject())) people.push_back(*person);
    return people;
}

}  // namespace

SocialWrapper::~SocialWrapper() = default;

// The counter is shared by both adapter kinds, giving "SocialWrapper#1", "SocialWrapper#2" and so
// on, so that removing one adapter's subscriptions leaves the others' in place.
Engine::Key SocialWrapper::NextOwner() {
    static int counter = 0;
    return Engine::Key("SocialWrapper#" + std::to_string(++counter));
}

Engine::SocialNetwork* SocialWrapper::Network() const { return Engine::SocialNetwork::Find(GetKey()); }

// The friends and the profile arrive through callbacks, so a listener of `OnLogin` must not count
// on either being there yet.
void SocialWrapper::CallOnLogin() {
    LoadFriends({});
    ChangesOnLogin();
    OnLogin.Raise(this);
}

void SocialWrapper::ChangesOnLogin() {
    const std::string key = GetKey();
    // The answer captures a copy of the key and not the adapter, so it can still reach the game
    // server when the adapter is gone. A null profile, as after a failed request, sends nothing.
    GetMyInfo([key](std::shared_ptr<SocialData> me) {
        if (!me) return;
        [[maybe_unused]] auto login = ProfileController::OnLogin(key, me->socialID, me->name, me->photoURL);
    });
}

void SocialWrapper::CallOnLogout() { OnLogout.Raise(this); }

std::shared_ptr<SocialData> SocialWrapper::Parse(const Engine::JsonObject* object) {
    if (!object) return nullptr;
    std::string id;
    if (object->Has("id"))
        id = SocialText(*object, "id");
    else if (object->Has("\"id"))
        id = SocialText(*object, "\"id");
    else if (object->Has("uid"))
        id = SocialText(*object, "uid");
    else
        id = object->ToJson();
    auto person = std::make_shared<SocialData>(std::move(id), 0);
    std::string name = object->Has("name") ? SocialText(*object, "name") : SocialText(*object, "first_name");
    name = std::string(StringUtils::Trim(name));
    if (name.find("u0") != std::string::npos) {
        std::erase(name, '\\');
        ReplaceAll(name, " ", "u0020");
        ReplaceAll(name, "u0", "\\u0");
        name = StringUtils::UnicodeToCharacter(name);
    }
    person->name = std::move(name);
    if (const Engine::JsonValue* picture = object->Find("picture"); picture && picture->IsObject()) {
        const Engine::JsonValue* data = picture->AsObject().Find("data");
        const Engine::JsonValue* url = data && data->IsObject() ? data->AsObject().Find("url") : nullptr;
        if (url && url->IsString()) person->photoURL = url->AsString();
    }
    return person;
}

// The social network.

FBSocialWrapper::~FBSocialWrapper() { ProfileController::OnConnectionSuccess.RemoveAll(owner); }

std::vector<std::string> FBSocialWrapper::Permissions() {
    const BundleDataFacebook* data = BundleManager::GetData<BundleDataFacebook>();
    std::vector<std::string> permissions{"gaming_profile"};
    if (data && data->loadFriends()) permissions.emplace_back("user_friends");
    return permissions;
}

void FBSocialWrapper::Init() {
    Engine::SocialNetwork* network = Network();
    if (!network) return;
    if (!network->IsInitialized()) {
        const BundleDataFacebook* data = BundleManager::GetData<BundleDataFacebook>();
        // Returning here also skips the subscription below, so without an app ID no automatic
        // login step follows.
        if (!data || data->FacebookAppID.empty()) {
            Engine::Log::Error("Facebook app ID not set! Initialization canceled.");
            return;
        }
        network->Initialize(data->FacebookAppID, data->ClientToken, kLocale, [network] {
            network->ActivateApp();
            // The link that opened the game is only told in the log; invitations come through the deep links.
            network->FetchAppLink([](std::optional<Engine::SocialNetwork::AppLink> link) {
                if (!link) {
                    Engine::Log::Info("Deep link: result NULL! ");
                    return;
                }
                if (!link->raw.empty()) Engine::Log::Info("Deep link raw result: " + link->raw);
                if (link->url.empty()) Engine::Log::Info("Deep link: url NULL! ");
            });
        });
    }
    initStarted = true;
    // When `IsInitializing` already holds, the step runs at once; otherwise it hangs on the
    // connection event. That subscription captures `this`, which is why the destructor removes it
    // by `owner`.
    if (ProfileController::IsInitializing())
        ConnectionStep();
    else
        ProfileController::OnConnectionSuccess.Add(owner, [this] { ConnectionStep(); });
}

// Shows no login prompt: a session the network still has is linked, and a player who is logged out
// stays so.
void FBSocialWrapper::ConnectionStep() {
    if (GetLogIn()) CallOnLogin();
}

void FBSocialWrapper::Login(std::function<void()> callback) {
    Engine::SocialNetwork* network = Network();
    if (!network || GetLogIn()) return;
    // Success is judged by the live login state and not by the flag. A cancelled login can come
    // with an empty error: it logs nothing and links nothing, yet the callback still runs. After a
    // success the callback follows `CallOnLogin`.
    network->LogIn(Permissions(), true, [this, callback](bool, const std::string& error) {
        if (!error.empty())
            Engine::Log::Error("<color=blue>FB:</color> login error " + error);
        else if (GetLogIn())
            CallOnLogin();
        if (callback) callback();
    });
}

void FBSocialWrapper::Logout() {
    if (Engine::SocialNetwork* network = Network()) network->LogOut();
    CallOnLogout();
}

void FBSocialWrapper::GetGames(std::function<void(std::vector<SocialGame>)> callback) {
    const BundleDataFacebook* data = BundleManager::GetData<BundleDataFacebook>();
    Engine::SocialNetwork* network = Network();
    if (!network || !data || data->connectionType() != ProfileDataType::public_profile || !GetLogIn()) return;
    network->Get("/me/ids_for_apps?limit=500", [callback](std::optional<std::string> raw, const std::string& error) {
        if (!raw) {
            Engine::Log::Error("<color=blue>FB:</color> Games load error: " + error);
            return;
        }
        auto answer = Engine::JsonObject::FromJson(*raw);
        const Engine::JsonValue* list = answer ? answer->Find("data") : nullptr;
        if (!list || !list->IsArray()) return;
        std::vector<SocialGame> games;
        for (const Engine::JsonValue& element : list->AsArray()) {
            const Engine::JsonObject* entry = element.TryObject();
            if (!entry) continue;
            const Engine::JsonValue* app = entry->Find("app");
            const Engine::JsonObject* appObject = app ? app->TryObject() : nullptr;
            Engine::JsonObject idObject{{"id", entry->Find("id") ? *entry->Find("id") : Engine::JsonValue()},
                                        {"net", "fb"}};
            games.emplace_back(appObject ? SocialText(*appObject, "name") : std::string(), SocialID(&idObject),
                               appObject ? SocialText(*appObject, "id") : std::string("'"));
        }
        if (callback) callback(std::move(games));
    });
}

std::string FBSocialWrapper::GetSocialGameId() const {
    Engine::SocialNetwork* network = Network();
    return network ? network->AppId() : std::string();
}

// The callback gets null when there is no network or the answer is missing or empty. An answer
// that cannot be parsed or carries an error is logged instead, and the callback is not called.
void FBSocialWrapper::GetMyInfo(std::function<void(std::shared_ptr<SocialData>)> callback) {
    Engine::SocialNetwork* network = Network();
    if (!network) {
        if (callback) callback(nullptr);
        return;
    }
    network->Get(kMePath, [callback](std::optional<std::string> raw, const std::string&) {
        if (!raw || raw->empty()) {
            if (callback) callback(nullptr);
            return;
        }
        auto object = Engine::JsonObject::FromJson(*raw);
        std::shared_ptr<SocialData> me = Parse(object ? &*object : nullptr);
        // `Parse` takes the whole object's text as the id when it finds none, so an answer such as
        // {"error":{}} arrives here as a person with that text for an id, which the second test
        // recognizes.
        if (!me) {
            Engine::Log::Error("[FBSocialWrapper] Error in GetMyInfo() : " + *raw);
        } else if (me->socialID.find("\"error") != std::string::npos) {
            Engine::Log::Error("[FBSocialWrapper] Error in GetMyInfo() : " + me->socialID);
        } else if (callback) {
            callback(std::move(me));
        }
    });
}

void FBSocialWrapper::LoadFriends(std::function<void()> callback) {
    const BundleDataFacebook* data = BundleManager::GetData<BundleDataFacebook>();
    Engine::SocialNetwork* network = Network();
    if (!network || !data || !data->loadFriends() || !GetLogIn()) return;
    network->Get(kFriendsPath, [this, callback](std::optional<std::string> raw, const std::string& error) {
        if (!raw) {
            Engine::Log::Error("<color=blue>FB:</color> Friends load error: " + error);
            return;
        }
        friends = PeopleOf(*raw);
        if (callback) callback();
    });
}

void FBSocialWrapper::OnPause(bool paused) {
    Engine::SocialNetwork* network = Network();
    if (!paused && network && network->IsInitialized()) network->ActivateApp();
}

bool FBSocialWrapper::GetLogIn() const {
    Engine::SocialNetwork* network = Network();
    return network && network->IsLoggedIn();
}

// The game-services sign-in.

void GPGSSocialWrapper::Init() {
    Engine::SocialNetwork* network = Network();
    if (!network) return;
    if (!network->IsInitialized()) network->Initialize({}, {}, {}, {});
    // The adapter and the weak pointer are passed as parameters because a coroutine copies its
    // parameters into its own frame, where they outlast `Init`.
    struct AutoConnect {
        static Engine::Task<void> Run(GPGSSocialWrapper* self, std::weak_ptr<int> alive) {
            // Checks every 0.1 seconds, and does not wait at all when `IsInitializing` holds from
            // the start. `self` may be used after a wait only once `alive` has been tested.
            while (!ProfileController::IsInitializing()) {
                co_await Engine::RealSeconds(0.1);
                // The adapter may be gone with its manager meanwhile.
                if (alive.expired()) co_return;
            }
            if (self->GetLogIn()) {
                self->CallOnLogin();
            } else if (const BundleDataGPGS* data = BundleManager::GetData<BundleDataGPGS>();
                       !data || data->autoConnect()) {
                // This login is not interactive, unlike the one in `Login`. It is tried as well
                // when the build has no `BundleDataGPGS`.
                if (Engine::SocialNetwork* net = self->Network())
                    net->LogIn({}, false, [self](bool success, const std::string&) { self->SignInStep(success, {}); });
            }
        }
    };
    [[maybe_unused]] auto connect = AutoConnect::Run(this, lifetime);
}

void GPGSSocialWrapper::Login(std::function<void()> callback) {
    Engine::SocialNetwork* network = Network();
    if (!network || GetLogIn()) return;
    network->LogIn({}, true, [this, callback](bool success, const std::string&) { SignInStep(success, callback); });
}

// The reported success and the live login state must agree, or nothing happens. The callback runs
// before `CallOnLogin`, the reverse of the other adapter's order.
void GPGSSocialWrapper::SignInStep(bool success, std::function<void()> callback) {
    if (!success || !GetLogIn()) return;
    if (callback) callback();
    CallOnLogin();
}

void GPGSSocialWrapper::Logout() {
    if (Engine::SocialNetwork* network = Network()) network->LogOut();
    CallOnLogout();
}

std::string GPGSSocialWrapper::GetSocialGameId() const {
    Engine::SocialNetwork* network = Network();
    return network ? network->UserId() : std::string();
}

void GPGSSocialWrapper::GetMyInfo(std::function<void(std::shared_ptr<SocialData>)> callback) {
    Engine::SocialNetwork* network = Network();
    if (!network || !GetLogIn()) return;
    network->Get(kMePath, [callback](std::optional<std::string> raw, const std::string&) {
        auto object = raw ? Engine::JsonObject::FromJson(*raw) : std::nullopt;
        if (auto me = Parse(object ? &*object : nullptr); me && callback) callback(std::move(me));
    });
}

void GPGSSocialWrapper::LoadFriends(std::function<void()> callback) {
    Engine::SocialNetwork* network = Network();
    if (!network || !GetLogIn()) return;
    // A failed request empties the friends and still runs the callback, where the other adapter
    // keeps its old list and calls nothing.
    network->Get(kFriendsPath, [this, callback](std::optional<std::string> raw, const std::string&) {
        friends = raw ? PeopleOf(*raw) : std::vector<SocialData>();
        if (callback) callback();
    });
}

bool GPGSSocialWrapper::GetLogIn() const {
    Engine::SocialNetwork* network = Network();
    return network && network->IsLoggedIn();
}

// A null object leaves the members at their defaults, and `networkName` changes only when "net" is
// a string.
SocialID::SocialID(const Engine::JsonObject* object) {
    if (!object) return;
    id = JSONHelper::Get<int32_t>(object, "id", 0);
    if (const Engine::JsonValue* net = object->Find("net"); net && net->IsString()) networkName = net->AsString();
}

}  // namespace Dravik
