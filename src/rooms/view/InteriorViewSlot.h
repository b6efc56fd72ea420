#pragma once
// The drawing slots of a room view: an interface image, the same with highlight effects, or a world sprite.
#include <memory>
#include <string>

#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"
#include "rooms/model/RoomData.h"

namespace Engine {
class Node;
class RectTransform;
class SpriteRenderer;
struct Sprite;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

/// One slot object of a view: shows one part of an item at a time.
class IInteriorViewSlot {
public:
    virtual ~IInteriorViewSlot() = default;
    virtual Engine::Node& Transform() = 0;
    virtual const std::string& Name() = 0;
    virtual void Init(Engine::Node& root, const RoomSlot& slot) = 0;
    /// False, with the slot hidden, without a sprite.
    virtual bool SetPart(std::shared_ptr<const Engine::Sprite> image, const ItemPart& itemPart, int32_t mode) = 0;
    virtual bool AnimatePart(std::shared_ptr<const Engine::Sprite> image, const ItemPart& itemPart,
                             const SlotEffects::AppearEffect* appearEffect) = 0;
    virtual void DisablePart() = 0;
};

/// A slot drawn as an interface image, placed by the part's position and size in the room's own units.
class InteriorViewSlot : public Engine::Component, public IInteriorViewSlot {
    DESCRIBED(InteriorViewSlot, Engine::Component)

public:
    enum class ItemDisplayMode : uint8_t { normal = 0, cleanPreview = 1, buildPreview = 2 };

    Engine::Node& Transform() override { return GetNode(); }
    const std::string& Name() override;
    void Init(Engine::Node& root, const RoomSlot& slot) override;
    bool SetPart(std::shared_ptr<const Engine::Sprite> image, const ItemPart& itemPart, int32_t mode) override;
    bool AnimatePart(std::shared_ptr<const Engine::Sprite> image, const ItemPart& itemPart,
                     const SlotEffects::AppearEffect* appearEffect) override;
    void DisablePart() override;

    Engine::Ref<Engine::Ui::Image> image;
    Engine::Ref<Engine::RectTransform> rectTransform;

protected:
    void TakeParts();
    Engine::RoutineHandle effectLine;
};

/// An image slot that pulses, grows and slides while a look is previewed or appears.
class InteriorViewSlotTweened : public InteriorViewSlot {
    DESCRIBED(InteriorViewSlotTweened, InteriorViewSlot)

public:
    void Init(Engine::Node& root, const RoomSlot& slot) override;
    bool SetPart(std::shared_ptr<const Engine::Sprite> image, const ItemPart& itemPart, int32_t mode) override;
    bool AnimatePart(std::shared_ptr<const Engine::Sprite> image, const ItemPart& itemPart,
                     const SlotEffects::AppearEffect* appearEffect) override;
    void StopEffect();
    void PlayEffect(const SlotEffects::Settings& settings);

    Engine::Color defaultColor{1, 1, 1, 1};
    SpriteMode defaultMode = SpriteMode::Normal;
    Engine::Vec2 savedPosition{0, 0};

protected:
    void OnDisable() override;

private:
    static Engine::Routine PlayEffectLine(Engine::Ref<InteriorViewSlotTweened> self, SlotEffects::AppearEffect effect);
    static Engine::Routine Animate(Engine::Ref<InteriorViewSlotTweened> self, SlotEffects::Settings settings);
    void SetMode(SpriteMode mode);
    Engine::RoutineHandle effectStep;
};

/// A slot drawn as a world sprite. In a three-dimensional background room the part's height becomes depth, seen
/// through the game camera's tilt.
class SpiteViewSlot : public Engine::Component, public IInteriorViewSlot {
    DESCRIBED(SpiteViewSlot, Engine::Component)

public:
    Engine::Node& Transform() override { return GetNode(); }
    const std::string& Name() override;
    void Init(Engine::Node& root, const RoomSlot& slot) override;
    bool SetPart(std::shared_ptr<const Engine::Sprite> image, const ItemPart& itemPart, int32_t mode) override;
    bool AnimatePart(std::shared_ptr<const Engine::Sprite> image, const ItemPart& itemPart,
                     const SlotEffects::AppearEffect*) override {
        return SetPart(std::move(image), itemPart, 0);
    }
    void DisablePart() override;

    Engine::SpriteRenderer* Sprite() const { return sprite.Get(); }

    Engine::Ref<Engine::SpriteRenderer> sprite;
    float scale = 1;
};

}  // namespace Dravik
