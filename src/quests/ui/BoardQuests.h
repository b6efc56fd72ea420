#pragma once
// The running errands above the board: one card each, with what it wants and the button that hands it in.
#include "board/ui/UISubMergeElement.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIItem.h"
#include "gui/lists/GUIList.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

class QuestActionsOrder;

/// One errand on the board screen: the quest's portrait, each element or item its collect objectives want (a
/// `MergeItemPrefab` in the look "held" once the objective is met, "wanted" before) and, once every objective is
/// met, the look "complete" of `modeSwitcher` with the give button, which claims the reward. A tap on the
/// portrait opens the errand on its own. A card for an order that has ended shows nothing and gives nothing.
class BoardQuestCard : public GUIItem {
    DESCRIBED(BoardQuestCard, GUIItem)

public:
    Engine::Ref<Engine::Ui::Image> portrait;
    Engine::Ref<Engine::Button> portraitButton;
    Engine::Ref<GUIList> wanted;
    Engine::Ref<Engine::Button> giveButton;
    Engine::Ref<ModeSwitcher> modeSwitcher;

    void Init(QuestActionsOrder* order);
    void Deinit() override;
    /// Every objective of the shown errand's acts is met.
    bool CanBeGiven() const;
    QuestActionsOrder* Order() const { return order.Get(); }

private:
    void Give();
    void ShowQuest();

    Engine::Ref<QuestActionsOrder> order;
};

/// The row of errand cards of the merge window: every running quest whose current act waits on collect
/// objectives and is not hidden from the windows, in the quest manager's order. It follows quest begins, acts,
/// ends, claims and objective progress while the window shows it; `empty` is shown while no card is. When a card
/// out of sight in the row (its `ScrollRect`) becomes ready to hand in, or is ready when the window shows, the row
/// glides to it once.
class BoardQuestsRow : public UISubMergeElement {
    DESCRIBED(BoardQuestsRow, UISubMergeElement)

public:
    Engine::Ref<GUIList> list;
    Engine::Ref<Engine::Node> empty;

    void Refresh();
    /// The running quests a card is shown for.
    static std::vector<QuestActionsOrder*> Shown();

protected:
    void OnShow() override;
    void OnHide() override;

private:
    static Engine::Routine RefreshShown(Engine::Ref<BoardQuestsRow> row);
    /// Glides the row to the first of `cards` that is out of sight.
    void ShowFirstHidden(const std::vector<BoardQuestCard*>& cards);

    /// The errands whose cards were ready to hand in at the last refresh since the window showed.
    std::vector<Engine::Ref<QuestActionsOrder>> ready;
};

}  // namespace Dravik
