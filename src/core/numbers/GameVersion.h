#pragma once
// The application's major.minor version, with which saves and content are compared.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Dravik {

/// A version such as 1.25, ordered by major, then minor (1.9 is below 1.10). Reading a text that is not of that
/// form throws std::invalid_argument.
class GameVersion {
public:
    constexpr GameVersion() = default;
    constexpr GameVersion(int32_t major, int32_t minor) : Major(major), Minor(minor) {}
    /// Parts split at "." and ","; the minor part is 0 when missing, and parts after it are ignored.
    explicit GameVersion(std::string_view text);

    /// The application's version (`CurrentBundle::version`); read again while it is not yet known.
    static GameVersion Current();

    bool IsDefined() const { return Major + Minor > 0; }
    std::string ToString() const { return std::to_string(Major) + "." + std::to_string(Minor); }

    constexpr auto operator<=>(const GameVersion&) const = default;

    int32_t Major = 0;
    int32_t Minor = 0;
};

}  // namespace Dravik

template <>
struct std::hash<Dravik::GameVersion> {
    size_t operator()(const Dravik::GameVersion& v) const noexcept {
        return std::hash<int64_t>()((static_cast<int64_t>(v.Major) << 32) ^ static_cast<uint32_t>(v.Minor));
    }
};
