#pragma once
// The store and platform builds of the game.
#include <cstdint>
#include <string_view>

namespace Dravik {

/// Numbers are stored in content; 13 to 24 are unused.
enum class PlatformType : int32_t {
    NONE = 0,
    ANDROID = 1,
    AMAZON = 2,
    CLOUDMOO = 3,
    SAMSUNG = 4,
    XIAOMI = 5,
    UDP = 6,
    MAC = 7,
    IOS = 8,
    WIN = 9,
    TIZEN = 10,
    WEB = 11,
    FAKE = 12,
    BAZAAR = 25,
    HUAWEI = 26,
    RUSTORE = 27,
    APPBAZAR = 28,
};

/// The member's name ("ANDROID"), or the empty text for a number that names none.
std::string_view PlatformTypeName(PlatformType type);

}  // namespace Dravik
