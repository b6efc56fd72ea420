/*
 * Draws a texture, or the part of it chosen by uvRect, as one quad stretched over the node's
 * rectangle.
 */
#include "engine/ui/RawImage.h"

#include "base/Describe.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

DESCRIBE(RawImage)

void RawImage::Describe(Type<RawImage>& type) { type.Field("uvRect", &RawImage::uvRect); }

void RawImage::SetTexture(std::shared_ptr<const Engine::Texture> value) {
    if (value == texture) return;
    texture = std::move(value);
    // The quads hold no reference to the texture, so a new one leaves them valid.
    SetMaterialDirty();
}

void RawImage::SetUvRect(const Engine::Rect& value) {
    if (value == uvRect) return;
    uvRect = value;
    SetVerticesDirty();
}

void RawImage::PopulateMesh(std::vector<Vertex>& out) { AddQuad(out, Rect().LocalRect(), uvRect, Color()); }

}  // namespace Engine
