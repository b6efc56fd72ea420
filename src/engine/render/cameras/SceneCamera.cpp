/*
 * Keeps the list of enabled cameras, the shared screen size and the owners covering the screen,
 * and works out each camera's view on request. View fills the same Camera object on each call, so
 * a reference from an earlier call shows the later state.
 */
#include "engine/render/cameras/SceneCamera.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Key.h"

namespace Engine {

namespace {
std::vector<SceneCamera*> enabledCameras;
IVec2 screenSize{540, 960};
// The owners that say an opaque interface covers the screen.
std::vector<Key> covers;
}  // namespace

DESCRIBE(SceneCamera)

void SceneCamera::Describe(Type<SceneCamera>& type) {
    type.Field("depth", &SceneCamera::depth);
    type.Field("clearColor", &SceneCamera::clearColor);
    type.Field("cullingMask", &SceneCamera::cullingMask);
    type.Field("viewport", &SceneCamera::viewport);
}

const std::vector<SceneCamera*>& SceneCamera::Enabled() { return enabledCameras; }

void SceneCamera::SetScreenSize(IVec2 pixels) { screenSize = glm::max(pixels, IVec2(1)); }

IVec2 SceneCamera::ScreenSize() { return screenSize; }

// Each owner is listed once, so repeated calls do not add up, and the screen stays covered until
// the last owner takes it back.
void SceneCamera::SetCovered(Key owner, bool covered) {
    const auto found = std::find(covers.begin(), covers.end(), owner);
    if (covered && found == covers.end()) covers.push_back(owner);
    if (!covered && found != covers.end()) covers.erase(found);
}

bool SceneCamera::ScreenCovered() { return !covers.empty(); }

const Camera& SceneCamera::View() const {
    camera.SetScreenSize(screenSize);
    camera.SetViewportRect(viewport);
    // Matrices left by the previous call would override a Place that sets only position and
    // projection settings.
    camera.SetViewMatrix(std::nullopt);
    camera.SetProjectionMatrix(std::nullopt);
    Place(camera);
    // Applied after Place, so matrices set on the component win.
    if (explicitView) camera.SetViewMatrix(explicitView);
    if (explicitProjection) camera.SetProjectionMatrix(explicitProjection);
    return camera;
}

void SceneCamera::OnEnable() {
    if (std::find(enabledCameras.begin(), enabledCameras.end(), this) == enabledCameras.end())
        enabledCameras.push_back(this);
}

void SceneCamera::OnDisable() { std::erase(enabledCameras, this); }

}  // namespace Engine
