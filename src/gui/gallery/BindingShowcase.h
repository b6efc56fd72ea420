#pragma once
// The gallery's demonstration of bound views.
#include <vector>

#include "engine/scene/Component.h"
#include "gui/bindings/BDList.h"
#include "gui/bindings/BindingKinds.h"
#include "gui/bindings/IBindingOwner.h"

namespace Dravik {

/// Publishes a coin count, a progress fraction, a caption key, a list of reward icons and a collect callback, the
/// way a window does, and changes them when its buttons are pressed; the views under it only follow.
class BindingShowcase : public Engine::Component, public IBindingOwner {
    DESCRIBED(BindingShowcase, Engine::Component)

public:
    IBindingDataType* FindBinding(std::string_view name) override;
    /// Adds coins and a fifth of progress; full progress starts again with the next caption.
    void Gain();
    /// Fills the reward list with the next set of icons.
    void Refill();

protected:
    void OnCreate() override;

private:
    BindingDataComponents::BDNumber coins;
    BindingDataComponents::BDNumber progress;
    BindingDataComponents::BDString caption;
    BDList<Engine::SpriteHandle> rewards;
    BindingDataComponents::BDAction collect;

    double gain = 25;
    std::vector<std::string> captions;
    std::vector<std::vector<Engine::SpriteHandle>> rewardSets;
    size_t captionIndex = 0;
    size_t setIndex = 0;
};

}  // namespace Dravik
