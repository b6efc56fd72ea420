#pragma once
// The dialogs section of the engine's showcase.
#include <string>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Dravik {

/// Buttons that open each kind of dialog line, a shortage of hammers to buy with gems and a slow task to wait for;
/// its status line tells the player's gems and hammers and what the last dialog answered.
class DialogShowcase : public Engine::Component {
    DESCRIBED(DialogShowcase, Engine::Component)

public:
    void Notice();
    void Progress();
    void Video();
    void Ask();
    /// Uses three hammers; a shortage is offered for gems.
    void Craft();
    /// Buys what is missing of three hammers for gems.
    void Buy();
    void Wait();
    /// Offers to enlarge the barn.
    void Barn();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Answer(const std::string& key);
    void Refresh(int32_t id = 0, double count = 0, Engine::Node* source = nullptr);

    Engine::Ref<Engine::Text> status;
    Engine::Ref<Engine::Text> answerLine;
    std::string answer = "dlg_answer_none";
    /// Seconds the slow task takes.
    float waitSeconds = 8;
};

}  // namespace Dravik
