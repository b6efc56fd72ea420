#pragma once
// The network settings: the game server's address and its trust, the maker's endpoints, the links the game opens,
// the salts that sign requests and links, and the rule of the save copy kept on the server.
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/DataAssetInstance.h"

namespace Dravik {

/// content/settings/NetworkConfig.json. With an empty server address the game sends no request at all. The salts
/// are secrets shared with the server: nothing writes them to the log.
class NetworkConfig : public DataAssetInstance<NetworkConfig> {
    DESCRIBED(NetworkConfig, DataAssetInstance<NetworkConfig>)

public:
    /// The key of the server's global data whose first value replaces the minimum save level.
    static constexpr const char* MinSaveLvlKey = "minsavelvl";

    /// The server address with "http:" raised to "https:" and one trailing slash removed; the loaded settings
    /// keep the result. Empty without settings.
    static std::string ServerUrl();
    /// The normalisation of ServerUrl alone.
    static std::string CheckServerUrl(std::string url);
    /// True when a server address is set: the only case in which the game talks to the server.
    static bool HasServer() { return !ServerUrl().empty(); }

    static std::string MainBundleName();
    static std::string HelpEmail();
    static std::string LicenceAgreementURL();
    static std::string PrivacyPolicyURL();
    static std::string DeeplinkTarget();
    static std::string DeeplinkBase();
    static std::string DeeplinkDesktopTarget();
    static std::string DeeplinkMinVersion();
    static int32_t SaveTimeout();
    static bool SaveDataUseLevel();
    static std::vector<std::string> SaveDataItems();
    /// The minimum level of an uploaded save; the server's global data may replace it for the run.
    static int32_t MinSaveLevel();
    static void SetMinSaveLevel(int32_t level);
    /// True when another application of the maker may be checked for cross-promotion rewards.
    static bool CanCheckApp(const std::string& bundleId);
    /// Opens the game's forum page; nothing without settings or an address.
    static void OpenForum();

    /// A file of certificates the server's certificate is checked against; empty: the system's store.
    static std::string CaFile();
    /// Seconds one exchange may take before it completes as a network error.
    static int32_t RequestTimeout();
    static std::string StatisticsUrl();
    /// The maker's content server of cross-promotion (configuration and pictures); empty: nothing is asked for.
    static std::string ContentUrl();
    static std::string LogUrl();
    /// The signing salts of the three endpoints, of invitation links and of the device id.
    static std::string ProfileSalt();
    static std::string FriendSalt();
    static std::string SocialSalt();
    static std::string DeeplinkSalt();
    static std::string DeviceSalt();

    std::vector<std::string> RotatingApps;
    std::string serverUrl;
    std::string mainBundleName;
    std::string forumURL;
    std::string facebookGroupID;
    std::string helpEmail;
    std::string licenceAgreementURL;
    std::string privacyPolicyURL;
    std::string deeplinkBase;
    std::string deeplinkDesktopTarget;
    std::string deeplinkTarget;
    std::string deeplinkMinVersion;
    int32_t _saveTimeout = 960;
    int32_t _minSaveLevel = 5;
    bool saveDataUseLevel = true;
    std::vector<std::string> saveDataItems;
    std::string caFile;
    int32_t requestTimeout = 30;
    std::string statisticsUrl;
    std::string contentUrl;
    std::string logUrl;
    std::string profileSalt;
    std::string friendSalt;
    std::string socialSalt;
    std::string deeplinkSalt;
    std::string deviceSalt;
};

}  // namespace Dravik
