#pragma once
// The report of a text key that reached the screen without a text in the current language. Localization writes such
// a key between markers; a label raises the report when it is given a marked text, and the playtest driver fails a
// script on it.
#include <string_view>

#include "base/Event.h"

namespace Engine {

class MissingTextKey {
public:
    /// What localization writes on both sides of a key that has no text.
    static constexpr std::string_view kMarker = "#!#";

    /// Raises `OnShown` once for each marked key in the text.
    static void ReportMarked(std::string_view text);

    /// Raised with the key each time a label shows a key that has no text.
    static Event<std::string_view>& OnShown() {
        static Event<std::string_view> event;
        return event;
    }
};

}  // namespace Engine
