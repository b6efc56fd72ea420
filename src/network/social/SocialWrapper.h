#pragma once
// The game's adapters of the social network ("fb") and of the game-services sign-in ("gpgs"), each over the
// device's network of that key (platform/services/SocialNetwork).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Key.h"
#include "core/config/Bundle.h"
#include "network/social/SocialData.h"

namespace Engine {
class SocialNetwork;
}

namespace Dravik {

/// The permission asked at the social network's login is the member's name.
enum class ProfileDataType { public_profile = 0, gaming_profile = 1, gaming_user_picture = 2 };

/// The social network's application of one build.
class BundleDataFacebook : public BundleData {
    DESCRIBED(BundleDataFacebook, BundleData)

public:
    ProfileDataType connectionType() const { return ProfileDataType::gaming_profile; }
    bool loadFriends() const { return false; }

    std::string FacebookAppID;
    std::string ClientToken;
};

/// The game-services sign-in of one build.
class BundleDataGPGS : public BundleData {
    DESCRIBED(BundleDataGPGS, BundleData)

public:
    bool autoConnect() const { return true; }

    std::string GPGSId;
};

/// One network the player may log in with. Login state is the network's own, read live; the adapter keeps only
/// the friends of its last friends load. Without the device's network of its key every operation does nothing
/// and the adapter counts as logged out.
class SocialWrapper {
public:
    virtual ~SocialWrapper();

    static inline Engine::Event<SocialWrapper*> OnLogin;
    static inline Engine::Event<SocialWrapper*> OnLogout;

    std::string name() const { return GetName(); }
    bool isLoggedIn() const { return GetLogIn(); }
    const std::vector<SocialData>& GetFriends() const { return friends; }

    virtual std::string GetName() const = 0;
    virtual std::string GetKey() const = 0;
    virtual void Login(std::function<void()> callback) = 0;
    virtual void Logout() = 0;
    virtual void GetGames(std::function<void(std::vector<SocialGame>)> callback) = 0;
    virtual std::string GetSocialGameId() const = 0;
    virtual void GetMyInfo(std::function<void(std::shared_ptr<SocialData>)> callback) = 0;
    virtual void LoadFriends(std::function<void()> callback) = 0;
    virtual void Init() = 0;
    virtual void OnPause(bool paused) = 0;
    virtual bool GetLogIn() const = 0;

    /// After a login: loads the friends, links the account on the game server and tells the listeners.
    void CallOnLogin();
    /// Reads the own profile and hands it to the game server's social login.
    void ChangesOnLogin();
    void CallOnLogout();

    /// A person of a network's answer: the id from "id", "\"id" or "uid" (else the whole object's text, so that an
    /// error shows in it), the trimmed name with its escapes decoded, and the picture's address. Null for none.
    static std::shared_ptr<SocialData> Parse(const Engine::JsonObject* object);

    std::vector<SocialData> friends;

protected:
    Engine::SocialNetwork* Network() const;
    /// The owner of the adapter's subscriptions.
    const Engine::Key owner = NextOwner();
    /// Expires with the adapter, so that a routine of it that outlives it stops.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);

private:
    static Engine::Key NextOwner();
};

/// The social network's adapter: starts the network with the build's application, links a player who is logged in
/// after every accepted connection to the game server, and logs in asking for the gaming profile only.
class FBSocialWrapper final : public SocialWrapper {
public:
    /// The language of the network's own texts.
    static constexpr const char* kLocale = "en_US";

    ~FBSocialWrapper() override;
    std::string GetName() const override { return "Facebook"; }
    std::string GetKey() const override { return "fb"; }
    void Login(std::function<void()> callback) override;
    void Logout() override;
    void GetGames(std::function<void(std::vector<SocialGame>)> callback) override;
    std::string GetSocialGameId() const override;
    void GetMyInfo(std::function<void(std::shared_ptr<SocialData>)> callback) override;
    void LoadFriends(std::function<void()> callback) override;
    void Init() override;
    void OnPause(bool paused) override;
    bool GetLogIn() const override;

    /// The permissions of a login.
    static std::vector<std::string> Permissions();

private:
    void ConnectionStep();
    bool initStarted = false;
};

/// The game-services adapter: once the game server is connected it signs in silently, and a login the player
/// asks for may prompt. A failed sign-in calls no callback.
class GPGSSocialWrapper final : public SocialWrapper {
public:
    std::string GetName() const override { return "Google Play Game System"; }
    std::string GetKey() const override { return "gpgs"; }
    void Login(std::function<void()> callback) override;
    void Logout() override;
    void GetGames(std::function<void(std::vector<SocialGame>)>) override {}
    std::string GetSocialGameId() const override;
    void GetMyInfo(std::function<void(std::shared_ptr<SocialData>)> callback) override;
    void LoadFriends(std::function<void()> callback) override;
    void Init() override;
    void OnPause(bool) override {}
    bool GetLogIn() const override;

private:
    void SignInStep(bool success, std::function<void()> callback);
};

}  // namespace Dravik
