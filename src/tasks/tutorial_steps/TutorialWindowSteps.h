#pragma once
// Scripted steps that open and close windows, show a line on black and show the tutorial panel.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/TypeSerialized.h"
#include "core_ext/localization/StringLocale.h"
#include "quests/stages/TutorialStage.h"
#include "windows/tutorial/BlackWindowWithTextHandler.h"
#include "windows/tutorial/UITutorialController.h"

namespace Dravik {

/// Opens the registered window of class `Target` unforced, for the sequence's first entity target when
/// `OpenForTarget` is set and the window is an entity window, then completes. A class without a registered window
/// is reported as a warning and the step still completes.
class TutorialActionUIOpen : public TutorialAction {
    DESCRIBED(TutorialActionUIOpen, TutorialAction)

public:
    static constexpr const char* Name = "Windows/OpenWindow";
    std::string_view EditorPath() const override { return Name; }

    TypeSerialized Target;
    bool OpenForTarget = false;

protected:
    void Begin() override;
};

/// Closes the registered window of class `WindowType` unforced, then completes.
class TutorialActionUIClose : public TutorialAction {
    DESCRIBED(TutorialActionUIClose, TutorialAction)

public:
    static constexpr const char* Name = "Windows/CloseWindow";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;

    TypeSerialized WindowType;

protected:
    void Begin() override;
};

/// Shows `text` alone on the black screen and completes once that has closed. Without the black window the step
/// completes at once with a warning.
class TutorialActionShowTextInBlackBG : public TutorialAction {
    DESCRIBED(TutorialActionShowTextInBlackBG, TutorialAction)

public:
    static constexpr const char* Name = "Windows/TextInBlackBackgrond";
    std::string_view EditorPath() const override { return Name; }

    StringLocale text;
    Engine::Ref<BlackWindowWithTextHandler> window;

protected:
    void Begin() override;
    void End() override;

private:
    void Closed() { Complete(); }
};

/// Shows the tutorial panel filled with `data` and completes at the next next-step signal: when the panel closes,
/// or at once through an instant-complete entry. It stops listening when it ends, however it ends. Without a
/// panel in the scene it completes at once with a warning.
class UITutorialShow : public TutorialAction {
    DESCRIBED(UITutorialShow, TutorialAction)

public:
    static constexpr const char* Name = "Windows/Show UITutorial";
    std::string_view EditorPath() const override { return Name; }

    std::vector<std::shared_ptr<UITutorialData>> data;

protected:
    void Begin() override;
    void End() override;

private:
    void Next() { Complete(); }
};

/// Closes the tutorial panel, forced, then completes.
class UITutorialHide : public TutorialAction {
    DESCRIBED(UITutorialHide, TutorialAction)

public:
    static constexpr const char* Name = "Windows/Close UITutorial";
    std::string_view EditorPath() const override { return Name; }

protected:
    void Begin() override;
};

}  // namespace Dravik
