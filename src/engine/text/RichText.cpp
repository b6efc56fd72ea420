/*
 * Strips known tags from a text while recording style spans that map visible bytes back to the
 * source. Parse walks the source once; Apply updates the bold depth and color stack, and StartSpan
 * records the resulting style.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

bool ParseHexColor(std::string_view text, Color& color) {
    if (text.size() != 7 || text[0] != '#') return false;
    uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    // Parsing stops at the first character that is not a hex digit, so the end must be checked to
    // reject "#12zz34".
    if (error != std::errc() || end != text.data() + text.size()) return false;
    color = Color::Hex(rgb);
    return true;
}

}  // namespace

void RichText::Parse(std::string_view source, bool tags) {
    visible.clear();
    spans.clear();
    colors.clear();
    boldDepth = 0;
    // A span at offset 0 always exists, so SpanAt can subtract one without wrapping.
    spans.push_back({});
    if (!tags) {
        visible.assign(source);
        return;
    }
    size_t i = 0;
    while (i < source.size()) {
        if (source[i] == '<') {
            const size_t close = source.find('>', i + 1);
            if (close != std::string_view::npos && Apply(source.substr(i + 1, close - i - 1))) {
                i = close + 1;
                StartSpan(static_cast<uint32_t>(i));
                continue;
            }
        }
        // After a refused tag only the "<" is shown and scanning resumes behind it, so "<<b>"
        // shows one "<" and still turns bold.
        visible.push_back(source[i++]);
    }
}

bool RichText::Apply(std::string_view tag) {
    if (tag == "b") {
        ++boldDepth;
    } else if (tag == "/b") {
        if (boldDepth == 0) return false;
        --boldDepth;
    } else if (tag == "/color") {
        if (colors.empty()) return false;
        colors.pop_back();
    } else if (tag.starts_with("color=")) {
        Color color;
        if (!ParseHexColor(tag.substr(6), color)) return false;
        colors.push_back(color);
    } else {
        return false;
    }
    return true;
}

void RichText::StartSpan(uint32_t sourceStart) {
    const auto start = static_cast<uint32_t>(visible.size());
    // Tags with no visible text between them share one span, which takes the final style and
    // source position.
    if (spans.back().start != start) spans.push_back({});
    TextSpan& span = spans.back();
    span.start = start;
    span.sourceStart = sourceStart;
    span.colored = !colors.empty();
    span.color = colors.empty() ? Color{} : colors.back();
    span.bold = boldDepth > 0;
}

size_t RichText::SpanAt(uint32_t offset) const {
    const auto after = std::upper_bound(spans.begin(), spans.end(), offset,
                                        [](uint32_t o, const TextSpan& span) { return o < span.start; });
    return static_cast<size_t>(after - spans.begin()) - 1;
}

uint32_t RichText::SourceOffset(uint32_t offset) const {
    const TextSpan& span = spans[SpanAt(offset)];
    // In "<b>hi" the span starts at visible 0 and source 3, so offset 1 maps to 4.
    return span.sourceStart + (offset - span.start);
}

}  // namespace Engine
