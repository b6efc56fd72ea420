#pragma once
// The anchor of the bubbles over one object.
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Key.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

class BubbleGroup;

/// Sits on the child "bubble node" of an object and faces the camera. It holds keyed groups of bubbles and shows
/// the one of highest priority (the newest among equals). Every anchor hides while the bubbles are hidden
/// globally, including ones made meanwhile.
class BubbleNode : public Engine::Component {
    DESCRIBED(BubbleNode, Engine::Component)

public:
    /// The key that stands for a null key.
    static const Engine::Key nullKey;

    /// The group of the key, made anew when asked (its bubbles go at once), else the live one unchanged.
    BubbleGroup* GroupAdd(Engine::Key key, int priority = 0, bool recreateIfExists = true);
    BubbleGroup* operator()(Engine::Key key, int priority = 0, bool recreateIfExists = true) {
        return GroupAdd(key, priority, recreateIfExists);
    }
    /// The group at a place in the node's order; none outside it.
    BubbleGroup* operator[](int index) const;
    int Count() const { return static_cast<int>(groups.size()); }
    int childCount() const { return Count(); }
    BubbleGroup* GroupGetActive() const;
    BubbleGroup* GroupFind(Engine::Key key) const;
    Engine::RoutineHandle GroupRemove(Engine::Key key, float delay = 0, float animationDelay = 0.1f);
    Engine::RoutineHandle GroupRemove(BubbleGroup* group, float delay = 0, float animationDelay = 0.1f);
    /// Removes the shown group.
    Engine::RoutineHandle GroupRemove();
    Engine::RoutineHandle GroupRemoveAll(float delay = 0, float animationDelay = 0.1f);

    void SetHidden(bool hidden);
    static void SetGlobalHidden(bool hidden);
    static bool IsGlobalHidden() { return isGlobalHidden; }
    void UpdateHidden() { SetHidden(isGlobalHidden); }
    void HideStuff(bool visible) { SetHidden(!visible); }
    void HideStuff() { UpdateHidden(); }
    /// Handlers run once, at the next hiding.
    Engine::Event<> OnHidden;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnGroupRemoved(BubbleGroup* group);
    void UpdateVisibility();

    std::vector<std::pair<Engine::Key, Engine::Ref<BubbleGroup>>> groups;
    Engine::Ref<BubbleGroup> groupActive;
    static inline std::vector<Engine::Ref<BubbleNode>> existingNode;
    static inline bool isGlobalHidden = false;
};

}  // namespace Dravik
