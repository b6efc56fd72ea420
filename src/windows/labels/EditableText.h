#pragma once
// A label the player can rename.
#include <string>

#include "base/Event.h"
#include "base/Ref.h"
#include "core_ext/localization/StringLocale.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Dravik {

/// Its edit button opens a dialog with a text field, a cancel and a confirm button; confirming sets the label to
/// what was typed (the old text when nothing was) and reports it, cancelling changes and reports nothing.
class EditableText : public Engine::Component {
    DESCRIBED(EditableText, Engine::Component)

public:
    void StartEdit();
    std::string Text() const { return text ? text->GetText() : std::string(); }
    /// Sets the label without reporting it.
    void Text(const std::string& value);

    Engine::Event<const std::string&> OnChangeText;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    StringLocale editTitle;
    StringLocale cancelButton;
    StringLocale confirmButton;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Button> editButton;
};

}  // namespace Dravik
