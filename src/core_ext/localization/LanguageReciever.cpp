#include "core_ext/localization/LanguageReciever.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"

namespace Dravik {

DESCRIBE(LanguageReciever)

void LanguageReciever::Describe(Engine::Type<LanguageReciever>&) {}

void LanguageReciever::OnEnable() { existing.push_back(this); }

void LanguageReciever::OnDisable() {
    auto it = std::find(existing.begin(), existing.end(), this);
    if (it != existing.end()) existing.erase(it);
}

void LanguageReciever::OnChangedLanguage(LanguageCode code) {
    // A snapshot: a receiver enabled or disabled by another's rewrite is told at its next switch.
    const std::vector<Engine::Ref<LanguageReciever>> snapshot(existing.begin(), existing.end());
    for (const auto& receiver : snapshot) {
        if (!receiver) continue;
        Engine::Guard(receiver->GetType().Name() + ".ChangedLanguage", [&] { receiver->ChangedLanguage(code); });
    }
    OnLanguageChanged.Raise(code);
}

}  // namespace Dravik
