#pragma once
// An interface element that opens with the story.
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Dravik {

class Player;
class UnlockConditionQuests;

/// Shows its object only once `Conditions` holds (a level, quests started and completed) for the current player,
/// bursting into view with the effect `EffectOnEnable` of the pool "particles" when one is named; hidden from the
/// start of every profile load until the loaded profile meets the condition. Once shown it stays until the next
/// load. With `HideWhenMet` it is the other way round: shown until the condition holds, then hidden without an
/// effect (a storm-broken look that a chapter mends). An effect the pool lacks is logged and the object shows
/// without it.
class ConditionVisible : public Engine::Component {
    DESCRIBED(ConditionVisible, Engine::Component)

public:
    virtual void Init(Player* player, bool firstLoad);
    virtual void Activate();

    std::shared_ptr<UnlockConditionQuests> Conditions;
    std::string EffectOnEnable;
    bool HideWhenMet = false;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Deactivate(Player* player, bool firstLoad);
    void Deinit();
    void PlayEffect();
};

}  // namespace Dravik
