#pragma once
// The small window that presents newly obtained items one at a time.
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "effects/flights/IRewardWindow.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Image.h"
#include "gui/windows/WindowBase.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

class DatabaseEntry;

/// Shows the first item of its queue and closes after `time` seconds, on a tap on it or on the town; each closing
/// shows the next queued item through the action queue. Gains just after a gem payment empty the queue and show
/// nothing.
class ItemDropInterface : public WindowBase, public IRewardWindow, public Engine::IPointerDownHandler {
    DESCRIBED(ItemDropInterface, WindowBase)

public:
    static ItemDropInterface* Instance() { return instance.Get(); }

    /// Queues the item (once per id) and asks for the window.
    virtual void Show(DatabaseEntry* entry, bool isNew);
    /// Picks the look named `filterID`, takes the camera to the source and queues the items.
    void Show(const std::vector<Item>& items, Engine::Node* source, const std::string& filterID) override;
    void OnPointerDown(Engine::PointerEventData& data) override;

    const std::vector<DatabaseEntry*>& Queue() const { return queue; }

    float time = 3;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool TryOpen() override;
    void OnOpen() override;
    void OnClose() override;
    bool Queued(const DatabaseEntry* entry) const;
    void PreClick(bool isClicksAllowed);

    Engine::Ref<Engine::Ui::Image> itemImage;
    std::function<void()> drop;
    std::vector<DatabaseEntry*> queue;
    Engine::Ref<ModeSwitcher> filterSwitcher;

    static inline Engine::Ref<ItemDropInterface> instance;

private:
    Engine::Routine CloseAfter(float seconds);
};

}  // namespace Dravik
