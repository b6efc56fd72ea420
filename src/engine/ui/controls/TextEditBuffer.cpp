/*
 * Filters everything that enters through one pass, Clean, and then edits the stored string by
 * whole characters. SetText and Insert are the two ways bytes get in, so the other methods find
 * character boundaries by skipping continuation bytes and never validate again. Deletions are
 * built on the caret moves: the caret steps over one character, and the bytes it crossed are
 * erased.
 */
#include "engine/ui/controls/TextEditBuffer.h"

#include <cstdint>

namespace Engine {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at `at`, or 0 for a malformed one. Overlong forms, surrogates and
// values past U+10FFFF are malformed.
size_t CharacterLength(std::string_view s, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    uint32_t value = 0;
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin overlong two-byte forms, so the range starts at C2 and the
    // overlong test below needs no two-byte case.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > s.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(at + i))) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = value << 6 | (byte(at + i) & 0x3F);
    }
    if ((length == 3 && value < 0x800) || (length == 4 && (value < 0x10000 || value > 0x10FFFF))) return 0;
    if (value >= 0xD800 && value <= 0xDFFF) return 0;
    return length;
}

bool IsControl(std::string_view s, size_t at, size_t length) {
    const auto c = static_cast<unsigned char>(s[at]);
    if (length == 1) return c < 0x20 || c == 0x7F;
    // C1 controls, U+0080..U+009F.
    return length == 2 && c == 0xC2 && static_cast<unsigned char>(s[at + 1]) < 0xA0;
}

size_t CountCharacters(std::string_view s) {
    size_t count = 0;
    for (unsigned char c : s) count += IsContinuation(c) ? 0 : 1;
    return count;
}

// The well-formed, printable characters of `s`, at most `room` of them.
std::string Clean(std::string_view s, size_t room) {
    std::string out;
    out.reserve(s.size());
    for (size_t at = 0; at < s.size() && room > 0;) {
        const size_t length = CharacterLength(s, at);
        if (length == 0) {
            // Skips one byte, not a whole sequence, so that a good character after a broken lead
            // survives: E2 41 keeps the "A".
            ++at;
            continue;
        }
        if (!IsControl(s, at, length)) {
            out.append(s.substr(at, length));
            --room;
        }
        at += length;
    }
    return out;
}

}  // namespace

size_t TextEditBuffer::Length() const { return CountCharacters(text); }

void TextEditBuffer::SetCharacterLimit(size_t value) {
    limit = value;
    // Cutting goes through SetText and so moves the caret to the end; text that fits keeps its
    // caret.
    if (limit > 0 && Length() > limit) SetText(std::string(text));
}

void TextEditBuffer::SetText(std::string_view value) {
    text = Clean(value, limit > 0 ? limit : SIZE_MAX);
    caret = text.size();
}

bool TextEditBuffer::Insert(std::string_view utf8) {
    const size_t length = Length();
    if (limit > 0 && length >= limit) return false;
    // The check above keeps the subtraction from wrapping. With a limit of 5 and 3 characters
    // held, typing "abcd" inserts "ab".
    const std::string typed = Clean(utf8, limit > 0 ? limit - length : SIZE_MAX);
    if (typed.empty()) return false;
    text.insert(caret, typed);
    caret += typed.size();
    return true;
}

bool TextEditBuffer::Backspace() {
    if (caret == 0) return false;
    const size_t end = caret;
    MoveLeft();
    text.erase(caret, end - caret);
    return true;
}

bool TextEditBuffer::Delete() {
    if (caret >= text.size()) return false;
    const size_t start = caret;
    MoveRight();
    text.erase(start, caret - start);
    // MoveRight was used only to measure the character, so the caret goes back.
    caret = start;
    return true;
}

void TextEditBuffer::MoveLeft() {
    if (caret == 0) return;
    do {
        --caret;
    } while (caret > 0 && IsContinuation(static_cast<unsigned char>(text[caret])));
}

void TextEditBuffer::MoveRight() {
    if (caret >= text.size()) return;
    do {
        ++caret;
    } while (caret < text.size() && IsContinuation(static_cast<unsigned char>(text[caret])));
}

void TextEditBuffer::SetCaret(size_t byteOffset) {
    // An offset inside a character backs up to its first byte: 1 within a leading two-byte
    // character becomes 0.
    caret = byteOffset < text.size() ? byteOffset : text.size();
    while (caret > 0 && caret < text.size() && IsContinuation(static_cast<unsigned char>(text[caret]))) --caret;
}

}  // namespace Engine
