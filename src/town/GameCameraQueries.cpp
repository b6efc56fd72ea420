// What the camera answers about the screen and the objects near its view: the interface camera, screen points of
// objects and the nearest of a list.
#include <algorithm>
#include <limits>

#include "base/Log.h"
#include "core/interfaces/QueryInterfaces.h"
#include "engine/input/Input.h"
#include "engine/render/cameras/CanvasCamera.h"
#include "engine/render/cameras/WorldCamera.h"
#include "engine/ui/RectTransform.h"
#include "town/GameCamera.h"

namespace Dravik {

namespace {

float SquaredDistance(Engine::Vec3 a, Engine::Vec3 b) {
    const Engine::Vec3 d = a - b;
    return glm::dot(d, d);
}

// Kept between calls and looked up again once the camera is gone or disabled.
Engine::Ref<Engine::SceneCamera> guiCamera;

}  // namespace

// Prefers an enabled camera tagged GUICamera, then falls back to the first enabled canvas camera.
// Returns null, with an error in the log, when there is neither, so callers must check the result.
Engine::SceneCamera* GameCamera::GUICamera() {
    if (guiCamera && guiCamera->IsActiveAndEnabled()) return guiCamera.Get();
    guiCamera = nullptr;
    // There is no early exit, so the last of several tagged cameras is taken.
    for (Engine::SceneCamera* candidate : Engine::SceneCamera::Enabled()) {
        if (candidate->GetNode().Tag() == "GUICamera") guiCamera = Engine::Ref<Engine::SceneCamera>(candidate);
    }
    if (!guiCamera) {
        for (Engine::SceneCamera* candidate : Engine::SceneCamera::Enabled()) {
            if (dynamic_cast<Engine::CanvasCamera*>(candidate)) {
                guiCamera = Engine::Ref<Engine::SceneCamera>(candidate);
                break;
            }
        }
    }
    if (!guiCamera) Engine::Log::Error("Unable to find GUI Camera. Try adding GUICamera tag to it");
    return guiCamera.Get();
}

// A null node stands for the pointer. Nodes with a RectTransform are projected by the interface
// camera and others by the world camera; without the camera needed the result is zero. The depth
// is dropped, so z is 0 in each case.
Engine::Vec3 GameCamera::PointObject2Screen(const Engine::Node* node) {
    if (!node) return Engine::Vec3(Engine::Input::Main().PointerPosition(), 0);
    const bool isInterface = node->GetComponent<Engine::RectTransform>() != nullptr;
    const Engine::SceneCamera* seenBy = isInterface ? GUICamera() : camera.Get();
    if (!seenBy) return Engine::Vec3(0);
    Engine::Vec3 screen = seenBy->WorldToScreen(node->WorldPosition());
    screen.z = 0;
    return screen;
}

// The point 100 units along the view ray through the screen point. The z of the input is not used.
Engine::Vec3 GameCamera::PointScreen2FakeGUI(Engine::Vec3 screenPoint) {
    const Engine::Camera* view = View();
    return view ? view->ScreenPointToRay({screenPoint.x, screenPoint.y}).At(100) : Engine::Vec3(0);
}

// Returns null when the list is empty or no entry passes. An empty condition accepts each entry
// that is not null, and on equal distances the earlier entry wins because the comparison is
// strict.
IPositionDefine* GameCamera::FindNearest(const std::vector<IPositionDefine*>& list,
                                         const std::function<bool(IPositionDefine*)>& condition) {
    const Engine::Vec3 centre = PointCamera();
    IPositionDefine* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (IPositionDefine* entry : list) {
        if (!entry || (condition && !condition(entry))) continue;
        // Squared distances order the same way as real ones and save the root.
        const float distance = SquaredDistance(entry->Position(), centre);
        if (distance < bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    }
    return best;
}

Engine::Node* GameCamera::FindNearest(const std::vector<Engine::Ref<Engine::Node>>& objects) {
    const Engine::Vec3 centre = PointCamera();
    Engine::Node* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& object : objects) {
        // References that no longer hold a node are skipped, so the caller need not tidy the list
        // first.
        if (!object) continue;
        const float distance = SquaredDistance(object->WorldPosition(), centre);
        if (distance < bestDistance) {
            best = object.Get();
            bestDistance = distance;
        }
    }
    return best;
}

void GameCamera::SortByDistance(std::vector<IPositionDefine*>& list) { SortByDistance(list, PointCamera()); }

// Entries at equal distance keep their order. Unlike FindNearest this does not skip null entries,
// so the list must hold none, and positions must not change during the sort.
void GameCamera::SortByDistance(std::vector<IPositionDefine*>& list, Engine::Vec3 centre) {
    std::stable_sort(list.begin(), list.end(), [centre](IPositionDefine* a, IPositionDefine* b) {
        return SquaredDistance(a->Position(), centre) < SquaredDistance(b->Position(), centre);
    });
}

}  // namespace Dravik
