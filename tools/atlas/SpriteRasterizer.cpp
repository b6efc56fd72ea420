/*
 * Turns one manifest entry into a premultiplied RGBA image plus the pivot, border and trim data
 * that go with it. Rasterize drives the work: SourceFile finds the file, RenderSvg or RenderEmoji
 * draws it at the size TargetSize picks, then the shadow is added and last the trim is cut. That
 * order matters, because each step measures against the picture the step before it left. Both
 * renderers draw on cairo surfaces and come back through FromCairo. Bad input ends in entry.Fail,
 * which throws, so no half-made sprite is returned.
 */
#include "atlas/SpriteRasterizer.h"

#include "atlas/PictureFile.h"
#include "atlas/SoftShadow.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace Engine::AtlasTool {

namespace {

// Upper bound for either side of the drawn picture, checked before a cairo surface of that size is
// created. Shadow margins are added later and are not counted against it.
constexpr int MaxSide = 4096;

// One deleter with two overloads serves both handle types; the pointer type held by the unique_ptr
// picks the matching destroy call.
struct CairoDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using Context = std::unique_ptr<cairo_t, CairoDeleter>;

struct GObjectDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};

// Takes ownership of the error: the text is copied out before the error is freed, so the caller
// must not touch the pointer afterwards. Null is accepted and gives a generic text.
std::string TakeMessage(GError* error) {
    std::string text = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) {
        g_error_free(error);
    }
    return text;
}

/// Cairo stores native-endian premultiplied ARGB words; our images are premultiplied RGBA bytes.
Image FromCairo(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image image = Image::Blank(width, height);
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes and may be larger than width * 4, so the row start is computed
        // on the byte pointer and only then read as 32-bit words.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Shifting the whole word gives the same channels on either byte order: 0x80402010 is
            // written as the bytes 40 20 10 80, red, green, blue, alpha. Both sides are
            // premultiplied, so no value is rescaled.
            const std::uint32_t argb = row[x];
            std::uint8_t* out = image.Pixel(x, y);
            out[0] = static_cast<std::uint8_t>(argb >> 16);
            out[1] = static_cast<std::uint8_t>(argb >> 8);
            out[2] = static_cast<std::uint8_t>(argb);
            out[3] = static_cast<std::uint8_t>(argb >> 24);
        }
    }
    return image;
}

Surface ToCairo(const Image& image) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
    const int stride = cairo_image_surface_get_stride(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            row[x] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    }
    // Cairo has to be told that the pixels were written behind its back, or it may go on using
    // what it knew of the surface before.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

/// The rasterised size of a picture whose own size is width × height.
std::pair<int, int> TargetSize(const SpriteEntry& entry, double width, double height) {
    double w = width;
    double h = height;
    if (entry.size && entry.size->fit) {
        const double scale = entry.size->width / std::max(width, height);
        w = width * scale;
        h = height * scale;
    } else if (entry.size) {
        w = entry.size->width;
        h = entry.size->height;
    }
    const int pixelsW = static_cast<int>(std::lround(w));
    const int pixelsH = static_cast<int>(std::lround(h));
    // The check runs on the rounded sides, so a very thin picture can fail: 1000×5 fitted into
    // 64×64 scales by 0.064 to 64×0.32, and the height rounds to 0. The message shows the
    // unrounded size.
    if (!(pixelsW >= 1 && pixelsH >= 1 && pixelsW <= MaxSide && pixelsH <= MaxSide)) {
        entry.Fail(fmt::format("a size of {}×{} pixels is out of range; give \"size\"", w, h));
    }
    return {pixelsW, pixelsH};
}

// Spellings to try, best first: as written, with the trailing fe0f toggled, then with every fe0f
// group removed. "1f441-fe0f-200d-1f5e8" gives itself, itself plus "-fe0f", and
// "1f441-200d-1f5e8". Duplicates can occur, as "2764-fe0f" yields "2764" twice; they cost only a
// repeated lookup.
std::vector<std::string> EmojiCandidates(const std::string& codePoints) {
    std::vector<std::string> names{codePoints};
    if (codePoints.ends_with("-fe0f")) {
        names.push_back(codePoints.substr(0, codePoints.size() - 5));
    } else {
        names.push_back(codePoints + "-fe0f");
    }
    std::string bare;
    std::size_t start = 0;
    while (start <= codePoints.size()) {
        // For the last group find returns npos, which min turns into the text's length; start then
        // moves one past it and ends the loop.
        const std::size_t end = std::min(codePoints.find('-', start), codePoints.size());
        const std::string group = codePoints.substr(start, end - start);
        if (group != "fe0f") {
            bare += (bare.empty() ? "" : "-") + group;
        }
        start = end + 1;
    }
    names.push_back(bare);
    return names;
}

}  // namespace

SpriteRasterizer::SpriteRasterizer(std::filesystem::path artFolder, std::filesystem::path emojiFolder)
    : artFolder(std::move(artFolder)), emojiFolder(std::move(emojiFolder)) {}

std::filesystem::path SpriteRasterizer::SourceFile(const SpriteEntry& entry) const {
    if (entry.source == SpriteSource::Svg) {
        const auto file = artFolder / entry.file;
        if (!std::filesystem::is_regular_file(file)) {
            entry.Fail(fmt::format("svg file \"{}\" not found in {}", entry.file, artFolder.string()));
        }
        return file;
    }
    // Checked apart from the lookup below so that a missing package is not reported as one unknown
    // emoji.
    if (!std::filesystem::is_directory(emojiFolder)) {
        entry.Fail(
            fmt::format("the emoji folder {} is missing; install the npm packages (npm ci)", emojiFolder.string()));
    }
    // The spelling outranks the format: a PNG under the exact name wins over a WebP under a looser
    // one.
    for (const auto& name : EmojiCandidates(entry.file)) {
        for (const char* extension : {".webp", ".png"}) {
            const auto file = emojiFolder / (name + extension);
            if (std::filesystem::is_regular_file(file)) {
                return file;
            }
        }
    }
    entry.Fail(fmt::format("no emoji picture for code points \"{}\" in {}", entry.file, emojiFolder.string()));
}

RasterSprite SpriteRasterizer::Rasterize(const SpriteEntry& entry) const {
    const auto file = SourceFile(entry);
    Image picture = entry.source == SpriteSource::Svg ? RenderSvg(entry, file) : RenderEmoji(entry, file);
    const int width = picture.width;
    const int height = picture.height;
    const auto [l, b, r, t] = entry.border;
    // Width and height here are those of the picture before its shadow, the size the manifest's
    // border is given in. At least one pixel must remain between opposite borders.
    if (l + r >= width || b + t >= height) {
        entry.Fail(fmt::format("\"border\" leaves no middle in a {}×{} sprite", width, height));
    }

    Margins margins;
    if (entry.shadow) {
        auto shadowed = AddSoftShadow(picture, *entry.shadow);
        picture = std::move(shadowed.image);
        margins = shadowed.margins;
    }

    RasterSprite sprite;
    // Only a pointer is kept, so the entry must outlive the returned sprite.
    sprite.entry = &entry;
    sprite.fullWidth = picture.width;
    sprite.fullHeight = picture.height;
    // The pivot is moved from the drawn picture to the shadowed one. With a width of 100, a pivot
    // of 0.5 and margins of 10 left and 20 right, it becomes (10 + 50) / 130, about 0.46, which is
    // still the same point of the drawing.
    sprite.pivot = {(margins.left + entry.pivot[0] * width) / static_cast<float>(picture.width),
                    (margins.bottom + entry.pivot[1] * height) / static_cast<float>(picture.height)};
    // All zeros mean no border. Adding the margins regardless would give a plain sprite a border
    // made of nothing but its shadow.
    if (entry.border != std::array<int, 4>{0, 0, 0, 0}) {
        sprite.border = {l + margins.left, b + margins.bottom, r + margins.right, t + margins.top};
    }
    if (entry.trim) {
        const PixelRect bounds = OpaqueBounds(picture);
        if (bounds != PixelRect{0, 0, picture.width, picture.height}) {
            sprite.trimmed = true;
            sprite.trimLeft = bounds.x;
            // Bounds count rows from the top while the trim counts from the bottom: in a picture
            // 100 high, bounds at y 10 with height 70 leave 20 below. It must be computed before
            // the crop replaces the picture and its height.
            sprite.trimBottom = picture.height - (bounds.y + bounds.height);
            picture = Crop(picture, bounds);
        }
    }
    sprite.image = std::move(picture);
    return sprite;
}

Image SpriteRasterizer::RenderSvg(const SpriteEntry& entry, const std::filesystem::path& file) const {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectDeleter> handle(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!handle) {
        entry.Fail(fmt::format("svg file \"{}\" does not load: {}", entry.file, TakeMessage(error)));
    }
    double width = 0;
    double height = 0;
    // This fails when the SVG's width and height do not resolve to pixels by themselves, for
    // instance when they are percentages or absent. The viewBox then supplies the natural size, so
    // a 0 0 24 24 box counts as 24×24.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
        RsvgLength w, h;
        RsvgRectangle viewBox;
        rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
        if (!hasViewBox) {
            entry.Fail(fmt::format("svg file \"{}\" has neither a pixel size nor a viewBox", entry.file));
        }
        width = viewBox.width;
        height = viewBox.height;
    }
    const auto [pixelsW, pixelsH] = TargetSize(entry, width, height);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsW, pixelsH));
    Context cr(cairo_create(surface.get()));
    // The viewport covers the whole surface, so librsvg scales the vectors to the target size and
    // no pixels are resampled.
    const RsvgRectangle viewport{0, 0, static_cast<double>(pixelsW), static_cast<double>(pixelsH)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
        entry.Fail(fmt::format("svg file \"{}\" does not render: {}", entry.file, TakeMessage(error)));
    }
    // Releases the context before the surface's pixels are read.
    cr.reset();
    return FromCairo(surface.get());
}

Image SpriteRasterizer::RenderEmoji(const SpriteEntry& entry, const std::filesystem::path& file) const {
    Image source;
    try {
        source = LoadPicture(file);
    } catch (const std::exception& error) {
        entry.Fail(fmt::format("emoji picture does not load: {}", error.what()));
    }
    // Needed before scaling: cairo expects premultiplied colour, and filtering straight alpha
    // would bleed the colour of transparent pixels into the edges. The early return below relies
    // on it too, as callers get premultiplied pixels either way.
    source.Premultiply();
    const auto [pixelsW, pixelsH] = TargetSize(entry, source.width, source.height);
    if (pixelsW == source.width && pixelsH == source.height) {
        return source;
    }
    const Surface input = ToCairo(source);
    Surface output(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsW, pixelsH));
    Context cr(cairo_create(output.get()));
    // The scale must be set before the source, because cairo fixes a source to the transformation
    // in force when it is set. Each axis has its own factor, so an exact size with another aspect
    // stretches the emoji.
    cairo_scale(cr.get(), static_cast<double>(pixelsW) / source.width, static_cast<double>(pixelsH) / source.height);
    cairo_set_source_surface(cr.get(), input.get(), 0, 0);
    // The filter belongs to the pattern that the call above has just created, so it cannot be set
    // earlier.
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());
    cr.reset();
    return FromCairo(output.get());
}

}  // namespace Engine::AtlasTool
