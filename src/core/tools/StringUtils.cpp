/*
 * Converts text for prices, hashes, URLs, Base64 and unicode escapes, with no state kept between
 * calls. The public methods lean on small helpers: UnicodeToCharacter reads escapes through
 * ReadEscape and writes them through AppendUtf8, and both Base64 decoders look characters up in
 * one table built at compile time. Decode tries the strict reader first and falls back to the
 * lenient one, so well-formed text takes the exact path. Trim and Split return views, so the text
 * passed to them must outlive the result.
 */
#include "core/tools/StringUtils.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "platform/Clock.h"

namespace Dravik {

namespace {

// A character's position is its six-bit Base64 value: 'A' is 0, 'a' is 26, '/' is 63.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// 255 marks a character outside the alphabet.
constexpr std::array<uint8_t, 256> MakeDecodeTable() {
    std::array<uint8_t, 256> table{};
    // Must run before the alphabet is filled in: 0 is the valid value of 'A', so a zeroed table
    // could not tell 'A' from a foreign character.
    for (auto& v : table) v = 255;
    for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<uint8_t>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes 1 to 4 bytes by the size of the code: the lead byte takes the top bits, each following
// byte six more. 0xE9 gives 0xC3 0xA9. The caller must already have replaced surrogate halves, as
// they are not checked here.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The four hexadecimal digits of an escape at `at` ("\u00e9"), or -1.
int ReadEscape(std::string_view text, size_t at) {
    // The length test comes first, so none of the later reads at `at` + 1 to `at` + 5 can pass the
    // end of the text.
    if (at + 6 > text.size() || text[at] != '\\' || (text[at + 1] != 'u' && text[at + 1] != 'U')) return -1;
    int code = 0;
    for (size_t i = at + 2; i < at + 6; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0) return -1;
        code = code * 16 + digit;
    }
    return code;
}

}  // namespace

bool StringUtils::IsBlank(std::string_view text) {
    // The character is taken as unsigned because std::isspace is undefined for negative values,
    // which bytes from 0x80 up would be in a signed char.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string_view StringUtils::Trim(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> StringUtils::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t at = text.find(separator, start);
        // A separator at the very end sets start to text.size(), where substr still gives an empty
        // piece, so "a/" yields "a" and "".
        pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

std::string StringUtils::ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string StringUtils::FixSlashes(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

std::string StringUtils::formatPrice(int32_t price) {
    // 64 bits, so that the lowest 32-bit value has an absolute value too.
    const int64_t value = price;
    if (value < 0) return "-" + formatPrice64(-value);
    return formatPrice64(value);
}

// Expects a price of 0 or more, since formatPrice takes the sign off first. 12005 splits into 12
// thousands and 5 units; {:03} restores the zeros, giving "12 005". 1234567 gives "1 234 567".
std::string StringUtils::formatPrice64(int64_t price) {
    const int64_t millions = price / 1000000;
    const int64_t rest = price % 1000000;
    const int64_t thousands = rest / 1000;
    const int64_t units = rest % 1000;
    if (price < 1000000 && rest < 1000) return fmt::format("{}", units);
    if (price < 1000000) return fmt::format("{} {:03}", thousands, units);
    return fmt::format("{} {:03} {:03}", millions, thousands, units);
}

std::string StringUtils::UnicodeToCharacter(std::string_view text) {
    if (text.find("\\u") == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        int code = ReadEscape(text, i);
        // Not an escape: one byte is copied and the scan moves on by one, so a broken escape comes
        // out unchanged.
        if (code < 0) {
            out += text[i++];
            continue;
        }
        i += 6;
        uint32_t point = static_cast<uint32_t>(code);
        if (point >= 0xD800 && point <= 0xDBFF) {
            // A pair of escapes spells one character beyond the basic plane.
            const int low = ReadEscape(text, i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                point = 0x10000 + ((point - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00);
                i += 6;
            } else {
                // Only the first escape has been consumed; whatever follows is read afresh in the
                // next round, so no text is lost after a lone half.
                point = 0xFFFD;
            }
        } else if (point >= 0xDC00 && point <= 0xDFFF) {
            point = 0xFFFD;  // a lone half of a pair has no UTF-8 form
        }
        AppendUtf8(out, point);
    }
    return out;
}

std::string StringUtils::Md5Sum(std::string_view text, std::string_view salt) {
    std::string joined;
    joined.reserve(text.size() + salt.size());
    joined.append(text).append(salt);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The digest covers text and salt as one run of bytes with nothing between them, so "ab" with
    // "c" equals "a" with "bc".
    if (EVP_Digest(joined.data(), joined.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    std::string out;
    out.reserve(length * 2);
    // Two digits per byte keep leading zeros, so the 16 bytes always give 32 characters.
    for (unsigned int i = 0; i < length; ++i) out += fmt::format("{:02x}", digest[i]);
    return out;
}

std::string StringUtils::time(const Engine::Clock& clock) {
    // Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
    constexpr int64_t kEpochOffset = 62135596800;
    const int64_t utc = clock.UtcMicroseconds() / 1000000;
    const auto zone = clock.LocalZone();
    // Daylight time adds one hour to the base offset. UTC second 0 with a base offset of 3600 and
    // daylight time gives local 7200, written as 62135604000.
    const int64_t local = utc + zone.baseOffsetSeconds + (zone.daylight ? 3600 : 0);
    return fmt::format("{}", local + kEpochOffset);
}

std::string StringUtils::EscapeURL(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    // Bytes are escaped one at a time, so a character of several bytes becomes several escapes:
    // "é" in UTF-8 gives "%C3%A9".
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += fmt::format("%{:02X}", c);  // a blank is "%20" here, never "+"
        }
    }
    return out;
}

std::string StringUtils::Encode(const std::vector<uint8_t>& bytes) {
    return Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string StringUtils::Encode(std::string_view bytes) {
    // Every started group of three bytes makes four characters. The extra one is for the
    // terminating zero that EVP_EncodeBlock writes; the resize below cuts it off again, as the
    // returned count leaves it out.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(std::max(written, 0)));
    return out;
}

std::optional<std::vector<uint8_t>> StringUtils::DecodeStrict(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    // With at most two '=' taken as padding, any other '=' fails here because it is outside the
    // alphabet. Blanks and line breaks fail too, before OpenSSL could skip them.
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (kDecode[static_cast<uint8_t>(text[i])] == 255) return std::nullopt;
    }
    if (text.empty()) return std::vector<uint8_t>{};
    std::vector<uint8_t> out(text.size() / 4 * 3);
    const int written =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0 || static_cast<size_t>(written) != out.size()) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes, so they are removed here: "TQ==" decodes to
    // three bytes and keeps 3 - 2 = 1, the letter "M".
    out.resize(out.size() - padding);
    return out;
}

std::vector<uint8_t> StringUtils::DecodeLenient(std::string_view text) {
    size_t length = text.size();
    while (length > 0 && text[length - 1] == '=') --length;
    std::vector<uint8_t> out;
    out.reserve(length * 3 / 4);
    uint32_t bits = 0;
    size_t count = 0;
    for (size_t i = 0; i < length; ++i) {
        const uint8_t value = kDecode[static_cast<uint8_t>(text[i])];
        // Four characters fill 24 bits, then bits is cleared, so the shift never pushes data out.
        // A foreign character still takes its six bits as zeros, which keeps the following
        // characters in place.
        bits = (bits << 6) | (value == 255 ? 0u : value);
        if (++count == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // Two characters carry one byte and three carry two; a lone character carries none and is dropped.
    if (count == 2) {
        out.push_back(static_cast<uint8_t>(bits >> 4));
    } else if (count == 3) {
        // Three characters hold 18 bits, of which the lowest two are filler. "TWE" gives 77 from
        // the shift by 10 and 97 from the shift by 2, that is "Ma".
        out.push_back(static_cast<uint8_t>(bits >> 10));
        out.push_back(static_cast<uint8_t>(bits >> 2));
    }
    return out;
}

std::vector<uint8_t> StringUtils::Decode(std::string_view text) {
    if (auto strict = DecodeStrict(text)) return std::move(*strict);
    return DecodeLenient(text);
}

}  // namespace Dravik
