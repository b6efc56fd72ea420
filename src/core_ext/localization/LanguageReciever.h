#pragma once
// The base of components that rewrite themselves when the language changes.
#include <vector>

#include "base/Event.h"
#include "core_ext/localization/LanguageCode.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// A component told of every language switch while it is enabled. A receiver that fails to rewrite is logged and
/// the others are still told.
class LanguageReciever : public Engine::Component {
    DESCRIBED(LanguageReciever, Engine::Component)

public:
    /// Tells every enabled receiver, in the order they were enabled, then raises OnLanguageChanged.
    static void OnChangedLanguage(LanguageCode code);
    static inline Engine::Event<LanguageCode> OnLanguageChanged;
    static const std::vector<LanguageReciever*>& Existing() { return existing; }

protected:
    virtual void ChangedLanguage(LanguageCode code) = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<LanguageReciever*> existing;
};

}  // namespace Dravik
