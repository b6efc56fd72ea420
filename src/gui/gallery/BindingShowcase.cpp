/*
 * Holds a few bound values, hands them out by name and changes them from two button methods.
 * Creation sets the first caption, the collect callback and the first reward set. Later presses
 * walk through the captions and sets with counters that run on and are wrapped by the list's size.
 */
#include "gui/gallery/BindingShowcase.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(BindingShowcase)

void BindingShowcase::Describe(Engine::Type<BindingShowcase>& type) {
    type.Field("gain", &BindingShowcase::gain);
    type.Field("captions", &BindingShowcase::captions);
    type.Field("rewardSets", &BindingShowcase::rewardSets);
    type.Method("Gain", &BindingShowcase::Gain);
    type.Method("Refill", &BindingShowcase::Refill);
}

IBindingDataType* BindingShowcase::FindBinding(std::string_view name) {
    if (name == "Coins") return &coins;
    if (name == "Progress") return &progress;
    if (name == "Caption") return &caption;
    if (name == "Rewards") return &rewards;
    if (name == "Collect") return &collect;
    return nullptr;
}

void BindingShowcase::OnCreate() {
    if (!captions.empty()) caption.Set(captions.front());
    // The callback may outlive the component, so it asks the captured life token before it uses
    // this.
    collect.Set(std::make_shared<const std::function<void()>>([life = Life(), this] {
        if (life->alive) Gain();
    }));
    Refill();
}

void BindingShowcase::Gain() {
    coins.Set(coins.Get() + gain);
    // Sums of 0.2 need not land exactly on 1, so 0.99 already counts as full. From 0, five presses
    // fill the progress and the sixth starts it again.
    if (progress.Get() >= 0.99) {
        progress.Set(0);
        // Counts up before reading, because OnCreate already showed caption 0; Refill counts after
        // reading, so its first call gives set 0.
        if (!captions.empty()) caption.Set(captions[++captionIndex % captions.size()]);
    } else {
        progress.Set(progress.Get() + 0.2);
    }
}

void BindingShowcase::Refill() {
    if (rewardSets.empty()) return;
    rewards.Replace(rewardSets[setIndex++ % rewardSets.size()]);
}

}  // namespace Dravik
