/*
 * Forwards device requests to the platform's Device and Links and adds small policies around them.
 * The id and the link opener are cached in static members; permissions and paths are looked up at
 * each call. The two version functions are plain text parsing and touch no device state.
 */
#include "core/tools/NativeTools.h"

#include <filesystem>
#include <vector>

#include "base/Log.h"
#include "core/tools/StringUtils.h"
#include "platform/services/Device.h"
#include "platform/services/Links.h"

namespace Dravik {

namespace {

constexpr std::string_view kReadPermission = "android.permission.READ_EXTERNAL_STORAGE";
constexpr std::string_view kWritePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

}  // namespace

const std::string& NativeTools::IMEI() {
    // An empty string doubles as "not read yet", so a device that gives no id is asked again at
    // each call.
    if (imei.empty()) imei = Engine::Device::Current().DeviceId();
    return imei;
}

void NativeTools::SetLinks(std::shared_ptr<Engine::Links> opener) { links = std::move(opener); }

void NativeTools::OpenURL(std::string_view url) {
    try {
        // The default opener is made on the first link only, so one set earlier through SetLinks
        // is kept. Creating it inside the try lets a failure there be logged as well.
        if (!links) links = std::make_shared<Engine::DesktopLinks>();
        links->Open(url);
    } catch (const std::exception& e) {
        Engine::Log::Error("Cannot open the link {}: {}", url, e.what());
    }
}

void NativeTools::QuitApplication() { Engine::Device::Current().MoveToBackground(); }

std::string NativeTools::GetExternalSavePath(std::string_view filename) {
    if (Engine::Device::Current().IsAndroid()) {
        for (const char* folder : {"/mnt/sdcard", "/sdcard", "/storage/sdcard0", "/storage/sdcard1"}) {
            std::error_code error;
            // The error-code overload does not throw, so a folder that is missing or cannot be
            // examined is passed over and the next is tried.
            if (!std::filesystem::is_directory(folder, error)) continue;
            std::string path(folder);
            if (path.back() != '/' && path.back() != '\\') path += '/';
            return path + std::string(filename);
        }
    }
    return std::string(filename);
}

bool NativeTools::HaveFile(std::string_view path) {
    std::error_code error;
    // A directory or a path that cannot be examined answers false, without an exception.
    return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

bool NativeTools::HaveReadPermission() { return Engine::Device::Current().HasPermission(kReadPermission); }
bool NativeTools::HaveWritePermission() { return Engine::Device::Current().HasPermission(kWritePermission); }

void NativeTools::RequestReadPermissions() {
    // The request is made only while the permission is not held.
    if (!HaveReadPermission()) Engine::Device::Current().RequestPermission(kReadPermission);
}

void NativeTools::RequestWritePermissions() {
    if (!HaveWritePermission()) Engine::Device::Current().RequestPermission(kWritePermission);
}

std::string NativeTools::getVersion(std::string_view description) {
    // Cutting at the slash keeps the API part out of the search. Without a slash, find gives npos
    // and the whole text is searched.
    const std::string_view head = description.substr(0, description.find('/'));
    for (std::string_view piece : StringUtils::Split(head, ' ')) {
        // In "Android OS 13 / API-33", the words "Android" and "OS" contain other characters, so
        // "13" is the first piece to match.
        if (piece.find_first_not_of("0123456789.") == std::string_view::npos) return std::string(piece);
    }
    return std::string(description);
}

std::string NativeTools::getNumVersion(std::string_view description) {
    for (std::string_view piece : StringUtils::Split(description, ' ')) {
        auto parts = StringUtils::Split(piece, '-');
        // "API-33" splits into "API" and "33" and gives "33". The match is case-sensitive, and a
        // piece with a second hyphen has three parts and is passed over.
        if (parts.size() == 2 && parts[0] == "API") return std::string(parts[1]);
    }
    return std::string(description);
}

}  // namespace Dravik
