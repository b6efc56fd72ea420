#pragma once
// A one-line field the player types into. A tap focuses it (one field at a time) and opens the system's text
// input; a press anywhere else, or Enter, ends the editing, Enter also submitting. While empty it shows its
// placeholder; while focused a blinking caret stands where the next character goes. Without a text to show it in
// it still edits and reports.
#include <string>
#include <string_view>

#include "engine/scene/ContentEvent.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/TextEditBuffer.h"

namespace Engine {

class Text;

class TextEntry : public Selectable, public IPointerClickHandler {
    DESCRIBED(TextEntry, Selectable)

public:
    /// Raised with the new text after every edit by the player or SetText.
    ContentEvent<const std::string&> onValueChanged;
    /// Raised with the text when the player presses Enter.
    ContentEvent<const std::string&> onSubmit;

    const std::string& GetText() const { return buffer.Text(); }
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    size_t CaretPosition() const { return buffer.Caret(); }

    bool IsFocused() const;
    void Focus();
    void Unfocus();
    /// The field being edited, or nullptr.
    static TextEntry* Focused();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Edit();
    void Show();
    void PlaceCaret();

    Ref<Engine::Text> textComponent;
    Ref<Node> placeholder;
    Ref<Node> caret;
    std::string text;
    int characterLimit = 0;
    /// Blinks per second; 0 keeps the caret steady.
    float caretBlinkRate = 0.85f;

    TextEditBuffer buffer;
    double focusedAt = 0;
    bool pressedHere = false;
};

}  // namespace Engine
