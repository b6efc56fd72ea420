/*
 * Fills lines greedily, glyph by glyph, cutting at the last spaces after a word or, failing that,
 * at a cluster start.
 */
#include "engine/text/LineBreaker.h"

namespace Engine {

namespace {

float Width(std::span<const BreakGlyph> glyphs, uint32_t begin, uint32_t end, bool trimSpaces) {
    while (trimSpaces && end > begin && glyphs[end - 1].space) --end;
    float width = 0;
    for (uint32_t i = begin; i < end; ++i) width += glyphs[i].advance;
    return width;
}

}  // namespace

void BreakParagraph(std::span<const BreakGlyph> glyphs, uint32_t begin, uint32_t end, float maxWidth,
                    std::vector<LineRange>& lines) {
    uint32_t lineStart = begin;
    // Just after the last spaces that follow a word on this line, or lineStart when there are none.
    uint32_t breakAfterSpaces = begin;
    bool lineHasInk = false;
    float pen = 0;
    for (uint32_t i = begin; i < end; ++i) {
        const BreakGlyph& glyph = glyphs[i];
        if (glyph.space) {
            if (lineHasInk) breakAfterSpaces = i + 1;
            pen += glyph.advance;
            continue;
        }
        // With a limit of 5 and advances of 1, "aaa bbb" overflows at the second b: glyphs 0 to 3
        // form a line of width 3, and the pen restarts at 1 for the b carried over.
        while (pen + glyph.advance > maxWidth) {
            uint32_t cut = breakAfterSpaces;
            if (cut == lineStart) {
                cut = i;
                while (cut > lineStart && !glyphs[cut].clusterStart) --cut;
            }
            // Nothing precedes this cluster on the line, so it stays although too wide; cutting
            // here would loop forever on empty lines.
            if (cut == lineStart) break;
            lines.push_back({lineStart, cut, Width(glyphs, lineStart, cut, true)});
            lineStart = breakAfterSpaces = cut;
            pen = Width(glyphs, lineStart, i, false);
        }
        pen += glyph.advance;
        lineHasInk = true;
    }
    lines.push_back({lineStart, end, Width(glyphs, lineStart, end, true)});
}

}  // namespace Engine
