#pragma once
// What a neighbour walking the town says when the player greets it.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Dravik {

/// Says its phrases in turn, one per `Greet`, as the floating message headed by the speaker's name. Both are text
/// keys; without phrases it says nothing.
class UnitGreeting : public Engine::Component {
    DESCRIBED(UnitGreeting, Engine::Component)

public:
    static constexpr const char* LineKey = "walker_greeting_line";

    void Greet();
    /// The line the next `Greet` shows.
    std::string NextLine() const;

    std::string Name;
    std::vector<std::string> Phrases;
    float Duration = 2.5f;

private:
    size_t next = 0;
};

}  // namespace Dravik
