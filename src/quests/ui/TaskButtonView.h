#pragma once
// The badge on the merge window's quest button.
#include <map>
#include <set>

#include "board/model/elements/IElement.h"
#include "board/ui/UISubMergeElement.h"
#include "items/values/Item.h"

namespace Dravik {

class QuestActions;

/// Lights `pin` when a shown quest could be handed in with elements on the board now. It gathers the quests when
/// the window shows; the badge follows target elements added to the board and goes off when one is removed.
class TaskButtonView : public UISubMergeElement {
    DESCRIBED(TaskButtonView, UISubMergeElement)

public:
    Engine::Ref<Engine::Node> pin;

    void CurrentQuestsObjects();
    bool CheckCompleteQuest();

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void ProcessNewElement(const ElementPtr& element);
    void CheckIfWeRemoveOurObjective(const ElementPtr& element);
    bool IsTarget(const ElementPtr& element) const;

    std::set<const ItemData*> _items;
    std::vector<std::pair<Engine::Ref<QuestActions>, std::vector<Dravik::Item>>> _quests;
    Engine::Ref<Engine::Object> subscribed;
};

}  // namespace Dravik
