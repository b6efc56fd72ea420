#pragma once
// The bound views that colour a widget, show a texture or switch a widget's mode.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "gui/bindings/BindLabel.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik::BindingDataComponents {

/// Colours a widget; a text's outline and shadow take the palette's outline colour that goes with the colour
/// (bad with bad, good with good, else the standard one) unless `recolorOutlines` is off.
class BindColor : public BindLabel {
    DESCRIBED(BindColor, BindLabel)

public:
    void ExtendedChangeColor(const Engine::Color& color);

protected:
    void OnCreate() override;
    void Render() override;

private:
    Engine::Ref<Engine::Graphic> target;
    bool recolorOutlines = true;
    bool hasOutline = false;
    bool hasShadow = false;
};

/// Shows a bound texture on a raw image and enables it; none clears and disables the image.
class BindRawImage : public BindLabel {
    DESCRIBED(BindRawImage, BindLabel)

protected:
    void Render() override;

private:
    Engine::Ref<Engine::RawImage> target;
};

/// Sets a mode switcher's mode to the bound number. Enabled on the mode the switcher already shows, it asks for
/// a full refresh, since setting an unchanged mode refreshes only softly.
class BindModeSwitcher : public BindLabel {
    DESCRIBED(BindModeSwitcher, BindLabel)

protected:
    void OnEnable() override;
    void Render() override;

private:
    Engine::Ref<ModeSwitcher> target;
};

}  // namespace Dravik::BindingDataComponents
