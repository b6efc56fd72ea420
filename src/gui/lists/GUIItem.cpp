/*
 * Keeps the filled or empty state of a list entry and colours its labels from the shared palette.
 * Init and Deinit flip the state and then tell their listeners. ExtendedChangeColor first lets
 * GetEffects find out which effects the label draws, then recolours the text and those effects.
 */
#include "gui/lists/GUIItem.h"

#include <stdexcept>

#include "base/Describe.h"
#include "core/requests/AudioController.h"
#include "engine/ui/Text.h"
#include "gui/lists/FontColorSettings.h"

namespace Dravik {

DESCRIBE(GUIItem)

namespace {

const FontColorSettings& Palette() {
    const FontColorSettings* settings = FontColorSettings::Instance();
    if (!settings) throw std::runtime_error("the text palette (FontColorSettings) is not loaded");
    return *settings;
}

// Compares the squared distance over all four channels, which absorbs float rounding but still
// separates neighbouring 8-bit shades: one step of 1/255 squares to about 1.5e-5, far above the
// limit.
bool SameColor(const Engine::Color& a, const Engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

}  // namespace

void GUIItem::Describe(Engine::Type<GUIItem>& type) { type.Field("SoundOnAppear", &GUIItem::SoundOnAppear); }

// Filling an entry again without Deinit raises OnInit once more but plays no sound. The flag is
// set before the event, so listeners already see the entry as initialized.
void GUIItem::Init() {
    if (!isInitialized && !SoundOnAppear.empty()) AudioController::Play(SoundOnAppear, 1);
    isInitialized = true;
    OnInit.Raise(*this);
}

void GUIItem::Deinit() {
    isInitialized = false;
    OnDeInit.Raise(*this);
}

void GUIItem::GetEffects(Engine::Text* label) {
    if (!label || label == effectsForText.Get()) return;
    // An effect the new label lacks clears its reference, so the previous label is not recoloured
    // in its place.
    outline = label->OutlineWidth() > 0 ? Engine::Ref<Engine::Text>(label) : Engine::Ref<Engine::Text>();
    shadow = label->ShadowColor().a > 0 ? Engine::Ref<Engine::Text>(label) : Engine::Ref<Engine::Text>();
    effectsForText = Engine::Ref<Engine::Text>(label);
}

void GUIItem::ExtendedChangeColor(const Engine::Color& color, Engine::Text* label) {
    if (!label) throw std::invalid_argument("ExtendedChangeColor needs a label");
    GetEffects(label);
    label->SetColor(color);
    // Any colour other than the bad or good one, the warning colour included, gets the standard
    // outline.
    const Engine::Color effect = SameColor(color, BadColor())    ? BadOutlineColor()
                                 : SameColor(color, GoodColor()) ? GoodOutlineColor()
                                                                 : StandartOutlineColor();
    if (Engine::Text* text = outline.Get()) text->SetOutline(effect, text->OutlineWidth());
    if (Engine::Text* text = shadow.Get()) text->SetShadow(effect, text->ShadowOffset(), text->ShadowSoftness());
}

Engine::Color GUIItem::StandartColor() { return Palette().standartColor; }
Engine::Color GUIItem::StandartOutlineColor() { return Palette().standartOutlineColor; }
Engine::Color GUIItem::GoodColor() { return Palette().goodColor; }
Engine::Color GUIItem::GoodOutlineColor() { return Palette().goodOutlineColor; }
Engine::Color GUIItem::BadColor() { return Palette().badColor; }
Engine::Color GUIItem::BadOutlineColor() { return Palette().badOutlineColor; }
Engine::Color GUIItem::WarningColor() { return Palette().warningColor; }

}  // namespace Dravik
