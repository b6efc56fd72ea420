#pragma once
// The report of a text key that reached the screen without a text in the current language. Localization raises it
// where it resolves keys for display; the playtest driver fails a script on it.
#include <string_view>

#include "base/Event.h"

namespace Engine {

class MissingTextKey {
public:
    /// Raised with the key each time a label shows a key that has no text.
    static Event<std::string_view>& OnShown() {
        static Event<std::string_view> event;
        return event;
    }
};

}  // namespace Engine
