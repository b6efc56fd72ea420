#pragma once
// Facts and services of the phone the game runs on: its id, storage permissions, going to the background,
// vibrating. On the desktop a stand-in answers them.
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// The device's own services. Nothing here throws; a service the device lacks answers false or the empty text.
class Device {
public:
    virtual ~Device() = default;
    /// A stable id of this device (the phone's "android_id"); the empty text when it cannot be read.
    virtual std::string DeviceId() = 0;
    /// Sends the game to the background without ending it.
    virtual void MoveToBackground() = 0;
    /// Whether the user granted a permission such as "android.permission.WRITE_EXTERNAL_STORAGE".
    virtual bool HasPermission(std::string_view permission) = 0;
    virtual void RequestPermission(std::string_view permission) = 0;
    /// Whether this is a phone with shared storage folders ("/sdcard").
    virtual bool IsAndroid() const { return false; }
    /// Whether the device can vibrate; the desktop cannot.
    virtual bool HasVibrator() const { return false; }
    /// One short vibration; nothing on a device without a vibrator.
    virtual void Vibrate() {}

    static Device& Current();
    static void SetCurrent(std::shared_ptr<Device> device);
};

/// The desktop stand-in: the id is derived from the machine id (hashed, never the raw value), every permission is
/// granted, and going to the background asks the window to minimise through the hook the application sets. Like a
/// phone's id, which outlives a new install of the game, the id is the machine's: every data folder on it shares it,
/// unless `installFolder` names the data folder, which then makes an id of its own (a second device on one machine).
class DesktopDevice final : public Device {
public:
    std::string DeviceId() override;
    void MoveToBackground() override;
    bool HasPermission(std::string_view) override { return true; }
    void RequestPermission(std::string_view) override {}

    /// When not empty, the id is this folder's as well as the machine's.
    static inline std::string installFolder;
    /// What "go to the background" does; the application points it at its window.
    static inline void (*minimise)() = nullptr;
};

}  // namespace Engine
