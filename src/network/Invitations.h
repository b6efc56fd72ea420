#pragma once
// What the friends and invite windows need of the game server: the own invitation link, the links opened from
// outside the game, and the friend lists the server reports.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"

namespace Dravik {

/// An invitation link names the inviting user; whoever opens it sends that user a friend invitation, and an
/// invitation answered by one of the other side makes the two friends. Nothing here sends a request while the game
/// is not connected to its server; a link opened before the game listens for links waits for it.
class Invitations {
public:
    /// The own invitation link with its preview; empty while the server has not introduced the player.
    static std::string MakeInviteLink(const std::string& title, const std::string& description,
                                      const std::string& iconUrl);
    /// The inner, signed address of an outer link (its "link" parameter, unescaped); the text itself when it has
    /// no such parameter.
    static std::string InnerAddress(std::string_view link);
    /// A link opened from outside the game, in its outer or inner form, handed to the link listener.
    static void OpenLink(std::string_view link);
    /// Invites a user, or accepts the invitation of one who invited the player.
    static void Invite(int32_t userId);
    static void Remove(int32_t userId);

    /// The users the server reports as friends, as inviting the player, as invited by the player, as removed.
    static const std::vector<int32_t>& Friends();
    static const std::vector<int32_t>& Requests();
    static const std::vector<int32_t>& Invited();
    static const std::vector<int32_t>& Removed();
    /// Raised after every answer of the server that brought the lists.
    static inline Engine::Event<> OnFriendsChanged;

    /// Follows the server's answers. Once, after the first scene.
    static void Init();
    static void ResetStatics();
};

}  // namespace Dravik
