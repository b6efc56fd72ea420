/*
 * Wraps the text lookup of Language with letter casing that works on UTF-8. Casing decodes one
 * character at a time, maps its code point and encodes it again, while bytes that do not decode
 * are copied through unchanged. The case maps are passed in as functions, so upper and lower
 * casing share one loop.
 */
#include "core_ext/localization/ExLocalization.h"

#include "core_ext/localization/Language.h"

namespace Dravik {

namespace {

uint32_t UpperCodePoint(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // 0xF7 is the division sign, which sits among the letters. 0xFF is left out because its
    // capital lies outside Latin-1.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // Latin-1 letters
    if (c >= 0x430 && c <= 0x44F) return c - 32;             // Cyrillic а to я
    if (c >= 0x450 && c <= 0x45F) return c - 80;             // Cyrillic ѐ to џ
    return c;
}

uint32_t LowerCodePoint(uint32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1 letters
    if (c >= 0x410 && c <= 0x42F) return c + 32;             // Cyrillic А to Я
    if (c >= 0x400 && c <= 0x40F) return c + 80;             // Cyrillic Ѐ to Џ
    return c;
}

// Reads one UTF-8 character at `at`; a malformed byte reads as itself, one byte long.
uint32_t Next(std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    // The high bits of the lead byte give the length; 0 marks a byte that cannot start a
    // character, such as a stray continuation byte.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || at + static_cast<size_t>(length) > text.size()) {
        ++at;
        return 0xFFFFFFFF;
    }
    // The mask drops the length bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. For D0
    // B1, 0xD0 gives 0x10, and adding the six bits 0x31 makes 0x431.
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            // Only the lead byte is skipped, because the byte that broke the sequence may itself
            // start a valid character.
            ++at;
            return 0xFFFFFFFF;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    at += static_cast<size_t>(length);
    return code;
}

void Append(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

namespace {

std::string MapLetters(std::string_view text, bool firstOnly, uint32_t (*map)(uint32_t)) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = at;
        const uint32_t code = Next(text, at);
        if (code == 0xFFFFFFFF) {
            // The marker value is not a code point and must not reach Append, so the source byte
            // is copied instead.
            out.append(text.substr(start, at - start));
        } else {
            Append(out, map(code));
        }
        // The first character uses up the one change even when it is not a letter: a text that
        // opens with a quotation mark comes back as it was.
        if (firstOnly) {
            out.append(text.substr(at));
            break;
        }
    }
    return out;
}

}  // namespace

std::string ExLocalization::Upper(std::string_view text, bool firstOnly) {
    return MapLetters(text, firstOnly, UpperCodePoint);
}

std::string ExLocalization::Lower(std::string_view text) { return MapLetters(text, false, LowerCodePoint); }

std::string ExLocalization::Localize(std::string_view tag) { return Language::Get(tag); }

std::string ExLocalization::CapitalLocalize(std::string_view tag) { return Upper(Language::Get(tag), true); }

std::string ExLocalization::FullCapitalLocalize(std::string_view tag) { return Upper(Language::Get(tag)); }

std::string ExLocalization::LocalizeInText(std::string_view name) {
    return Language::Get(std::string(name) + std::string(kInTextSuffix));
}

std::string ExLocalization::GetLanguageLabel(LanguageCode code) {
    if (code == LanguageCode::ZH) return "S";
    if (code == LanguageCode::TW) return "T";
    return std::string(LanguageCodeName(code));
}

}  // namespace Dravik
