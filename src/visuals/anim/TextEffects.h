#pragma once
// Animated texts: a number that counts up, and a short word shown letter by letter with an explosion.
#include <functional>
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Dravik {

/// Counts the label on its object from one number to another in about 65 steps after a short pause; a new count
/// ends the running one without its callback. Without a label it counts silently.
class CounterTextAnimated : public Engine::Component {
    DESCRIBED(CounterTextAnimated, Engine::Component)

public:
    using AfterAnimation = std::function<void(Engine::Text*)>;

    void Set(double prevValue, double value, AfterAnimation onAfterAnimation = nullptr);
    void SetWithoutAnimation(int value);

    /// Shortened display (1.2K).
    bool round = true;

protected:
    void OnCreate() override;

private:
    Engine::Routine Count(double from, double to, AfterAnimation after);
    void Show(double value);

    Engine::Ref<Engine::Text> text;
};

/// Shows a short word as one copy of `Letter` per character, laid out `offset` apart from the last character to
/// the first, and plays an explosion. Letters are reused; their own clips hide them again.
class BoomTextEffect : public Engine::Component {
    DESCRIBED(BoomTextEffect, Engine::Component)

public:
    void Init(Engine::Vec3 position, const std::string& word);
    void Create(const std::string& word);
    void CreateLetter(const std::string& letter, int pos);
    Engine::Text* Create();
    static std::string ReverseString(const std::string& word);
    void Activate();
    bool IsAlive() const;

    Engine::Ref<Engine::Text> Letter;
    int offset = 0;
    Engine::Ref<Engine::ParticleSystem> expl;
    /// The word reversed, one entry per character.
    std::string text = "mooB";
    std::vector<Engine::Ref<Engine::Text>> letters;

private:
    static std::vector<std::string> Characters(const std::string& word);

    Engine::Vec3 startPos{0};
};

}  // namespace Dravik
