/*
 * Fills one answer item and turns a tap on it into the callback it was given. Init keeps a copy of
 * the answer and the action and rewires the button; TryAnswer then goes straight to Answer, or
 * through Pay when there is a price. After Deinit, TryAnswer and Answer do nothing until the next
 * Init.
 */
#include "dialogue/conversations/ui/UIConversationAnswer.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "items/payment/Payment.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(UIConversationAnswer)

void UIConversationAnswer::Describe(Engine::Type<UIConversationAnswer>& type) {
    type.Field("answerButton", &UIConversationAnswer::answerButton);
    type.Field("answerText", &UIConversationAnswer::answerText);
    type.Field("answerPrice", &UIConversationAnswer::answerPrice);
    type.Field("switcher", &UIConversationAnswer::switcher);
    type.Method("TryAnswer", &UIConversationAnswer::TryAnswer);
}

void UIConversationAnswer::Init(const ConversationAnswer& value, ConversationAction action) {
    GUIItem::Init();
    answer = value;
    answerAction = std::move(action);
    if (answerText) answerText->SetText(value.Text());
    // The look first: it may wake the price list, which empties itself when it wakes.
    if (switcher) {
        switcher->ResetMode();
        switcher->Mode(static_cast<int>(value.IsFree() ? AnswerMode::Free : AnswerMode::Paid));
    }
    // The list is refilled from empty, so icons of an earlier answer do not add up; a list item
    // that is no ItemPrefab is skipped.
    if (answerPrice) {
        answerPrice->Clear();
        for (const Item& item : value.Price()) {
            if (auto* icon = dynamic_cast<ItemPrefab*>(answerPrice->GetItem(GUIList::Condition(), true)))
                icon->Init(&item, false, true, true);
        }
    }
    if (answerButton) {
        // Init can run again on the same item. Without this, the listeners would pile up and one
        // tap would answer twice.
        answerButton->onClick.RemoveAllListeners();
        answerButton->onClick.Listeners().Add(this, &UIConversationAnswer::TryAnswer);
    }
}

// Returns -1 without a switcher, which is neither Free (0) nor Paid (1).
int UIConversationAnswer::Mode() const { return switcher ? switcher->Mode() : -1; }

void UIConversationAnswer::Deinit() {
    GUIItem::Deinit();
    answer.reset();
    answerAction = nullptr;
    if (answerPrice) answerPrice->Clear();
    if (answerButton) answerButton->onClick.RemoveAllListeners();
}

void UIConversationAnswer::TryAnswer() {
    if (!answer) return;
    if (answer->IsFree())
        Answer();
    else
        Pay();
}

void UIConversationAnswer::Pay() {
    if (!answer) return;
    // The payment may finish after this item is gone, so the callback checks the reference before
    // it answers.
    Engine::Ref<UIConversationAnswer> self(this);
    Payment::Pay(
        answer->Price(),
        [self] {
            if (self) self->Answer();
        },
        nullptr);
}

void UIConversationAnswer::Answer() {
    // The action may end the run and deinitialize this item: it runs from a copy.
    ConversationAction action = answerAction;
    if (action) action();
}

}  // namespace Dravik
