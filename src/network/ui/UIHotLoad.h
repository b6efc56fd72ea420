#pragma once
// The offer of an older, more advanced game of the same server account: its level in a message and one card for
// each of the two games, whose load button loads that game's newest save.
#include <functional>
#include <string>

#include "base/Ref.h"
#include "gui/windows/WindowBase.h"
#include "network/GameProfileInfo.h"

namespace Engine {
class Button;
class Node;
class Text;
}  // namespace Engine

namespace Dravik {

/// Opened by the hot-load check through the action queue. A card without a save (the older game may have none)
/// shows that it is empty and its load button does nothing. The two buttons of the window only close it.
class UIHotLoad : public WindowBase {
    DESCRIBED(UIHotLoad, WindowBase)

public:
    /// Queues the window with the two games; `loadOld` is kept for a control that loads the older game directly.
    void Init(const GameProfileInfo& current, const GameProfileInfo& old, std::function<void()> loadOld);

    Engine::Ref<Engine::Text> message1;
    std::string message1Tag;
    /// Save cards: children "Date" and "Summary" (texts) and "Load" (a button).
    Engine::Ref<Engine::Node> currentSave;
    Engine::Ref<Engine::Node> oldSave;
    Engine::Ref<Engine::Button> currentSaveButton;
    Engine::Ref<Engine::Button> oldSaveButton;

private:
    void FillCard(Engine::Node* card, const SaveInfo* save);
    std::function<void()> loadOldProfile;
};

}  // namespace Dravik
