#pragma once
// The offer on a reward cell to double its item by watching a video.
#include <string>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"

namespace Dravik {

class GUIItem;
class ItemPrefabCustom;

/// Armed each time its cell is filled: a watched video adds as much again of the item the cell shows, hidden, and
/// switches the cell to `mode`; one doubling per filling. A video not watched leaves the offer.
class DoubleButton : public Engine::Component {
    DESCRIBED(DoubleButton, Engine::Component)

public:
    void OnInit(GUIItem& owner);

    std::string adsTag = "double_reward";
    std::string mode;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Watched(bool watched);

    Engine::Ref<ItemPrefabCustom> owner;
    Engine::Ref<Engine::Button> button;
};

}  // namespace Dravik
