#pragma once
// The text of a one-line entry and its caret, edited a character at a time. The text is always valid UTF-8 without
// control characters: typed or set text has malformed bytes and line breaks dropped, and what would pass the
// character limit is cut at a whole character. The caret is a byte offset that always falls between characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

class TextEditBuffer {
public:
    const std::string& Text() const { return text; }
    size_t Caret() const { return caret; }
    /// Characters (code points), not bytes.
    size_t Length() const;
    /// The most characters the text may hold; 0 for no limit.
    size_t CharacterLimit() const { return limit; }
    void SetCharacterLimit(size_t value);

    /// Replaces the text and puts the caret at its end.
    void SetText(std::string_view value);
    /// Types at the caret; returns whether the text changed.
    bool Insert(std::string_view utf8);
    /// Removes the character before the caret.
    bool Backspace();
    /// Removes the character after the caret.
    bool Delete();
    void MoveLeft();
    void MoveRight();
    void MoveHome() { caret = 0; }
    void MoveEnd() { caret = text.size(); }
    /// Puts the caret at the character boundary at or before a byte offset.
    void SetCaret(size_t byteOffset);

private:
    std::string text;
    size_t caret = 0;
    size_t limit = 0;
};

}  // namespace Engine
