#pragma once
// A gift for every interstitial advertisement the player sat through.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "items/values/Item.h"

namespace Dravik {

/// Adds `rewardItems` to the player's items each time an interstitial has been shown, at once but with their gain
/// effects held back, and says so in a dialog once no window is open; confirming or cancelling it plays the effects,
/// and confirming opens the bank on the gems page. An interstitial that was not shown grants and shows nothing.
/// Without items the dialog carries only the message. The handler that was served before it is still called first.
class InterstitialReward : public Engine::Component {
    DESCRIBED(InterstitialReward, Engine::Component)

public:
    void GiveReward(bool shown, const std::string& window, const std::string& source);

    std::vector<Item> rewardItems;
    std::string title = "inter_title";
    std::string message = "inter_message";
    std::string button = "inter_button";

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool listening = false;
};

}  // namespace Dravik
