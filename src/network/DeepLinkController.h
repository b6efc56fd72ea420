#pragma once
// Invitation links: the long form of a dynamic link whose inner, signed address carries the invitation, and the
// check of an inner address that comes back when someone opens such a link.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Dravik {

struct DeepLinkKey {
    static constexpr const char* SocialTitle = "SocialTitle";
    static constexpr const char* SocialDescription = "SocialDescription";
    static constexpr const char* SocialIconUrl = "SocialIconUrl";
};

struct DeepLinkTag {
    static constexpr const char* InviteFriend = "invite";
};

/// Listens for received links once the remote services have started, in the game scene.
class DeepLinkController : public Engine::Component {
    DESCRIBED(DeepLinkController, Engine::Component)

public:
    using LinkData = std::vector<std::pair<std::string, std::string>>;

    /// A checked link's entries in order, or nullopt for a link that failed the check.
    static inline Engine::Event<const std::optional<LinkData>&> OnDeepLink;
    /// Raised by the platform's link service with the received inner address; the controller listens to it.
    static inline Engine::Event<std::string> OnLinkReceived;
    static bool IsAvailable() { return true; }

    /// Hands a received inner address to the listening controller; kept until one listens.
    static void Receive(std::string address);
    /// Forgets the addresses kept for a controller (tests).
    static void ResetStatics() { pendingLinks.clear(); }

    static std::string MakeDeeplink(const LinkData& data);
    static std::optional<LinkData> CheckDeepLink(const std::string& address);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnFirebaseInitialized(bool success);
    void Listen();
    Engine::Routine Received(std::string address);
    static std::string Salt();
    /// Addresses received while no controller listened, oldest first.
    static inline std::vector<std::string> pendingLinks;
    static inline int listening = 0;
    bool listens = false;
};

}  // namespace Dravik
