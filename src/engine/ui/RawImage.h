#pragma once
// A texture on a canvas (a downloaded picture, a render target), showing the part of it given by `uvRect`. Without
// a texture it draws a plain quad in its colour.
#include <memory>

#include "engine/ui/Graphic.h"

namespace Engine {

class RawImage : public Graphic {
    DESCRIBED(RawImage, Graphic)

public:
    const std::shared_ptr<const Engine::Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<const Engine::Texture> value);
    /// The shown part in texture coordinates, lower left corner and size.
    const Engine::Rect& UvRect() const { return uvRect; }
    void SetUvRect(const Engine::Rect& value);

    const Engine::Texture* MainTexture() const override { return texture.get(); }

protected:
    void PopulateMesh(std::vector<Vertex>& out) override;

private:
    std::shared_ptr<const Engine::Texture> texture;
    Engine::Rect uvRect{0, 0, 1, 1};
};

}  // namespace Engine
