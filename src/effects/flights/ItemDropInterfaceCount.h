#pragma once
// The new-item window that collects its items from the item changes itself.
#include <map>

#include "effects/flights/ItemDropInterface.h"
#include "engine/ui/Text.h"
#include "items/ItemEnums.h"

namespace Dravik {

class Player;

/// Queues the current player's gains shown as `Message` (and first gains, with `showOnNewItems`) and opens at once
/// with the first one's name; it refuses to close by itself or by a tap during its first `time` seconds. When items
/// remain queued after a close, it asks for its opening again through the action queue.
class ItemDropInterfaceCount : public ItemDropInterface {
    DESCRIBED(ItemDropInterfaceCount, ItemDropInterface)

public:
    /// The pop-up request of the animator: this window collects its own items instead.
    void Show(DatabaseEntry*, bool) override {}
    virtual void OnItemUpdate(int32_t id, double count, Engine::Node* source, DisplayType type, bool isFirst);
    bool RestrictionForClosing() const { return restrictionForClosing; }
    /// The gain summed per queued item.
    const std::map<int32_t, double>& ItemCounts() const { return itemCounts; }

    bool showOnNewItems = true;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool TryClose() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void ItemUpdatedGlobal(Dravik::Player* player, int32_t id, double count, Engine::Node* source, DisplayType type,
                           bool isFirst);

    Engine::Ref<Engine::Text> itemCount;
    bool restrictionForClosing = false;
    std::map<int32_t, double> itemCounts;
};

}  // namespace Dravik
