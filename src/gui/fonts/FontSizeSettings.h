#pragma once
// The font sizes a font may be used at.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/FontLibrary.h"

namespace Engine {
class Text;
}

namespace Dravik {

/// Snaps labels to the sizes allowed for their font, so that texts of one kind share a size. The first enabled one
/// is the instance; a font without a setting is left alone.
class FontSizeSettings : public Engine::Component {
    DESCRIBED(FontSizeSettings, Engine::Component)

public:
    struct Setting {
        DESCRIBED_STRUCT(Setting)

    public:
        Engine::FontName Font;
        std::vector<int> AllowedSizes;
    };

    static FontSizeSettings* Instance() { return instance; }
    static void Instance(FontSizeSettings* value) { instance = value; }
    const Setting* GetSettings(const Engine::FontName& font) const;
    /// Sets the label's size to the nearest allowed one (the first of two as near) and stops its best fit.
    void Normalize(Engine::Text& label) const;

    std::vector<Setting> Settings;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline FontSizeSettings* instance = nullptr;
};

}  // namespace Dravik
