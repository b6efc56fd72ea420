#pragma once
// Text helpers shared by the network, support, save and content code: blanks, case, slashes, prices, unicode
// escapes, salted MD5 codes, URL escaping and Base64.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Clock;
}

namespace Dravik {

/// Stateless text conversions. None of them throws on bad input: Decode reads any text without leaving it or the
/// alphabet, and UnicodeToCharacter leaves escapes it cannot read as they are.
class StringUtils {
public:
    static constexpr std::string_view Slash = "/";
    static constexpr std::string_view AntiSlash = "\\";

    static std::string FixSlashes(std::string_view text);
    /// True for a text that is empty or holds only ASCII white space.
    static bool IsBlank(std::string_view text);
    /// The text without the ASCII white space at either end.
    static std::string_view Trim(std::string_view text);
    /// The text with ASCII capitals in lower case; other bytes stay.
    static std::string ToLower(std::string_view text);
    /// The pieces between the separators, the empty ones too: "a//b" gives "a", "", "b"; a text without one is one
    /// piece. The pieces look into `text`.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    /// Groups of three digits separated by one blank: "12 005", "-1 500".
    static std::string formatPrice(int32_t price);
    /// Resolves "\uXXXX" escapes (either case of u and of the digits) to UTF-8; other backslashes stay.
    static std::string UnicodeToCharacter(std::string_view text);
    /// MD5 of the UTF-8 bytes of text followed by salt, as 32 lowercase hexadecimal digits.
    static std::string Md5Sum(std::string_view text, std::string_view salt = {});
    /// The local time as whole seconds since the start of the year 1, in decimal.
    static std::string time(const Engine::Clock& clock);
    /// Percent-encodes UTF-8 for a query value; blanks become "%20".
    static std::string EscapeURL(std::string_view text);
    /// Standard Base64 with padding, without line breaks.
    static std::string Encode(const std::vector<uint8_t>& bytes);
    static std::string Encode(std::string_view bytes);
    /// The bytes of a Base64 text. A text the strict decoder refuses is read leniently: missing padding is
    /// accepted, a character outside the alphabet counts as 0 and a lone last character is dropped.
    static std::vector<uint8_t> Decode(std::string_view text);
    /// The strict reading alone: nullopt for a text that is not standard padded Base64.
    static std::optional<std::vector<uint8_t>> DecodeStrict(std::string_view text);
    static std::vector<uint8_t> DecodeLenient(std::string_view text);

private:
    static std::string formatPrice64(int64_t price);
};

}  // namespace Dravik
