/*
 * Binds a view to one offer and writes the entry's icon, title and look into whichever parts
 * exist; ShowEntry is static and keeps no state, so LimitedOfferButton shares it.
 */
#include "economy/offers/ui/LimitedOfferView.h"

#include "base/Describe.h"
#include "core_ext/localization/Language.h"
#include "economy/offers/OfferDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(LimitedOfferView)

void LimitedOfferView::Describe(Engine::Type<LimitedOfferView>& type) {
    type.Field("icon", &LimitedOfferView::icon);
    type.Field("title", &LimitedOfferView::title);
    type.Field("offerSwitcher", &LimitedOfferView::offerSwitcher);
}

void LimitedOfferView::ShowEntry(const ILimitedOffer* shown, Engine::Ui::Image* image, Engine::Text* label,
                                 ModeSwitcher* switcher) {
    const OfferData* data = shown ? shown->Data() : nullptr;
    if (!data) return;
    // An empty icon leaves the previous sprite in place, also when a view is reused for another
    // entry.
    if (image && !data->Icon().Empty()) image->SetSprite(data->Icon());
    if (label) label->SetText(Language::Get(data->Title()));
    if (switcher && !switcher->SetMode(data->Name())) switcher->Mode(0);
}

void LimitedOfferView::Init(ILimitedOffer* shown) {
    if (offer) Deinit();
    if (!shown) return;
    offer = Engine::Ref<ILimitedOffer>(shown);
    ShowEntry(shown, icon.Get(), title.Get(), offerSwitcher.Get());
    // Runs last, so that the offer and its entry are already in place for whatever the base does.
    GUIItem::Init();
}

void LimitedOfferView::Deinit() {
    offer = {};
    GUIItem::Deinit();
}

}  // namespace Dravik
