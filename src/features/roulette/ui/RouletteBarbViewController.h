#pragma once
// The roulette's wheel: its sectors, the physical body that turns them and the spin that ends on a prize.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "features/roulette/ui/IBarbViewController.h"
#include "items/values/Item.h"

namespace Engine {
class HingeJoint2D;
class Rigidbody2D;
class RectTransform;
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class LookDown;
class ModeSwitcher;

/// One prize sector of the wheel: its pivot stands at the hub and its rectangle is laid off from it, so that
/// turning the sector's node about its pivot places it on the wheel. Its icon and count stay upright.
class UIRouletteSector : public Engine::Component {
    DESCRIBED(UIRouletteSector, Engine::Component)

public:
    enum class Modes : uint8_t { Off = 0, On = 1 };

    /// Shows the prize; a sector without a look switcher takes the first one on its object.
    void Init(const Item& prize);
    /// The centre of the sector's rectangle in its own unturned coordinates, added to its world position.
    Engine::Vec3 Center() const;
    void UpdateLook();
    const Item& MyItem() const { return myItem; }

    /// The one highlighted sector of every wheel; setting it dims the previous one.
    static UIRouletteSector* CurrentlySelected() { return currentlySelected.Get(); }
    static void CurrentlySelected(UIRouletteSector* sector);

    Engine::Ref<Engine::Ui::Image> icon;
    Engine::Ref<LookDown> lookDownLock;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<ModeSwitcher> mode;
    Item myItem;

private:
    static inline Engine::Ref<UIRouletteSector> currentlySelected;
};

/// The wheel: a body on a motorised hinge. A spin starts the motor at a random speed for a second and lets the
/// wheel coast on its drag; each sector that reaches the pointer ticks, higher the faster it turns, and the
/// spin ends when the wheel stands. Between spins a finger turns the wheel (the pointer's flap answers each
/// sector), and a flick forward fast enough asks for a spin through `OnFlick`; a slower one coasts and settles.
/// A wheel disabled during a spin stops where it is and tells nobody.
class RouletteBarbViewController : public Engine::Component,
                                   public IBarbViewController,
                                   public Engine::IBeginDragHandler,
                                   public Engine::IDragHandler,
                                   public Engine::IEndDragHandler {
    DESCRIBED(RouletteBarbViewController, Engine::Component)

public:
    Engine::Event<>& OnStartEvent() override { return onStart; }
    Engine::Event<const Item&>& OnFinish() override { return onFinish; }
    Engine::Event<const Item&>& OnChangeReward() override { return onChangeReward; }
    void Run() override;
    void SetRewards(const std::vector<Item>& rewards) override;
    Item GetReward() override;
    void SetPosition(int32_t sector) override;
    int32_t GetPrizesCount() const override { return static_cast<int32_t>(sectors.size()); }

    void StopRolling();
    /// The sector under the pointer, measured from the wheel's turn.
    int32_t GetCurrentSector() const;
    int32_t currentSector() const { return _currentSector; }
    /// Wraps the index into the wheel and highlights that sector; an unchanged value does nothing.
    void currentSector(int32_t value);
    float SectorSize();
    bool Rolling() const { return rolling; }
    /// The tick's pitch factor at an angular speed in degrees per second.
    static float TickPitch(float angularSpeed);

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    /// A flick turned the wheel forward fast enough to count as a spin.
    Engine::Event<> OnFlick;

    std::vector<Engine::Ref<UIRouletteSector>> sectors;
    Engine::Ref<Engine::Rigidbody2D> rouletteBody;
    Engine::Ref<Engine::HingeJoint2D> rouletteJoint;
    Engine::Ref<Engine::RectTransform> rouletteDetector;
    /// The pointer's flap, knocked aside by each sector that passes.
    Engine::Ref<Engine::RectTransform> pointerFlap;
    std::string soundTick;
    /// Degrees per second forward that a flick must reach to spin.
    float flickSpeed = 240;
    std::vector<Item> rewards;
    Item currentReward;

protected:
    void OnDisable() override;
    void Update() override;

private:
    Engine::Routine Roll();
    void Tick(float angularSpeed);
    /// The angle of a screen point about the hub, in degrees.
    float FingerAngle(Engine::Vec2 screen) const;
    void Settle();

    Engine::Event<> onStart;
    Engine::Event<const Item&> onFinish;
    Engine::Event<const Item&> onChangeReward;
    bool rolling = false;
    bool dragging = false;
    float grabOffset = 0;
    double lastDragTime = 0;
    /// A dragged or flicked wheel that coasts without a spin: its sector changes tick until it stands.
    bool coasting = false;
    float flapAngle = 0;
    int32_t _currentSector = -1;
    float sectorSize = 0;
    Engine::RoutineHandle rollRoutine;
};

}  // namespace Dravik
