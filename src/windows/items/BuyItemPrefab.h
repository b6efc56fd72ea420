#pragma once
// The item view that buys the missing amount for gems.
#include <functional>
#include <string>

#include "windows/items/MarkedItemPrefab.h"

namespace Dravik {

/// A needed-against-owned item line with the gem price of what is missing and a buy button; a currency sends the
/// player to the bank instead. It keeps one pending purchase until a redraw finds the player holding enough. A
/// null item shows the empty view and stores nothing.
class BuyItemPrefab : public MarkedItemPrefab {
    DESCRIBED(BuyItemPrefab, MarkedItemPrefab)

public:
    enum class ItemMode : int32_t { TaskComplete = 0, TaskNotComplete = 1, Currency = 2 };

    using MarkedItemPrefab::Init;
    void Init(const Item* item, std::function<void()> onBuy, Engine::Node* buyObject, const std::string& paymentTag);
    void Init(DatabaseEntry* entry, const Engine::Color& color, const std::string& text, bool isActive,
              bool useFontColorSettings) override;
    void ShowMark(float delay) override;
    void BuyItem();

    double InitialCount() const { return initialCount; }

protected:
    void OnCreate() override;

private:
    void ChooseLook(bool complete);
    void UpdatePrice();
    double Owned() const;

    Engine::Ref<Engine::Button> BuyItemButton;
    Engine::Ref<Engine::Button> BuyItemAltButton;
    Engine::Ref<Engine::Text> Price;

    double initialCount = 0;
    Engine::Ref<Engine::Node> buyObject;
    std::function<void()> onBuy;
    std::string paymentTag;
};

}  // namespace Dravik
