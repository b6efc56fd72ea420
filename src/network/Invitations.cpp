/*
 * Joins the friend windows to the link controller and the profile dispatcher. Outgoing links are
 * built from the user's id, and links opened from outside are reduced to their inner address and
 * passed on to DeepLinkController, which does the checking. The friend lists are the dispatcher's
 * own, returned by reference and not copied, and OnFriendsChanged tells the windows when to read
 * them again.
 */
#include "network/Invitations.h"

#include <cctype>

#include "network/DeepLinkController.h"
#include "network/ProfileController.h"
#include "network/ProfileDispatcher.h"
#include "network/ProfileInfo.h"
#include "platform/services/AnalyticsServices.h"

namespace Dravik {

namespace {
const Engine::Key kInvitationsOwner("Invitations");

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Zero is a valid digit, so -1 marks a character that is not hexadecimal.
    return -1;
}

/// Percent-escapes decoded; a "%" without two hexadecimal digits stays as it is.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // For "%3D" the digits 3 and 13 give 3 * 16 + 13 = 61, the "=" sign. The index then moves
        // on by 2 and the loop adds 1, passing all three characters.
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

std::string Invitations::MakeInviteLink(const std::string& title, const std::string& description,
                                        const std::string& iconUrl) {
    const int32_t user = ProfileDispatcher::DravikUserId();
    // No user id is known yet, and a link without one would invite nobody.
    if (user <= 0) return {};
    // Only the first entry enters the signed payload; MakeDeeplink turns the other three into
    // preview parameters.
    return DeepLinkController::MakeDeeplink({{DeepLinkTag::InviteFriend, std::to_string(user)},
                                             {DeepLinkKey::SocialTitle, title},
                                             {DeepLinkKey::SocialDescription, description},
                                             {DeepLinkKey::SocialIconUrl, iconUrl}});
}

std::string Invitations::InnerAddress(std::string_view link) {
    const size_t query = link.find('?');
    if (query == std::string_view::npos) return std::string(link);
    for (size_t at = query; at != std::string_view::npos && at < link.size(); at = link.find('&', at + 1)) {
        // `at` stands on the "?" or "&" before a parameter. For the last one find returns npos,
        // and substr cuts the huge length to what is left. "x?apn=a&link=b%3Fc" gives "b?c".
        const std::string_view part = link.substr(at + 1, link.find('&', at + 1) - at - 1);
        if (part.starts_with("link=")) return Unescape(part.substr(5));
    }
    // An address already in its inner form has no "link" parameter and goes on unchanged.
    return std::string(link);
}

void Invitations::OpenLink(std::string_view link) {
    // The attribution service learns what opened the game; the invitation inside goes to the link listener.
    Engine::Attribution::Current().OpenedByLink(std::string(link));
    DeepLinkController::Receive(InnerAddress(link));
}

void Invitations::Invite(int32_t userId) {
    if (userId > 0) ProfileController::InviteFriend(std::to_string(userId), false);
}

void Invitations::Remove(int32_t userId) {
    if (userId <= 0) return;
    [[maybe_unused]] auto removal = ProfileDispatcher::DeleteFriend(userId);
}

const std::vector<int32_t>& Invitations::Friends() { return ProfileDispatcher::Friends; }
const std::vector<int32_t>& Invitations::Requests() { return ProfileDispatcher::Requests; }
const std::vector<int32_t>& Invitations::Invited() { return ProfileDispatcher::Invoked; }
const std::vector<int32_t>& Invitations::Removed() { return ProfileDispatcher::Removed; }

void Invitations::Init() {
    // Every parse of the user's record on the server refreshes the lists and makes the record current.
    ProfileDispatcher::OnAddDataAsCurrent.Add(kInvitationsOwner, [](ProfileInfo*) { OnFriendsChanged.Raise(); });
}

// Also drops the links that wait for a listener, which the link controller holds.
void Invitations::ResetStatics() {
    ProfileDispatcher::OnAddDataAsCurrent.RemoveAll(kInvitationsOwner);
    OnFriendsChanged.Clear();
    DeepLinkController::ResetStatics();
}

}  // namespace Dravik
