#pragma once
// A social network or a game-services sign-in as the device offers it: start-up, login, the logged-in person's
// data and their friends. Each is installed under the key the game's adapter uses ("fb", "gpgs").
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One network's service. Every callback runs on the main thread; a network that answers on another thread hands
/// its answers over itself.
class SocialNetwork {
public:
    using Done = std::function<void()>;
    /// Whether the login succeeded, and the network's error text when it failed; a login the player cancelled
    /// failed without an error.
    using LoggedIn = std::function<void(bool success, const std::string& error)>;
    /// The raw JSON text of a read, or nullopt with the error text.
    using Answer = std::function<void(std::optional<std::string> raw, const std::string& error)>;
    /// The app link that opened the game: the network's raw text of it and its address, either empty when absent.
    struct AppLink {
        std::string raw;
        std::string url;
    };
    /// The app link, or nullopt when the network has none to tell.
    using AppLinkAnswer = std::function<void(std::optional<AppLink> link)>;

    virtual ~SocialNetwork() = default;
    virtual bool IsInitialized() const = 0;
    /// Starts the network for the game's application; `locale` names the language of the network's own texts
    /// ("en_US"), empty for its default.
    virtual void Initialize(const std::string& appId, const std::string& clientToken, const std::string& locale,
                            Done done) = 0;
    /// A login asking for the permissions; `interactive` false tries without asking the player.
    virtual void LogIn(const std::vector<std::string>& permissions, bool interactive, LoggedIn done) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    /// The game's id on the network.
    virtual std::string AppId() const = 0;
    /// The logged-in person's id; empty when nobody is logged in.
    virtual std::string UserId() const = 0;
    virtual void ActivateApp() = 0;
    /// A read of the network's data: "/me?fields=..." for the logged-in person, "/me/friends?..." for their
    /// friends, answered as a JSON object ("data" holds a list).
    virtual void Get(const std::string& path, Answer answer) = 0;
    /// Asks for the app link that opened the game; a network without app links has none.
    virtual void FetchAppLink(AppLinkAnswer answer) {
        if (answer) answer(std::nullopt);
    }

    /// The network installed under the key; null when none is.
    static SocialNetwork* Find(std::string_view key);
    /// Installs a network under the key; null removes it.
    static void Use(const std::string& key, std::shared_ptr<SocialNetwork> network);
};

}  // namespace Engine
