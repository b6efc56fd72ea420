/*
 * Brings about situations the heads-up display reacts to, by raising the energy shortage signal or
 * by changing the player's items; a button whose signal or player is absent does nothing.
 */
#include "windows/gallery/HudShowcase.h"

#include "base/Describe.h"
#include "items/PlayerItems.h"
#include "items/levels/PlayerExperience.h"
#include "items/values/Item.h"
#include "player/Player.h"
#include "windows/energy/UIBuyEnergy.h"

namespace Dravik {

DESCRIBE(HudShowcase)

void HudShowcase::Describe(Engine::Type<HudShowcase>& type) {
    type.Field("energyItem", &HudShowcase::energyItem);
    type.Method("TapToolBoxWithoutEnergy", &HudShowcase::TapToolBoxWithoutEnergy);
    type.Method("GainLevel", &HudShowcase::GainLevel);
    type.Method("SpendAllEnergy", &HudShowcase::SpendAllEnergy);
}

void HudShowcase::TapToolBoxWithoutEnergy() {
    if (UIBuyEnergy::shortageSignal) UIBuyEnergy::shortageSignal->Raise();
}

void HudShowcase::GainLevel() {
    PlayerItems* items = PlayerItems::Current();
    Player* player = Player::Current();
    if (!items || !player) return;
    // With 100 experience asked for at this level and 70 held, 30 is added; a gap of zero or less
    // adds nothing.
    const double missing = PlayerExperience::ExpAtLevel(player->level()) - PlayerExperience::HeldExperience();
    if (missing > 0) items->AddItem(Item::ExperienceID(), missing, &GetNode(), ProcessMethod::NoCheck);
}

void HudShowcase::SpendAllEnergy() {
    PlayerItems* items = PlayerItems::Current();
    if (!items) return;
    // The whole held amount goes in one removal, and none is requested at zero.
    const double held = items->ItemCount(energyItem);
    if (held > 0) items->RemoveItem(energyItem, held, &GetNode());
}

}  // namespace Dravik
