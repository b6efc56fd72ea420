#pragma once
// The base of every entry of an on-screen list.
#include <string>

#include "base/Event.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Dravik {

/// An entry that a list fills with `Init` and empties with `Deinit` when it hides it for reuse; it knows its
/// position in its list. The appearance sound plays only when an empty entry is filled. The palette reads fail
/// without the text palette settings.
class GUIItem : public Engine::Component {
    DESCRIBED(GUIItem, Engine::Component)

public:
    virtual void Init();
    virtual void Deinit();
    bool IsInitialized() const { return isInitialized; }
    int Index() const { return index; }
    void Index(int value) { index = value; }

    /// Gives a label the colour and its outline and shadow the matching outline colour of the palette; throws
    /// without a label.
    void ExtendedChangeColor(const Engine::Color& color, Engine::Text* label);
    /// Remembers whether the label draws an outline and a shadow; the same label again keeps what was found.
    void GetEffects(Engine::Text* label);

    static Engine::Color StandartColor();
    static Engine::Color StandartOutlineColor();
    static Engine::Color GoodColor();
    static Engine::Color GoodOutlineColor();
    static Engine::Color BadColor();
    static Engine::Color BadOutlineColor();
    static Engine::Color WarningColor();

    Engine::Event<GUIItem&> OnInit;
    Engine::Event<GUIItem&> OnDeInit;

protected:
    int index = 0;
    std::string SoundOnAppear;
    bool isInitialized = false;

private:
    // The label itself when it draws that effect: our texts carry their outline and shadow.
    Engine::Ref<Engine::Text> shadow;
    Engine::Ref<Engine::Text> outline;
    Engine::Ref<Engine::Text> effectsForText;
};

}  // namespace Dravik
