#pragma once
// The base of the views that show one limited offer.
#include "base/Ref.h"
#include "economy/offers/LimitedOffer.h"
#include "gui/lists/GUIItem.h"

namespace Engine {
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class ModeSwitcher;

/// Shows one active offer: its entry's icon, its title and the look named like its entry. A view that already shows
/// an offer lets it go before it takes another; missing parts are skipped.
class LimitedOfferView : public GUIItem {
    DESCRIBED(LimitedOfferView, GUIItem)

public:
    ILimitedOffer* Offer() const { return offer.Get(); }
    /// Shows the offer; null only lets the shown one go.
    virtual void Init(ILimitedOffer* shown);
    void Init() override { GUIItem::Init(); }
    void Deinit() override;

    /// What a view and an offer's button show of the offer's entry: its icon, its title and the look named like it
    /// (the first look when none is).
    static void ShowEntry(const ILimitedOffer* shown, Engine::Ui::Image* icon, Engine::Text* title,
                          ModeSwitcher* switcher);

protected:
    Engine::Ref<Engine::Ui::Image> icon;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<ModeSwitcher> offerSwitcher;
    Engine::Ref<ILimitedOffer> offer;
};

}  // namespace Dravik
