#pragma once
// A lesson step that waits for a purchase from the trader.
#include "base/Ref.h"
#include "features/trader/TraderItems.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class EntityTrader;

/// Completes at the next purchase from the first trader among the step's entity targets. Without a trader there
/// it logs an error and never completes.
class TutorialConditionTraderBought : public TutorialCondition {
    DESCRIBED(TutorialConditionTraderBought, TutorialCondition)

public:
    static constexpr const char* Name = "Trader/WaitBought";
    std::string_view EditorPath() const override { return Name; }

    void Complete(const ItemFlaggedPtr& entry);

protected:
    void Begin() override;
    void End() override;

private:
    Engine::Ref<EntityBase> target;
};

}  // namespace Dravik
