#pragma once
// The common icon entry: an image with an optional caption.
#include <any>
#include <string>

#include "engine/render/SpriteHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gui/bindings/IBindableViewModel.h"
#include "gui/lists/GUIItem.h"

namespace Dravik {

/// Shows a sprite and a caption; an empty caption hides its panel until the next enabling. As a view model it
/// takes a sprite as its data and ignores data of any other kind.
class IconPrefab : public GUIItem, public IBindableViewModel {
    DESCRIBED(IconPrefab, GUIItem)

public:
    using GUIItem::Init;
    virtual void Init(const Engine::SpriteHandle& sprite, const std::string& text, bool useFontColorSettings);
    void SetImage(const Engine::SpriteHandle& sprite);

    std::any DataContext() const override { return dataContext; }
    void DataContext(const std::any& data) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    virtual void ApplyDataContext(const std::any& data);

    Engine::Ref<Engine::Ui::Image> Image;
    Engine::Ref<Engine::Text> Text;
    Engine::Ref<Engine::Node> TextPanel;

private:
    std::any dataContext;
};

}  // namespace Dravik
