/*
 * Draws a sprite over the node's rectangle and reports the sprite's size to the layout. The sprite
 * comes either from a handle, loaded on demand by Sprite(), or straight from code, and the direct
 * flag tells the two apart. Changes only mark the quads dirty; the work happens later in
 * PopulateMesh, which settles the area and leaves the quads to BuildSpriteQuads. A new sprite also
 * asks for a layout pass, since its size feeds LayoutValue.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/sprites/AtlasLibrary.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine::Ui {

DESCRIBE(Image)

void Image::Describe(Engine::Type<Image>& type) {
    type.Field("sprite", &Image::sprite);
    type.Field("type", &Image::type);
    type.Field("fillMethod", &Image::fillMethod);
    type.Field("fillOrigin", &Image::fillOrigin);
    type.Field("fillAmount", &Image::fillAmount);
    type.Field("fillClockwise", &Image::fillClockwise);
    type.Field("fillCenter", &Image::fillCenter);
    type.Field("preserveAspect", &Image::preserveAspect);
}

void Image::SetSprite(SpriteHandle value) {
    // An equal handle is still applied while a sprite from code is showing, since that one has to
    // give way.
    if (value == sprite && !direct) return;
    sprite = std::move(value);
    loaded.reset();
    // Forgetting the library lets Sprite() look the new handle up in the same library that served
    // the old one.
    loadedFrom = nullptr;
    direct = false;
    SetVerticesDirty();
    if (RectTransform* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkForRebuild(*rect);
}

// A null pointer counts as a direct choice too: the image then draws plain and no handle is
// loaded.
void Image::SetSprite(std::shared_ptr<const Engine::Sprite> value) {
    sprite = {};
    loaded = std::move(value);
    direct = true;
    SetVerticesDirty();
    if (RectTransform* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkForRebuild(*rect);
}

void Image::SetType(ImageType value) {
    if (value == type) return;
    type = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // Written so that NaN fails the comparison and becomes 0, as negatives do; 1.5 becomes 1.
    value = value > 0 ? std::min(value, 1.0f) : 0.0f;
    if (value == fillAmount) return;
    fillAmount = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    if (value == fillMethod) return;
    fillMethod = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int value) {
    if (value == fillOrigin) return;
    fillOrigin = value;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (value == fillClockwise) return;
    fillClockwise = value;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (value == preserveAspect) return;
    preserveAspect = value;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    const Engine::Sprite* s = Sprite();
    if (!s) return;
    RectTransform& rect = Rect();
    rect.SetSizeWithCurrentAnchors(0, s->originalSize.x);
    rect.SetSizeWithCurrentAnchors(1, s->originalSize.y);
}

const Sprite* Image::Sprite() const {
    // A sprite from content loads once an atlas library exists (until then the image draws plain), and is looked
    // up once per library, so that a missing one is reported once.
    const AtlasLibrary* library = AtlasLibrary::Main();
    if (!direct && !loaded && library && library != loadedFrom && !sprite.Empty()) {
        loadedFrom = library;
        loaded = sprite.Load();
    }
    return loaded.get();
}

const Texture* Image::MainTexture() const {
    const Engine::Sprite* s = Sprite();
    if (!s || !s->atlas) return s ? s->Texture() : nullptr;
    // A whole picture may be drawn larger than its pixels; a sliced or tiled one draws its pixels at one a unit.
    float stretch = 1;
    if ((type == ImageType::Simple || type == ImageType::Filled) && s->originalSize.x > 0 && s->originalSize.y > 0) {
        const Engine::Rect area = Rect().LocalRect();
        // The larger axis decides: a 100 by 50 sprite over 300 by 100 units gives max(1, 3, 2) =
        // 3, and a rectangle smaller than the sprite stays at 1.
        stretch = std::max({stretch, area.width / s->originalSize.x, area.height / s->originalSize.y});
    }
    const AtlasLibrary* library = AtlasLibrary::Main();
    return s->atlas->DrawnTexture((library ? library->InterfaceScale() : 1) * stretch);
}

float Image::LayoutValue(int axis, LayoutSize kind) const {
    // The minimum is 0 and the kinds other than minimum and preferred give -1, whatever the
    // sprite.
    if (kind != LayoutSize::Preferred) return kind == LayoutSize::Min ? 0.0f : -1.0f;
    const Engine::Sprite* s = Sprite();
    return s ? s->originalSize[axis & 1] : 0.0f;
}

void Image::PopulateMesh(std::vector<Vertex>& out) {
    Engine::Rect area = Rect().LocalRect();
    const Engine::Sprite* s = Sprite();
    if (!s) {
        AddQuad(out, area, {0, 0, 1, 1}, Color());
        return;
    }
    if (preserveAspect && (type == ImageType::Simple || type == ImageType::Filled) && s->originalSize.x > 0 &&
        s->originalSize.y > 0) {
        // Shrinks the drawn area on one axis to the sprite's proportions, around the pivot.
        const float aspect = s->originalSize.x / s->originalSize.y;
        const Vec2 pivot = Rect().Pivot();
        // A 200 by 100 sprite (aspect 2) in a 300 by 100 area is narrowed to 200; the 100 units
        // left over are split by the pivot, 50 on each side at 0.5, so the pivot point stays in
        // place. The floor under the height avoids a division by zero for a flat rectangle.
        if (area.width / std::max(area.height, 1e-6f) > aspect) {
            const float width = area.height * aspect;
            area.x += (area.width - width) * pivot.x;
            area.width = width;
        } else {
            const float height = area.width / aspect;
            area.y += (area.height - height) * pivot.y;
            area.height = height;
        }
    }
    SpriteShape drawn;
    drawn.type = type;
    drawn.fillMethod = fillMethod;
    drawn.fillOrigin = fillOrigin;
    drawn.fillAmount = fillAmount;
    drawn.fillClockwise = fillClockwise;
    drawn.fillCenter = fillCenter;
    // The mesh is in local units, so the quads need no transform and get the identity.
    BuildSpriteQuads(*s, drawn, area, Mat4(1), Color(), out);
}

}  // namespace Engine::Ui
