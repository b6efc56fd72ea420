#pragma once
// A cell of the reward box whose number rises as particles land in it.
#include <string>

#include "base/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "windows/ItemPrefabCustom.h"

namespace Dravik {

/// Starts at 1 and moves a fifth of the way to the real count on each hit, bouncing its icon, and shows the real
/// count on the last hit. Its `label` shows the number through `mask` ("{0}") when one is set.
class UIRewardBoxItem : public ItemPrefabCustom {
    DESCRIBED(UIRewardBoxItem, ItemPrefabCustom)

public:
    using ItemPrefabCustom::Init;
    /// Shows the item at a count of 1, where every cell starts.
    void Init(const Dravik::Item& item, const std::string& modeName);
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

    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Animator> animator;
    std::string mask;
    double visibleCount = 1;
};

}  // namespace Dravik
