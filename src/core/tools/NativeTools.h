#pragma once
// The device as the game needs it: its id, links, going to the background, storage paths and permissions.
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Links;
}

namespace Dravik {

/// Static access to the device's services through the platform's Device and Links. Opening a link the platform
/// refuses logs an error and does nothing else.
class NativeTools {
public:
    /// The device id, read once per run (again while it reads empty).
    static const std::string& IMEI();
    static void OpenURL(std::string_view url);
    /// Sends the game to the background; it keeps running.
    static void QuitApplication();
    /// The first existing shared storage folder followed by the file name; off a phone the file name alone.
    static std::string GetExternalSavePath(std::string_view filename);
    static bool HaveFile(std::string_view path);
    static bool HaveReadPermission();
    static bool HaveWritePermission();
    static void RequestReadPermissions();
    static void RequestWritePermissions();
    /// The operating system's version number from its description ("Android OS 13 / API-33 (...)" gives "13").
    static std::string getVersion(std::string_view description);
    /// The API level from the description ("33"); the whole description when it names none.
    static std::string getNumVersion(std::string_view description);

    /// What opens links: the desktop's browser unless another was set (the playtest driver records them).
    static void SetLinks(std::shared_ptr<Engine::Links> opener);

    /// Forgets the cached id (tests).
    static void ResetCache() { imei.clear(); }

private:
    static inline std::string imei;
    static inline std::shared_ptr<Engine::Links> links;
};

}  // namespace Dravik
