/*
 * Ties the experience bar to the player's items and offers two buttons that change those items.
 * The buttons never touch the bar themselves: it moves when the global item event reaches the
 * handler here, which reads the held experience afresh. The component listens from enable to
 * disable.
 */
#include "gui/gallery/ProgressShowcase.h"

#include "base/Describe.h"
#include "items/PlayerItems.h"
#include "items/levels/PlayerExperience.h"

namespace Dravik {

DESCRIBE(ProgressShowcase)

void ProgressShowcase::Describe(Engine::Type<ProgressShowcase>& type) {
    type.Field("experienceBar", &ProgressShowcase::experienceBar).Required();
    type.Field("experienceGain", &ProgressShowcase::experienceGain);
    type.Field("energyItem", &ProgressShowcase::energyItem);
    type.Field("energyCost", &ProgressShowcase::energyCost);
    type.Method("GainExperience", &ProgressShowcase::GainExperience);
    type.Method("SpendEnergy", &ProgressShowcase::SpendEnergy);
}

void ProgressShowcase::OnEnable() {
    PlayerItems::ItemsUpdatedEventGlobal.Add(this, &ProgressShowcase::ItemsUpdated);
    // Changes made while disabled were not heard, so the bar starts from what is held now.
    if (UIExpSlider* bar = experienceBar.Get()) bar->Init(PlayerExperience::HeldExperience());
}

void ProgressShowcase::OnDisable() {
    PlayerItems::ItemsUpdatedEventGlobal.Remove(this, &ProgressShowcase::ItemsUpdated);
}

void ProgressShowcase::ItemsUpdated(Dravik::Player* player, int32_t id, double) {
    // The event is global, so other items and players other than the current one are filtered out
    // here.
    if (id != Item::ExperienceID() || !player || !player->IsCurrent()) return;
    if (UIExpSlider* bar = experienceBar.Get()) bar->Set(PlayerExperience::HeldExperience(), false);
}

void ProgressShowcase::GainExperience() {
    if (PlayerItems* items = PlayerItems::Current())
        items->AddItem(Item::ExperienceID(), experienceGain, &GetNode(), ProcessMethod::NoCheck);
}

void ProgressShowcase::SpendEnergy() {
    PlayerItems* items = PlayerItems::Current();
    // The whole cost must be removable, or the press leaves the items as they are.
    if (items && items->CanRemoveItem(energyItem, energyCost)) items->RemoveItem(energyItem, energyCost, &GetNode());
}

}  // namespace Dravik
