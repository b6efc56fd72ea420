/*
 * Turns the entity it is opened with into the merge board that the window's parts read through
 * Context, and decides whether the window may open or close. Opening is refused while the active
 * player is not the current one.
 */
#include "board/ui/UIMerge.h"

#include "base/Describe.h"
#include "board/model/MergeContext.h"
#include "board/ui/PlayButton.h"
#include "board/ui/UIBoard.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/ExLocalization.h"
#include "engine/ui/controls/Button.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(UIMerge)
void UIMerge::Describe(Engine::Type<UIMerge>& type) {
    type.Field("closeButton", &UIMerge::closeButton);
    type.Field("board", &UIMerge::_board);
}

void UIMerge::Initialize() {
    EntityWindowBase::Initialize();
    if (closeButton) closeButton->onClick.Listeners().Add(this, [this] { Close(); });
}

bool UIMerge::Open(EntityBase* entity) {
    if (!entity) entity = PlayButton::CurrentBoard();
    // Set before the base class opens the window, so the context is already in place by then; an
    // entity of another type clears it.
    context = Engine::Ref<MergeContext>(dynamic_cast<MergeContext*>(entity));
    return EntityWindowBase::Open(entity);
}

void UIMerge::_OpenUI() { Open(static_cast<EntityBase*>(nullptr)); }

bool UIMerge::TryOpen() {
    const Player* shown = Player::Active();
    if (!shown || shown->IsCurrent()) return true;
    Messages::Show(ExLocalization::Localize(VisitTag), 2.5f);
    return false;
}

bool UIMerge::TryClose() {
    // Without handlers the base class decides. With them the flag starts as false, so the window
    // stays open if none of them agrees.
    if (OnCanClose.Empty()) return EntityWindowBase::TryClose();
    bool any = false;
    // Each handler answers in turn; one true is enough, but all are asked.
    OnCanClose.Raise(any);
    return any;
}

}  // namespace Dravik
