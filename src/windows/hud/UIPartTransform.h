#pragma once
// One element of the heads-up display that slides away while the interface parts it depends on are hidden.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "base/Type.h"

namespace Engine {
class Component;
class RectTransform;
}  // namespace Engine

namespace Dravik {

/// An element's rule: it shows while its `ShowIf` parts allow it and none (or not all) of its `HideIf` parts are
/// visible, sliding over about a second between its laid-out place and its hidden place. A record without its
/// rectangle refuses to initialise; a report about a part it does not list is logged and changes nothing.
struct UIPartTransform {
    DESCRIBED_STRUCT(UIPartTransform)

public:
    enum class Mode : int32_t { Any = 0, All = 1 };

    /// One listed part: whether it is a showing entry, and whether that part is visible now.
    struct PartStatus {
        std::string Name;
        bool ShowIfVisible = true;
        bool IsVisible = true;
    };

    /// Captures the laid-out place as the visible one; false (and logged) without the rectangle or the owner.
    bool Init(Engine::Component* owner);
    /// Forces the element to a state.
    void SetVisible(bool visible, bool animated);
    /// Records one part's visibility.
    void SetVisible(const std::string& part, bool visible, bool animated);
    /// Reads every listed part from the interface root again.
    void ResetVisible(bool animated);
    void UpdateVisibility(bool animated, bool forced);
    bool IsVisible() const { return isVisible; }
    bool Controls(const std::string& part) const { return registeredElements.contains(part); }
    /// The part names this record listens to, showing entries first.
    std::vector<std::string> PartNames() const;

    Engine::Ref<Engine::RectTransform> Transform;
    Mode ShowIfMode = Mode::Any;
    std::vector<std::string> ShowIf;
    Mode HideIfMode = Mode::Any;
    std::vector<std::string> HideIf;
    Engine::Vec2 HiddenPivot{-1, -1};
    Engine::Vec2 HiddenAnchoredPosition{0, 0};
    bool DisableOnHide = false;

private:
    void Register(const std::string& part, bool showing);
    void Finish();
    static Engine::Routine Slide(UIPartTransform* record);

    bool isVisible = true;
    std::map<std::string, PartStatus> registeredElements;
    Engine::Vec2 startingAnchoredPosition{0, 0};
    Engine::Vec2 startingPivot{0.5f, 0.5f};
    Engine::Ref<Engine::Component> owner;
    Engine::RoutineHandle slide;
};

}  // namespace Dravik
