/*
 * Draws bound colours, textures and mode numbers into widgets, with Render called by the base
 * class on enabling and on change. The colour view depends on OnCreate having noted the text's
 * effects before the first draw. The mode view extends enabling, because it must compare the
 * switcher's mode with the bound one before the base draws.
 */
#include "gui/bindings/BindWidgetViews.h"

#include "base/Describe.h"
#include "engine/ui/Text.h"
#include "gui/lists/GUIItem.h"

namespace Dravik::BindingDataComponents {

DESCRIBE(BindColor)
DESCRIBE(BindRawImage)
DESCRIBE(BindModeSwitcher)

void BindColor::Describe(Engine::Type<BindColor>& type) {
    type.Field("target", &BindColor::target);
    type.Field("recolorOutlines", &BindColor::recolorOutlines);
}

// Notes which effects the text has of its own, so that recolouring does not add an outline or
// shadow to a text without one. With recolouring off both flags stay false.
void BindColor::OnCreate() {
    const auto* text = dynamic_cast<const Engine::Text*>(target.Get());
    if (!recolorOutlines || !text) return;
    hasOutline = text->OutlineWidth() > 0;
    hasShadow = text->ShadowColor().a > 0;
}

void BindColor::Render() { ExtendedChangeColor(Read<Engine::Color>()); }

void BindColor::ExtendedChangeColor(const Engine::Color& color) {
    Engine::Graphic* graphic = target.Get();
    if (!graphic) return;
    graphic->SetColor(color);
    auto* text = dynamic_cast<Engine::Text*>(graphic);
    if (!text || (!hasOutline && !hasShadow)) return;
    const Engine::Color effect = GUIItem::OutlineColorFor(color);
    // Width, offset and softness are read back and passed on unchanged; the colour alone is
    // replaced.
    if (hasOutline) text->SetOutline(effect, text->OutlineWidth());
    if (hasShadow) text->SetShadow(effect, text->ShadowOffset(), text->ShadowSoftness());
}

void BindRawImage::Describe(Engine::Type<BindRawImage>& type) { type.Field("target", &BindRawImage::target); }

void BindRawImage::Render() {
    Engine::RawImage* image = target.Get();
    if (!image) return;
    auto texture = Read<std::shared_ptr<const Engine::Texture>>();
    // Tested before the move below, which may leave the pointer null.
    image->SetEnabled(texture != nullptr);
    image->SetTexture(std::move(texture));
}

void BindModeSwitcher::Describe(Engine::Type<BindModeSwitcher>& type) {
    type.Field("target", &BindModeSwitcher::target);
}

void BindModeSwitcher::OnEnable() {
    ModeSwitcher* switcher = target.Get();
    if (!switcher || !owner || Key().empty()) {
        BindLabel::OnEnable();
        return;
    }
    bool unchanged = false;
    try {
        // Compared before the base enabling, whose draw sets the bound mode and would make the two
        // equal. This read already resolves and subscribes; the base then reuses the cached value.
        unchanged = switcher->Mode() == Read<int>();
    } catch (const InvalidCast&) {
        // The common enabling logs the value that cannot be drawn.
    }
    BindLabel::OnEnable();
    // With switcher and value both at 2, the draw above sets 2 again, and this call adds the full
    // refresh.
    if (unchanged) switcher->Refresh(false);
}

void BindModeSwitcher::Render() {
    if (ModeSwitcher* switcher = target.Get()) switcher->Mode(Read<int>());
}

}  // namespace Dravik::BindingDataComponents
