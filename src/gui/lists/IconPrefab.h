#pragma once
// The common icon entry: an image with an optional caption.
#include <any>
#include <memory>
#include <string>

#include "base/Math.h"
#include "base/Routine.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gui/bindings/IBindableViewModel.h"
#include "gui/lists/GUIItem.h"

namespace Engine {
class Animator;
class Material;
}  // namespace Engine

namespace Dravik {

class ILabeledIcon;

/// Shows a sprite and a caption; an empty caption hides its panel until the next enabling, and an inactive icon is
/// drawn grey (only when its image has a material of its own to go back to). With `UseAnimDelay` it appears after
/// a delay set by its position in its list. As a view model it takes a sprite or a labelled icon and ignores data
/// of any other kind.
class IconPrefab : public GUIItem, public IBindableViewModel {
    DESCRIBED(IconPrefab, GUIItem)

public:
    using GUIItem::Init;
    /// With playSound the full `Init`; without, only marks the entry filled (no sound, no event).
    void Init(bool playSound);
    virtual void Init(const Engine::SpriteHandle& sprite, const std::string& text, bool useFontColorSettings);
    void Init(const Engine::SpriteHandle& sprite, const Engine::Color& color, const std::string& text,
              bool useFontColorSettings);
    /// Without an icon: no sprite and the caption "?".
    void Init(const ILabeledIcon* icon, bool isActive, bool useFontColorSettings);
    void SetImage(const Engine::SpriteHandle& sprite);
    void SetAnimSpeed(float speed);

    bool Active() const { return _active; }
    void Active(bool value);
    int TextSize() const;
    void TextSize(int value);
    /// The image's own material, taken from it the first time it is asked for.
    std::shared_ptr<Engine::Material> DefaultMaterial();

    std::any DataContext() const override { return dataContext; }
    void DataContext(const std::any& data) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    virtual void SetActive(bool isActive);
    virtual void ApplyDataContext(const std::any& data);

    Engine::Ref<Engine::Ui::Image> Image;
    Engine::Ref<Engine::Text> Text;
    Engine::Ref<Engine::Node> TextPanel;
    bool UseAnimDelay = false;
    Engine::Ref<Engine::Animator> ItemAnim;

private:
    Engine::Routine Appear();

    std::shared_ptr<Engine::Material> defaultMaterial;
    bool _active = true;
    std::any dataContext;
};

}  // namespace Dravik
