#pragma once
// A keyed set of bubbles over one anchor, laid out on an arc.
#include <functional>
#include <vector>

#include "base/Event.h"
#include "base/Key.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "town/bubbles/Bubble.h"
#include "town/bubbles/BubbleType.h"

namespace Dravik {

class BubbleNode;

/// Holds its bubbles in the order added, which is the layout order; the anchor shows one group at a time. The
/// group glides its bubbles to their places when bubbles come and go, keeps them at the global bubble scale
/// unmirrored, and destroys itself once its last bubble is gone. Missing templates add nothing.
class BubbleGroup final : public Engine::Component {
    DESCRIBED(BubbleGroup, Engine::Component)

public:
    /// (index, count) → place on the arc and tilt in degrees.
    using PositionCalculator = std::function<void(int index, int count, Engine::Vec2& position, float& angle)>;

    Bubble* AddPrefab(Bubble* source);
    Bubble* AddPrefab(const BubbleType& type);
    template <typename T>
    T* AddPrefab(T* source) {
        return dynamic_cast<T*>(AddPrefab(static_cast<Bubble*>(source)));
    }
    /// Adopts a bubble made elsewhere; adding to a group that is being removed cancels the removal.
    Bubble* AddExisting(Bubble* bubble);

    template <typename T>
    T* GetBubble(const std::function<bool(T&)>& match = nullptr) const {
        for (const auto& bubble : bubbles)
            if (auto* t = dynamic_cast<T*>(bubble.Get()))
                if (!match || match(*t)) return t;
        return nullptr;
    }
    /// The bubbles that are a T, from the last to the first.
    template <typename T>
    std::vector<T*> GetBubbles() const {
        std::vector<T*> out;
        for (auto it = bubbles.rbegin(); it != bubbles.rend(); ++it)
            if (auto* t = dynamic_cast<T*>(it->Get())) out.push_back(t);
        return out;
    }
    const std::vector<Engine::Ref<Bubble>>& GetBubbles() const { return bubbles; }
    int Count() const { return static_cast<int>(bubbles.size()); }

    /// Hides the bubble (after a delay) and destroys it once hidden; the handle of a hide still running.
    Engine::RoutineHandle RemoveBubble(Bubble* bubble, float delay = 0, bool updatePositions = true);
    void ClearBubbles();
    /// Hides every bubble, one animationDelay after another, then destroys the group.
    Engine::RoutineHandle RemoveGroup(float delay = 0, float animationDelay = 0.1f);
    /// Destroys the bubbles and the group now.
    void RemoveGroupForced();
    static void DoRemove(BubbleGroup* group);

    void SetBubblePositions(PositionCalculator calculator);
    void GetBubblePosition(int index, int count, Engine::Vec2& position, float& angle) const;
    /// Lays the bubbles out at the end of the frame (at once when the group is next shown).
    void UpdatePositionsDelayed();
    void UpdatePositions(bool forceInstant = false);

    Engine::Node& Transform() const { return GetNode(); }

    Engine::Ref<BubbleNode> Owner;
    Engine::Key Key;
    int Priorty = 0;
    bool IsRemoved = false;
    Engine::Event<BubbleGroup*> OnShow;
    Engine::Event<BubbleGroup*> OnHide;
    Engine::Event<BubbleGroup*> OnRemove;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void FinalRemove(Engine::Ref<Bubble> bubble, bool updatePositions);
    void OnBubbleRemoved(Bubble* bubble);
    void CancelRemoval();
    static Engine::Routine HideAfter(Engine::Ref<Bubble> bubble, float delay);
    static Engine::Routine LayoutAtEndOfFrame(Engine::Ref<BubbleGroup> group);
    static Engine::Routine RemoveWhenEmpty(Engine::Ref<BubbleGroup> group);

    std::vector<Engine::Ref<Bubble>> bubbles;
    bool requireUpdate = false;
    PositionCalculator positionCalculatorOverridden;
};

}  // namespace Dravik
