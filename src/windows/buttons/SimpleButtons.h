#pragma once
// The one-line entries of button lists: an image button and a text button.
#include <functional>
#include <string>

#include "base/Ref.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIItem.h"

namespace Dravik {

/// A list entry that is a button with a picture; each `Init` replaces the button's action.
class SimpleImageButton : public GUIItem {
    DESCRIBED(SimpleImageButton, GUIItem)

public:
    using GUIItem::Init;
    void Init(std::function<void()> onClick, const Engine::SpriteHandle& sprite);
    void Deinit() override;

private:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Ui::Image> image;
};

/// A list entry that is a button with a caption; each `Init` replaces the button's action.
class SimpleTextButton : public GUIItem {
    DESCRIBED(SimpleTextButton, GUIItem)

public:
    using GUIItem::Init;
    void Init(std::function<void()> onClick, const std::string& caption);
    void Deinit() override;

private:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> text;
};

}  // namespace Dravik
