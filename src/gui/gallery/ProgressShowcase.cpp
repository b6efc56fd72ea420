#include "gui/gallery/ProgressShowcase.h"

#include "base/Describe.h"
#include "items/PlayerItems.h"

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
    PlayerItems* items = PlayerItems::Current();
    if (UIExpSlider* bar = experienceBar.Get()) bar->Init(items ? items->ItemCount(Item::ExperienceID()) : 0);
}

void ProgressShowcase::OnDisable() {
    PlayerItems::ItemsUpdatedEventGlobal.Remove(this, &ProgressShowcase::ItemsUpdated);
}

void ProgressShowcase::ItemsUpdated(Dravik::Player* player, int32_t id, double) {
    if (id != Item::ExperienceID() || !player || !player->IsCurrent()) return;
    PlayerItems* items = PlayerItems::Current();
    if (UIExpSlider* bar = experienceBar.Get()) bar->Set(items ? items->ItemCount(id) : 0, false);
}

void ProgressShowcase::GainExperience() {
    if (PlayerItems* items = PlayerItems::Current())
        items->AddItem(Item::ExperienceID(), experienceGain, &GetNode(), ProcessMethod::NoCheck);
}

void ProgressShowcase::SpendEnergy() {
    PlayerItems* items = PlayerItems::Current();
    if (items && items->CanRemoveItem(energyItem, energyCost)) items->RemoveItem(energyItem, energyCost, &GetNode());
}

}  // namespace Dravik
