#pragma once
// The used-up look of a regenerating item's counter.
#include <cstdint>

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

class ModeSwitcher;
class RenewableItemBase;

/// Switches a counter to its used-up look (mode 1) while the current player holds none of its regenerating item,
/// and says so once each time the item runs out. An item that does not regenerate keeps the normal look.
class RenewableItemCheckAndOpenBank : public Engine::Component {
    DESCRIBED(RenewableItemCheckAndOpenBank, Engine::Component)

public:
    /// Asks for the bank on the item's page.
    void OpenWindowDelayed();
    void Check();

    /// Seconds the "run out" message stays.
    static constexpr float MessageSeconds = 2.8f;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    int32_t CheckItemData = 9;
    Engine::Ref<ModeSwitcher> indicatorSwitcher;
    bool isOpenedInCurrentIteration = false;
    Engine::Ref<RenewableItemBase> renewableId;
};

}  // namespace Dravik
