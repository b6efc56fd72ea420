#pragma once
// The tutorial panel: a window whose parts are filled by key from the data a tutorial step carries.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/windows/WindowBase.h"

namespace Dravik {

/// One entry of what the panel shows: the parts registered under `key` receive it.
class UITutorialData : public Engine::Object {
    DESCRIBED(UITutorialData, Engine::Object)

public:
    std::string key;
};

/// A piece of the panel registered under its `key` while it exists. Each showing first resets every part
/// (`PreOpen`), then hands each data entry to the parts of its key (`Open`); both do nothing here.
class UITutorialPart : public Engine::Component {
    DESCRIBED(UITutorialPart, Engine::Component)

public:
    virtual void PreOpen() {}
    virtual void Open(const UITutorialData& /*data*/) {}

    std::string key;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The panel's window. It serves the tutorial requests of `GUIController` and raises the next-step signal when it
/// closes; while open it stays tappable through the tutorial's input restrictions. A data entry whose key no part
/// carries is logged and skipped; the others are still shown.
class UITutorialController : public WindowBase {
    DESCRIBED(UITutorialController, WindowBase)

public:
    using WindowBase::Open;
    /// Opens the panel of the scene, resets every part and shows the entries; each entry is a
    /// `std::shared_ptr<UITutorialData>`.
    static void Open(const std::vector<std::any>& data);
    static void Register(UITutorialPart& part);
    static void Unregister(UITutorialPart& part);
    /// The parts under a key, in registration order; destroyed parts have left.
    static std::vector<UITutorialPart*> PartsOf(const std::string& key);

    static inline std::map<std::string, std::vector<Engine::Ref<UITutorialPart>>> index;
    static inline Engine::Ref<UITutorialController> instance;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Requested(const std::vector<std::any>& data) { Open(data); }
    void CloseRequested(bool forced) { Close(forced); }
};

}  // namespace Dravik
