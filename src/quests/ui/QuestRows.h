#pragma once
// The rows of the quest windows: an objective, a reward item, a quest of a chapter and a quest entry.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIItem.h"
#include "quests/quests/QuestActions.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

class MergeContext;
class QuestData;
class QuestLogicCollect;
class UIActiveQuest;

/// One collect objective of a quest card: icon, text, progress and, for a board element, its place in its chain.
/// Its info button closes the windows and shows where the item comes from.
class QuestItemView : public GUIItem {
    DESCRIBED(QuestItemView, GUIItem)

public:
    Engine::Ref<Engine::Ui::Image> itemImage;
    Engine::Ref<Engine::Text> itemProgress;
    Engine::Ref<Engine::Text> itemDescription;
    Engine::Ref<Engine::Button> infoButton;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Text> nameText;

    void Init(QuestActions::Objective objective, QuestLogicCollect* logic);

protected:
    void OnEnable() override;

private:
    MergeContext* _context = nullptr;
    QuestActions::Objective shown;
};

/// One reward item: its icon, and its count (above 1) before its name.
class QuestRewardView : public GUIItem {
    DESCRIBED(QuestRewardView, GUIItem)

public:
    Engine::Ref<Engine::Ui::Image> itemImage;
    Engine::Ref<Engine::Text> itemNameAndCountText;

    void Init(const Dravik::Item& item);
};

/// One quest of a chapter: its icon, in the look of complete (2), playing (1) or to come (0).
class TaskItem : public GUIItem {
    DESCRIBED(TaskItem, GUIItem)

public:
    Engine::Ref<ModeSwitcher> _modeSwitcher;
    std::vector<Engine::Ref<Engine::Ui::Image>> _image;

    void Init(const QuestData& quest);
};

/// A quest's icon that opens the single-quest window on it, or refreshes the journal once the quest is done.
class UiActiveQuestButton : public GUIItem {
    DESCRIBED(UiActiveQuestButton, GUIItem)

public:
    Engine::Ref<Engine::Ui::Image> icon;
    Engine::Ref<Engine::Button> button;

    void Init(UIActiveQuest* owner, QuestActionsOrder* order, bool isNew);
    void Deinit() override;

private:
    Engine::Ref<QuestActionsOrder> order;
};

}  // namespace Dravik
