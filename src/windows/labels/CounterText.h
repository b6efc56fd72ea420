#pragma once
// A number that counts to its new value.
#include <string>

#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Dravik {

/// Counts the shown integer from one value to another within `time` seconds, in steps that catch up after a long
/// frame, and ends on the exact target with the animator's "play" on. A new count stops the running one; an
/// inactive object counts nothing, and a label that holds no integer is logged and counts nothing.
class CounterText : public Engine::Component {
    DESCRIBED(CounterText, Engine::Component)

public:
    void RunCounter(int from, int target);
    /// From the integer the label shows now.
    void RunCounter(int target);
    /// Shows the count at once.
    void Set(int count);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Count(int from, int target);
    void SetPlaying(bool playing);

    /// "{0}" is the count.
    std::string pattern = "{0}";
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::Text> text;
    /// Seconds per step when the values are equal or `time` is 0.
    float step = 0.01f;
    /// Seconds for the whole count.
    float time = 0.7f;
};

}  // namespace Dravik
