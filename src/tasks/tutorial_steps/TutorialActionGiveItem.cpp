/*
 * Adds items to the current player, brings them to set amounts or takes them away, as mode says,
 * and completes the step in the same call. Origin picks the node passed along with each change as
 * its starting point. Without a player item store the step completes and changes nothing.
 */
#include "tasks/tutorial_steps/TutorialActionGiveItem.h"

#include <algorithm>

#include "base/Describe.h"
#include "items/PlayerItems.h"
#include "items/values/ItemCodec.h"
#include "town/bubbles/BubbleGroup.h"
#include "town/bubbles/BubbleNode.h"
#include "town/bubbles/Bubbles.h"

namespace Dravik {

DESCRIBE_ENUM(GiveItemMode, {"Add", 0}, {"Set", 1}, {"Remove", 2})

DESCRIBE(TutorialActionGiveItem)
void TutorialActionGiveItem::Describe(Engine::Type<TutorialActionGiveItem>& type) {
    type.Field("mode", &TutorialActionGiveItem::mode);
    type.Field("Items", &TutorialActionGiveItem::Items);
    type.Field("Display", &TutorialActionGiveItem::Display);
    type.Field("FromBubble", &TutorialActionGiveItem::FromBubble);
}

// The first entity target with a view wins, then the first live UI target, then null. With
// FromBubble the search narrows from the view to the bubble node and its "_icon" group, falling
// back one level when a part is missing.
Engine::Node* TutorialActionGiveItem::Origin() const {
    for (const auto& entity : Targets()) {
        Engine::Node* view = entity ? entity->ViewObject() : nullptr;
        if (!view) continue;
        if (!FromBubble) return view;
        auto* bubbles = dynamic_cast<BubbleNode*>(entity->BubbleNode());
        if (!bubbles) return view;
        if (BubbleGroup* icon = Bubbles::Get(bubbles, "_icon")) return &icon->GetNode();
        return &bubbles->GetNode();
    }
    for (const auto& target : UITargets())
        if (target) return target.Get();
    return nullptr;
}

void TutorialActionGiveItem::Begin() {
    PlayerItems* items = PlayerItems::Current();
    if (!items) {
        Complete();
        return;
    }
    Engine::Node* origin = Origin();
    switch (mode) {
        case GiveItemMode::Add: items->AddItems(&Items, origin, ProcessMethod::NoCheck, Display); break;
        case GiveItemMode::Set:
            for (const Item& item : Items) {
                // Only the difference is moved: for a set amount of 5, holding 8 removes 3,
                // holding 2 adds 3, and holding 5 does nothing.
                const double held = items->ItemCount(item.id());
                if (held > item.Count()) {
                    items->RemoveItem(item.id(), held - item.Count(), origin, Display);
                } else if (held < item.Count()) {
                    items->AddItem(item.id(), item.Count() - held, origin, ProcessMethod::NoCheck, Display);
                }
            }
            break;
        case GiveItemMode::Remove: {
            std::vector<Item> taken;
            // Each amount is capped at what the player holds, so asking for 10 with 4 held takes
            // 4.
            for (const Item& item : Items)
                taken.emplace_back(item.id(), std::min(item.Count(), items->ItemCount(item.id())));
            // A hidden removal still plays its effects unless they are gathered and dropped.
            if (Display == DisplayType::Hidden) PlayerItems::EffectDelayBegin();
            items->RemoveItems(&taken, origin, DisplayType::Normal);
            if (Display == DisplayType::Hidden) PlayerItems::EffectDelayEnd();
            break;
        }
    }
    Complete();
}

}  // namespace Dravik
