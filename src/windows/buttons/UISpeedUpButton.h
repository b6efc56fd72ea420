#pragma once
// Which speed-up button is on screen, and what it would speed up.
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Dravik {

class ComponentData;
class EntityBase;
class WindowBase;

/// Marks a speed-up button inside a window. The enabled ones are kept in two lists, main and secondary, in the
/// order they were enabled, so that a lesson or a hint can find the one on screen and ask whether its window is
/// about given entities. `OnShow` follows a tenth of a second after a button is enabled (not when it went away
/// meanwhile), `OnHide` at once when one is disabled.
class UISpeedUpButton : public Engine::Component {
    DESCRIBED(UISpeedUpButton, Engine::Component)

public:
    static inline std::vector<UISpeedUpButton*> MainVisible;
    static inline std::vector<UISpeedUpButton*> SecondaryVisible;
    static inline Engine::Event<> OnShow;
    static inline Engine::Event<> OnHide;

    /// The latest secondary button unless `isMain`, else (or without one) the latest main button; null for none.
    static UISpeedUpButton* Current(bool isMain);
    /// The entities of the outermost open window around the button that names any.
    std::vector<EntityBase*> GetTargets() const;
    /// Whether the current button's window is about any of the entities.
    static bool GotTarget(bool isMain, const std::vector<EntityBase*>& entities);
    static bool GotTarget(bool isMain, const std::vector<ComponentData*>& components);
    static void ResetStatics();

    /// The windows among its parents, innermost first.
    std::vector<Engine::Ref<WindowBase>> TargetWindows;
    bool IsSecondary = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline const std::vector<EntityBase*> nullList{};
    Engine::RoutineHandle showing;
};

}  // namespace Dravik
