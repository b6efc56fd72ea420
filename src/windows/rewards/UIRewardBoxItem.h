#pragma once
// A cell of the reward box whose number rises as particles land in it.
#include <string>

#include "windows/items/ItemPrefabCustom.h"

namespace Dravik {

/// Starts at 1 and moves a fifth of the way to the real count on each hit, bouncing its icon, and shows the real
/// count on the last hit; the number shows through the cell's mask when it has one.
class UIRewardBoxItem : public ItemPrefabCustom {
    DESCRIBED(UIRewardBoxItem, ItemPrefabCustom)

public:
    using ItemPrefabCustom::Init;
    /// Shows the item at a count of 1, where every cell starts.
    void Init(const IItem& item, const std::string& mode) override;
    void Hit(double actualCount);
    void LastHit(double actualCount);
    double VisibleCount() const { return visibleCount; }

    /// The trigger of the icon's animator that bounces it.
    static inline const std::string HitProperty = "Hit";

protected:
    void OnEnable() override;

private:
    void Bounce();
    void ShowCount();

    double visibleCount = 1;
};

}  // namespace Dravik
