#pragma once
// One row of the bank window.
#include <string>

#include "base/Ref.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "gui/lists/GUIItem.h"

namespace Engine {
class Button;
class Node;
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class BonusBundle;
class GUIList;
class ModeSwitcher;

/// A bundle for sale: its picture (a copy of the page's template for the bundle), the main item's count, the
/// further items, the price, a badge and the ads sticker. A tap on the row buys the bundle through the bank; a row
/// not filled yet ignores taps. A bundle without items is logged and its row keeps only the picture, the page icon
/// and the price.
class BankItem : public GUIItem {
    DESCRIBED(BankItem, GUIItem)

public:
    void Init(BonusBundle* bundle, const Engine::SpriteHandle& icon, Engine::Node* templ, Engine::Node* badge,
              bool sticker);
    using GUIItem::Init;
    /// Forgets the bundle: a row that waits to be filled again sells nothing.
    void Deinit() override;

    /// A shown copy of a template as the last child of `parent`, at its origin and natural size.
    static Engine::Node* PlaceCopy(const Engine::Node& templ, Engine::Node& parent);

    BonusBundle* Good() const { return good; }
    Engine::Node* ItemObject() const { return itemObject.Get(); }
    Engine::Node* CurrentBadge() const { return currentBadge.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked();
    void PlaceBadge(Engine::Node* badge);

    Engine::Ref<Engine::Ui::Image> typeImage;
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::Text> priceText;
    int32_t id = 0;
    BonusBundle* good = nullptr;
    Engine::Ref<Engine::Node> bg;
    Engine::Ref<Engine::Node> bagePlace;
    Engine::Ref<Engine::Node> adsSticker;
    Engine::Ref<ModeSwitcher> modeSwitcher;
    Engine::Ref<GUIList> addItemsList;
    Engine::Ref<Engine::Node> itemObject;
    Engine::Ref<Engine::Node> currentBadge;
    /// The name of the template the current badge was copied from.
    std::string badgeSource;
};

}  // namespace Dravik
