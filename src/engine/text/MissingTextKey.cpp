/*
 * Finds pairs of markers and raises the event with the key between them; an opening marker without
 * a partner ends the search.
 */
#include "engine/text/MissingTextKey.h"

namespace Engine {

void MissingTextKey::ReportMarked(std::string_view text) {
    for (size_t start = text.find(kMarker); start != std::string_view::npos;) {
        const size_t key = start + kMarker.size();
        const size_t end = text.find(kMarker, key);
        if (end == std::string_view::npos) return;
        OnShown().Raise(text.substr(key, end - key));
        start = text.find(kMarker, end + kMarker.size());
    }
}

}  // namespace Engine
