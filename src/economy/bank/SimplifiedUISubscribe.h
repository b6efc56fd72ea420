#pragma once
// The subscription as a row among the bank's offers.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "economy/bank/OfferItem.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dravik {

class BonusBundle;
class GoodBundle;
class ModeSwitcher;

/// Shows the subscription bundle `subscribtion` in the bank: its picture, name, price and the bonuses it keeps
/// active, each with its explanation; while it runs, the time it has left and the way to the store's page that
/// manages it (`modeSubscribtion` mode 1, else 0). A tag that names no bundle of the bonus manager is a content error
/// and leaves the row empty.
class SimplifiedUISubscribe : public OfferItem {
    DESCRIBED(SimplifiedUISubscribe, OfferItem)

public:
    /// The bundle of the tag, looked up once.
    BonusBundle* Subscribtion();
    void AddRewardsInPanel(const std::vector<Item>& items) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Fill();
    void StatusChanged(GoodBundle* bundle);
    void ShowStatus();
    void RefreshTimer();
    void OpenStore();

    std::string subscribtion;
    Engine::Ref<Engine::Text> timer;
    Engine::Ref<Engine::Button> subscribtionControlButton;
    Engine::Ref<BonusBundle> _subscribtion;
    Engine::Ref<ModeSwitcher> modeSubscribtion;
};

}  // namespace Dravik
