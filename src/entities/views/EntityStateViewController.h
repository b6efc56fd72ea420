#pragma once
// An entity's look that follows its state.
#include <string_view>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "entities/EntityState.h"
#include "entities/views/EntityView.h"

namespace Dravik {

class EntityBase;
class ModeSwitcher;

/// Switches its `ModeSwitcher` to the mode named after its entity's state ("IDLE", "PRODUCE", "BROKEN", ...) on
/// every change of that state; a state without a mode shows mode 0, or keeps the look without `useDefaultMode`.
/// The state at `Init` is not applied: the first change shows. A view without a switcher is a content error.
class EntityStateViewController : public Engine::Component, public IEntityView {
    DESCRIBED(EntityStateViewController, Engine::Component)

public:
    void Init(EntityBase& entity, EntityData& definition) override;
    /// True exactly when no switcher is set.
    bool ErrorModeSwitcher() const { return !_modeSwitcher; }
    /// The name a state's mode has.
    static std::string_view StateName(EntityState state);

    Engine::Ref<ModeSwitcher> _modeSwitcher;
    bool useDefaultMode = true;
    Engine::Ref<EntityBase> owner;

protected:
    void OnDestroy() override;

private:
    void OnStateChanged(EntityBase* entity, EntityState state);
};

}  // namespace Dravik
