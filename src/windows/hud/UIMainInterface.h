#pragma once
// The heads-up display over the town.
#include <map>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "windows/hud/UIPartTransform.h"

namespace Engine {
class Animator;
class Canvas;
}  // namespace Engine

namespace Dravik {

class GoodBundle;
class Player;
class WindowBase;

/// Shows on screen which parts of the heads-up display the interface root lets through: a bool of the part's name
/// on its animator and a slide of each element whose rule names the part. It also gives the display's widgets one
/// refresh signal after the events that change what they show. Elements without their rectangle are dropped at
/// set-up with an error; the rest work.
class UIMainInterface : public Engine::Component {
    DESCRIBED(UIMainInterface, Engine::Component)

public:
    /// The enabled interface; null while none is.
    static UIMainInterface* MainInterface() { return mainInterface.Get(); }
    /// The display's widgets listen here.
    static inline Engine::Event<> callRefresh;

    void Refresh();
    void UpdateUIParts(const std::string& part, bool show);
    void UpdateOrientation();
    void OnPlayerLoaded(Player* player, bool firstLoad);

    Engine::Canvas* MyCanvas() const { return myCanvas.Get(); }
    const std::vector<UIPartTransform>& Tweeners() const { return tweeners; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWindowClosed(WindowBase*) { Refresh(); }
    void OnLevelUp(Player*, int32_t) { Refresh(); }
    void OnBundleActiveChanged(GoodBundle*) { Refresh(); }
    void OnVipBoosterActiveChanged(int32_t, bool) { Refresh(); }

    Engine::Ref<Engine::Animator> hideAnimation;
    std::vector<UIPartTransform> tweeners;
    Engine::Ref<Engine::Canvas> myCanvas;
    std::vector<std::string> animatorUsedFlags;
    /// Indices into `tweeners`, for each part in the order the records list them.
    std::map<std::string, std::vector<size_t>> tweenerUsedFlags;

    static inline Engine::Ref<UIMainInterface> mainInterface;
};

}  // namespace Dravik
