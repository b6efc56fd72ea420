#pragma once
// One finished errand in the journal's pooled list: its neighbour's face and its title.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gui/lists/PooledScrollPanel.h"

namespace Dravik {

class QuestData;

/// Shows the `QuestData` it is given; any other entry leaves it blank.
class FinishedQuestView : public PooledScrollPanelItem {
    DESCRIBED(FinishedQuestView, PooledScrollPanelItem)

public:
    Engine::Ref<Engine::Ui::Image> icon;
    Engine::Ref<Engine::Text> title;

    /// An entry for the list that points at a table's quest without owning it.
    static PooledData Entry(const QuestData* quest);

    void OnShow() override;
};

}  // namespace Dravik
