#pragma once
// A video button that offers one of the items a price is missing.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "items/values/ItemDynamic.h"
#include "windows/video/UIVideoButton.h"

namespace Dravik {

class IPriceProvider;

/// Listens to the price windows on its provider object and offers, for a video, one unit of an item the player
/// is missing, or the special reward configured for it, preferring the high-priority specials. With nothing
/// missing, or no quota for any missing item, it offers nothing and shows as unavailable.
class SmartVideoButton : public UIVideoButton {
    DESCRIBED(SmartVideoButton, UIVideoButton)

public:
    struct AdaptiveRewardSettings {
        DESCRIBED_STRUCT(AdaptiveRewardSettings)

    public:
        /// Its count is a formula of "L", the player's level.
        ItemDynamic reward;
        bool highPriority = false;
        bool useUniqueTag = false;
        std::string uniqueTag;
        /// Shown while this item is among the missing ones.
        Engine::Ref<Engine::Node> counter;
    };

    void Refresh() override;
    /// Chooses what to offer for the provider's list of missing items.
    void Refresh(IPriceProvider* provider, const std::optional<std::vector<Item>>& price);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// The tag's daily quota that an item would use.
    int32_t QuotaFor(const AdaptiveRewardSettings* special) const;

    std::map<int32_t, AdaptiveRewardSettings> settings;
    std::vector<AdaptiveRewardSettings> specialSettings;
    Engine::Ref<Engine::Node> providerObject;
    std::vector<IPriceProvider*> providers;
    std::string defaultId;
};

}  // namespace Dravik
