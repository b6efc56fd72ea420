/*
 * Sends any gain but a popup straight to the inherited `PlayCounter`; a popup is wrapped in an
 * action that passes through a delay and then a condition queue before it reaches the same call.
 */
#include "effects/flights/ItemGetAnimation.h"

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "gui/indicators/ResourceIndicator.h"
#include "player/startup/ExQueueConditions.h"

namespace Dravik {

DESCRIBE(ItemGetAnimation)

void ItemGetAnimation::Describe(Engine::Type<ItemGetAnimation>&) {}

void ItemGetAnimation::Play(ItemData* item, double count, DisplayType displayType, Engine::Node* from, Engine::Node* to,
                            ResourceIndicator* indicator) {
    if (displayType != DisplayType::Popup) {
        PlayCounter(item, count, from, to, indicator);
        return;
    }
    // The action outlives this call, so the component, both nodes and the counter are held as
    // references and resolved again when it runs.
    Engine::Ref<ItemGetAnimation> self(this);
    Engine::Ref<Engine::Node> source(from), target(to);
    Engine::Ref<ResourceIndicator> counter(indicator);
    Delay::Action play = [self, item, count, source, target, counter] {
        if (self) self->PlayCounter(item, count, source.Get(), target.Get(), counter.Get());
    };
    Delay::CallIn(
        [play] {
            if (Delay* queue = Delay::Queue()) ExQueueConditions::CallInQueue(*queue, play, QueueConditions::All);
        },
        1);
}

}  // namespace Dravik
