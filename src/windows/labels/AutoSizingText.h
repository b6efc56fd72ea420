#pragma once
// A one-line label that shrinks to fit.
#include <string_view>

#include "base/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Dravik {

/// A label on one line that scales itself down until its text takes at most nine tenths of its width. Without a
/// rectangle on its object it logs an error and keeps its old text.
class AutoSizingText : public Engine::Text {
    DESCRIBED(AutoSizingText, Engine::Text)

public:
    void SetText(std::string_view value) override;
    /// The scale at which glyphs `width` wide fit a rectangle `rectWidth` wide.
    static float FitScale(float glyphsWidth, float rectWidth);

private:
    float GlyphsWidth(std::string_view value) const;

    Engine::Ref<Engine::RectTransform> rect;
};

}  // namespace Dravik
