#pragma once
// The other applications installed on the device: the phone's package manager behind one small interface.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Lists installed application packages and starts them. A failure to start throws std::runtime_error naming the
/// package; a device without a package list answers nullopt.
class AppPackages {
public:
    virtual ~AppPackages() = default;
    /// The package names as the system reports them, or nullopt when the list cannot be read.
    virtual std::optional<std::vector<std::string>> InstalledPackages() = 0;
    /// Starts the package's launch activity; false when it has none.
    virtual bool Launch(std::string_view package) = 0;

    /// The service in use; the desktop stand-in unless another was set.
    static AppPackages& Current();
    static void SetCurrent(std::shared_ptr<AppPackages> packages);
};

/// The desktop has no application packages: an empty list, and nothing can be launched.
class DesktopAppPackages final : public AppPackages {
public:
    std::optional<std::vector<std::string>> InstalledPackages() override { return std::vector<std::string>{}; }
    bool Launch(std::string_view) override { return false; }
};

}  // namespace Engine
