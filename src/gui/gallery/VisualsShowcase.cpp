/*
 * Sets up the badge switcher and a row of reward icons each time the component is enabled. The row
 * ends at the shorter of the rewards list and the three built-in colours, so a fourth reward is
 * left untouched.
 */
#include "gui/gallery/VisualsShowcase.h"

#include "base/Describe.h"
#include "gui/lists/IconPrefab.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(VisualsShowcase)

void VisualsShowcase::Describe(Engine::Type<VisualsShowcase>& type) {
    type.Field("switcher", &VisualsShowcase::switcher);
    type.Field("rewards", &VisualsShowcase::rewards);
    type.Field("sprites", &VisualsShowcase::sprites);
}

void VisualsShowcase::OnEnable() {
    if (ModeSwitcher* modes = switcher.Get()) {
        // The reset goes first so that mode 0 is applied in full, as on a switcher that has had no
        // mode yet.
        modes->ResetMode();
        modes->Mode(0);
    }
    const Engine::Color colors[] = {GUIItem::GoodColor(), GUIItem::BadColor(), GUIItem::WarningColor()};
    const char* counts[] = {"+12", "−3", "×2"};
    for (size_t i = 0; i < rewards.size() && i < std::size(colors); ++i) {
        IconPrefab* reward = rewards[i].Get();
        if (!reward) continue;
        reward->Index(static_cast<int>(i));
        // A reward beyond the end of the sprites gets an empty handle but still its colour and
        // count.
        reward->Init(i < sprites.size() ? sprites[i] : Engine::SpriteHandle(), colors[i], counts[i], true);
    }
}

}  // namespace Dravik
