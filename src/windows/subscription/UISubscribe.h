#pragma once
// The subscription window: the pass's bonuses, its price or the time it still runs.
#include <string>

#include "base/Ref.h"
#include "gui/windows/WindowBase.h"
#include "windows/items/ItemPrefab.h"

namespace Engine {
class Button;
class Node;
class Text;
}  // namespace Engine

namespace Dravik {

class Bonus;
class BonusBundle;
class GUIList;
class GoodBundle;
class ModeSwitcher;

/// One bonus of the subscription: its icon and title, and a button that explains it.
class UISubscribeItem : public ItemPrefab {
    DESCRIBED(UISubscribeItem, ItemPrefab)

public:
    void Init(Bonus* bonus);

private:
    void Explain();

    Engine::Ref<Engine::Button> infoButton;
    /// The key of the bonus's description.
    std::string info;
};

/// Lists the subscription bundle's bonuses and sells it with its price on the button; while it runs it shows the
/// time left, every second, and the day and hour it ends in place of the button. It refuses to open while its tag
/// names no bundle, and then ignores every bundle's activation.
class UISubscribe : public WindowBase {
    DESCRIBED(UISubscribe, WindowBase)

public:
    /// The subscription bundle, looked up at every use; null when the tag names none.
    BonusBundle* good() const;
    /// Redraws the list, the caption and the look; nothing without a bundle.
    void Init();
    void Subscribe();
    void Unsubscribe();
    /// Queues the opening of the window.
    void OnSubscriptionRefreshRequested();
    /// A hint at the entry with the description of that key.
    void ShowHint(Engine::Node* target, const std::string& infoText);
    void HideHint();
    void ShowLegalHint();
    /// The window that explains its bonuses; the last one to come alive.
    static UISubscribe* Registered() { return registered.Get(); }

    void Initialize() override;

protected:
    bool TryOpen() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void BundleChanged(GoodBundle*) { Init(); }
    void Paused(bool paused);
    void RefreshTime();
    void SetLook(const char* mode);

    Engine::Ref<ModeSwitcher> modeSwitcher;
    Engine::Ref<Engine::Button> subscribeButton;
    Engine::Ref<Engine::Button> unsubscribeButton;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<GUIList> bonusItems;
    Engine::Ref<Engine::Text> subscribeText;
    std::string subscribeTag;
    Engine::Ref<Engine::Button> legalHintButton;
    Engine::Ref<Engine::Node> legalHintTransform;
    std::string legalTextTag;
    std::string timeTag;
    /// While the pass runs: its end, as the key `untilTag` words it with the date as {0}.
    Engine::Ref<Engine::Text> untilText;
    std::string untilTag;
    std::string subscriptionBundle;
    bool ticking = false;

    static inline Engine::Ref<UISubscribe> registered;
};

}  // namespace Dravik
