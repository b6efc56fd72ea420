/*
 * Mirrors item counts into the display in two ways: Reset sets everything up after a load, and
 * ItemsUpdated then moves only what changed. Both leave out counters that the item flights step,
 * so no indicator is driven from two sides. The subscriptions last while the component is enabled.
 */
#include "windows/hud/HudCounters.h"

#include "base/Describe.h"
#include "effects/flights/DropAnimator.h"
#include "gui/indicators/ResourceIndicator.h"
#include "gui/indicators/UIExpSlider.h"
#include "items/PlayerItems.h"
#include "items/levels/PlayerExperience.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(HudCounters)
DESCRIBE_NESTED(HudCounters::ItemCounter, HudCountersItemCounter)

void HudCounters::ItemCounter::Describe(Engine::Type<ItemCounter>& type) {
    type.Field("item", &ItemCounter::item);
    type.Field("indicator", &ItemCounter::indicator).Required();
}

void HudCounters::Describe(Engine::Type<HudCounters>& type) {
    type.Field("experienceBar", &HudCounters::experienceBar);
    type.Field("counters", &HudCounters::counters);
}

void HudCounters::OnEnable() {
    Player::OnLoadFinished.Add(this, &HudCounters::Loaded);
    PlayerItems::ItemsUpdatedEventGlobal.Add(this, &HudCounters::ItemsUpdated);
    Player* current = Player::Current();
    // A profile that finished loading earlier will not raise the event again for this component,
    // so it is drawn right away.
    if (current && current->IsLoaded()) Reset();
}

void HudCounters::OnDisable() {
    Player::OnLoadFinished.Remove(this, &HudCounters::Loaded);
    PlayerItems::ItemsUpdatedEventGlobal.Remove(this, &HudCounters::ItemsUpdated);
}

bool HudCounters::SteppedByFlights(const ItemCounter& counter) {
    const DropAnimator* flights = DropAnimator::Instance();
    // The indicator itself is compared, not just the item, so a second counter of the same item is
    // still updated here.
    return flights && counter.indicator && flights->GetIndicator(counter.item) == counter.indicator.Get();
}

void HudCounters::Reset() {
    PlayerItems* items = PlayerItems::Current();
    if (!items) return;
    if (UIExpSlider* bar = experienceBar.Get()) bar->Init(PlayerExperience::HeldExperience());
    for (ItemCounter& counter : counters) {
        if (SteppedByFlights(counter)) continue;
        if (ResourceIndicator* indicator = counter.indicator.Get()) indicator->Init(items->ItemCount(counter.item));
    }
}

void HudCounters::ItemsUpdated(Player* player, int32_t id, double) {
    // The event is global, so changes of other players' items arrive too and are dropped.
    if (!player || !player->IsCurrent()) return;
    PlayerItems* items = PlayerItems::Current();
    if (!items) return;
    // There is no return after the bar, because the experience item may also be listed among the
    // counters.
    if (id == Item::ExperienceID()) {
        if (UIExpSlider* bar = experienceBar.Get()) bar->Set(PlayerExperience::HeldExperience(), false);
    }
    for (ItemCounter& counter : counters) {
        if (counter.item != id || SteppedByFlights(counter)) continue;
        if (ResourceIndicator* indicator = counter.indicator.Get()) indicator->SetValue(items->ItemCount(id));
    }
}

}  // namespace Dravik
