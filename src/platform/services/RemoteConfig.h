#pragma once
// The analytics service that also carries remote configuration: a start-up check, the collection switch, and
// key-value settings that a fetch refreshes.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// The outcome of the service's dependency check.
enum class RemoteServiceStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};

/// The service's operations. Completions run on the main thread; nothing here throws.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void CheckAndFixDependencies(std::function<void(RemoteServiceStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    /// Fetches the newest values and makes them active; `done` learns whether that worked. After a failure the
    /// values activated before stay active.
    virtual void FetchAndActivate(std::function<void(bool)> done) = 0;
    /// Every active key with its value as text, in the service's order.
    virtual std::vector<std::pair<std::string, std::string>> ActiveValues() const = 0;

    static RemoteConfig& Current();
    static void SetCurrent(std::shared_ptr<RemoteConfig> service);
};

/// The name of a dependency-check outcome, as the log shows it.
std::string ToString(RemoteServiceStatus status);

/// The local stand-in: the values come from a JSON object in one file (key to text, number or boolean). A missing
/// file or one that does not read fails the fetch and keeps the active values; a bad file is logged with its path.
class LocalRemoteConfig final : public RemoteConfig {
public:
    explicit LocalRemoteConfig(std::filesystem::path file) : file(std::move(file)) {}

    void CheckAndFixDependencies(std::function<void(RemoteServiceStatus)> done) override {
        done(RemoteServiceStatus::Available);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting = enabled; }
    void FetchAndActivate(std::function<void(bool)> done) override;
    std::vector<std::pair<std::string, std::string>> ActiveValues() const override { return active; }

    bool IsCollecting() const { return collecting; }

private:
    std::filesystem::path file;
    std::vector<std::pair<std::string, std::string>> active;
    bool collecting = false;
};

}  // namespace Engine
