/*
 * Answers whether a rewarded video is ready for the button's action, and on a refresh hands its
 * node to the waiting listeners once before redrawing.
 */
#include "windows/video/VideoRotatingButton.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "services/ads/AdsDravik.h"

namespace Dravik {

DESCRIBE(VideoRotatingButton)

void VideoRotatingButton::Describe(Engine::Type<VideoRotatingButton>& type) {
    type.Method("OnTapInvoke", &VideoRotatingButton::OnTapInvoke);
}

bool VideoRotatingButton::IsVideoReady() { return AdsDravik::RewardVideoReady(ActionId()); }

void VideoRotatingButton::RefreshRotating() {
    onRefreshed.Raise(&GetNode());
    onRefreshed.Clear();
    Refresh();
}

}  // namespace Dravik
