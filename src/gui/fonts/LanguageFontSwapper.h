#pragma once
// Labels that change font with the language.
#include <optional>
#include <vector>

#include "base/Ref.h"
#include "core_ext/localization/LanguageReciever.h"
#include "engine/ui/FontLibrary.h"

namespace Engine {
class Text;
}

namespace Dravik {

/// Sets its labels in the fonts that the current language swaps for theirs, and puts their own fonts, sizes, line
/// spacing and tags back before every switch, so that each swap starts from the labels' own look. A missing label
/// is skipped.
class LanguageFontSwapper final : public LanguageReciever {
    DESCRIBED(LanguageFontSwapper, LanguageReciever)

public:
    /// A label's own look, as recorded before its first swap.
    struct OrignalState {
        DESCRIBED_STRUCT(OrignalState)

    public:
        OrignalState() = default;
        explicit OrignalState(Engine::Text* label);
        void DoRevert() const;

        Engine::Ref<Engine::Text> Target;
        Engine::FontName Font;
        float size = 0;
        float spacing = 1;
        bool rich = false;
    };

    const std::vector<Engine::Ref<Engine::Text>>& TargetTexts() const { return possibleTargets; }
    bool IsSwapped() const { return isSwapped; }

    std::vector<Engine::Ref<Engine::Text>> possibleTargets;

protected:
    void ChangedLanguage(LanguageCode code) override;
    void OnCreate() override;
    void OnEnable() override;

private:
    void Revert();

    bool isSwapped = false;
    std::optional<std::vector<OrignalState>> RevertInfo;
};

/// Marks labels that a designer keeps out of the font swaps; `ThisObjectOnly` spares the object but not its children.
class LanguageFontSwapperException : public Engine::Component {
    DESCRIBED(LanguageFontSwapperException, Engine::Component)

public:
    bool ThisObjectOnly = false;
};

}  // namespace Dravik
