#pragma once
// What a window that shows a price tells the adaptive video button.
#include <optional>
#include <vector>

#include "base/Event.h"
#include "items/values/Item.h"

namespace Dravik {

/// A window showing a price publishes what the player is missing of it (none or an empty list: nothing), and hears
/// when a video granted one of those items, so that it can draw the price again.
class IPriceProvider {
public:
    virtual ~IPriceProvider() = default;
    virtual Engine::Event<IPriceProvider*, const std::optional<std::vector<Item>>&>& OnPriceUpdate() = 0;
    virtual void OnRewarded() = 0;
};

}  // namespace Dravik
