#pragma once
// The base of every entry of an on-screen list.
#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// An entry that a list fills with `Init` and empties with `Deinit` when it hides it for reuse; it knows its
/// position in its list. The appearance sound plays only when an empty entry is filled.
class GUIItem : public Engine::Component {
    DESCRIBED(GUIItem, Engine::Component)

public:
    virtual void Init();
    virtual void Deinit();
    bool IsInitialized() const { return isInitialized; }
    int Index() const { return index; }
    void Index(int value) { index = value; }

    Engine::Event<GUIItem&> OnInit;
    Engine::Event<GUIItem&> OnDeInit;

protected:
    int index = 0;
    std::string SoundOnAppear;
    bool isInitialized = false;
};

}  // namespace Dravik
