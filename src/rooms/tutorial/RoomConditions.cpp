/*
 * Adds up the finished stages of the listed rooms and becomes true when they reach the total. The
 * count is taken in OnInit and again after each pick while the condition is not yet true.
 */
#include "rooms/tutorial/RoomConditions.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Json.h"
#include "rooms/model/InteriorController.h"
#include "rooms/model/RoomDataCodec.h"

namespace Dravik {

DESCRIBE(ConditionRoomsFinished)

void ConditionRoomsFinished::Describe(Engine::Type<ConditionRoomsFinished>& type) {
    type.Field("rooms", &ConditionRoomsFinished::rooms).Required();
}

void ConditionRoomsFinished::OnInit() {
    Count();
    // Counted first, so a condition that already holds never starts listening.
    if (!IsTrue()) InteriorController::OnVariantPicked.Add(this, &ConditionRoomsFinished::Picked);
}

void ConditionRoomsFinished::OnDeInit() {
    InteriorController::OnVariantPicked.Remove(this, &ConditionRoomsFinished::Picked);
}

void ConditionRoomsFinished::Picked(IRoom*, std::string, std::string) {
    if (!IsTrue()) Count();
}

void ConditionRoomsFinished::Count() {
    InteriorController* controller = InteriorController::Current();
    int32_t finished = 0, total = 0;
    for (const RoomData* data : rooms) {
        if (!data) continue;
        total += static_cast<int32_t>(data->stages.size());
        // Capped per room, so a surplus in one cannot hide a gap in another: with 3 and 5 stages
        // and counts of 4 and 4, the progress is 3 + 4 = 7 of 8.
        if (IRoom* room = controller ? controller->GetRoomByRoomData(data) : nullptr)
            finished += std::min(room->GetFinishedCount(), static_cast<int32_t>(data->stages.size()));
    }
    SetTargetValue(static_cast<float>(total));
    SetCurrentValue(static_cast<float>(finished));
    // An empty list, or rooms without stages, has a total of 0 and does not make the condition
    // true.
    if (total > 0 && finished >= total) SetIsTrue(true);
}

std::vector<std::string> ConditionRoomsFinished::GetLocalizationParams() const {
    std::vector<std::string> params = ConditionProgressable::GetLocalizationParams();
    params.push_back(Engine::JsonNumberText(TargetValue()));
    return params;
}

}  // namespace Dravik
