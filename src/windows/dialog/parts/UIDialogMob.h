#pragma once
// The characters of a dialog.
#include <string>

#include "base/Ref.h"
#include "core/numbers/StringHashed.h"
#include "effects/portraits/MobPrefabPool.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "windows/dialog/parts/UIDialogPart.h"

namespace Dravik {

/// A character with a speech bubble; the bubble hides without text. A record's id picks the character whose entity
/// has it; any other id shows the default character, the first view's, with its first animation.
class UIDialogMob : public UIDialogPart {
    DESCRIBED(UIDialogMob, UIDialogPart)

public:
    void Init(UIDialog& owner, const Record& data, DialogParts::Callback& onClose) override;

    static inline const Engine::Node* PrefabDefault = nullptr;
    static inline StringHashed FirstAnimation;

private:
    Engine::Ref<Engine::Node> mobBubble;
    Engine::Ref<Engine::Text> mobBubbleText;
    Engine::Ref<MobPrefabPool> prefabPool;
};

/// The same with a button in the bubble; the button does not close the dialog.
class UIDialogMobButton : public UIDialogPart {
    DESCRIBED(UIDialogMobButton, UIDialogPart)

public:
    void Init(UIDialog& owner, const Record& data, DialogParts::Callback& onClose) override;

    static inline const Engine::Node* PrefabDefault = nullptr;
    static inline StringHashed FirstAnimation;

private:
    Engine::Ref<Engine::Node> mobBubble;
    Engine::Ref<Engine::Text> mobBubbleText;
    Engine::Ref<Engine::Text> mobBubbleButtonText;
    Engine::Ref<Engine::Button> mobBubbleButton;
    Engine::Ref<MobPrefabPool> prefabPool;
};

}  // namespace Dravik
