#pragma once
// A character portrait of the conversation window.
#include <optional>

#include "base/Math.h"
#include "base/Ref.h"
#include "dialogue/conversations/IConversationSpawnerView.h"
#include "gui/lists/GUIItem.h"
#include "visuals/materials/Materials.h"

namespace Engine {
class Text;
class RectTransform;
}  // namespace Engine

namespace Dravik {

class MobPrefabPool;
class ModeSwitcher;

/// Shows one speaker through a portrait slot: the speaking one full size and coloured, the others smaller and
/// grey as set. A speaker without a character leaves the view empty and unbound; the look changes need a shown
/// character.
class UIConversationSpeaker : public GUIItem, public IConversationSpeakerView {
    DESCRIBED(UIConversationSpeaker, GUIItem)

public:
    enum class SpeakerMode : uint8_t { Active = 0, Inactive = 1 };

    const ConversationSpeaker* Speaker() const override { return speaker ? &*speaker : nullptr; }
    bool IsActive() const override { return isActive; }
    Engine::Node& ViewNode() override { return GetNode(); }
    void Init(const ConversationSpeaker& value, bool reverted) override;
    void Deinit() override;

    SpeakerMode Mode() const { return isActive ? SpeakerMode::Active : SpeakerMode::Inactive; }
    void Mode(SpeakerMode value);
    bool Reverted() const;
    void Reverted(bool value);
    void Rescale(float scale);
    void Reposition(Engine::Vec3 position);

    Engine::Ref<MobPrefabPool> mobPanel;
    Engine::Ref<Engine::Node> mobRoot;
    Engine::Ref<Engine::Text> mobName;
    bool enableFirstAnimation = true;
    bool enableRescale = false;
    float activeScale = 1;
    float inactiveScale = 1;
    bool enableReposition = false;
    Engine::Vec3 activePosition{0};
    Engine::Vec3 inactivePosition{0};
    bool enableRecolor = true;
    MaterialType activeMaterial = MaterialType::Sprite;
    MaterialType inactiveMaterial = MaterialType::Grayscale;
    Engine::Ref<ModeSwitcher> switcher;

protected:
    void OnCreate() override;
    virtual void OnActive();
    virtual void OnInactive();
    bool ShowsCharacter() const;
    void ApplyLook(float scale, Engine::Vec3 position, MaterialType material);

    std::optional<ConversationSpeaker> speaker;
    bool isActive = false;
    Engine::Ref<Engine::RectTransform> mobRect;
};

/// The game's portrait: an inactive speaker shrinks and moves even while no character is shown, and plays the
/// first animation only when it has none of its own.
class UIConversationSpeakerMod : public UIConversationSpeaker {
    DESCRIBED(UIConversationSpeakerMod, UIConversationSpeaker)

protected:
    void OnInactive() override;
};

}  // namespace Dravik
