/*
 * Passes title, description, reward and state on to the views of a quest box and raises an event
 * when its button is tapped; what the tap does is left to whoever listens.
 */
#include "windows/quests/UIQuestBox.h"

#include "base/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "items/values/Item.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(UIQuestBox)
void UIQuestBox::Describe(Engine::Type<UIQuestBox>& type) {
    type.Field("questButton", &UIQuestBox::questButton).Required();
    type.Field("title", &UIQuestBox::title).Required();
    type.Field("description", &UIQuestBox::description).Required();
    type.Field("reward", &UIQuestBox::reward).Required();
    type.Field("mode", &UIQuestBox::mode).Required();
    type.Method("TapButton", &UIQuestBox::TapButton);
}

void UIQuestBox::SetReward(const IItem* item) {
    if (item) {
        reward->Init(item, false, true, true);
        return;
    }
    const Item gems(Item::Gem(), 10);
    reward->Init(&gems, false, true, true);
}

void UIQuestBox::TapButton() { QuestButtonTap.Raise(); }
void UIQuestBox::Title(std::string_view text) { title->SetText(text); }
void UIQuestBox::Description(std::string_view text) { description->SetText(text); }
// The box keeps no state of its own: the switcher's index is the state, so its modes must stand in
// the order of the enum, with Finish at index 2 and Collect at 3.
UIQuestBox::Modes UIQuestBox::Mode() const { return static_cast<Modes>(mode->Mode()); }
void UIQuestBox::Mode(Modes value) { mode->Mode(static_cast<int>(value)); }

}  // namespace Dravik
