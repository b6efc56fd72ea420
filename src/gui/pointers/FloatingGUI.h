#pragma once
// The registry of the tutorial's floating pointers.
#include <map>
#include <string>
#include <vector>

#include "base/Key.h"
#include "engine/scene/Component.h"
#include "gui/pointers/FloatingElement.h"

namespace Dravik {

/// Shows arrows, hands, frames and custom pointers for owners: an owner has at most one pointer, a target shows
/// at most one of the pointers on it, and the newest pointer is the only one on screen unless a hand holds the
/// screen. Pointers are spawned from the pool "gui"; showing without a target only hides the owner's pointer.
/// The pointers lead the device owner through the own town, so none is on screen while another player's town is
/// shown; they come back as they were once the own town is shown again.
class FloatingGUI : public Engine::Component {
    DESCRIBED(FloatingGUI, Engine::Component)

public:
    /// The pointers on one target, in the order attached.
    struct Anchor {
        Engine::Key target;
        Engine::Ref<Engine::Node> node;
        std::vector<Engine::Ref<FloatingElement>> Items;
    };

    static FloatingElement* ArrowShow(Engine::Key owner, Engine::Node* target, Engine::Vec3 offset, float rotation);
    static FloatingElement* HandBegin(Engine::Key owner, Engine::Node* target, PointerEasing easing,
                                      Engine::Vec3 offset);
    static FloatingElement* HandAppend(Engine::Key owner, Engine::Node* target, PointerEasing easing,
                                       Engine::Vec3 offset);
    static FloatingElement* FrameShow(Engine::Key owner, Engine::Node* target, Engine::Vec3 offset,
                                      Engine::Vec4 padding, float rotation, bool arrowActive, bool handActive);
    static FloatingElement* CustomShow(const Engine::Node& original, Engine::Key owner, Engine::Node* target,
                                       Engine::Vec3 offset, float rotation, Engine::Vec4 padding);
    static void Hide(Engine::Key owner);
    static FloatingElement* Get(Engine::Key owner);
    static bool DoesExists(Engine::Key owner) { return Get(owner) != nullptr; }
    static Engine::Node* GetTarget(Engine::Key owner);
    static void SetVisible(Engine::Key owner, bool visible);
    static void ClearVisible(Engine::Key owner);
    static bool IsVisible(Engine::Key owner);
    static void SetActive(FloatingElement* pointer);
    static void SetActive(Engine::Key owner);
    static void SetActive();
    static void CheckUnused();

    static inline Engine::Ref<FloatingGUI> instance;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static Engine::Key OwnerOrInstance(Engine::Key owner);
    static FloatingElement* Spawn(std::string_view templateName, const Engine::Node* original);
    static void Register(Engine::Key owner, FloatingElement& pointer, Engine::Node& target);
    static void RefreshAnchors();
    static void Forget(FloatingElement& pointer);

    static inline std::vector<std::pair<Engine::Key, Engine::Ref<FloatingElement>>> Spawns;
    static inline std::map<Engine::Key, bool> Visibility;
    static inline std::vector<Anchor> Shown;
    static inline Engine::Ref<FloatingElement> active;
};

}  // namespace Dravik
