#pragma once
// The roulette's window: the wheel, the spin button, the waiting prize and how it is taken.
#include <cstdint>
#include <string>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "gui/windows/WindowBase.h"
#include "items/values/Item.h"

namespace Engine {
class Button;
class Node;
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class Bonus;
class ClickableItemPrefab;
class CounterText;
class CounterTextAnimated;
class EntityCasino;
class IBarbViewController;
class ItemData;
class ModeSwitcher;
class Player;
class RouletteBarbViewController;

/// Spins the town's roulette for one spin's chips, a free spin for a rewarded video when no chips are held, or the
/// missing chips bought for gems. A won prize waits on the roulette until it is taken plainly, doubled by a video,
/// or paid on closing; an active VIP bonus doubles every payout. A wheel whose sector count differs from its
/// roulette's prizes is logged and refuses to spin; a roulette under repair does not open the window. A spin that
/// stops on the wheel's big prize sends a ripple through the screen's picture from the wheel.
class UIRoulette : public WindowBase {
    DESCRIBED(UIRoulette, WindowBase)

public:
    enum class ButtonState : uint8_t { Roll = 0, Watch = 1, Loading = 2 };
    enum class RouletteState : uint8_t { Idle = 0, GetPrize = 1, Rolling = 2 };

    RouletteState State() const;
    ButtonState ButtonMode() const;
    void ButtonMode(ButtonState value);
    /// The first roulette of the current player, found on first use.
    EntityCasino* Owner();
    IBarbViewController* BarbViewController() const;
    bool adsEnabled();
    Bonus* bonus() const;
    bool BonusIsActive() const;
    int32_t VIPBonus() const { return BonusIsActive() ? 2 : 1; }
    Item Price();
    std::string AdTag();
    std::string AdTagDB();
    bool IsRoll() const { return isRoll; }
    /// The wheel shows the roulette's prizes and may spin.
    bool PrizesShown() const { return prizesShown; }

    void RefreshPrizes();
    void RefreshPrice();
    void RefreshReward(const Item& prize);
    void CheckState();
    bool TakeReward(int32_t kBonus);
    void StopRolling(const Item& prize);
    /// Whether the prize is worth the most of the wheel's (count times its item's basic price), and worth something.
    static bool IsBigPrize(const Item& prize, const std::vector<Item>& prizes);
    void DoRoll();
    void OnBarbRoll();

    void Initialize() override;

    static inline Engine::Event<> OnRoll;
    static inline Engine::Event<const Item&> OnRolled;
    static inline Engine::Event<const Item&> OnTakeReward;

    Engine::Ref<RouletteBarbViewController> barbViewController;
    Engine::Ref<Engine::Button> rollButton;
    Engine::Ref<ModeSwitcher> rollButtonMode;
    Engine::Ref<Engine::Text> videoCount;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> rewardButton;
    Engine::Ref<Engine::Node> bonusButton;
    std::string soundTakeReward;
    /// Played when the wheel comes to rest on the prize it won.
    std::string soundWin;
    Engine::Ref<Engine::Ui::Image> rewardIcon;
    Engine::Ref<Engine::Text> rewardCount;
    std::string pattern = "x{0}";
    Engine::Ref<ClickableItemPrefab> priceItem;
    Engine::Ref<ModeSwitcher> rouletteMode;
    std::string _bonus;
    float ripplePower = 200;
    float rippleRadius = 5;

protected:
    bool TryOpen() override;
    bool TryClose() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    /// Shows the roulette's prizes; `generate` makes new ones first when they do not fit the wheel.
    void ShowPrizes(bool generate);
    void PrizesGenerated(EntityCasino* ent);
    void LevelUp(Player* player);
    void VideoReady();
    void Flicked();
    void StartingSector();

    Engine::Ref<EntityCasino> _owner;
    bool isRoll = false;
    bool prizesShown = false;
    int32_t prizeCount = 0;
};

/// The VIP badge of the roulette window: while the VIP bonus is active a shown prize counts up to its double.
class RouletteVIPIndikator : public Engine::Component {
    DESCRIBED(RouletteVIPIndikator, Engine::Component)

public:
    void Run(const Item& prize);
    void Hide();

    Engine::Ref<CounterText> counterText;
    Engine::Ref<Engine::Node> badge;
    Engine::Ref<UIRoulette> roulette;
    Engine::Ref<Engine::Text> text;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// A price with what the player holds of it, "held/price" (the held count alone for a price of one).
class PriceItemView : public Engine::Component {
    DESCRIBED(PriceItemView, Engine::Component)

public:
    void Init(const Item& price);
    void UpdateView();

    Engine::Ref<ClickableItemPrefab> priceItem;
    Engine::Ref<Engine::Text> textX;
    Engine::Event<> ItemCountUpdate;

private:
    ItemData* _priceItem = nullptr;
    double _price = 0;
};

}  // namespace Dravik
