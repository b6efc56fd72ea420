#include "windows/rewards/DoubleButton.h"

#include "base/Describe.h"
#include "effects/flights/DropAnimator.h"
#include "items/PlayerItems.h"
#include "services/ads/AdsDravik.h"
#include "windows/items/ItemPrefabCustom.h"

namespace Dravik {

DESCRIBE(DoubleButton)

void DoubleButton::Describe(Engine::Type<DoubleButton>& type) {
    type.Field("owner", &DoubleButton::owner).Required();
    type.Field("button", &DoubleButton::button).Required();
    type.Field("adsTag", &DoubleButton::adsTag);
    type.Field("mode", &DoubleButton::mode);
}

void DoubleButton::OnCreate() {
    ItemPrefabCustom* cell = owner.Get();
    if (!cell) return;
    cell->OnInit.Add(this, &DoubleButton::OnInit);
    // A cell filled while its window was still closed was initialised before this came alive.
    if (cell->IsInitialized()) OnInit(*cell);
}

void DoubleButton::OnDestroy() {
    if (ItemPrefabCustom* cell = owner.Get()) cell->OnInit.Remove(this, &DoubleButton::OnInit);
}

void DoubleButton::OnInit(GUIItem&) {
    Engine::Button* pressed = button.Get();
    if (!pressed) return;
    pressed->onClick.RemoveAllListeners();
    Engine::Ref<DoubleButton> self(this);
    pressed->onClick.Listeners().Add(this, [self] {
        if (!self) return;
        Engine::Ref<DoubleButton> asking = self;
        AdsDravik::ShowRewardVideo(
            [asking](bool watched) {
                if (asking) asking->Watched(watched);
            },
            self->adsTag);
    });
}

void DoubleButton::Watched(bool watched) {
    ItemPrefabCustom* cell = owner.Get();
    if (!watched || !cell) return;
    // The amount is the count of the item the cell shows, never a number read back from its label.
    const auto& shown = cell->Item().Get();
    const double amount = shown ? shown->Count() : 0;
    cell->SetMode(mode);
    PlayerItems* items = PlayerItems::Current();
    // The doubled part flies with the rest when the window's reward is collected.
    if (shown) DropAnimator::HoldCounters(shown->id());
    if (items && shown && amount > 0)
        items->AddItem(shown->id(), amount, &GetNode(), ProcessMethod::NoCheck, DisplayType::Hidden);
    if (Engine::Button* pressed = button.Get()) pressed->onClick.RemoveAllListeners();
}

}  // namespace Dravik
