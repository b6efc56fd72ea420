#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// What line breaking needs to know of one glyph.
struct BreakGlyph {
    float advance = 0;
    /// A space: lines may break after it, and it does not count towards the width at a line's end.
    bool space = false;
    /// The first glyph of its character cluster: a word too long for a line may be cut before it.
    bool clusterStart = true;
};

/// Glyphs [begin, end) on one line and their width without the spaces at its end.
struct LineRange {
    uint32_t begin = 0, end = 0;
    float width = 0;
};

/// Breaks one paragraph, glyphs [begin, end), into lines no wider than `maxWidth`, appending them to `lines`. Lines
/// break after spaces; a word longer than a line is cut between clusters. Every line holds at least one cluster, so
/// a cluster wider than `maxWidth` sits alone on a line that is too wide. An empty paragraph gives one empty line.
void BreakParagraph(std::span<const BreakGlyph> glyphs, uint32_t begin, uint32_t end, float maxWidth,
                    std::vector<LineRange>& lines);

}  // namespace Engine
