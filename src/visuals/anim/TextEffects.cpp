/*
 * Drives two text effects. The counter runs as a routine that rewrites its label step by step, and
 * each new value first stops the routine before it. The word effect keeps a pool of letter copies:
 * Init lays the word out through Create, then Activate shows the letters and plays the explosion.
 * Both halves rely on the current word filling the front of that pool.
 */
#include "visuals/anim/TextEffects.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace Dravik {

DESCRIBE(CounterTextAnimated)
DESCRIBE(BoomTextEffect)

void CounterTextAnimated::Describe(Engine::Type<CounterTextAnimated>& type) {
    type.Field("round", &CounterTextAnimated::round);
}

void BoomTextEffect::Describe(Engine::Type<BoomTextEffect>& type) {
    type.Field("Letter", &BoomTextEffect::Letter);
    type.Field("offset", &BoomTextEffect::offset);
    type.Field("expl", &BoomTextEffect::expl);
}

void CounterTextAnimated::OnCreate() { text = Engine::Ref<Engine::Text>(GetComponent<Engine::Text>()); }

void CounterTextAnimated::Set(double prevValue, double value, AfterAnimation onAfterAnimation) {
    // Stopping first keeps two counts from writing to the same label in turn.
    StopAllRoutines();
    StartRoutine(Count(prevValue, value, std::move(onAfterAnimation)));
}

void CounterTextAnimated::SetWithoutAnimation(int value) {
    StopAllRoutines();
    if (text) text->SetText(std::to_string(value));
}

void CounterTextAnimated::Show(double value) {
    if (!text) return;
    text->SetText(round ? _DoubleShortenedHelper::ToStringShortened(value) : fmt::format("{}", value));
}

// About 65 steps of 0.01 s, never steps below 1.
Engine::Routine CounterTextAnimated::Count(double from, double to, AfterAnimation after) {
    co_await Engine::Seconds(0.3);
    // From 0 to 650 the step is 650 * 0.01 / 0.65 = 10; from 0 to 5 it would be under 0.08, so 1
    // is used. A target below the start also gives 1, and the loop then does not run at all.
    const double step = std::max(1.0, (to - from) * static_cast<double>(0.01f) / static_cast<double>(0.65f));
    for (double i = from; i <= to; i += step) {
        Show(i);
        co_await Engine::Seconds(0.01);
    }
    // The steps can miss the target: 0 to 2.5 shows 0, 1 and 2, and only this line shows 2.5.
    Show(to);
    if (after) after(text.Get());
}

// Splits UTF-8 text by the lead byte of each character: 0xC3 starts a two-byte one, so "é" stays
// whole. Reversing plain bytes would tear such characters apart.
std::vector<std::string> BoomTextEffect::Characters(const std::string& word) {
    std::vector<std::string> out;
    for (size_t i = 0; i < word.size();) {
        const auto lead = static_cast<unsigned char>(word[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        out.push_back(word.substr(i, length));
        i += length;
    }
    return out;
}

std::string BoomTextEffect::ReverseString(const std::string& word) {
    std::vector<std::string> characters = Characters(word);
    std::reverse(characters.begin(), characters.end());
    std::string out;
    for (const auto& c : characters) out += c;
    return out;
}

void BoomTextEffect::Init(Engine::Vec3 position, const std::string& word) {
    // Create may return early for a word that is already laid out, with its letters hidden since;
    // Activate brings them back.
    Create(word);
    Activate();
    // A position of practically zero stands for "at the parent".
    if (glm::dot(position, position) < 1e-10f && GetNode().Parent()) position = GetNode().Parent()->WorldPosition();
    GetNode().SetWorldPosition(position);
}

// The work is skipped only when the same word is already laid out in letters.
void BoomTextEffect::Create(const std::string& word) {
    const std::string reversed = ReverseString(word);
    const std::vector<std::string> characters = Characters(reversed);
    // The size check matters at the start: text already holds "mooB" while no letters exist, so a
    // first "Boom" must still be laid out.
    if (reversed == text && letters.size() >= characters.size()) return;
    text = reversed;
    // With the old letters hidden, CreateLetter takes them again from the front of the list.
    for (auto& letter : letters)
        if (letter) letter->GetNode().SetActive(false);
    if (Letter) startPos = Letter->GetNode().LocalPosition();
    for (size_t i = 0; i < characters.size(); ++i) CreateLetter(characters[i], static_cast<int>(i));
}

void BoomTextEffect::CreateLetter(const std::string& letter, int pos) {
    Engine::Text* shown = nullptr;
    for (auto& candidate : letters)
        if (candidate && !candidate->GetNode().ActiveSelf()) {
            shown = candidate.Get();
            break;
        }
    if (!shown) shown = Create();
    if (!shown) return;
    Engine::Node& node = shown->GetNode();
    node.SetActive(true);
    node.SetParent(&GetNode(), false);
    // A reused letter may still have the scale and place of its last use, so both are set again.
    node.SetLocalScale(Engine::Vec3(1));
    // The last character sits at startPos and the others follow: with an offset of -20 the B of
    // "Boom" lands 60 below the starting x, so the word reads forwards along rising x.
    node.SetLocalPosition({startPos.x + static_cast<float>(pos * offset), startPos.y, startPos.z});
    shown->SetText(letter);
}

Engine::Text* BoomTextEffect::Create() {
    if (!Letter) return nullptr;
    Engine::Node* copy = Engine::World::Main().Instantiate(Letter->GetNode(), &GetNode());
    auto* letter = copy ? copy->GetComponent<Engine::Text>() : nullptr;
    if (!letter) return nullptr;
    letters.emplace_back(letter);
    return letter;
}

void BoomTextEffect::Activate() {
    const size_t count = Characters(text).size();
    for (size_t i = 0; i < count && i < letters.size(); ++i)
        if (letters[i]) letters[i]->GetNode().SetActive(true);
    if (expl) expl->Play();
}

// The entry at count - 1 carries the word's first character, and the effect counts as alive while
// that letter is active.
bool BoomTextEffect::IsAlive() const {
    const size_t count = Characters(text).size();
    if (count == 0 || count > letters.size()) return false;
    const auto& last = letters[count - 1];
    return last && last->GetNode().ActiveInHierarchy();
}

}  // namespace Dravik
