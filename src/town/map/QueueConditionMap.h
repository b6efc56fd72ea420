#pragma once
#include "core/queue/Delay.h"
#include "town/map/Map.h"

namespace Dravik {

/// Holds queued pop-ups back while an object is being dragged on the map; the queue re-checks its entries once
/// the map is back in Normal mode.
class QueueConditionMap : public Delay::Condition {
public:
    bool IsValid() const override { return Map::CurrentMode() != Map::MapControlMode::Drag; }
    void Subscribe() override { Map::OnModeChanged.Add(this, &QueueConditionMap::CheckMap); }
    void Unsubscribe() override { Map::OnModeChanged.Remove(this, &QueueConditionMap::CheckMap); }

private:
    void CheckMap(Map::MapControlMode mode) {
        if (mode != Map::MapControlMode::Drag) CallConditionModified();
    }
};

}  // namespace Dravik
