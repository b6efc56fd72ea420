#pragma once
// What the quest engine asks of a window that shows one quest.

#include <vector>

namespace Dravik {

class QuestActionsOrder;

/// A window that shows one running quest. Windows register themselves while they exist; the reward step opens the
/// first registered one when it should.
class IQuestWindow {
public:
    virtual ~IQuestWindow() = default;
    virtual void Open(QuestActionsOrder* order, bool skip) = 0;
    virtual bool IsQuestWindowOpen() const = 0;

    static inline std::vector<IQuestWindow*> Registered;
    static IQuestWindow* First() { return Registered.empty() ? nullptr : Registered.front(); }
    static bool AnyOpen() {
        for (IQuestWindow* window : Registered)
            if (window->IsQuestWindowOpen()) return true;
        return false;
    }
};

}  // namespace Dravik
