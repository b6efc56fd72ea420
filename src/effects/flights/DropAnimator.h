#pragma once
// The scene's show of every gain and loss of the player's items.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "effects/flights/IDropAnimation.h"
#include "engine/scene/Component.h"

namespace Dravik {

class GUIList;
class Player;
class ResourceIndicator;

/// Listens to the visual end of the current player's item changes, settles how each is displayed, launches the
/// first matching rule's effect from the changed object to the item's counter and keeps the other counters of the
/// item on the true count. A hidden change flies nothing; at the start of the next frame the item's linked counters
/// take the true count (one that a flight is stepping lands on it), unless the change is held for a show to come.
/// It owns the map from items to counters: links per item, one storage counter per storage, a default counter. A
/// change that no rule matches shows nothing; the static launches do nothing without a live animator.
class DropAnimator : public Engine::Component {
    DESCRIBED(DropAnimator, Engine::Component)

public:
    using Settings = DropAnimatorSettings;
    using Action = std::function<void()>;

    struct IndicatorLink {
        DESCRIBED_STRUCT(IndicatorLink)
        int32_t ItemID = 0;
        Engine::Ref<ResourceIndicator> Indicator;
    };

    static DropAnimator* Instance() { return instance.Get(); }
    using IndicatorOverrideDelegate = Engine::Event<int32_t, ResourceIndicator*&>;
    /// May replace the counter chosen for an item.
    static inline IndicatorOverrideDelegate OverrideIndicator;

    /// The rule-driven launch: from and to as the rule says; null when no rule matches.
    static IDropAnimation* PlayParticleEffect(int32_t id, double count, Engine::Node* source, DisplayType type,
                                              bool allowIndicator);
    /// The same with explicit ends.
    static IDropAnimation* PlayParticleEffect(int32_t id, double count, Engine::Node* from, Engine::Node* to,
                                              DisplayType type, bool allowIndicator);
    static IDropAnimation* PlayParticleEffect(const Settings& rule, int32_t id, double count, DisplayType type,
                                              Engine::Node* from, Engine::Node* to, ResourceIndicator* indicator);
    /// A launch toward the item's counter that calls back on each of its steps and when its batch ends.
    static IDropAnimation* PlayParticleEffect(int32_t id, double count, Engine::Node* from, Engine::Node* to,
                                              Action onHit, Action onFinalHit, bool useAlternativeParticles);
    static void DespawnParticleEffect(IDropAnimation* effect);
    /// The item's hidden changes are presented later by a flight or a shown gain (a reward window's), which steps
    /// the counters then: until the next shown change of the item they keep the count they show.
    static void HoldCounters(int32_t id);

    ResourceIndicator* GetIndicator(int32_t id) const;
    const Settings* GetRule(int32_t id, double count, DisplayType type) const;
    void RefreshIndicators(Dravik::Player* player, bool firstLoad);
    void OnItemUpdate(int32_t id, double count, Engine::Node* source, DisplayType type, bool isFirst);
    static Engine::Node* GetTarget(SpawnPosition position, Engine::Node* source, ResourceIndicator* indicator);

    std::vector<IndicatorLink> Links;
    Engine::Ref<GUIList> StorageIndicatorList;
    Engine::Ref<ResourceIndicator> DefaultIndicator;
    std::string poolName = "particles";
    std::vector<Settings> rules;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// The rule-driven launch; `used` receives the counter the effect feeds.
    IDropAnimation* Launch(int32_t id, double count, Engine::Node* source, DisplayType type, bool allowIndicator,
                           ResourceIndicator** used);
    void BuildIndicators();
    void CheckRules();
    void ItemUpdatedGlobal(Dravik::Player* player, int32_t id, double count, Engine::Node* source, DisplayType type,
                           bool isFirst);
    void SettleLater(int32_t id);
    void Settle();

    std::vector<std::vector<Engine::Ref<ResourceIndicator>>> storageIndicators;
    std::set<int32_t> held;
    std::set<int32_t> unsettled;
    bool settleQueued = false;

    static inline Engine::Ref<DropAnimator> instance;
};

}  // namespace Dravik
