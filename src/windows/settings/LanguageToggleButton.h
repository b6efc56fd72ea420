#pragma once
// A language's flag in the settings window.
#include <string>

#include "base/Math.h"
#include "base/Ref.h"
#include "core_ext/localization/LanguageCode.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentEvent.h"

namespace Engine {
class Node;
class Text;
}  // namespace Engine
namespace Engine::Ui {
class Image;
}

namespace Dravik {

/// One language's flag and short name ("En"): a tap hands the language's code to `OnPress`, and while that
/// language is the game's the flag grows by a fifth, its tick and shadow show and its name takes the active
/// look. Missing parts are passed over.
class LanguageToggleButton : public Engine::Component {
    DESCRIBED(LanguageToggleButton, Engine::Component)

public:
    void SetActive(bool active);
    /// "EN" becomes "En"; a text of fewer than two characters stays as it is.
    static std::string ToStandartRegister(const std::string& text);

    LanguageCode Language() const { return myLanguage; }
    Engine::Vec2 DefaultSize() const { return defaultSize; }
    Engine::Vec2 SelectedSize() const { return selectedSize; }

    /// Called with the language's code ("RU").
    Engine::ContentEvent<std::string> OnPress;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press();
    void Follow(LanguageCode current);
    void SizeFlag(Engine::Vec2 size);

    Engine::Ref<Engine::Node> okImage;
    Engine::Ref<Engine::Node> frameImage;
    Engine::Ref<Engine::Text> activeText;
    Engine::Ref<Engine::Text> passiveText;
    Engine::Ref<Engine::Ui::Image> flagImage;
    Engine::Ref<Engine::Node> shadow;
    LanguageCode myLanguage = LanguageCode::EN;
    Engine::Vec2 defaultSize{0, 0};
    Engine::Vec2 selectedSize{0, 0};
};

}  // namespace Dravik
