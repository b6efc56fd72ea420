#pragma once
// A window that stays shut until the player has come far enough.
#include <memory>
#include <string>

#include "base/Ref.h"
#include "core/types/TypeSerialized.h"
#include "engine/scene/Component.h"

namespace Dravik {

class IUnlockCondition;
class Player;
class WindowBase;

/// Refuses every unforced opening of the window of class `windowType` while `condition` is locked for the
/// device owner's profile, saying why: its own toast (`messageTag`) with `useCustomMessage`, else the condition's
/// lock message. A visited friend's town blocks nothing. Once an opening is allowed it steps aside until the next
/// profile load finds the condition locked again. A type that names no registered window guards nothing.
class WindowBlocker : public Engine::Component {
    DESCRIBED(WindowBlocker, Engine::Component)

public:
    std::shared_ptr<IUnlockCondition> condition;
    TypeSerialized windowType;
    bool useCustomMessage = false;
    std::string messageTag;
    Engine::Ref<WindowBase> window;
    std::string message;

    bool Armed() const { return armed; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void FindWindow();
    void Arm();
    void Disarm();
    void OnLoaded(Player* player, bool firstLoad);
    void Veto(bool& allowed);

    bool armed = false;
};

}  // namespace Dravik
