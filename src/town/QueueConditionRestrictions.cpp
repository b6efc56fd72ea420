/*
 * Ties a queue entry to the camera's restrictions: IsValid reads the current bits, and between
 * Subscribe and Unsubscribe each restrictions update is passed on as a modified condition.
 */
#include "town/QueueConditionRestrictions.h"

#include "town/GameCamera.h"

namespace Dravik {

bool QueueConditionRestrictions::IsValid() const {
    return (GameCamera::GetRestrictions() & GameCamera::Restrictions::UI) == 0;
}

void QueueConditionRestrictions::Subscribe() {
    GameCamera::OnUpdateRestrictions.Add(this, &QueueConditionRestrictions::OnRestrictionsChanged);
}

void QueueConditionRestrictions::Unsubscribe() {
    GameCamera::OnUpdateRestrictions.Remove(this, &QueueConditionRestrictions::OnRestrictionsChanged);
}

}  // namespace Dravik
