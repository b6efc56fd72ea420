#pragma once
// The short forms of text lookup used everywhere.
#include <string>
#include <string_view>

#include "core_ext/localization/LanguageCode.h"

namespace Dravik {

/// Lookups with capitalisation. Upper- and lower-casing know Latin and Cyrillic letters; other characters stay as they
/// are.
class ExLocalization {
public:
    static std::string Localize(std::string_view tag);
    /// The text with its first letter upper-cased; the empty text stays empty.
    static std::string CapitalLocalize(std::string_view tag);
    static std::string FullCapitalLocalize(std::string_view tag);
    /// An item's name as it stands inside a sentence ("a bagel", "an egg"; "бублик"): the text of its key
    /// "NAME_in_text", which every item has in every language.
    static std::string LocalizeInText(std::string_view name);
    static constexpr std::string_view kInTextSuffix = "_in_text";
    /// The short label of a language button: "S" for ZH, "T" for TW, else the member name.
    static std::string GetLanguageLabel(LanguageCode code);
    /// Upper-cases the first character, or all of them, of UTF-8 text.
    static std::string Upper(std::string_view text, bool firstOnly = false);
    /// Lower-cases every character of UTF-8 text.
    static std::string Lower(std::string_view text);
};

}  // namespace Dravik
