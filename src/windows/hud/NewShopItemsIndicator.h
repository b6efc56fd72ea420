#pragma once
// The counter of what is new in the shop.
#include <string>

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Dravik {

/// Counts the new entities and the raised capacities of the last news report, shown only when there are some and
/// only in the device owner's own town.
class NewShopItemsIndicator : public Engine::Component {
    DESCRIBED(NewShopItemsIndicator, Engine::Component)

public:
    void Refresh();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Text> count;
    std::string pattern = "{0}";
};

}  // namespace Dravik
