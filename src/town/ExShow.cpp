/*
 * Points the player to an object on the map and later restores the view. The ShowObject overloads
 * narrow a kind or a list of entities down to one node and pass it to OnShowObjectEvent, whose
 * default handler is ShowObjectDefault. That handler ends a running show, then sets the arrow,
 * click permission, camera and vignette. ClickTarget undoes this, called by a tap, by the end of
 * the follow or by the next show. The state is static, so there is one show for the whole program,
 * and its owner is also the key of its arrow.
 */
#include "town/ExShow.h"

#include <limits>

#include "base/Key.h"
#include "engine/physics/Colliders.h"
#include "entities/EntityBase.h"
#include "entities/PlayerEntities.h"
#include "gui/GUIManager.h"
#include "gui/backgrounds/GUIVignette.h"
#include "gui/pointers/FloatingGUI.h"
#include "town/GameCamera.h"

namespace Dravik {

namespace {
// Fixed keys, so the handlers can be removed from any static method without keeping a subscription
// object.
const Engine::Key kClick("ExShow.OnPressAnywhere");
const Engine::Key kStop("ExShow.ClickTarget");

bool IsSceneObject(const Engine::Object* owner) {
    return dynamic_cast<const Engine::Component*>(owner) || dynamic_cast<const Engine::Node*>(owner);
}

/// The width and depth of the object's box or sphere collider in the world; none without one.
std::optional<Engine::Vec2> ColliderFootprint(const Engine::Node& node) {
    Engine::Vec3 half(0);
    Engine::Vec3 centre(0);
    if (const auto* box = node.GetComponentInChildren<Engine::BoxCollider>()) {
        half = box->size * 0.5f;
        centre = box->center;
    } else if (const auto* sphere = node.GetComponentInChildren<Engine::SphereCollider>()) {
        half = Engine::Vec3(sphere->radius);
        centre = sphere->center;
    } else {
        return std::nullopt;
    }
    // Starting from opposite infinities lets the first corner set both bounds.
    Engine::Vec3 low(std::numeric_limits<float>::infinity());
    Engine::Vec3 high(-std::numeric_limits<float>::infinity());
    // Each bit of `corner` picks the sign of one axis: 5 is binary 101 and gives +x, -y, +z. All
    // eight are transformed because a rotated box can have its extremes at any of them.
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vec3 local = centre + Engine::Vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                                         corner & 4 ? half.z : -half.z);
        const Engine::Vec3 world = node.TransformPoint(local);
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    // Height is left out. An unrotated, unscaled box of size (2, 1, 4) gives (2, 4).
    return Engine::Vec2(high.x - low.x, high.z - low.z);
}
}  // namespace

const Engine::Object* ExShow::OwnerOrCamera(const Engine::Object* owner) {
    return owner ? owner : GameCamera::Instance();
}

void ExShow::ResetStatics() {
    zoomBeforeShow = -1;
    target.Reset();
    showOwner.Reset();
    // A handler installed in place of the default is dropped here too.
    OnShowObjectEvent = &ShowObjectDefault;
    GameCamera::OnClick.RemoveAll(kClick);
    GameCamera::OnStopFollow.RemoveAll(kStop);
}

void ExShow::ShowObject(GameCamera* camera, const Engine::Object* owner, EntityData* kind) {
    if (!kind) return;
    PlayerEntities* registry = PlayerEntities::Current();
    if (!registry) return;
    const std::vector<EntityBase*> entities = registry->GetEntities(kind);
    if (!entities.empty()) ShowObject(camera, owner, entities);
}

void ExShow::ShowObject(GameCamera* camera, const Engine::Object* owner, const std::vector<EntityBase*>& entities,
                        bool /*showShop*/) {
    const Engine::Key pointerOwner(OwnerOrCamera(owner));
    EntityBase* chosen = nullptr;
    if (FloatingGUI::DoesExists(pointerOwner)) {
        // The show handler moves the arrow when it points elsewhere.
        chosen = entities.empty() ? nullptr : entities.front();
    } else {
        const Engine::Vec3 centre = GameCamera::PointCamera();
        float best = std::numeric_limits<float>::infinity();
        for (EntityBase* entity : entities) {
            if (!entity) continue;
            // An entity without a view object is measured as if it stood at the world origin.
            const Engine::Vec3 at = entity->ViewObject() ? entity->ViewObject()->WorldPosition() : Engine::Vec3(0);
            // The squared distance gives the same order as the distance, so no root is needed. On
            // a tie the earlier entity stays, since the test below is strict.
            const float distance = glm::dot(at - centre, at - centre);
            if (distance < best) {
                best = distance;
                chosen = entity;
            }
        }
        // The arrow is placed before the show starts. ShowObjectDefault leaves an arrow that
        // already points at its target alone, so the height from ScaledSize is kept.
        FloatingGUI::ArrowShow(pointerOwner, chosen ? chosen->ViewObject() : nullptr,
                               chosen ? ScaledSize(*chosen) : Engine::Vec3(0), 0);
    }
    if (chosen) ShowObject(camera, chosen->ViewObject(), owner, true, Engine::Vec3(0), true);
}

void ExShow::ShowObject(GameCamera* camera, const Engine::Object* owner, EntityBase* entity, bool /*showShop*/) {
    if (!entity) return;
    ShowObject(camera, entity->ViewObject(), owner, true, Engine::Vec3(0), true);
}

void ExShow::ShowObject(GameCamera* /*camera*/, Engine::Node* trans, const Engine::Object* owner, bool showVignette,
                        Engine::Vec3 offset, bool needGetBackZoom) {
    if (OnShowObjectEvent) OnShowObjectEvent(trans, owner, showVignette, offset, needGetBackZoom);
}

Engine::Vec3 ExShow::ScaledSize(const EntityBase& entity) { return {0, entity.Size().y, 0}; }

void ExShow::ShowObjectDefault(Engine::Node* trans, const Engine::Object* owner, bool showVignette, Engine::Vec3 offset,
                               bool needGetBackZoom) {
    GameCamera* camera = GameCamera::Instance();
    owner = OwnerOrCamera(owner);
    // A null target returns before the running show is touched, so that show goes on.
    if (!trans) return;
    // The running show ends under its own owner, before the new owner's arrow is placed.
    if (target || showOwner) ClickTarget();
    // Kept because ClickTarget and OnPressAnywhere build the arrow's key from it and ClickTarget
    // withdraws the permission under it.
    showOwner = Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(owner));
    const Engine::Key pointerOwner(owner);
    if (GUIManager* windows = GUIManager::Instance()) windows->CloseAllWindows(true);
    if (FloatingGUI::GetTarget(pointerOwner) != trans) {
        // An offset shorter than about 0.00001 counts as unset and becomes one unit up. The first
        // component that has a size and is also an IObjectGetter then scales it: for an object 3
        // high, (0, 1, 0) becomes (0, 3, 0). A given offset is scaled in the same way.
        if (glm::dot(offset, offset) < 1e-10f) offset = {0, 1, 0};
        for (const auto& component : trans->Components())
            if (const auto* sized = dynamic_cast<const ISizeDefine*>(component.get());
                sized && dynamic_cast<const IObjectGetter*>(component.get())) {
                offset *= sized->Size();
                break;
            }
        FloatingGUI::ArrowShow(pointerOwner, trans, offset, 0);
    }
    FloatingGUI::SetVisible(pointerOwner, true);
    target = Engine::Ref<Engine::Node>(trans);
    // The target: a show that just ended is still zooming back to where the player was.
    if (needGetBackZoom && camera) zoomBeforeShow = camera->zoomTarget();
    // While a tutorial restricts clicks, the shown object stays usable.
    if (IsSceneObject(owner)) GameCamera::Allow(owner, 0, {Engine::Ref<Engine::Node>(trans)});
    // Removing before adding keeps a single handler under the key.
    GameCamera::OnClick.RemoveAll(kClick);
    GameCamera::OnClick.Add(kClick, &OnPressAnywhere);
    GameCamera::OnStopFollow.RemoveAll(kStop);
    GameCamera::OnStopFollow.Add(kStop, &ClickTarget);
    if (camera) {
        camera->Follow(trans, false);
        // The zoom grows with the footprint: 2 by 4 gives (1.4 + 2.8) * 0.05 = 0.21. An object
        // without a box or sphere collider gets the fixed close level.
        if (const std::optional<Engine::Vec2> footprint = ColliderFootprint(*trans))
            camera->Zoom((footprint->x * 0.7f + footprint->y * 0.7f) * 0.05f, false);
        else
            camera->Zoom(ZoomLevel::Close, false);
    }
    if (showVignette) GUIVignette::Show(1);
}

void ExShow::ClickTarget() {
    // The handlers go first, so a stop of the follow raised while the show is being undone does
    // not lead back into this method.
    GameCamera::OnStopFollow.RemoveAll(kStop);
    const Engine::Object* owner = showOwner ? showOwner.Get() : GameCamera::Instance();
    GameCamera::OnClick.RemoveAll(kClick);
    if (owner && IsSceneObject(owner)) GameCamera::Disallow(owner);
    GameCamera* camera = GameCamera::Instance();
    // -1 marks that no zoom was saved, as in a show without `needGetBackZoom`; zero is a valid
    // saved value.
    if (zoomBeforeShow >= 0 && camera) camera->Zoom(zoomBeforeShow, false);
    zoomBeforeShow = -1;
    GUIVignette::Hide(1);
    const Engine::Key pointerOwner(owner);
    FloatingGUI::Hide(pointerOwner);
    FloatingGUI::SetVisible(pointerOwner, false);
    target.Reset();
    showOwner.Reset();
}

void ExShow::OnPressAnywhere(bool clicksEnabled) {
    const Engine::Key pointerOwner(showOwner ? showOwner.Get() : GameCamera::Instance());
    // A tap hides the arrow even while clicks are disabled, but the rest of the show then stays
    // until a tap with clicks enabled or the end of the follow.
    FloatingGUI::SetVisible(pointerOwner, false);
    if (clicksEnabled) ClickTarget();
}

}  // namespace Dravik
