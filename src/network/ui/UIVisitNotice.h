#pragma once
// The notice over a friend's town while the player visits it.
#include <string>

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Node;
class Text;
}  // namespace Engine

namespace Dravik {

class Player;

/// Shows `panel` while the active player is not the device owner's: whose town it is, and a way home (the same as
/// the back key). Hidden in the own town, and while a window is open.
class UIVisitNotice : public Engine::Component {
    DESCRIBED(UIVisitNotice, Engine::Component)

public:
    void Refresh();
    /// Loads the owner's own profile again, which ends the visit.
    void GoHome();

    Engine::Ref<Engine::Node> panel;
    Engine::Ref<Engine::Text> title;
    /// The title's key, with the friend's name as {0}.
    std::string titleText = "social_visit_title";

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Dravik
