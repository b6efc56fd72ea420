#pragma once
// The sequence step that shows a comic.
#include <string>

#include "quests/stages/TutorialStage.h"

namespace Dravik {

class WindowBase;

/// Shows the comic titled `issue`; completes at once, or when the comics window closes with `waitCompletion`.
/// Without a comics window, or for an unknown title, it completes at once.
class TutorialActionComics : public TutorialAction {
    DESCRIBED(TutorialActionComics, TutorialAction)

public:
    static constexpr const char* Name = "Windows/Comics";
    static constexpr const char* Description = "Shows the given comic";
    std::string_view EditorPath() const override { return Name; }

    std::string issue;
    int32_t minShowTime = 0;
    std::string waitAlert;
    bool waitCompletion = false;

protected:
    void Begin() override;
    void End() override;

private:
    void OnWindowClosed(WindowBase* window);
};

}  // namespace Dravik
