#pragma once
// The regenerating items of the game.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "items/renewable/RenewableItemBase.h"
#include "player/Player.h"

namespace Dravik {

/// Holds the configured regenerating items, activates them when the current player's profile loads, keeps their
/// timers in the save under "rwit" and evaluates their formulas again when the level changes. Visited players
/// neither read nor write the timers.
class RenewableItemManager : public Engine::Component {
    DESCRIBED(RenewableItemManager, Engine::Component)

public:
    using ArgumentProvider = std::function<void(Expression::Arguments&)>;
    static constexpr const char* SaveKey = "rwit";

    static RenewableItemManager* Instance() { return instance.Get(); }
    static RenewableItemBase* GetRenewableItem(const ItemData* item);
    /// Formula arguments from every provider, in subscription order; the level "L" comes first.
    Expression::Arguments CollectArguments();
    void UpdateArguments();
    void DeactivateAll(Dravik::Player* player);
    std::optional<JsonValue> Serialize(Dravik::Player& player);
    void Deserialize(Dravik::Player& player, const JsonValue* data);

    /// Providers of further arguments, such as a bonus that changes the maximum ("B").
    static inline Engine::Event<Expression::Arguments&> OnCollectArguments;
    /// Whether the bonus of that id is active; nullopt when there is no such bonus. The bonus framework sets it.
    static inline std::function<std::optional<bool>(const std::string& bonus)> bonusActivity;

    /// A bonus bundle was activated or deactivated: the bonus's argument "B" is collected again (after the level)
    /// and the formulas are evaluated again at the next frame.
    void UpdateRenewableItems();

    std::vector<std::shared_ptr<RenewableItemBase>> items;
    std::string renewableBonus;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// The current player's level as "L".
    void CollectCommonArguments(Expression::Arguments& arguments);
    /// "B": 1 while `renewableBonus` is active, else 0; nothing without that bonus.
    void CollectBonusArguments(Expression::Arguments& arguments);
    void OnLevelUp(Dravik::Player* player);
    void OnUnload(Dravik::Player* player);

    Expression::Arguments tArgumentList;
    static inline Engine::Ref<RenewableItemManager> instance;
};

}  // namespace Dravik
