/*
 * Ties the button's click to opening the merge window on the player's board. The click handler is
 * registered only while the component is enabled, with the component itself as the key for
 * removing it. The board is looked up afresh on each click, so nothing about it is kept between
 * clicks.
 */
#include "board/ui/PlayButton.h"

#include "base/Describe.h"
#include "board/model/MergeContext.h"
#include "board/ui/UIMerge.h"
#include "engine/ui/controls/Button.h"
#include "entities/PlayerEntities.h"
#include "gui/GUIManager.h"

namespace Dravik {

DESCRIBE(PlayButton)
void PlayButton::Describe(Engine::Type<PlayButton>& type) {
    type.Field("playBtn", &PlayButton::playBtn);
    type.Method("Play", &PlayButton::Play);
}

void PlayButton::OnEnable() {
    if (Engine::Button* button = playBtn.Get()) button->onClick.Listeners().Add(this, [this] { Play(); });
}

void PlayButton::OnDisable() {
    if (Engine::Button* button = playBtn.Get()) button->onClick.Listeners().RemoveAll(Engine::Key(this));
}

MergeContext* PlayButton::CurrentBoard() {
    PlayerEntities* entities = PlayerEntities::Current();
    EntityBase* found =
        entities ? entities->GetEntity([](const EntityBase& e) { return dynamic_cast<const MergeContext*>(&e); })
                 : nullptr;
    // A dynamic_cast of null gives null, so having no player and having no merge board both end as
    // null.
    return dynamic_cast<MergeContext*>(found);
}

void PlayButton::Play() {
    GUIManager* root = GUIManager::Instance();
    MergeContext* board = CurrentBoard();
    if (!root || !board) return;
    if (UIMerge* window = root->GetWindow<UIMerge>()) window->Open(board);
}

}  // namespace Dravik
