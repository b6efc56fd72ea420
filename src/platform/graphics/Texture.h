#pragma once
#include "platform/graphics/GraphicsTypes.h"

#include <cstdint>

namespace Engine {

struct TextureOptions {
    TextureFormat format = TextureFormat::Rgba8;
    /// Multiplies colour by alpha while uploading straight-alpha RGBA8 (art is stored straight, drawn premultiplied).
    bool premultiply = true;
    bool mipmaps = true;
    bool linear = true;
};

/// A 2D GL texture. Rows are uploaded in the order given, so the first row of an image file is v = 0. A default-built
/// texture has no GL object (useful as an identity in tests). Creation and updates need a current GL context and throw
/// std::runtime_error on bad sizes or GL errors. It belongs to the context current when it was made: destroyed while
/// another is current (or none), it leaves the GL object to its own context rather than delete another's.
class Texture {
public:
    Texture() = default;
    /// `pixels` holds width * height texels (4 bytes each for RGBA8, 1 for R8), or is null for an empty texture.
    Texture(int width, int height, const uint8_t* pixels, const TextureOptions& options);
    /// An empty RGBA8 texture of `levels` mip levels made in advance, to be filled with UpdateLevel; nothing is
    /// premultiplied or generated on the way in.
    Texture(int width, int height, int levels, const TextureOptions& options);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces a region (origin at the first row) with tightly packed texels; regenerates mipmaps when the texture has
    /// them.
    void Update(int x, int y, int width, int height, const uint8_t* pixels);
    /// Replaces a region of one mip level of a texture made with its levels, with tightly packed RGBA8 texels.
    void UpdateLevel(int level, int x, int y, int width, int height, const uint8_t* pixels);

    /// Takes `other`'s GL object, size and levels in place of its own, leaving `other` without one, so that whoever
    /// holds this texture draws the new pixels. It gets a new Id, so a device that had it bound binds it afresh.
    /// std::logic_error when the two belong to different contexts.
    void TakeOver(Texture& other);

    int Width() const { return width; }
    int Height() const { return height; }
    uint32_t Handle() const { return handle; }
    uint64_t Id() const { return id; }
    /// The graphics context it was made in (GraphicsContext), 0 for one without a GL object.
    uint64_t Context() const { return context; }
    const TextureOptions& Options() const { return options; }

private:
    void Create();
    void Upload(int x, int y, int w, int h, const uint8_t* pixels, bool allocate);

    uint32_t handle = 0;
    uint64_t id = NextGraphicsId();
    uint64_t context = 0;
    int width = 0, height = 0;
    // Mip levels made in advance; 0 when the device makes them.
    int levels = 0;
    TextureOptions options;
};

}  // namespace Engine
