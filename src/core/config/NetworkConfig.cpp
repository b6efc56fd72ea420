/*
 * Binds the network settings to their content keys and serves them through static functions, so
 * callers never hold the asset. Each function fetches the shared instance anew and has an answer
 * ready for when there is none. Most are plain copies of a field, stamped out by one macro. The
 * server address and the minimum save level differ: both can be changed in the loaded instance
 * while the game runs, and later reads see the change.
 */
#include "core/config/NetworkConfig.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/tools/NativeTools.h"

namespace Dravik {

DESCRIBE(NetworkConfig)

void NetworkConfig::Describe(Engine::Type<NetworkConfig>& type) {
    type.Field("RotatingApps", &NetworkConfig::RotatingApps);
    type.Field("serverUrl", &NetworkConfig::serverUrl);
    type.Field("mainBundleName", &NetworkConfig::mainBundleName);
    type.Field("forumURL", &NetworkConfig::forumURL);
    type.Field("facebookGroupID", &NetworkConfig::facebookGroupID);
    type.Field("helpEmail", &NetworkConfig::helpEmail);
    type.Field("licenceAgreementURL", &NetworkConfig::licenceAgreementURL);
    type.Field("privacyPolicyURL", &NetworkConfig::privacyPolicyURL);
    type.Field("deeplinkBase", &NetworkConfig::deeplinkBase);
    type.Field("deeplinkDesktopTarget", &NetworkConfig::deeplinkDesktopTarget);
    type.Field("deeplinkTarget", &NetworkConfig::deeplinkTarget);
    type.Field("deeplinkMinVersion", &NetworkConfig::deeplinkMinVersion);
    type.Field("_saveTimeout", &NetworkConfig::_saveTimeout);
    type.Field("_minSaveLevel", &NetworkConfig::_minSaveLevel);
    type.Field("saveDataUseLevel", &NetworkConfig::saveDataUseLevel);
    type.Field("saveDataItems", &NetworkConfig::saveDataItems);
    type.Field("caFile", &NetworkConfig::caFile);
    type.Field("requestTimeout", &NetworkConfig::requestTimeout);
    type.Field("statisticsUrl", &NetworkConfig::statisticsUrl);
    type.Field("contentUrl", &NetworkConfig::contentUrl);
    type.Field("logUrl", &NetworkConfig::logUrl);
    type.Field("profileSalt", &NetworkConfig::profileSalt);
    type.Field("friendSalt", &NetworkConfig::friendSalt);
    type.Field("socialSalt", &NetworkConfig::socialSalt);
    type.Field("deeplinkSalt", &NetworkConfig::deeplinkSalt);
    type.Field("deviceSalt", &NetworkConfig::deviceSalt);
}

std::string NetworkConfig::CheckServerUrl(std::string url) {
    if (url.starts_with("http:")) url = "https:" + url.substr(5);
    if (url.ends_with('/')) url.pop_back();
    return url;
}

std::string NetworkConfig::ServerUrl() {
    NetworkConfig* config = Instance();
    if (!config) return {};
    // The field is moved out and assigned again in the same statement, so it holds the normalised
    // text before the copy below is returned. This write is why the pointer here is not const,
    // unlike in the other getters.
    config->serverUrl = CheckServerUrl(std::move(config->serverUrl));
    return config->serverUrl;
}

// Defines one getter that returns its field by value. Type(fallback) gives both branches of the
// conditional the same type, so a literal such as "" works for a std::string.
#define NETWORK_SETTING(Type, Name, field, fallback)    \
    Type NetworkConfig::Name() {                        \
        const NetworkConfig* config = Instance();       \
        return config ? config->field : Type(fallback); \
    }

// A fallback answers only when there is no settings instance; a field left empty in loaded
// settings is returned empty. The values 960, true, 5 and 30 repeat the field defaults in the
// header and must be changed together with them.
NETWORK_SETTING(std::string, MainBundleName, mainBundleName, "")
NETWORK_SETTING(std::string, HelpEmail, helpEmail, "")
NETWORK_SETTING(std::string, LicenceAgreementURL, licenceAgreementURL, "")
NETWORK_SETTING(std::string, PrivacyPolicyURL, privacyPolicyURL, "")
NETWORK_SETTING(std::string, DeeplinkTarget, deeplinkTarget, "")
NETWORK_SETTING(std::string, DeeplinkBase, deeplinkBase, "")
NETWORK_SETTING(std::string, DeeplinkDesktopTarget, deeplinkDesktopTarget, "")
NETWORK_SETTING(std::string, DeeplinkMinVersion, deeplinkMinVersion, "")
NETWORK_SETTING(int32_t, SaveTimeout, _saveTimeout, 960)
NETWORK_SETTING(bool, SaveDataUseLevel, saveDataUseLevel, true)
NETWORK_SETTING(std::vector<std::string>, SaveDataItems, saveDataItems, std::vector<std::string>{})
NETWORK_SETTING(int32_t, MinSaveLevel, _minSaveLevel, 5)
NETWORK_SETTING(std::string, CaFile, caFile, "")
NETWORK_SETTING(int32_t, RequestTimeout, requestTimeout, 30)
NETWORK_SETTING(std::string, StatisticsUrl, statisticsUrl, "")
NETWORK_SETTING(std::string, ContentUrl, contentUrl, "")
NETWORK_SETTING(std::string, LogUrl, logUrl, "")
NETWORK_SETTING(std::string, ProfileSalt, profileSalt, "")
NETWORK_SETTING(std::string, FriendSalt, friendSalt, "")
NETWORK_SETTING(std::string, SocialSalt, socialSalt, "")
NETWORK_SETTING(std::string, DeeplinkSalt, deeplinkSalt, "")
NETWORK_SETTING(std::string, DeviceSalt, deviceSalt, "")

#undef NETWORK_SETTING

void NetworkConfig::SetMinSaveLevel(int32_t level) {
    // The level is stored as given, without a range check. Without settings the call has no
    // effect, and MinSaveLevel goes on answering 5.
    if (NetworkConfig* config = Instance()) config->_minSaveLevel = level;
}

void NetworkConfig::OpenForum() {
    if (const NetworkConfig* config = Instance(); config && !config->forumURL.empty())
        NativeTools::OpenURL(config->forumURL);
}

bool NetworkConfig::CanCheckApp(const std::string& bundleId) {
    const NetworkConfig* config = Instance();
    // The id must match an entry exactly, including case; an empty list allows no application.
    return config && std::ranges::find(config->RotatingApps, bundleId) != config->RotatingApps.end();
}

}  // namespace Dravik
