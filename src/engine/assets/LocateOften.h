#pragma once
// Finding a file that content names over and over: an atlas in every sprite field, a font in every label.
#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

/// The asset store's Locate for such a file: once found, it is not looked for again while the store's roots stay
/// the same. One not found is looked for each time, since it may be made later.
std::optional<std::filesystem::path> LocateOften(std::string_view relative);

}  // namespace Engine
