#pragma once
// The level button of the heads-up display.
#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Dravik {

class ModeSwitcher;
class Player;

/// Shows whether a level-up is ready (mode 1) and, when tapped, performs it when the experience bar is full or
/// else previews the next level's rewards.
class UILevelUpShowNextLevelRewardsButton : public Engine::Component {
    DESCRIBED(UILevelUpShowNextLevelRewardsButton, Engine::Component)

public:
    void Check();
    void LevelAction();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Loaded(Player*, bool) { Check(); }
    void LevelUp(Player*);
    void LevelUpPresented(Player*, int32_t);

    Engine::Ref<Engine::Button> instance;
    Engine::Ref<ModeSwitcher> mode;
    /// A sound id; none plays nothing.
    std::string levelUpSound;
};

}  // namespace Dravik
