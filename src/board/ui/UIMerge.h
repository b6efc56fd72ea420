#pragma once
// The merge window.
#include "base/Event.h"
#include "base/Ref.h"
#include "entities/windows/EntityWindowBase.h"

namespace Engine {
class Button;
}

namespace Dravik {

class MergeContext;
class UIBoard;

/// The window that shows one merge board and hosts the parts of the board screen. Opened for no entity (plainly,
/// as a scripted step does) it shows the player's own board; opened for an entity that holds no board it still
/// opens, and its parts show nothing. It does not open over a friend's town: nothing of the own profile is saved
/// there, so what the player did on the board would be gone at home; a toast says to go home first.
class UIMerge : public EntityWindowBase {
    DESCRIBED(UIMerge, EntityWindowBase)

public:
    bool Open(EntityBase* entity) override;
    using EntityWindowBase::Open;
    void _OpenUI() override;

    MergeContext* Context() const { return context.Get(); }
    Dravik::UIBoard* UIBoard() const { return _board.Get(); }

    /// Asked before the window closes; a handler that lets it close sets the flag to true, and one is enough.
    Engine::Event<bool&> OnCanClose;

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Dravik::UIBoard> _board;

    void Initialize() override;

    static constexpr const char* VisitTag = "visit_board_at_home";

protected:
    bool TryOpen() override;
    bool TryClose() override;

private:
    Engine::Ref<MergeContext> context;
};

}  // namespace Dravik
