#include "board/ui/panels/ElementRows.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "board/ui/ElementIcons.h"
#include "core/interfaces/QueryInterfaces.h"
#include "gui/lists/GUIList.h"
#include "gui/lists/IconPrefab.h"

namespace Dravik {

namespace {

class ElementIconLabel : public ILabeledIcon {
public:
    ElementIconLabel(const Engine::SpriteHandle& sprite, std::string label)
        : sprite(sprite.Empty() ? nullptr : sprite.Load()), label(std::move(label)) {}
    const Engine::Sprite* Icon() const override { return sprite.get(); }
    std::string Label() const override { return label; }

private:
    std::shared_ptr<const Engine::Sprite> sprite;
    std::string label;
};

}  // namespace

int32_t LinkIndex(const std::vector<ElementData*>& chain, const ElementData* data) {
    auto found = std::find(chain.begin(), chain.end(), data);
    return found == chain.end() ? -1 : static_cast<int32_t>(found - chain.begin());
}

std::string CountText(double count) {
    if (std::isfinite(count) && count == std::floor(count)) return std::to_string(Engine::RoundToInt<int64_t>(count));
    return fmt::format("{}", count);
}

IconPrefab* ShowElementRow(GUIList& list, const ElementData* element, const std::string& text, bool active) {
    auto* row = list.GetItem<IconPrefab>(list.Count(), true);
    if (!row) return nullptr;
    row->Init(IconOf(element), text, false);
    row->Active(active);
    return row;
}

std::shared_ptr<const ILabeledIcon> ElementLabel(const ElementData* element, std::string label) {
    return std::make_shared<ElementIconLabel>(IconOf(element), std::move(label));
}

}  // namespace Dravik
