#pragma once
// The floating message with a row of item icons under its text.
#include <vector>

#include "core/numbers/StringHashed.h"
#include "engine/anim/Animator.h"
#include "gui/lists/GUIList.h"
#include "items/values/Item.h"
#include "windows/soaring/SoaringText.h"

namespace Dravik {

/// Shows a message with one icon per item in a panel that its animator slides in and out; the panel's closing
/// animation calls `Deactivate` to end the message. `Show` does nothing unless the scene's message is this kind.
class SoaringTextItems : public SoaringText {
    DESCRIBED(SoaringTextItems, SoaringText)

public:
    static SoaringTextItems* Instance() { return dynamic_cast<SoaringTextItems*>(SoaringText::Instance()); }
    static void Show(const std::vector<Item>& shown, const std::string& message, float duration);

    using SoaringText::Init;
    void Init(const std::string& message, float duration, Engine::RectTransform* element) override;
    /// Starts the panel's closing animation.
    void Deinit() override;
    /// Clears the icons and hides the message.
    void Deactivate();

private:
    Engine::Ref<GUIList> items;
    Engine::Ref<Engine::Animator> Animator;
    StringHashed animationBoolName{"on"};
};

}  // namespace Dravik
