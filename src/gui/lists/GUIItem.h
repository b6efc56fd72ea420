#pragma once
// The base of every entry of an on-screen list.
#include <string>

#include "base/Event.h"
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// An entry that a list fills with `Init` and empties with `Deinit` when it hides it for reuse; it knows its
/// position in its list. The appearance sound plays only when an empty entry is filled. The palette reads the
/// text colours of the settings and throws std::runtime_error without them.
class GUIItem : public Engine::Component {
    DESCRIBED(GUIItem, Engine::Component)

public:
    virtual void Init();
    virtual void Deinit();
    bool IsInitialized() const { return isInitialized; }
    int Index() const { return index; }
    void Index(int value) { index = value; }

    static Engine::Color StandartColor();
    static Engine::Color GoodColor();
    static Engine::Color GoodOutlineColor();
    static Engine::Color BadColor();
    static Engine::Color BadOutlineColor();
    static Engine::Color StandartOutlineColor();
    static Engine::Color WarningColor();
    /// The outline colour that goes with a text colour: bad with bad, good with good, else the standard one.
    static Engine::Color OutlineColorFor(const Engine::Color& color);

    Engine::Event<GUIItem&> OnInit;
    Engine::Event<GUIItem&> OnDeInit;

protected:
    int index = 0;
    std::string SoundOnAppear;
    bool isInitialized = false;
};

}  // namespace Dravik
