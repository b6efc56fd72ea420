#pragma once
// A small panel inviting the player to do something outside the core game for a reward.
#include <cstdint>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dravik {

class ItemPrefab;
class ModeSwitcher;
class IItem;

/// One quest box: a title, a description, a reward view, a state shown by its mode switcher and one button whose
/// press is raised as `QuestButtonTap`. A box given no reward shows 10 gems.
class UIQuestBox : public Engine::Component {
    DESCRIBED(UIQuestBox, Engine::Component)

public:
    enum class Modes : uint8_t { NotReady = 0, Ready = 1, Finish = 2, Collect = 3 };

    void SetReward(const IItem* item);
    void TapButton();
    void Title(std::string_view text);
    void Description(std::string_view text);
    Modes Mode() const;
    void Mode(Modes value);

    Engine::Event<> QuestButtonTap;

protected:
    Engine::Ref<Engine::Button> questButton;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> description;
    Engine::Ref<ItemPrefab> reward;
    Engine::Ref<ModeSwitcher> mode;
};

}  // namespace Dravik
