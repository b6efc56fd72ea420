/*
 * Connects the edit buffer to focus, input and display. A click focuses the field; from then on
 * Update applies the frame's edits in order and places the caret. The buffer holds the working
 * text, and Show copies it to the described field and the text component and toggles the
 * placeholder. One shared reference names the focused field, so focus has to change through Focus
 * and Unfocus, which also switch text input on and off.
 */
#include "engine/ui/controls/TextEntry.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

DESCRIBE(TextEntry)

void TextEntry::Describe(Type<TextEntry>& type) {
    type.Field("textComponent", &TextEntry::textComponent);
    type.Field("placeholder", &TextEntry::placeholder);
    type.Field("caret", &TextEntry::caret);
    type.Field("text", &TextEntry::text);
    type.Field("characterLimit", &TextEntry::characterLimit);
    type.Field("caretBlinkRate", &TextEntry::caretBlinkRate);
    type.Field("onValueChanged", &TextEntry::onValueChanged);
    type.Field("onSubmit", &TextEntry::onSubmit);
    type.Method("Focus", &TextEntry::Focus);
}

namespace {
Ref<TextEntry>& FocusedEntry() {
    static Ref<TextEntry> entry;
    return entry;
}
}  // namespace

TextEntry* TextEntry::Focused() { return FocusedEntry().Get(); }

bool TextEntry::IsFocused() const { return FocusedEntry().Get() == this; }

void TextEntry::OnCreate() {
    // The limit goes in before the text, so that SetText already cuts to it. A negative limit
    // counts as none.
    buffer.SetCharacterLimit(characterLimit > 0 ? static_cast<size_t>(characterLimit) : 0);
    buffer.SetText(text);
}

void TextEntry::OnEnable() { Show(); }

void TextEntry::OnDisable() {
    // A disabled field must not keep the focus, or text input would stay on for it.
    Unfocus();
    Selectable::OnDisable();
}

void TextEntry::SetText(std::string_view value) {
    // This has to be a copy: Text() returns a reference to the string that the next call replaces.
    const std::string before = buffer.Text();
    SetTextWithoutNotify(value);
    if (buffer.Text() != before) onValueChanged.Invoke(buffer.Text());
}

void TextEntry::SetTextWithoutNotify(std::string_view value) {
    buffer.SetText(value);
    Show();
}

void TextEntry::Focus() {
    if (IsFocused() || !IsUsable()) return;
    // The other field lets go first, because its Unfocus turns text input off; done after the
    // request below, it would cancel it.
    if (TextEntry* other = Focused()) other->Unfocus();
    FocusedEntry() = Ref<TextEntry>(this);
    // The blink is timed from here, so the caret starts out visible.
    focusedAt = Time::UnscaledNow();
    buffer.MoveEnd();
    Input::Main().SetWantsTextInput(true);
    Show();
}

void TextEntry::Unfocus() {
    if (!IsFocused()) return;
    FocusedEntry().Reset();
    Input::Main().SetWantsTextInput(false);
    Show();
}

void TextEntry::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    pressedHere = true;
}

void TextEntry::OnPointerClick(PointerEventData&) { Focus(); }

void TextEntry::Update() {
    if (IsFocused()) {
        Edit();
        PlaceCaret();
    }
    // The mark lasts until the end of this update; left set, it would make a later press elsewhere
    // look like one on this field.
    pressedHere = false;
}

void TextEntry::Edit() {
    const Input& input = Input::Main();
    for (const PointerRecord& record : input.PointerEvents()) {
        // The event system ran first: a press on this field has marked it already.
        if (record.action == PointerAction::Down && !pressedHere) {
            // Edits that arrived in the same frame as the outside press are not applied.
            Unfocus();
            return;
        }
    }
    bool changed = false;
    const std::string_view typed = input.TypedText();
    for (const TextEdit& edit : input.Edits()) {
        switch (edit.key) {
            // An edit without a key is a slice of the frame's typed text. Keeping slices and keys
            // in one list preserves their order: "ab", Left, "c" gives "acb".
            case InputKey::None: changed |= buffer.Insert(typed.substr(edit.start, edit.length)); break;
            case InputKey::Backspace: changed |= buffer.Backspace(); break;
            case InputKey::Delete: changed |= buffer.Delete(); break;
            case InputKey::Left: buffer.MoveLeft(); break;
            case InputKey::Right: buffer.MoveRight(); break;
            case InputKey::Home: buffer.MoveHome(); break;
            case InputKey::End: buffer.MoveEnd(); break;
            case InputKey::Enter: {
                // A pending change is reported before the submission, so listeners have the final
                // text by then. Edits after Enter in this frame are dropped.
                if (changed) onValueChanged.Invoke(buffer.Text());
                // Submitting may close the window around the field: keep the text for the call.
                const std::string submitted = buffer.Text();
                Unfocus();
                onSubmit.Invoke(submitted);
                return;
            }
            default: break;
        }
    }
    // Edits of one frame are reported once, together. Pure caret moves skip this, and Update
    // places the caret afterwards.
    if (changed) {
        Show();
        onValueChanged.Invoke(buffer.Text());
    }
}

void TextEntry::Show() {
    // The described field follows the edits, so that a copy of the field starts with what was typed.
    text = buffer.Text();
    if (Engine::Text* shown = textComponent.Get(); shown && shown->GetText() != buffer.Text())
        shown->SetText(buffer.Text());
    if (Node* hint = placeholder.Get()) hint->SetActive(buffer.Text().empty());
    PlaceCaret();
}

void TextEntry::PlaceCaret() {
    Node* mark = caret.Get();
    if (!mark) return;
    bool visible = IsFocused();
    if (visible && caretBlinkRate > 0) {
        // The caret shows for the first half of each cycle. At 0.85 blinks per second a cycle
        // takes about 1.18 seconds, with the caret visible for 0.59 of them.
        const double phase = std::fmod((Time::UnscaledNow() - focusedAt) * caretBlinkRate, 1.0);
        visible = phase < 0.5;
    }
    if (mark->ActiveSelf() != visible) mark->SetActive(visible);
    Engine::Text* shown = textComponent.Get();
    if (!visible || !shown) return;
    const TextLayout& layout = shown->Layout();
    float x = 0;
    const auto glyphs = layout.Glyphs();
    bool found = false;
    for (const PlacedGlyph& glyph : glyphs) {
        // Takes the first glyph from the caret's byte or later, rather than an exact match, so a
        // character without a glyph of its own does not lose the caret.
        if (glyph.sourceOffset >= buffer.Caret()) {
            x = glyph.x;
            found = true;
            break;
        }
    }
    // Past the last glyph the caret stands at its right edge: x 10 with advance 8 gives 18.
    if (!found && !glyphs.empty()) x = glyphs.back().x + glyphs.back().advance;
    if (glyphs.empty() && !layout.Lines().empty()) x = layout.Lines().front().x;
    // Layout positions start at the text rectangle's lower left corner.
    const RectTransform* rect = RectOf(shown->GetNode());
    const float left = rect ? rect->LocalRect().x : 0;
    const Vec3 at = mark->LocalPosition();
    const Vec3 wanted{left + x, at.y, at.z};
    // The position is in the text node's space, so it is applied only to a caret that is that
    // node's direct child.
    if (mark->Parent() == &shown->GetNode() && wanted != at) mark->SetLocalPosition(wanted);
}

}  // namespace Engine
