#pragma once
// A sprite on a canvas: drawn whole (simple), as a nine-slice from the sprite's borders (sliced), repeated (tiled),
// or partly, by a fill amount (filled: horizontal, vertical or radial). Without a sprite, or with one that is not
// found, it draws a plain quad in its colour. Its preferred layout size is the sprite's own size in pixels.
#include <memory>

#include "engine/render/sprites/SpriteGeometry.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {
class AtlasLibrary;
}

namespace Engine::Ui {

// Nested, since the platform's Engine::Image is the picture decoded from a file.
class Image : public Graphic, public ILayoutElement {
    DESCRIBED(Image, Graphic)

public:
    const SpriteHandle& GetSprite() const { return sprite; }
    void SetSprite(SpriteHandle value);
    /// A sprite from code rather than by name (a picture built at run time).
    void SetSprite(std::shared_ptr<const Engine::Sprite> value);
    /// The sprite drawn, loaded on first use; null without one.
    const Engine::Sprite* Sprite() const;
    ImageType Type() const { return type; }
    void SetType(ImageType value);
    float FillAmount() const { return fillAmount; }
    /// Clamped to 0 to 1.
    void SetFillAmount(float value);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value);
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value);
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);
    /// Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    const Texture* MainTexture() const override;
    float LayoutValue(int axis, LayoutSize kind) const override;

protected:
    void PopulateMesh(std::vector<Vertex>& out) override;

private:
    SpriteHandle sprite;
    mutable std::shared_ptr<const Engine::Sprite> loaded;
    mutable const AtlasLibrary* loadedFrom = nullptr;
    bool direct = false;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
};

}  // namespace Engine::Ui
