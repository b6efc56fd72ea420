#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "engine/scene/Node.h"

namespace Dravik {

class IObjectGetter;

/// One owner's hole in the camera restrictions: the bits it lifts and the objects that stay tappable. Objects
/// found through getters are re-read whenever a getter reports a new object; a getter whose object is gone is
/// skipped. A live source is read afresh at every recomputation, so an owner that keeps changing its list only
/// asks the camera to recompute.
class GameCameraPermissions : public Engine::Object {
public:
    using LiveSource = std::function<void(std::vector<Engine::Ref<Engine::Node>>&)>;

    GameCameraPermissions(int32_t perm, std::vector<Engine::Ref<Engine::Node>> allowedStatic,
                          std::vector<IObjectGetter*> allowedDynamic);
    ~GameCameraPermissions() override;
    GameCameraPermissions(const GameCameraPermissions&) = delete;
    GameCameraPermissions& operator=(const GameCameraPermissions&) = delete;

    /// The fixed objects, the present objects of the getters, then what the live source adds; re-subscribes to
    /// the getters.
    void Allowed(std::vector<Engine::Ref<Engine::Node>>& out);
    void Dispose() { Unsubscribe(); }

    int32_t Perm = 0;
    LiveSource live;

private:
    void Subscribe();
    void Unsubscribe();
    void OnGetterChanged();

    // A getter counts as present while the object it is part of lives; getters that are no engine object must
    // outlive the permission.
    struct Getter {
        IObjectGetter* getter = nullptr;
        Engine::Ref<Engine::Object> life;
        bool isObject = false;
        IObjectGetter* Present() const { return getter && (!isObject || life) ? getter : nullptr; }
    };

    std::vector<Engine::Ref<Engine::Node>> allowedStatic;
    std::vector<Getter> allowedDynamic;
    std::vector<Getter> subscribeTargets;
};

}  // namespace Dravik
