#pragma once
// Labels that follow another label.
#include <string>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Dravik {

/// A text label with nothing added, for content that names the extended label.
class TextExtended : public Engine::Text {
    DESCRIBED(TextExtended, Engine::Text)
};

/// Writes `master`'s text into `slave` through `mask` ("{0}" is the text) whenever the master's text changes;
/// with `useMultiplicator` the number in it (its digits alone, 0 when there are none or too many) is scaled by
/// `multiplicator` first, so that an old price can follow the new one. Without both labels it does nothing.
class TextSlave : public Engine::Component {
    DESCRIBED(TextSlave, Engine::Component)

public:
    void Copy();
    /// The text `Copy` writes for a master text.
    std::string Formatted(const std::string& text) const;

    Engine::Ref<Engine::Text> master;
    Engine::Ref<Engine::Text> slave;
    std::string mask = "{0}";
    bool useMultiplicator = false;
    float multiplicator = 1;
    std::string cash;

protected:
    void Update() override;
};

}  // namespace Dravik
