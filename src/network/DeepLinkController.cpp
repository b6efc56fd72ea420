/*
 * Builds signed invitation links and checks the inner addresses that come back. Receive raises the
 * event for an address when some controller listens and queues it otherwise; Listen, called once
 * Firebase has started, subscribes and empties the queue. Each address then runs through its own
 * Received routine, which ends by raising OnDeepLink. The queue, the listener count and both
 * events are static and so shared by all controllers.
 */
#include "network/DeepLinkController.h"

#include <utility>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/config/NetworkConfig.h"
#include "core/tools/StringUtils.h"
#include "network/ProfileController.h"
#include "services/remote/FirebaseController.h"

namespace Dravik {

DESCRIBE(DeepLinkController)

void DeepLinkController::Describe(Engine::Type<DeepLinkController>&) {}

namespace {

bool IsPreview(const std::string& key) {
    return key == DeepLinkKey::SocialTitle || key == DeepLinkKey::SocialDescription ||
           key == DeepLinkKey::SocialIconUrl;
}

}  // namespace

// MakeDeeplink and CheckDeepLink must use the same salt. It contains the bundle name, so a link
// made under another bundle name fails the check.
std::string DeepLinkController::Salt() { return NetworkConfig::MainBundleName() + NetworkConfig::DeeplinkSalt(); }

std::string DeepLinkController::MakeDeeplink(const LinkData& data) {
    std::string payload;
    for (const auto& [key, value] : data) {
        // Preview texts stay out of the signed payload; they travel as parameters of the outer
        // link, added further down.
        if (IsPreview(key)) continue;
        if (!payload.empty()) payload += '&';
        payload += key + "=" + value;
    }
    // An entry "invite" with value "42" gives the payload "invite=42" and the inner address
    // target?invite=42&sum. It is escaped as a whole below, or its "&" would end the outer "link"
    // parameter early.
    const std::string inner =
        NetworkConfig::DeeplinkTarget() + "?" + payload + "&" + StringUtils::Md5Sum(payload, Salt());
    const std::string bundle = NetworkConfig::MainBundleName();
    std::string link =
        NetworkConfig::DeeplinkBase() + "/?link=" + StringUtils::EscapeURL(inner) + "&apn=" + bundle + "&ibi=" + bundle;
    if (!StringUtils::IsBlank(NetworkConfig::DeeplinkDesktopTarget()))
        link += "&ofl=" + NetworkConfig::DeeplinkDesktopTarget();
    if (const std::string version = NetworkConfig::DeeplinkMinVersion(); !StringUtils::IsBlank(version))
        link += "&amv=" + version + "&imv=" + version;
    for (const auto& [key, value] : data) {
        if (key == DeepLinkKey::SocialTitle) link += "&st=" + StringUtils::EscapeURL(value);
        if (key == DeepLinkKey::SocialDescription) link += "&sd=" + StringUtils::EscapeURL(value);
        if (key == DeepLinkKey::SocialIconUrl) link += "&si=" + StringUtils::EscapeURL(value);
    }
    return link;
}

std::optional<DeepLinkController::LinkData> DeepLinkController::CheckDeepLink(const std::string& address) {
    const std::vector<std::string_view> halves = StringUtils::Split(address, '?');
    if (halves[0] != NetworkConfig::DeeplinkTarget()) {
        Engine::Log::Error("[DeepLink] Wrong Deeplink request scheme " + address);
        return std::nullopt;
    }
    const std::vector<std::string_view> parts =
        halves.size() > 1 ? StringUtils::Split(halves[1], '&') : std::vector<std::string_view>{};
    // The least a link can hold is one entry and the signature after it.
    if (parts.size() < 2) {
        Engine::Log::Error("[DeepLink] Wrong Deeplink request " + address);
        return std::nullopt;
    }
    LinkData data;
    // The last part is the signature and not an entry, so the loop stops one short of it.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::vector<std::string_view> pieces = StringUtils::Split(parts[i], '=');
        if (pieces.size() < 2) {
            Engine::Log::Error("[DeepLink] Wrong Deeplink request data " + address);
            return std::nullopt;
        }
        // A repeated key fails the whole link, so a reader of the entries finds one value per key.
        for (const auto& [key, value] : data) {
            if (key == pieces[0]) {
                Engine::Log::Error("[DeepLink] Wrong Deeplink request data " + address);
                return std::nullopt;
            }
        }
        data.emplace_back(pieces[0], pieces[1]);
    }
    const std::string_view query = halves[1], signature = parts.back();
    // Cuts off the signature and the "&" before it: "invite=42&abc" has 13 characters, and 13 - 3
    // - 1 leaves the 9 of "invite=42". The sum is taken over the text as received, so the entries
    // need no joining again.
    const std::string_view signedText = query.substr(0, query.size() - signature.size() - 1);
    if (signature != StringUtils::Md5Sum(signedText, Salt())) {
        Engine::Log::Error("[DeepLink] Wrong Deeplink security data " + address);
        return std::nullopt;
    }
    return data;
}

void DeepLinkController::OnCreate() {
    // A controller made after the remote services started listens at once; otherwise it waits for their start.
    if (FirebaseController::IsInitializationSuccessful()) {
        Listen();
        return;
    }
    FirebaseController::OnInitialized.Add(this, &DeepLinkController::OnFirebaseInitialized);
}

void DeepLinkController::OnDestroy() {
    FirebaseController::OnInitialized.RemoveAll(Engine::Key(this));
    OnLinkReceived.RemoveAll(Engine::Key(this));
    // A controller destroyed before it began to listen was never counted, so the flag keeps the
    // shared count balanced.
    if (listens) --listening;
    listens = false;
}

void DeepLinkController::Receive(std::string address) {
    if (listening > 0) {
        OnLinkReceived.Raise(std::move(address));
        return;
    }
    pendingLinks.push_back(std::move(address));
}

void DeepLinkController::OnFirebaseInitialized(bool success) {
    if (!success) return;
    // Unsubscribing first keeps a second start event from calling Listen again, which would add
    // another handler and answer each link twice.
    FirebaseController::OnInitialized.RemoveAll(Engine::Key(this));
    Listen();
}

void DeepLinkController::Listen() {
    OnLinkReceived.Add(this, [this](std::string address) { StartRoutine(Received(std::move(address))); });
    // Counted once per controller; from here on Receive raises the event instead of queueing.
    if (!listens) ++listening;
    listens = true;
    // What arrived before anyone listened, such as the link the game was opened with.
    for (std::string& address : std::exchange(pendingLinks, {})) StartRoutine(Received(std::move(address)));
}

Engine::Routine DeepLinkController::Received(std::string address) {
    while (!ProfileController::isInitializing) co_await Engine::RealSeconds(1.0);
    Engine::Log::Info("[DeepLink] The game was opened by a link: " + address);
    std::optional<LinkData> data = CheckDeepLink(address);
    co_await Engine::RealSeconds(1.0);
    // Raised for a refused link too, with nullopt, so listeners must test the value before they
    // read it.
    OnDeepLink.Raise(data);
}

}  // namespace Dravik
