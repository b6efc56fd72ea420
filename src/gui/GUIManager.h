#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Key.h"
#include "engine/ui/Canvas.h"
#include "gui/windows/WindowBase.h"

namespace Dravik {

/// The root of the interface: it registers every window under it before letting the interface draw, answers which
/// windows exist and are open, closes them, handles the back key and keeps each owner's request to hide or show the
/// named parts of the heads-up display, reporting their changes once at the end of a frame. Queries answer null,
/// false or empty when nothing matches; part requests made without a root are ignored.
class GUIManager : public Engine::Component {
    DESCRIBED(GUIManager, Engine::Component)

public:
    /// Where a position lives: interface world coordinates, the game world, screen pixels, or the root rectangle's
    /// local coordinates.
    enum class CoordSpace : int32_t { UISpace = 0, WorldSpace = 1, ScreenSpace = 2, UISpaceLocal = 3 };

    /// A position to convert later: a followed node's (its last known place once it is gone or hidden) or a fixed
    /// one.
    class MultispacePosition {
    public:
        explicit MultispacePosition(Engine::Node* target);
        MultispacePosition(Engine::Node* target, CoordSpace space);
        MultispacePosition(Engine::Vec3 position, CoordSpace space) : sourceSpace(space), lastPosition(position) {}
        Engine::Vec3 GetPosition(CoordSpace space);

        CoordSpace sourceSpace = CoordSpace::UISpace;
        Engine::Ref<Engine::Node> target;
        Engine::Vec3 lastPosition{0};
    };

    /// The material variant of an interface picture.
    enum class SpriteMode : int32_t { Normal = 0, Additive = 1, Grayscale = 2 };

    /// The live root, or the first one found in the scene.
    static GUIManager* Instance();
    static bool IsInitializing() { return WindowBase::IsInitializing(); }

    using OnReturnDelegate = Engine::Event<bool>;
    using OnUIVisibilityChangedDelegate = Engine::Event<const std::string&, bool>;

    /// Raised when the interface root's rectangle changes size (the screen was resized or turned).
    static inline Engine::Event<> OnDimentionChangeGlobal;
    /// Raised at the start of every CloseAllWindows.
    static inline Engine::Event<> OnCloseAllWindows;
    /// Raised by the back key, with whether a window was open.
    static inline OnReturnDelegate OnReturn;
    /// A part's name and whether it is visible now; raised at the end of the frame in which it changed.
    static inline OnUIVisibilityChangedDelegate OnUIVisibilityChanged;
    static Engine::Event<WindowBase*>& OnWindowOpened() { return WindowBase::OnOpened; }
    static Engine::Event<WindowBase*>& OnWindowClosed() { return WindowBase::OnClosed; }

    // Windows
    /// Closes every open window unforced, the latest first; `forced` also takes the manual-close-only ones.
    void CloseAllWindows(bool forced);
    bool AnyWindowsOpened(bool ignoreSecondary) const;
    WindowBase* GetWindow(const Engine::TypeInfo& type) const { return WindowBase::GetElement(type); }
    template <typename T>
    T* GetWindow() const {
        return WindowBase::GetElement<T>();
    }
    /// Every registered window of the class or a subclass, in registration order.
    std::vector<WindowBase*> GetWindows(const Engine::TypeInfo& type) const;
    /// For each class in order, the most recently opened window of it (or of a subclass).
    static WindowBase* GetOpened(const std::vector<const Engine::TypeInfo*>& types);
    template <typename T>
    static T* GetOpened() {
        T* window = WindowBase::GetElement<T>();
        return window && window->IsOpened() ? window : nullptr;
    }
    static bool IsWindowOpened(const Engine::TypeInfo& type);
    template <typename T>
    static bool IsWindowOpened() {
        return IsWindowOpened(T::StaticType());
    }
    /// With `any`: one listed class is open; without: each listing has an open window.
    static bool IsWindowOpened(bool any, const std::vector<const Engine::TypeInfo*>& types);
    static bool IsWindowQueued(const Engine::TypeInfo& type);
    template <typename T>
    T* OpenWindow() {
        T* window = GetWindow<T>();
        if (window) window->Open(false);
        return window;
    }
    template <typename T>
    void CloseWindow() {
        T* window = GetWindow<T>();
        if (window && window->IsOpened()) window->Close(false);
    }
    template <typename T>
    T* OpenWindowQueued(Delay::Priority priority) {
        T* window = GetWindow<T>();
        if (window) window->OpenWindowQueued(priority);
        return window;
    }
    template <typename T>
    T* OpenWindowQueued(std::shared_ptr<Delay::ConditionSet> conditions, Delay::Priority priority) {
        T* window = GetWindow<T>();
        if (window) window->OpenWindowQueued(std::move(conditions), priority);
        return window;
    }
    static bool IsLandscape();
    static bool isLandscape() { return IsLandscape(); }
    /// The root's rectangle: the main canvas' node.
    static Engine::Node* RootRect();

    // Positions
    /// ScreenSpace for none; UISpace for a node on the interface layer or with a rectangle; else WorldSpace.
    static CoordSpace GetSpace(const Engine::Node* node);
    /// Through the screen; unchanged when a camera it needs is missing. The depth is replaced by fixed distances
    /// along the camera rays (1 for the interface, 100 for the world).
    static Engine::Vec3 PositionConvert(Engine::Vec3 position, CoordSpace from, CoordSpace to);
    /// The node's position from its own space; for none, the pointer's.
    static Engine::Vec3 PositionConvert(const Engine::Node* node, CoordSpace to);

    // Interface parts
    /// Replaces the owner's request; no key means the root itself.
    static void SetUIHidden(Engine::Key key, bool isHidden, const std::vector<std::string>* parts, bool invert);
    static void UIHide(Engine::Key key, const std::vector<std::string>& parts) {
        SetUIHidden(key, true, &parts, false);
    }
    static void UIShow(Engine::Key key, const std::vector<std::string>& parts) {
        SetUIHidden(key, false, &parts, false);
    }
    static void UIHideAll(Engine::Key key, const std::vector<std::string>& remain) {
        SetUIHidden(key, true, &remain, true);
    }
    static void UIShowAll(Engine::Key key, const std::vector<std::string>& parts) {
        SetUIHidden(key, false, &parts, true);
    }
    static void UIReset(Engine::Key key) { SetUIHidden(key, false, nullptr, false); }
    static bool IsUIHidden(const std::string& part) { return uiPartsHidden.contains(part); }
    static bool IsAnyUIHidden() { return !uiPartsHidden.empty(); }
    static std::vector<std::string> UIParts();
    static std::vector<std::string> UIPartsAlwaysVisible();
    static std::vector<std::string> UIPartsHiddenByDefault();

    /// Forgets every static: requests, canvases, the instance (tests, restarts).
    static void ResetStatics();

    std::vector<std::string> uiParts{"Main", "Bubbles"};
    std::vector<std::string> hiddenByDefault;

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
    void OnQuit() override;
    void OnRectResized() override { OnDimentionChangeGlobal.Raise(); }
    virtual Engine::Routine Init();

private:
    using Requests = std::vector<std::pair<Engine::Key, std::vector<std::string>>>;

    void Escape();
    static void UpdateUIVisibility();
    static Engine::Routine ReportAtEndOfFrame();
    static void Drop(Requests& requests, Engine::Key key);

    std::vector<std::string> uiPartsAlwaysVisible;

    static inline Engine::Ref<GUIManager> instance;
    static inline bool isAvailable = true;
    static inline std::vector<Engine::Ref<Engine::Canvas>> canvases;
    static inline Engine::Ref<Engine::Canvas> mainCanvas;
    static inline Requests uiHideKeys;
    static inline Requests uiShowKeys;
    static inline std::set<std::string> uiPartsHidden;
    static inline std::set<std::string> tempPartsList;
    static inline Engine::RoutineHandle pending;
    static inline int UILayer = 0;
};

}  // namespace Dravik
