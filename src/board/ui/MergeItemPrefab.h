#pragma once
// The item view of board elements in lists.
#include <string>

#include "base/Math.h"
#include "windows/items/ItemPrefabCustom.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dravik {

/// Shows a board element (or the item of one) in a list: its picture, the text followed by its name, its level in
/// its chain, and a hint button that opens the element's chain hint. An entry that is no board element shows no
/// level and opens no hint; missing parts are skipped.
class MergeItemPrefab : public ItemPrefabCustom {
    DESCRIBED(MergeItemPrefab, ItemPrefabCustom)

public:
    using ItemPrefabCustom::Init;
    /// Always without the palette colour.
    void Init(DatabaseEntry* entry, const std::string& text, bool isActive, bool useFontColorSettings) override;
    void Init(DatabaseEntry* entry, const Engine::Color& color, const std::string& text, bool isActive,
              bool useFontColorSettings) override;
    /// The count in `baseColor`, or `enoughColor` once the player holds that many, with `customTextColor`.
    void Init(const IItem& item, const std::string& mode) override;
    /// The count in `enoughColor` once `owned` reaches it, with `customTextColor`.
    void ShowOwned(double owned) override;
    /// The chain hint of the element, or of the element whose item the entry is.
    void ShowHint() override;

    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Button> hint;
    bool customTextColor = false;
    Engine::Color baseColor{1, 1, 1, 1};
    Engine::Color enoughColor{1, 1, 1, 1};

private:
    void BindHint();
    void ShowLevel();
};

}  // namespace Dravik
