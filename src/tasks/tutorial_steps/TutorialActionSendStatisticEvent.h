#pragma once
// The step that reports a tutorial milestone to the analytics.
#include <string>

#include "quests/stages/TutorialStage.h"

namespace Dravik {

/// Sends the analytics event "EVENT" with `eventName` as its one unnamed parameter, then completes.
class TutorialActionSendStatisticEvent : public TutorialAction {
    DESCRIBED(TutorialActionSendStatisticEvent, TutorialAction)

public:
    static constexpr const char* Name = "Statistic/SendEvent";
    std::string_view EditorPath() const override { return Name; }

    std::string eventName;

protected:
    void Begin() override;
};

}  // namespace Dravik
