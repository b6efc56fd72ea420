#include "town/GameCameraPermissions.h"

#include "core/interfaces/QueryInterfaces.h"
#include "town/GameCamera.h"

namespace Dravik {

GameCameraPermissions::GameCameraPermissions(int32_t perm, std::vector<Engine::Ref<Engine::Node>> allowedStatic,
                                             std::vector<IObjectGetter*> allowedDynamic)
    : Perm(perm), allowedStatic(std::move(allowedStatic)), allowedDynamic(std::move(allowedDynamic)) {
    Subscribe();
}

GameCameraPermissions::~GameCameraPermissions() { Unsubscribe(); }

void GameCameraPermissions::Allowed(std::vector<Engine::Ref<Engine::Node>>& out) {
    for (const auto& node : allowedStatic) out.push_back(node);
    if (allowedDynamic.empty()) return;
    Subscribe();
    for (IObjectGetter* getter : allowedDynamic) {
        if (!getter) continue;
        if (Engine::Node* node = getter->GetObject()) out.emplace_back(node);
    }
}

void GameCameraPermissions::Subscribe() {
    Unsubscribe();
    subscribeTargets = allowedDynamic;
    for (IObjectGetter* getter : subscribeTargets) {
        if (getter) getter->OnObjectChanged.Add(this, &GameCameraPermissions::OnGetterChanged);
    }
}

void GameCameraPermissions::Unsubscribe() {
    for (IObjectGetter* getter : subscribeTargets) {
        if (getter) getter->OnObjectChanged.Remove(this, &GameCameraPermissions::OnGetterChanged);
    }
    subscribeTargets.clear();
}

void GameCameraPermissions::OnGetterChanged() {
    Unsubscribe();
    GameCamera::UpdateRestrictions();
}

}  // namespace Dravik
