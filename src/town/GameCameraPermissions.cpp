/*
 * Gathers the nodes one permission leaves tappable and asks the camera to recompute when a
 * getter's object changes. The constructor subscribes to the getters. A change drops those
 * subscriptions and calls GameCamera::UpdateRestrictions, which calls Allowed on each permission
 * whose owner lives, and that subscribes again.
 */
#include "town/GameCameraPermissions.h"

#include "core/interfaces/QueryInterfaces.h"
#include "town/GameCamera.h"

namespace Dravik {

GameCameraPermissions::GameCameraPermissions(int32_t perm, std::vector<Engine::Ref<Engine::Node>> allowedStatic,
                                             std::vector<IObjectGetter*> allowedDynamic)
    : Perm(perm), allowedStatic(std::move(allowedStatic)) {
    for (IObjectGetter* getter : allowedDynamic) {
        // A getter that is no engine object gives null here, and Present() then skips the lifetime
        // test for it.
        auto* object = dynamic_cast<Engine::Object*>(getter);
        this->allowedDynamic.push_back({getter, Engine::Ref<Engine::Object>(object), object != nullptr});
    }
    Subscribe();
}

GameCameraPermissions::~GameCameraPermissions() { Unsubscribe(); }

void GameCameraPermissions::Allowed(std::vector<Engine::Ref<Engine::Node>>& out) {
    for (const auto& node : allowedStatic) out.push_back(node);
    if (!allowedDynamic.empty()) {
        Subscribe();
        for (const Getter& entry : allowedDynamic) {
            if (IObjectGetter* getter = entry.Present())
                if (Engine::Node* node = getter->GetObject()) out.emplace_back(node);
        }
    }
    if (live) live(out);
}

void GameCameraPermissions::Subscribe() {
    // Dropping the old subscriptions first keeps repeated calls of Allowed from adding the same
    // handler twice.
    Unsubscribe();
    subscribeTargets = allowedDynamic;
    for (const Getter& entry : subscribeTargets) {
        if (IObjectGetter* getter = entry.Present())
            getter->OnObjectChanged.Add(this, &GameCameraPermissions::OnGetterChanged);
    }
}

void GameCameraPermissions::Unsubscribe() {
    for (const Getter& entry : subscribeTargets) {
        if (IObjectGetter* getter = entry.Present())
            getter->OnObjectChanged.Remove(this, &GameCameraPermissions::OnGetterChanged);
    }
    subscribeTargets.clear();
}

void GameCameraPermissions::OnGetterChanged() {
    Unsubscribe();
    GameCamera::UpdateRestrictions();
}

}  // namespace Dravik
