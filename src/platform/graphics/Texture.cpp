/*
 * Creates 2D textures and fills them, whole or by region. One constructor allocates and uploads in
 * a single pass, with mipmaps generated on request; the other reserves a fixed number of levels
 * that UpdateLevel fills one at a time. Both start in Create, which leaves the new texture bound
 * on the upload unit for the steps that follow. Each upload ends by unbinding it, making unit 0
 * active again and checking for GL errors.
 */
#include "platform/graphics/Texture.h"

#include "platform/graphics/Gl.h"
#include "platform/graphics/GraphicsContext.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

namespace {

constexpr int kMaxSize = 8192;

// Uploads go through a unit that drawing never samples, so they leave the device's bindings on unit 0 alone.
constexpr GLenum kUploadUnit = GL_TEXTURE7;

void BindForUpload(GLuint handle) {
    glActiveTexture(kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, handle);
}

// Rows premultiplied and sent at a time: a strip, not a second copy of a whole atlas.
constexpr int kStripRows = 64;

// Adding 127 before the division rounds to the nearest value: colour 200 at alpha 128 gives (25600
// + 127) / 255 = 100. Alpha 255 leaves a colour unchanged and alpha 0 makes it 0.
void Premultiply(const uint8_t* pixels, size_t texels, std::vector<uint8_t>& out) {
    out.assign(pixels, pixels + texels * 4);
    for (size_t i = 0; i < texels; ++i) {
        uint8_t* p = &out[i * 4];
        const unsigned a = p[3];
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * a + 127) / 255);
    }
}

}  // namespace

Texture::Texture(int w, int h, const uint8_t* pixels, const TextureOptions& textureOptions)
    : width(w), height(h), options(textureOptions) {
    Create();
    Upload(0, 0, w, h, pixels, true);
}

Texture::Texture(int w, int h, int levelCount, const TextureOptions& textureOptions)
    : width(w), height(h), levels(levelCount), options(textureOptions) {
    options.format = TextureFormat::Rgba8;
    options.premultiply = false;
    // Set before Create, which picks the minifying filter from it; with a single level the filter
    // must not ask for mipmaps.
    options.mipmaps = levelCount > 1;
    // Counts the levels down to 1x1: for 8x4 the loop stops at 4, for 8x4, 4x2, 2x1 and 1x1. A bad
    // count throws before any GL object exists.
    int most = 1;
    while ((w >> most) > 0 || (h >> most) > 0) ++most;
    if (levelCount < 1 || levelCount > most)
        throw std::runtime_error(fmt::format("{} mip levels do not fit a {}x{} texture", levelCount, w, h));
    Create();
    // The levels below the last one given are never sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levelCount - 1);
    // This storage is immutable: its size and level count stay fixed, and only the texels can be
    // replaced afterwards.
    glTexStorage2D(GL_TEXTURE_2D, levelCount, GL_RGBA8, w, h);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    CheckGl("texture storage");
}

void Texture::Create() {
    // Checked before glGenTextures, so a bad size leaves no GL object behind.
    if (width <= 0 || height <= 0 || width > kMaxSize || height > kMaxSize)
        throw std::runtime_error(fmt::format("texture size {}x{} is out of range (1 to {})", width, height, kMaxSize));
    glGenTextures(1, &handle);
    context = GraphicsContext::Current();
    BindForUpload(handle);
    const GLint minFilter = options.linear ? (options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR)
                                           : (options.mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, options.linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    // GL names belong to a context, so the same number in another one may be a different texture.
    // The handle is 0 when default-built or emptied by TakeOver.
    if (handle && context == GraphicsContext::Current()) glDeleteTextures(1, &handle);
}

void Texture::TakeOver(Texture& other) {
    // Without this, the texture would delete the very object it is about to keep.
    if (&other == this) return;
    // Tested before anything changes, so a refused call leaves both textures as they were.
    if (other.context != context) throw std::logic_error("a texture can only take over one of its own context");
    if (handle && context == GraphicsContext::Current()) glDeleteTextures(1, &handle);
    // Zeroing the other's handle keeps its destructor from deleting the object now owned here. Its
    // size fields stay, but its updates throw because they need a handle.
    handle = std::exchange(other.handle, 0);
    width = other.width;
    height = other.height;
    levels = other.levels;
    options = other.options;
    id = NextGraphicsId();
}

void Texture::Update(int x, int y, int w, int h, const uint8_t* pixels) {
    if (!handle || x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height)
        throw std::runtime_error(
            fmt::format("texture update {}x{} at {},{} lies outside the {}x{} texture", w, h, x, y, width, height));
    // Update writes level 0 only and would leave the other prepared levels showing old pixels.
    if (levels > 1) throw std::logic_error("a texture with its mip levels made in advance is updated by level");
    BindForUpload(handle);
    Upload(x, y, w, h, pixels, false);
}

void Texture::UpdateLevel(int level, int x, int y, int w, int h, const uint8_t* pixels) {
    // Each level halves the size but never drops below 1: level 7 of a 256x64 texture is 2x1.
    const int levelWidth = std::max(1, width >> level), levelHeight = std::max(1, height >> level);
    // A texture without prepared levels has `levels` 0 and accepts level 0 alone.
    if (!handle || level < 0 || level >= std::max(levels, 1) || !pixels || x < 0 || y < 0 || w <= 0 || h <= 0 ||
        x + w > levelWidth || y + h > levelHeight)
        throw std::runtime_error(fmt::format("texture update {}x{} at {},{} lies outside level {} of the {}x{} texture",
                                             w, h, x, y, level, width, height));
    BindForUpload(handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    CheckGl("texture upload");
}

// The texture must already be bound on the upload unit. `allocate` defines level 0 afresh;
// otherwise only the given region is written.
void Texture::Upload(int x, int y, int w, int h, const uint8_t* pixels, bool allocate) {
    const bool rgba = options.format == TextureFormat::Rgba8;
    const bool premultiply = pixels && rgba && options.premultiply;
    // R8 rows are packed without padding: with an alignment of 4, GL would step 8 bytes for each
    // row 5 texels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, rgba ? 4 : 1);
    const GLenum format = rgba ? GL_RGBA : GL_RED;
    // When premultiplying, this only reserves the storage, and the strips below fill it.
    if (allocate)
        glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, w, h, 0, format, GL_UNSIGNED_BYTE,
                     premultiply ? nullptr : pixels);
    else if (!premultiply)
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, format, GL_UNSIGNED_BYTE, pixels);
    if (premultiply) {
        std::vector<uint8_t> strip;
        const size_t rowBytes = static_cast<size_t>(w) * 4;
        // The last strip takes what is left: 150 rows go up as 64, 64 and 22.
        for (int row = 0; row < h; row += kStripRows) {
            const int rows = std::min(kStripRows, h - row);
            Premultiply(pixels + static_cast<size_t>(row) * rowBytes, static_cast<size_t>(w) * rows, strip);
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + row, w, rows, format, GL_UNSIGNED_BYTE, strip.data());
        }
    }
    // Runs after the last strip, since the smaller levels are computed from the finished level 0.
    // Levels made in advance are left to UpdateLevel.
    if (options.mipmaps && levels == 0) glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    CheckGl("texture upload");
}

}  // namespace Engine
