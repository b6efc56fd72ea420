/*
 * Binds a conversation speaker to a portrait slot and switches that portrait between a speaking
 * and a silent look. Init stores the speaker and loads the character, then Mode sets the switcher
 * and calls the virtual OnActive or OnInactive, which choose scale, position, material and
 * animation. The mirrored state is kept nowhere but in the sign of mobRoot's x scale, so a change
 * of scale has to preserve that sign. Deinit empties the slot and ends in the inactive mode.
 */
#include "dialogue/conversations/ui/UIConversationSpeaker.h"

#include <cmath>

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"
#include "effects/portraits/MobPrefabPool.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(UIConversationSpeaker)
DESCRIBE(UIConversationSpeakerMod)

void UIConversationSpeaker::Describe(Engine::Type<UIConversationSpeaker>& type) {
    type.Field("mobPanel", &UIConversationSpeaker::mobPanel).Required();
    type.Field("mobRoot", &UIConversationSpeaker::mobRoot).Required();
    type.Field("mobName", &UIConversationSpeaker::mobName);
    type.Field("enableFirstAnimation", &UIConversationSpeaker::enableFirstAnimation);
    type.Field("enableRescale", &UIConversationSpeaker::enableRescale);
    type.Field("activeScale", &UIConversationSpeaker::activeScale);
    type.Field("inactiveScale", &UIConversationSpeaker::inactiveScale);
    type.Field("enableReposition", &UIConversationSpeaker::enableReposition);
    type.Field("activePosition", &UIConversationSpeaker::activePosition);
    type.Field("inactivePosition", &UIConversationSpeaker::inactivePosition);
    type.Field("enableRecolor", &UIConversationSpeaker::enableRecolor);
    type.Field("activeMaterial", &UIConversationSpeaker::activeMaterial);
    type.Field("inactiveMaterial", &UIConversationSpeaker::inactiveMaterial);
    type.Field("switcher", &UIConversationSpeaker::switcher);
}

void UIConversationSpeakerMod::Describe(Engine::Type<UIConversationSpeakerMod>&) {}

void UIConversationSpeaker::OnCreate() {
    GUIItem::OnCreate();
    // Looked up once here; without a rect on mobRoot, Reposition falls back to the plain local
    // position.
    if (mobRoot) mobRect = Engine::Ref<Engine::RectTransform>(mobRoot->GetComponent<Engine::RectTransform>());
}

void UIConversationSpeaker::Init(const ConversationSpeaker& value, bool reverted) {
    GUIItem::Init();
    if (!value.HasCharacter()) return;
    speaker = value;
    Reverted(reverted);
    isActive = value.IsActive();
    if (mobPanel) {
        const std::string* prefab = value.Character().GetPrefab();
        mobPanel->Init(prefab ? *prefab : std::string(), mobPanel->FirstAnimation().ToString(), false);
    }
    if (mobName) mobName->SetText(ExLocalization::Localize(value.NameTag()));
    // Mode comes last because OnActive and OnInactive read both the panel's current prefab and
    // speaker, which the steps above set.
    Mode(isActive ? SpeakerMode::Active : SpeakerMode::Inactive);
}

void UIConversationSpeaker::Deinit() {
    GUIItem::Deinit();
    if (mobPanel) mobPanel->Deinit();
    // speaker is cleared before Mode, so OnInactive finds none: the base class can then pick only
    // the first animation, and UIConversationSpeakerMod stops after scale and position.
    speaker.reset();
    isActive = false;
    Mode(SpeakerMode::Inactive);
}

// Applies a look without touching isActive, so the getter Mode() goes on reporting what Init or
// Deinit stored.
void UIConversationSpeaker::Mode(SpeakerMode value) {
    if (switcher) {
        switcher->ResetMode();
        switcher->Mode(static_cast<int>(value));
    }
    if (value == SpeakerMode::Inactive)
        OnInactive();
    else
        OnActive();
}

// The look methods test this before they use mobPanel, so it covers a missing panel as well as a
// panel with no prefab.
bool UIConversationSpeaker::ShowsCharacter() const { return mobPanel && mobPanel->CurrentPrefab(); }

void UIConversationSpeaker::ApplyLook(float scale, Engine::Vec3 position, MaterialType material) {
    if (enableRescale) Rescale(scale);
    if (enableReposition) Reposition(position);
    if (enableRecolor && ShowsCharacter()) mobPanel->ReColor(Materials::Get(material));
}

void UIConversationSpeaker::OnActive() {
    if (!ShowsCharacter()) return;
    ApplyLook(activeScale, activePosition, activeMaterial);
    if (speaker) mobPanel->LoopSingleAnimation(StringHashed(speaker->Animation()));
}

void UIConversationSpeaker::OnInactive() {
    if (!ShowsCharacter()) return;
    ApplyLook(inactiveScale, inactivePosition, inactiveMaterial);
    // A speaker that is itself active keeps its own animation even when the view is put into the
    // inactive mode. With enableFirstAnimation on, a missing speaker counts as not active and gets
    // the first animation.
    if (enableFirstAnimation && !(speaker && speaker->IsActive()))
        mobPanel->LoopSingleAnimation(mobPanel->FirstAnimation());
    else if (speaker)
        mobPanel->LoopSingleAnimation(StringHashed(speaker->Animation()));
}

// Scale and position come before the character check because they need only mobRoot; material and
// animation need the panel. An inactive speaker with a named animation plays that one, where the
// base class would play the first animation.
void UIConversationSpeakerMod::OnInactive() {
    if (enableRescale) Rescale(inactiveScale);
    if (enableReposition) Reposition(inactivePosition);
    if (!ShowsCharacter() || !speaker) return;
    if (enableRecolor) mobPanel->ReColor(Materials::Get(inactiveMaterial));
    if (enableFirstAnimation && !speaker->IsActive() && speaker->Animation().empty())
        mobPanel->LoopSingleAnimation(mobPanel->FirstAnimation());
    else
        mobPanel->LoopSingleAnimation(StringHashed(speaker->Animation()));
}

void UIConversationSpeaker::Rescale(float scale) {
    if (!mobRoot) return;
    // Takes over the current facing: with x at -0.8, Rescale(1.2) gives (-1.2, 1.2, 1). An x of 0
    // counts as not mirrored.
    const float sign = mobRoot->LocalScale().x < 0 ? -1.f : 1.f;
    mobRoot->SetLocalScale({sign * scale, scale, 1});
}

void UIConversationSpeaker::Reposition(Engine::Vec3 position) {
    if (mobRect) {
        mobRect->SetAnchoredPosition({position.x, position.y});
        // The anchored position has no z, so depth is set separately. The local position is read
        // after the anchored one is set; an earlier reading would write the old x and y back.
        Engine::Vec3 local = mobRoot->LocalPosition();
        mobRoot->SetLocalPosition({local.x, local.y, position.z});
    } else if (mobRoot) {
        mobRoot->SetLocalPosition(position);
    }
}

bool UIConversationSpeaker::Reverted() const { return mobRoot && mobRoot->LocalScale().x < 0; }

void UIConversationSpeaker::Reverted(bool value) {
    if (!mobRoot) return;
    Engine::Vec3 scale = mobRoot->LocalScale();
    // The absolute value makes repeated calls harmless: an x of -1.5 stays -1.5 for true and
    // becomes 1.5 for false.
    scale.x = std::abs(scale.x) * (value ? -1.f : 1.f);
    mobRoot->SetLocalScale(scale);
}

}  // namespace Dravik
