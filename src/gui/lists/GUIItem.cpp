#include "gui/lists/GUIItem.h"

#include "base/Describe.h"
#include "core/requests/AudioController.h"
#include "gui/lists/FontColorSettings.h"

namespace Dravik {

DESCRIBE(GUIItem)

void GUIItem::Describe(Engine::Type<GUIItem>& type) { type.Field("SoundOnAppear", &GUIItem::SoundOnAppear); }

void GUIItem::Init() {
    if (!isInitialized && !SoundOnAppear.empty()) AudioController::Play(SoundOnAppear, 1);
    isInitialized = true;
    OnInit.Raise(*this);
}

void GUIItem::Deinit() {
    isInitialized = false;
    OnDeInit.Raise(*this);
}

Engine::Color GUIItem::StandartColor() { return FontColorSettings::Palette().standartColor; }
Engine::Color GUIItem::GoodColor() { return FontColorSettings::Palette().goodColor; }
Engine::Color GUIItem::GoodOutlineColor() { return FontColorSettings::Palette().goodOutlineColor; }
Engine::Color GUIItem::BadColor() { return FontColorSettings::Palette().badColor; }
Engine::Color GUIItem::BadOutlineColor() { return FontColorSettings::Palette().badOutlineColor; }
Engine::Color GUIItem::StandartOutlineColor() { return FontColorSettings::Palette().standartOutlineColor; }
Engine::Color GUIItem::WarningColor() { return FontColorSettings::Palette().warningColor; }

namespace {
bool SameColor(const Engine::Color& a, const Engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

Engine::Color GUIItem::OutlineColorFor(const Engine::Color& color) {
    if (SameColor(color, BadColor())) return BadOutlineColor();
    if (SameColor(color, GoodColor())) return GoodOutlineColor();
    return StandartOutlineColor();
}

}  // namespace Dravik
