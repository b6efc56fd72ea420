/*
 * Turns one font's bytes into shaped glyph runs through HarfBuzz and into distance fields through
 * FreeType. Shape yields glyph numbers and positions in ems; Glyph takes such a number and looks
 * in the atlas, then among the baked fields, and only then renders. Rendering sends the FreeType
 * outline into a single field builder that is reused, so a result must be consumed before the next
 * one is made. SaveFields and LoadFields carry rendered fields through a file whose header ties it
 * to the font's bytes and the field size.
 */
#include "engine/text/Font.h"

#include "base/Log.h"
#include "platform/Files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <hb.h>

#include <stdexcept>

namespace Engine {

// Each font has its own FreeType library, so fonts share no state and may be destroyed in any order.
struct Font::Faces {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    hb_buffer_t* buffer = nullptr;
    double emScale = 1;

    // Also runs when the Font constructor throws half way. The HarfBuzz calls accept null, the
    // FreeType ones are guarded here. The face must go before its library, because
    // FT_Done_FreeType also frees the faces the library still holds.
    ~Faces() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(hbFont);
        hb_face_destroy(hbFace);
        hb_blob_destroy(blob);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

struct OutlineTarget {
    DistanceField& field;
    double scale;

    Vec2 Point(const FT_Vector* v) const {
        return {static_cast<float>(v->x * scale), static_cast<float>(v->y * scale)};
    }
};

// Captureless lambdas convert to the plain function pointers FreeType wants, with the
// OutlineTarget travelling as the user pointer. A nonzero return would stop the decomposition. The
// two closing zeros are shift and delta, so points arrive in unaltered font units.
const FT_Outline_Funcs kOutlineFuncs = {
    [](const FT_Vector* to, void* user) {
        auto& target = *static_cast<OutlineTarget*>(user);
        target.field.MoveTo(target.Point(to));
        return 0;
    },
    [](const FT_Vector* to, void* user) {
        auto& target = *static_cast<OutlineTarget*>(user);
        target.field.LineTo(target.Point(to));
        return 0;
    },
    [](const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& target = *static_cast<OutlineTarget*>(user);
        target.field.QuadTo(target.Point(control), target.Point(to));
        return 0;
    },
    [](const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
        auto& target = *static_cast<OutlineTarget*>(user);
        target.field.CubicTo(target.Point(control1), target.Point(control2), target.Point(to));
        return 0;
    },
    0,
    0,
};

// "MWGF", the version, then the font's identity (see FieldsIdentity) and the glyph count, each a little-endian 32-bit
// number; then per glyph its number, the field's origin (signed), width and height, and its rows from the bottom.
constexpr std::string_view kFieldsMagic = "MWGF";
constexpr uint32_t kFieldsVersion = 1;
// Bounds each side read from a file, so that it converts to int without changing sign and a field
// takes at most 4096 * 4096 bytes.
constexpr uint32_t kMostFieldSide = 4096;

// Shifting makes the byte order independent of the machine: 0x0102 is written as 02 01 00 00.
void PutWord(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Reads the words of a `.glyphs` file in turn; FileError once it runs past the end.
struct FieldsReader {
    const std::filesystem::path& path;
    std::string_view bytes;
    size_t at = 0;

    // `at` never passes the end, so the subtraction cannot wrap, whereas `at + count` could for a
    // huge count.
    std::string_view Take(size_t count) {
        if (bytes.size() - at < count) throw FileError(path, "the glyph file is cut off");
        const std::string_view taken = bytes.substr(at, count);
        at += count;
        return taken;
    }
    uint32_t Word() {
        // Read as unsigned, since a plain char of 0x80 or more may be negative and would spread
        // its sign over the higher bytes.
        const auto* b = reinterpret_cast<const unsigned char*>(Take(4).data());
        return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
};

// True for characters such as a line feed or U+200D (zero width joiner), which draw nothing
// themselves and so are not worth a warning when the font lacks them.
bool IsInvisible(hb_codepoint_t c) {
    const hb_unicode_general_category_t category = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return category == HB_UNICODE_GENERAL_CATEGORY_CONTROL || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

}  // namespace

std::unique_ptr<Font> Font::Load(const std::string& path) {
    const std::string bytes = ReadFile(path);
    return std::make_unique<Font>(std::vector<uint8_t>(bytes.begin(), bytes.end()), path);
}

// The atlas takes its name from the member, which is declared earlier and already filled; the
// parameter has been moved from by then.
Font::Font(std::vector<uint8_t> fontBytes, std::string fontName)
    : bytes(std::move(fontBytes)), name(std::move(fontName)), faces(std::make_unique<Faces>()), atlas(name) {
    if (FT_Init_FreeType(&faces->library) != 0) throw std::runtime_error(name + ": FreeType did not start");
    // Neither FreeType nor the read-only HarfBuzz blob below copies the data. Both point into
    // `bytes`, which must not change while they live and, being declared before `faces`, is
    // destroyed after them.
    const FT_Error error =
        FT_New_Memory_Face(faces->library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &faces->face);
    if (error != 0) throw std::runtime_error(fmt::format("{}: not a font file (FreeType error {})", name, error));
    // The zero test also protects the divisions by the em size below.
    if (!FT_IS_SCALABLE(faces->face) || faces->face->units_per_EM == 0)
        throw std::runtime_error(name + ": the font has no outlines");

    faces->blob = hb_blob_create(reinterpret_cast<const char*>(bytes.data()), static_cast<unsigned>(bytes.size()),
                                 HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    faces->hbFace = hb_face_create(faces->blob, 0);
    faces->hbFont = hb_font_create(faces->hbFace);
    faces->buffer = hb_buffer_create();
    // HarfBuzz reports a failed allocation through an inert object rather than null, hence the
    // explicit question.
    if (!hb_buffer_allocation_successful(faces->buffer)) throw std::runtime_error(name + ": out of memory");

    // No scale is set on the HarfBuzz font, so it works in font units and dividing by the em size
    // gives ems.
    const double em = faces->face->units_per_EM;
    faces->emScale = 1 / em;
    hb_font_extents_t extents{};
    hb_font_get_h_extents(faces->hbFont, &extents);
    ascender = static_cast<float>(extents.ascender / em);
    descender = static_cast<float>(extents.descender / em);
    // The descender is negative, so subtracting it adds its depth: 800, -200 and a gap of 90 in a
    // 1000-unit font give 1.09.
    lineHeight = static_cast<float>((extents.ascender - extents.descender + extents.line_gap) / em);
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(faces->hbFont, character, &glyph);
}

// Looks the character up directly, without shaping, so substitutions play no part either. 600
// units in a 1000-unit font give 0.6.
float Font::Advance(char32_t character) const {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(faces->hbFont, character, &glyph)) return 0;
    return static_cast<float>(hb_font_get_glyph_h_advance(faces->hbFont, glyph) * faces->emScale);
}

void Font::Shape(std::string_view text, size_t start, size_t length, std::vector<ShapedGlyph>& out) {
    hb_buffer_t* buffer = faces->buffer;
    hb_buffer_clear_contents(buffer);
    // Handing over the whole text with a start and length, rather than a substring, lets HarfBuzz
    // see the neighbouring characters and makes the clusters offsets into the whole text.
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(start),
                       static_cast<int>(length));
    // Guessing fills in only what is unset, so the direction must come first; Hebrew letters would
    // otherwise turn the run right-to-left. Clearing the buffer drops the direction, so it is set
    // for each run.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    ReportMissing(text, start, length);
    hb_shape(faces->hbFont, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const double scale = faces->emScale;
    for (unsigned i = 0; i < count; ++i) {
        // After hb_shape, `codepoint` holds a glyph number, the kind Glyph expects, and no longer
        // a character.
        out.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance * scale),
                       Vec2(static_cast<float>(positions[i].x_offset * scale),
                            static_cast<float>(positions[i].y_offset * scale))});
    }
}

// Runs before shaping, while the buffer still holds characters rather than glyphs.
void Font::ReportMissing(std::string_view text, size_t start, size_t length) {
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(faces->buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
        const hb_codepoint_t c = infos[i].codepoint;
        hb_codepoint_t glyph = 0;
        if (hb_font_get_nominal_glyph(faces->hbFont, c, &glyph) || IsInvisible(c)) continue;
        // The set is kept as long as the font, so a character is reported with the first text that
        // lacked it and not again.
        if (reportedMissing.insert(c).second)
            Log::Warning("{}: no glyph for U+{:04X} in \"{}\"", name, static_cast<uint32_t>(c),
                         text.substr(start, length));
    }
}

const AtlasGlyph* Font::Glyph(uint32_t glyph) {
    // A glyph the atlas refused is not recorded there, so asking for it again repeats the lookup
    // or the rendering.
    if (const AtlasGlyph* known = atlas.Find(glyph)) return known;
    if (const auto found = baked.find(glyph); found != baked.end()) {
        const BakedField& field = found->second;
        // Add copies the texels into its page, so the pointer into `bakedBytes` need not outlive
        // this call.
        return atlas.Add(glyph, field.origin, field.size,
                         reinterpret_cast<const uint8_t*>(bakedBytes.data()) + field.offset);
    }
    return atlas.Add(glyph, Render(glyph));
}

// The result is the shared `field`, which Glyph and SaveFields overwrite too when they render.
const DistanceField& Font::Render(uint32_t glyph) {
    Outline(glyph);
    field.Render(GlyphAtlas::kSpread);
    return field;
}

// The font file's length and the checksum its header keeps of the whole file, then the field size.
std::array<uint32_t, 4> Font::FieldsIdentity() const {
    // A face without a `head` table contributes 0, leaving the file length to tell such fonts
    // apart.
    const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(faces->face, FT_SFNT_HEAD));
    return {static_cast<uint32_t>(bytes.size()), head ? static_cast<uint32_t>(head->CheckSum_Adjust) : 0,
            GlyphAtlas::kEmTexels, GlyphAtlas::kSpread};
}

void Font::SaveFields(const std::filesystem::path& path, std::span<const uint32_t> glyphs) {
    std::string out(kFieldsMagic);
    PutWord(out, kFieldsVersion);
    for (uint32_t word : FieldsIdentity()) PutWord(out, word);
    PutWord(out, static_cast<uint32_t>(glyphs.size()));
    for (uint32_t glyph : glyphs) {
        // Refers to the shared builder, so its numbers and pixels are written out before the next
        // round renders over them.
        const DistanceField& rendered = Render(glyph);
        // A glyph without ink (a space) has no place of its own.
        const IVec2 origin = rendered.Pixels().empty() ? IVec2(0) : rendered.Origin();
        // A negative origin survives the unsigned cast: -8 is stored as 0xfffffff8 and LoadFields
        // casts it back to -8.
        for (uint32_t word : {glyph, static_cast<uint32_t>(origin.x), static_cast<uint32_t>(origin.y),
                              static_cast<uint32_t>(rendered.Width()), static_cast<uint32_t>(rendered.Height())})
            PutWord(out, word);
        out.append(reinterpret_cast<const char*>(rendered.Pixels().data()), rendered.Pixels().size());
    }
    WriteFileAtomically(path, out);
}

size_t Font::LoadFields(const std::filesystem::path& path) {
    // This local hides the member of the same name; FieldsIdentity still measures the font's own
    // bytes.
    std::string bytes = ReadFile(path);
    FieldsReader in{path, bytes};
    if (in.Take(kFieldsMagic.size()) != kFieldsMagic) throw FileError(path, "not a glyph file");
    if (const uint32_t version = in.Word(); version != kFieldsVersion)
        throw FileError(path, fmt::format("glyph file version {} (this build reads {})", version, kFieldsVersion));
    for (uint32_t word : FieldsIdentity())
        if (in.Word() != word)
            throw FileError(path, fmt::format("made from another font than {} or at another size", name));
    // Each field takes at least its five words.
    const uint32_t count = in.Word();
    // Tested before reserving, so a false count cannot demand huge memory: with 1000 bytes left,
    // at most 50 fields are accepted.
    if (count > (bytes.size() - in.at) / 20) throw FileError(path, "the glyph file is cut off");
    std::unordered_map<uint32_t, BakedField> fields;
    fields.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t glyph = in.Word();
        const auto x = static_cast<int32_t>(in.Word());
        const auto y = static_cast<int32_t>(in.Word());
        const uint32_t width = in.Word(), height = in.Word();
        if (width > kMostFieldSide || height > kMostFieldSide)
            throw FileError(path, fmt::format("glyph {} claims a {}x{} field", glyph, width, height));
        const size_t offset = in.at;
        in.Take(static_cast<size_t>(width) * height);
        // If a glyph occurs twice the later field wins, and the returned size counts it once.
        fields.insert_or_assign(glyph, BakedField{IVec2(x, y), IVec2(width, height), offset});
    }
    if (in.at != bytes.size()) throw FileError(path, "the glyph file's length does not match its glyph count");
    // The members change only here, after the last check, which is how a failed load leaves
    // earlier fields in place. Fields are kept as offsets because moving a string may relocate its
    // characters.
    bakedBytes = std::move(bytes);
    baked = std::move(fields);
    return baked.size();
}

// Loads the glyph's outline into the field builder, scaled to atlas texels; a glyph that fails to load stays empty.
void Font::Outline(uint32_t glyph) {
    // Cleared first, so each early return below leaves an empty field rather than the previous
    // glyph's outline.
    field.Clear();
    if (FT_Load_Glyph(faces->face, glyph, FT_LOAD_NO_SCALE) != 0) {
        Log::Warning("{}: glyph {} does not load", name, glyph);
        return;
    }
    FT_GlyphSlot slot = faces->face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
    // Font units to texels: with 1000 units per em and 48 texels per em the factor is 0.048, so x
    // = 500 lands at 24.
    OutlineTarget target{field, static_cast<double>(GlyphAtlas::kEmTexels) * faces->emScale};
    FT_Outline_Decompose(&slot->outline, &kOutlineFuncs, &target);
}

}  // namespace Engine
