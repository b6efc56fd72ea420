#pragma once
// The icon of a good in the board's shop, with its count as a gain.
#include "base/Ref.h"
#include "windows/items/ItemPrefab.h"

namespace Engine {
class Text;
}

namespace Dravik {

/// An item view that also writes its text after a "+" into a second label (`TextBank`), then draws as any item view
/// does; without that label it is a plain item view.
class MergeBankItemPrefab : public ItemPrefab {
    DESCRIBED(MergeBankItemPrefab, ItemPrefab)

public:
    using ItemPrefab::Init;
    void Init(DatabaseEntry* entry, const Engine::Color& color, const std::string& text, bool isActive,
              bool useFontColorSettings) override;

    Engine::Ref<Engine::Text> TextBank;
};

}  // namespace Dravik
