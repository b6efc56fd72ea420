#pragma once
// The comics window.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/input/PointerHandlers.h"
#include "gui/windows/WindowBase.h"

namespace Dravik {

class ModeSwitcher;
class UIComicsIssue;

/// Holds every comic issue, shows one chosen by title and advances it on each tap (or by itself, with autoplay),
/// with a pointing hand for a player who waits too long. It can hold the player for a minimum time, showing a
/// toast at a too-early tap. Pictures are loaded while the window opens and released when it closes; a close
/// during the load lets what was loaded go. Titles must be unique: a repeated one throws when the titles are read.
class UIComics : public WindowBase, public Engine::IPointerClickHandler {
    DESCRIBED(UIComics, WindowBase)

public:
    enum class LoadingState : uint8_t { Loaded = 0, Loading = 1 };

    /// Chooses the issue and opens the window; false for an unknown title or a window that is already open or
    /// will not open, which then changes nothing.
    bool TryShow(const std::string& title, int32_t minShowTime, const std::string& alertTag);
    const std::map<std::string, Engine::Ref<UIComicsIssue>>& Issues();
    UIComicsIssue* CurrentIssue() const { return currentIssue.Get(); }
    void TryNext();
    void RestartReminder();
    void RestartAutoplay();
    void OnPointerClick(Engine::PointerEventData& data) override;

    std::vector<Engine::Ref<UIComicsIssue>> issues;
    bool enableReminder = false;
    int32_t reminderTimeout = 5;
    Engine::Ref<Engine::Node> reminderTransform;
    bool enableAutoplay = false;
    int32_t autoplayTimeout = 0;
    Engine::Ref<ModeSwitcher> loadingSwitcher;
    std::string waitAlert;

protected:
    void OnCreate() override;
    bool TryOpen() override;
    void OnOpen() override;
    void OnClose() override;

private:
    static Engine::Routine LoadAndShow(Engine::Ref<UIComics> window, Engine::Ref<UIComicsIssue> issue);
    static Engine::Routine Reminder(Engine::Ref<UIComics> window, double seconds);
    static Engine::Routine Autoplay(Engine::Ref<UIComics> window, double seconds);
    void SetLoading(LoadingState state);
    void ShowLoaded();
    void StopReminder();
    void StopAutoplay();

    std::optional<std::map<std::string, Engine::Ref<UIComicsIssue>>> titles;
    Engine::Ref<UIComicsIssue> currentIssue;
    Engine::RoutineHandle reminderRoutine;
    Engine::RoutineHandle autoplayRoutine;
    bool reminderStarted = false;
    int64_t minCloseTime = 0;
};

}  // namespace Dravik
