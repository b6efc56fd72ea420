#pragma once
// The item lists of a dialog.
#include "base/Ref.h"
#include "engine/ui/Text.h"
#include "gui/lists/GUIList.h"
#include "windows/dialog/parts/UIDialogPart.h"

namespace Dravik {

/// A message over a row of items: plain item views, or for a list to buy, views that buy their own shortage for
/// gems and then show the item as bought.
class UIDialogItems : public UIDialogPart {
    DESCRIBED(UIDialogItems, UIDialogPart)

public:
    void Init(UIDialog& owner, const Record& data, DialogParts::Callback& onClose) override;

private:
    Engine::Ref<Engine::Text> Message;
    Engine::Ref<GUIList> Items;
};

/// A message over a row of the player's buildings, each with its name.
class UIDialogEntities : public UIDialogPart {
    DESCRIBED(UIDialogEntities, UIDialogPart)

public:
    void Init(UIDialog& owner, const Record& data, DialogParts::Callback& onClose) override;

private:
    Engine::Ref<Engine::Text> Message;
    Engine::Ref<GUIList> Items;
};

}  // namespace Dravik
