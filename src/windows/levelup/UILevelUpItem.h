#pragma once
// One reward of the level-up window.
#include <string>

#include "base/Math.h"
#include "base/Ref.h"
#include "gui/lists/GUIItem.h"
#include "visuals/materials/Materials.h"

namespace Engine {
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class ItemData;
class ModeSwitcher;

/// Shows a reward's icon and count (through `mask`): grey for a level not reached yet, in the doubled colours
/// after the video.
class UILevelUpItem : public GUIItem {
    DESCRIBED(UILevelUpItem, GUIItem)

public:
    using GUIItem::Init;
    void Init(const ItemData* entry, const std::string& text, bool grayscale, bool doubled);
    bool Doubled() const { return doubled; }

private:
    Engine::Ref<Engine::Ui::Image> Sprite;
    Engine::Ref<Engine::Text> Text;
    MaterialType activeMaterial = MaterialType::Sprite;
    MaterialType inactiveMainMaterial = MaterialType::Grayscale;
    Engine::Color ColorNormal{1, 1, 1, 1};
    Engine::Color ColorDoubled{1, 1, 1, 1};
    Engine::Ref<ModeSwitcher> swither;
    /// The outline drawn only on doubled counts, in this colour and width.
    Engine::Color OutlineLevelUp{0, 0, 0, 0};
    float outlineWidth = 0;
    /// The count's label, "{0}" standing for the count ("×{0}", as the other reward lists show it); empty shows
    /// the count alone.
    std::string mask;
    bool doubled = false;
};

}  // namespace Dravik
