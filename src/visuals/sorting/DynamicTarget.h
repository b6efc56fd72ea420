#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Event.h"
#include "core/numbers/StringHashed.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// A named object that other code can find while it is enabled. The registry holds exactly the enabled targets;
/// a name that was registered once keeps its (possibly empty) list.
class DynamicTarget : public Engine::Component {
    DESCRIBED(DynamicTarget, Engine::Component)

public:
    /// The enabled targets of a name; null when the name was never registered.
    static const std::vector<DynamicTarget*>* Find(const std::string& name);
    static const std::vector<DynamicTarget*>& Existing() { return existing; }

    static inline Engine::Event<DynamicTarget*> OnEnabled;
    static inline Engine::Event<DynamicTarget*> OnDisabled;
    Engine::Event<DynamicTarget*> OnThisEnabled;
    Engine::Event<DynamicTarget*> OnThisDisabled;

    StringHashed Name{"testTarget"};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<DynamicTarget*> existing;
    static inline std::unordered_map<std::string, std::vector<DynamicTarget*>> links;
    std::string registeredName;
};

}  // namespace Dravik
