#pragma once
// The outside analytics and attribution services the game reports to. Each is an interface with the desktop's
// stand-in as its implementation until another is installed; the stand-ins only record what they were told.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A parameter value of an analytics event: text, floating point or integer.
using AnalyticsValue = std::variant<std::string, double, int64_t>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The value as the record shows it: text unchanged, integers in decimal, floating point as the shortest text that
/// reads back the same.
std::string ToString(const AnalyticsValue& value);

/// What a stand-in was told, one line per call in the order of the calls: the operation, then its values, e.g.
/// "event LEVEL level_value=5 level_level=5". Tests and the playtest driver read it.
class AnalyticsRecord {
public:
    void Add(std::string line) { lines.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return lines; }
    void Clear() { lines.clear(); }

private:
    std::vector<std::string> lines;
};

/// The first analytics service: events by name with typed parameters, and user properties. Its started state is
/// its remote configuration's (`RemoteConfig`).
class FirstAnalytics {
public:
    virtual ~FirstAnalytics() = default;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    /// The service's own names of its purchase event and of its predefined parameters.
    static constexpr const char* EventPurchase = "purchase";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterContentType = "content_type";
    static constexpr const char* ParameterPrice = "price";

    static FirstAnalytics& Current();
    /// Installs a service; null returns to the stand-in.
    static void Use(std::shared_ptr<FirstAnalytics> service);
};

/// The social network's service: it reports purchases once initialised.
class SocialAnalytics {
public:
    virtual ~SocialAnalytics() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init() = 0;
    virtual void LogPurchase(float amount, const std::string& currency) = 0;

    static SocialAnalytics& Current();
    static void Use(std::shared_ptr<SocialAnalytics> service);
};

/// Where the attribution service delivers what it learns: the conversion data of the install once it has started,
/// and the data of each attribution link that opens the game, each as a callback text (or an error text). A
/// service may call them on any thread.
struct AttributionReceiver {
    std::function<void(const std::string&)> conversionData, conversionFailed, appOpened, appOpenFailed;
};

/// The attribution service: it is initialised with the build's developer key and application id, then started;
/// it takes in-app events as maps of texts.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void SetDebug(bool debug) = 0;
    /// `receiver`: where conversion data and opened links are delivered; none delivers nothing.
    virtual void Init(const std::string& devKey, const std::string& appId,
                      std::shared_ptr<AttributionReceiver> receiver) = 0;
    virtual std::string Version() const = 0;
    virtual void Start() = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SetCurrencyCode(const std::string& code) = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    /// Reads a callback's text as names and values; false when it does not read.
    virtual bool ParseCallback(const std::string& text, std::vector<std::pair<std::string, std::string>>& out) = 0;
    virtual void DebugLog(const std::string& tag, const std::string& text) = 0;
    /// The link that opened the game, for a service that does not see it by itself (the desktop's is given
    /// `--link`); a phone's service ignores it.
    virtual void OpenedByLink(const std::string& link) = 0;

    static Attribution& Current();
    static void Use(std::shared_ptr<Attribution> service);
};

/// How the second analytics service is activated.
struct SecondAnalyticsConfig {
    std::string apiKey;
    uint32_t sessionTimeout = 10;
    bool logs = false;
    bool firstActivationAsUpdate = false;
    bool statisticsSending = true;
    bool locationTracking = false;
};

/// The second analytics service: sessions, events as maps of values, revenue and errors.
class SecondAnalytics {
public:
    virtual ~SecondAnalytics() = default;
    virtual void Activate(const SecondAnalyticsConfig& config) = 0;
    virtual void ResumeSession() = 0;
    virtual void PauseSession() = 0;
    virtual void SetUserProfileId(const std::string& id) = 0;
    virtual void ReportError(const std::string& message, const std::string& stackTrace) = 0;
    virtual void ReportEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& values) = 0;
    /// `amount` is a decimal number written as text, so that no binary rounding reaches the report.
    virtual void ReportRevenue(const std::string& amount, const std::string& currency) = 0;

    static SecondAnalytics& Current();
    static void Use(std::shared_ptr<SecondAnalytics> service);
};

/// The desktop's stand-ins for all four services, each writing its calls to its own record. The attribution
/// stand-in reads callback texts of the form "name=value&name=value": as it starts it delivers the conversion data
/// "af_status=Organic", then the query of each link that opens the game (a link without one fails), also of one
/// that opened it before the start.
class RecordingAnalytics final : public FirstAnalytics,
                                 public SocialAnalytics,
                                 public Attribution,
                                 public SecondAnalytics {
public:
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    bool IsInitialized() const override { return socialInitialized; }
    void Init() override;
    void LogPurchase(float amount, const std::string& currency) override;

    void SetDebug(bool debug) override;
    void Init(const std::string& devKey, const std::string& appId,
              std::shared_ptr<AttributionReceiver> receiver) override;
    std::string Version() const override { return "desktop"; }
    void Start() override;
    void SetCustomerUserId(const std::string& id) override;
    void SetCurrencyCode(const std::string& code) override;
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
    bool ParseCallback(const std::string& text, std::vector<std::pair<std::string, std::string>>& out) override;
    void DebugLog(const std::string& tag, const std::string& text) override;
    void OpenedByLink(const std::string& link) override;

    void Activate(const SecondAnalyticsConfig& config) override;
    void ResumeSession() override;
    void PauseSession() override;
    void SetUserProfileId(const std::string& id) override;
    void ReportError(const std::string& message, const std::string& stackTrace) override;
    void ReportEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& values) override;
    void ReportRevenue(const std::string& amount, const std::string& currency) override;

    AnalyticsRecord first, social, attribution, second;

    /// The one stand-in behind every service that has none installed.
    static RecordingAnalytics& Shared();

private:
    bool socialInitialized = false;
    std::shared_ptr<AttributionReceiver> receiver;
    bool attributionStarted = false;
    /// A link that opened the game before the service started.
    std::string openingLink;
};

}  // namespace Engine
