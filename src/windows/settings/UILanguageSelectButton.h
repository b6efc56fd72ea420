#pragma once
// One language of the language selection window.
#include <optional>

#include <string>
#include "base/Ref.h"
#include "core_ext/localization/LanguageCode.h"
#include "gui/lists/GUIItem.h"

namespace Engine {
class Button;
class Node;
class Text;
}  // namespace Engine

namespace Dravik {

class ModeSwitcher;

/// Shows one language's own name, set in that language's font, and marks itself while that language is current.
/// Reused for another language it first returns to its unswapped font, so that swaps never pile up.
class UILanguageSelectButton : public GUIItem {
    DESCRIBED(UILanguageSelectButton, GUIItem)

public:
    using GUIItem::Init;
    void Init(LanguageCode code);
    void ChangedLanguage(LanguageCode current);
    LanguageCode UsedCode() const { return usedCode; }
    Engine::Button* GetButton() const { return Button.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyFontSwap();

    Engine::Ref<Engine::Text> Text;
    Engine::Ref<Engine::Button> Button;
    Engine::Ref<Engine::Node> ActiveLanguageTick;
    Engine::Ref<ModeSwitcher> modeSwitcher;
    std::optional<std::string> originalFont;
    float originalSize = 0;
    float originalLineSpacing = 1;
    LanguageCode usedCode = LanguageCode::N;
};

}  // namespace Dravik
