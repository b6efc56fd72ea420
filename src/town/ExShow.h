#pragma once
// Showing the player where something stands on the map.
#include <functional>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"

namespace Engine {
class Node;
class Object;
}  // namespace Engine

namespace Dravik {

class EntityBase;
class EntityData;
class GameCamera;

/// Closes the windows, puts the owner's arrow over an object, lets only that object be clicked, flies and zooms
/// the camera to it and darkens the edges; the next tap with clicks allowed, or the end of the follow, undoes
/// it all. One show runs at a time: a new one ends the running one first. Missing kinds, entities or objects
/// make a request do nothing; an owner that is not a scene object or component gets no permission set.
class ExShow {
public:
    /// (target, owner, showVignette, offset, needGetBackZoom)
    using OnShowObject = std::function<void(Engine::Node*, const Engine::Object*, bool, Engine::Vec3, bool)>;

    /// The current player's entities of the kind, the one nearest to the view.
    static void ShowObject(GameCamera* camera, const Engine::Object* owner, EntityData* kind);
    /// The nearest of the entities; the first when the owner's arrow is already up.
    static void ShowObject(GameCamera* camera, const Engine::Object* owner, const std::vector<EntityBase*>& entities,
                           bool showShop = false);
    static void ShowObject(GameCamera* camera, const Engine::Object* owner, EntityBase* entity, bool showShop = false);
    static void ShowObject(GameCamera* camera, Engine::Node* trans, const Engine::Object* owner, bool showVignette,
                           Engine::Vec3 offset, bool needGetBackZoom);
    /// Up by the entity's height; zero without one.
    static Engine::Vec3 ScaledSize(const EntityBase& entity);
    static void ShowObjectDefault(Engine::Node* trans, const Engine::Object* owner, bool showVignette,
                                  Engine::Vec3 offset, bool needGetBackZoom);
    /// Ends the running show: permission, zoom, vignette and arrow go back.
    static void ClickTarget();
    static void OnPressAnywhere(bool clicksEnabled);

    static Engine::Node* Target() { return target.Get(); }
    static float ZoomBeforeShow() { return zoomBeforeShow; }
    static void ResetStatics();

    static inline OnShowObject OnShowObjectEvent = &ShowObjectDefault;

private:
    static const Engine::Object* OwnerOrCamera(const Engine::Object* owner);

    static inline float zoomBeforeShow = -1;
    static inline Engine::Ref<Engine::Node> target;
    static inline Engine::Ref<Engine::Object> showOwner;
};

}  // namespace Dravik
