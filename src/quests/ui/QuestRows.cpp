/*
 * Fills the rows of the quest windows from quest data, skipping widgets that are not set. Each
 * Init puts the row's own content in place and then ends with GUIItem::Init. Rows with a button
 * remove the old click listeners before adding theirs, so a row that is filled again does not act
 * twice on one click. The objective row finds its board through the merge context fetched in
 * OnEnable, and the quest entry keeps its order from Init until Deinit.
 */
#include "quests/ui/QuestRows.h"

#include "base/Describe.h"
#include "board/model/Board.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/definitions/IRecipe.h"
#include "core_ext/localization/Language.h"
#include "gui/GUIManager.h"
#include "items/definitions/ItemData.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestManager.h"
#include "quests/quests/objectives/QuestLogicCollect.h"
#include "quests/ui/QuestsInterface.h"
#include "quests/ui/UIActiveQuest.h"

namespace Dravik {

DESCRIBE(QuestItemView)
void QuestItemView::Describe(Engine::Type<QuestItemView>& type) {
    type.Field("itemImage", &QuestItemView::itemImage);
    type.Field("itemProgress", &QuestItemView::itemProgress);
    type.Field("itemDescription", &QuestItemView::itemDescription);
    type.Field("infoButton", &QuestItemView::infoButton);
    type.Field("levelText", &QuestItemView::levelText);
    type.Field("nameText", &QuestItemView::nameText);
}

DESCRIBE(QuestRewardView)
void QuestRewardView::Describe(Engine::Type<QuestRewardView>& type) {
    type.Field("itemImage", &QuestRewardView::itemImage);
    type.Field("itemNameAndCountText", &QuestRewardView::itemNameAndCountText);
}

DESCRIBE(TaskItem)
void TaskItem::Describe(Engine::Type<TaskItem>& type) {
    // Content keys that begin with "_" are notes, so these fields go by their plain names.
    type.Field("modeSwitcher", &TaskItem::_modeSwitcher);
    type.Field("image", &TaskItem::_image);
}

DESCRIBE(UiActiveQuestButton)
void UiActiveQuestButton::Describe(Engine::Type<UiActiveQuestButton>& type) {
    type.Field("icon", &UiActiveQuestButton::icon);
    type.Field("button", &UiActiveQuestButton::button);
}

namespace {
// Gives "3" for 3.0, without a decimal part, and "2.5" for 2.5.
std::string Number(double value) {
    // Counts are whole in play; a fraction would only come from content and shows as it is.
    if (value == static_cast<double>(static_cast<int64_t>(value))) return std::to_string(static_cast<int64_t>(value));
    return fmt::format("{}", value);
}
}  // namespace

// Init reads this context to find the board. While it is null the level text stays empty, but
// icon, progress and name are still filled.
void QuestItemView::OnEnable() { _context = PlayerMergeContext(); }

void QuestItemView::Init(QuestActions::Objective objective, QuestLogicCollect* logic) {
    // Kept as a member because the info button's listener needs the objective after this call has
    // returned.
    shown = objective;
    if (itemImage) itemImage->SetSprite(shown.Icon());
    if (itemDescription) itemDescription->SetText(shown.Text);
    if (itemProgress) {
        itemProgress->SetText(Number(shown.Progress()) + "/" + Number(shown.MaxProgress));
        // The comparison includes equality: 5 of 5 takes GoodColor, 4 of 5 takes StandartColor.
        ExtendedChangeColor(shown.Progress() >= shown.MaxProgress ? GoodColor() : StandartColor(), itemProgress.Get());
    }
    ElementData* element = logic ? logic->RequestElementData() : nullptr;
    // Both texts are emptied first because the code below writes them only when it finds a value.
    // A row filled again would otherwise keep the level or name of its previous objective.
    if (levelText) levelText->SetText("");
    if (nameText) nameText->SetText("");
    if (element) {
        Dravik::Board* board = _context ? _context->Board() : nullptr;
        // An element that belongs to no chain of the board has no place to show.
        if (IRecipe* recipe = board ? board->GetRecipe(element) : nullptr) {
            const auto& chain = recipe->Elements();
            const auto found = std::find(chain.begin(), chain.end(), element);
            // Levels count from 1: the third element of the chain sits at index 2 and shows level
            // 3.
            if (levelText && found != chain.end())
                levelText->SetText(Language::Get("level_num", std::to_string(found - chain.begin() + 1)));
        }
        if (nameText && element->Item()) nameText->SetText(Language::Get(element->Item()->Name()));
    }
    if (infoButton) {
        infoButton->onClick.RemoveAllListeners();
        infoButton->onClick.Listeners().Add(this, [this] {
            // Closing comes before Show, since a window that Show opened would otherwise be closed
            // along with the rest.
            if (GUIManager* gui = GUIManager::Instance()) gui->CloseAllWindows(false);
            shown.Show();
        });
    }
    GUIItem::Init();
}

void QuestRewardView::Init(const Dravik::Item& item) {
    if (itemImage) itemImage->SetSprite(item.Icon());
    const ItemData* data = item.Data();
    if (itemNameAndCountText) {
        // Without item data there is no name to look up, so the text is emptied instead of keeping
        // what an earlier item left.
        if (!data)
            itemNameAndCountText->SetText("");
        else
            itemNameAndCountText->SetText(item.Count() > 1 ? Language::GetCount(data->Name(), item.Count())
                                                           : Language::Get(data->Name()));
    }
    GUIItem::Init();
}

void TaskItem::Init(const QuestData& quest) {
    for (const auto& image : _image)
        if (image) image->SetSprite(quest.Icon());
    // Completion is asked before playing, so a quest for which both hold gets mode 2. Without a
    // manager neither can be asked and the row shows mode 0.
    QuestManager* manager = QuestManager::Current();
    if (_modeSwitcher) _modeSwitcher->ResetMode();
    if (_modeSwitcher)
        _modeSwitcher->Mode(manager && manager->IsComplete(&quest) ? 2 : manager && manager->IsPlaying(&quest) ? 1 : 0);
    GUIItem::Init();
}

void UiActiveQuestButton::Init(UIActiveQuest* owner, QuestActionsOrder* instance, bool) {
    // The click listener reads this member when the click comes, not the argument of this call.
    // After Deinit it is empty, and QuestsInterface::Open returns at once on a null order.
    order = Engine::Ref<QuestActionsOrder>(instance);
    if (icon && instance && instance->OwnerQuest) icon->SetSprite(instance->OwnerQuest->Icon());
    if (button) {
        button->onClick.RemoveAllListeners();
        Engine::Ref<UIActiveQuest> journal(owner);
        button->onClick.Listeners().Add(this, [this, journal] {
            // Read at the click, as the quest may have ended since the row was filled. The journal
            // is then rebuilt instead of opening a window on a finished quest.
            if (order && order->IsComplete) {
                if (journal) journal->UpdateList(UIActiveQuest::UpdateListCondition::Current);
                return;
            }
            if (auto* window = WindowBase::GetElement<QuestsInterface>()) window->Open(order.Get(), true);
        });
    }
    GUIItem::Init();
}

void UiActiveQuestButton::Deinit() {
    order = {};
    GUIItem::Deinit();
}

}  // namespace Dravik
