#pragma once
#include "base/Math.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A stretch of visible text in one style, from `start` to the next span's start.
struct TextSpan {
    /// Byte offsets of the span's first character in the visible text and in the marked-up text.
    uint32_t start = 0;
    uint32_t sourceStart = 0;
    bool colored = false;
    Color color;
    bool bold = false;
};

/// Splits marked-up text into what is shown and the spans that style it. It knows `<color=#rrggbb>`, `</color>`,
/// `<b>` and `</b>`, nested; any other tag, a malformed one, or a closing tag with nothing to close is shown as
/// written. An open tag that is never closed lasts to the end.
class RichText {
public:
    /// With `tags` off, all of `source` is shown as one plain span.
    void Parse(std::string_view source, bool tags);

    const std::string& Visible() const { return visible; }
    std::span<const TextSpan> Spans() const { return spans; }
    /// Index of the span that holds the visible byte at `offset`.
    size_t SpanAt(uint32_t offset) const;
    /// Where the visible byte at `offset` came from in the marked-up text.
    uint32_t SourceOffset(uint32_t offset) const;

private:
    bool Apply(std::string_view tag);
    void StartSpan(uint32_t sourceStart);

    std::string visible;
    std::vector<TextSpan> spans;
    std::vector<Color> colors;
    int boldDepth = 0;
};

}  // namespace Engine
