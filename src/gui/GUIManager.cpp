/*
 * Wakes the interface's windows, closes them on request or on the back key, and works out which
 * named interface parts are hidden. Creation publishes the instance before the first hide request,
 * because requests go through it, and then starts the routine that keeps the canvases off until
 * the windows are registered. Hide and show requests lie in two static lists under their owners'
 * keys. Each change folds both lists into one hidden set, and a single pending routine reports the
 * differences at the end of the frame. Window queries read the lists that WindowBase keeps.
 */
#include "gui/GUIManager.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "gui/windows/WindowHold.h"

namespace Dravik {

DESCRIBE(GUIManager)

void GUIManager::Describe(Engine::Type<GUIManager>& type) {
    type.Field("uiParts", &GUIManager::uiParts);
    type.Field("hiddenByDefault", &GUIManager::hiddenByDefault);
    type.Method("CloseAllWindows", &GUIManager::CloseAllWindows);
}

namespace {
// The comma expression registers the names while statics are initialised and then yields true; the
// constant exists only to make that happen.
[[maybe_unused]] const bool kSpriteModeNames =
    (Engine::RegisterEnum(typeid(GUIManager::SpriteMode),
                          Engine::EnumDescription{{{"Normal", 0}, {"Additive", 1}, {"Grayscale", 2}}}),
     true);

[[maybe_unused]] const bool kCoordSpaceNames =
    (Engine::RegisterEnum(
         typeid(GUIManager::CoordSpace),
         Engine::EnumDescription{{{"UISpace", 0}, {"WorldSpace", 1}, {"ScreenSpace", 2}, {"UISpaceLocal", 3}}}),
     true);

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

GUIManager* GUIManager::Instance() {
    // The scene is searched only while no root is cached, so calls made before OnCreate can work
    // too. Null when the scene has none.
    if (!instance) instance = Engine::World::Main().FindComponent<GUIManager>(true);
    return instance.Get();
}

void GUIManager::OnCreate() {
    instance = this;
    // Must be set before the SetUIHidden call below: UpdateUIVisibility returns at once while it
    // is false.
    isAvailable = true;
    UILayer = Engine::LayerFromName("UI");
    uiPartsAlwaysVisible.clear();
    // Parts {"Main", "Bubbles"} with "Bubbles" hidden by default leave {"Main"} here.
    for (const auto& part : uiParts)
        if (!Contains(hiddenByDefault, part)) uiPartsAlwaysVisible.push_back(part);
    // The default hiding is an ordinary request under the root's own key, so a later request
    // without a key replaces it. An empty default list records no request.
    SetUIHidden(this, true, &hiddenByDefault, false);
    StartRoutine(Init());
}

Engine::Routine GUIManager::Init() {
    std::vector<Engine::Canvas*> found;
    GetNode().GetComponentsInChildren(found, true);
    canvases.clear();
    for (Engine::Canvas* canvas : found) canvases.emplace_back(canvas);
    mainCanvas = found.empty() ? nullptr : found.front();
    // Nothing of the interface is drawn while the windows wake up.
    for (const auto& canvas : canvases) canvas->SetEnabled(false);
    const Engine::RoutineHandle registration = WindowBase::InitElements(*this);
    Engine::WaitFor registered(registration);
    co_await registered;
    Engine::Seconds settle(0.1);
    co_await settle;
    // Tested again here, unlike in the loop above, because a canvas may have gone during the two
    // waits.
    for (const auto& canvas : canvases)
        if (canvas) canvas->SetEnabled(true);
}

void GUIManager::Update() {
    if (Engine::Input::Main().BackPressed()) Escape();
}

namespace {
// The back key over a window that a lesson holds open closes what was opened over it, and with nothing over it
// says what the lesson waits for. False when no held window is open.
bool EscapeHeldWindow() {
    // A copy: closing windows leave the open list.
    const std::vector<Engine::Ref<WindowBase>> open = WindowBase::Opened();
    // The list's size stands for "none found"; the search stops at the first held window.
    size_t held = open.size();
    for (size_t i = 0; i < open.size() && held == open.size(); ++i)
        if (open[i] && open[i]->IsOpened() && !open[i]->IsClosing() && WindowHold::IsHeld(*open[i])) held = i;
    if (held == open.size()) return false;
    bool closed = false;
    // Walks from the latest window down to the one just above the held one. With 4 open and index
    // 1 held it visits 3, then 2, and stops.
    for (size_t i = open.size(); i-- > held + 1;) {
        WindowBase* window = open[i].Get();
        if (!window || !window->IsOpened() || _WindowssHelper::IsManualCloseOnly(window->Settings())) continue;
        window->Close(false);
        closed = true;
    }
    // Also reached when the windows above are all manual-close-only, since those were skipped.
    if (!closed) WindowHold::SayWhyHeld(*open[held]);
    return true;
}
}  // namespace

void GUIManager::Escape() {
    // Read before anything closes, so listeners learn the state at the key press. With only
    // secondary windows open this is false: none is closed, and OnReturn carries false.
    const bool anyOpen = AnyWindowsOpened(true);
    if (anyOpen && !EscapeHeldWindow()) CloseAllWindows(false);
    OnReturn.Raise(anyOpen);
}

void GUIManager::OnDestroy() {
    // Only the current root shuts reporting down; another GUIManager going away changes nothing.
    if (instance.Raw() != this) return;
    // From here requests are still recorded, but UpdateUIVisibility no longer starts a routine on
    // a root that is going away.
    isAvailable = false;
    pending.Stop();
    pending = {};
}

void GUIManager::OnQuit() { OnDestroy(); }

void GUIManager::CloseAllWindows(bool forced) {
    OnCloseAllWindows.Raise();
    // A copy, read from the end: closing windows leave the open list as the walk goes on.
    const std::vector<Engine::Ref<WindowBase>> open = WindowBase::Opened();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        WindowBase* window = it->Get();
        // Closing one window may have closed or destroyed another from the copy, so each is
        // checked when its turn comes.
        if (!window || !window->IsOpened()) continue;
        if (!forced && _WindowssHelper::IsManualCloseOnly(window->Settings())) continue;
        window->Close(false);
    }
}

bool GUIManager::AnyWindowsOpened(bool ignoreSecondary) const {
    for (const auto& window : WindowBase::Opened()) {
        if (!window) continue;
        if (!ignoreSecondary || !_WindowssHelper::IsSecondary(window->Settings())) return true;
    }
    return false;
}

std::vector<WindowBase*> GUIManager::GetWindows(const Engine::TypeInfo& type) const {
    std::vector<WindowBase*> out;
    for (const auto& window : WindowBase::ExistingOrdered())
        if (window && window->GetType().IsA(type)) out.push_back(window.Get());
    return out;
}

// The order of the types outranks the order of opening: an open window of the first type is
// returned even if one of the second was opened later.
WindowBase* GUIManager::GetOpened(const std::vector<const Engine::TypeInfo*>& types) {
    const auto& open = WindowBase::Opened();
    for (const Engine::TypeInfo* type : types) {
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (*it && (*it)->GetType().IsA(*type)) return it->Get();
    }
    return nullptr;
}

bool GUIManager::IsWindowOpened(const Engine::TypeInfo& type) { return GetOpened({&type}) != nullptr; }

bool GUIManager::IsWindowOpened(bool any, const std::vector<const Engine::TypeInfo*>& types) {
    // Without this an empty list would count as "all open" when `any` is false.
    if (types.empty()) return false;
    for (const Engine::TypeInfo* type : types) {
        const bool open = IsWindowOpened(*type);
        if (any && open) return true;
        if (!any && !open) return false;
    }
    // Getting here means that no listed type was open (with `any`, so false) or that none was
    // missing (without, so true).
    return !any;
}

bool GUIManager::IsWindowQueued(const Engine::TypeInfo& type) {
    WindowBase* window = WindowBase::GetElement(type);
    Delay* queue = Delay::Queue();
    // The queue is asked by the window's own address as the key, so a type without a registered
    // window is reported as not queued.
    return window && queue && queue->IsQueued(Engine::Key(window));
}

bool GUIManager::IsLandscape() {
    const Engine::Vec2 screen = Engine::Input::Main().ScreenSize();
    // A square screen counts as portrait.
    return screen.x > screen.y;
}

Engine::Node* GUIManager::RootRect() { return mainCanvas ? &mainCanvas->GetNode() : nullptr; }

void GUIManager::Drop(Requests& requests, Engine::Key key) {
    std::erase_if(requests, [key](const auto& request) { return request.first == key; });
}

void GUIManager::SetUIHidden(Engine::Key key, bool isHidden, const std::vector<std::string>* parts, bool invert) {
    GUIManager* root = Instance();
    if (!root) return;
    if (!key) key = Engine::Key(root);
    // Dropped from both lists, so an owner has at most one request, either hiding or showing.
    Drop(uiHideKeys, key);
    Drop(uiShowKeys, key);
    std::vector<std::string> list;
    if (!invert) {
        // An empty list withdraws the owner's request, which is how UIReset works.
        if (!parts || parts->empty()) return UpdateUIVisibility();
        list = *parts;
    } else {
        const bool coversAll = parts && parts->size() == root->uiParts.size();
        if (coversAll && (isHidden || !root->hiddenByDefault.empty())) return UpdateUIVisibility();
        // Hiding inverts over all parts, showing only over those visible by default, so UIShowAll
        // does not bring out a part hidden by default unless another rule does. Hiding all but
        // "Main" out of {"Main", "Bubbles"} lists "Bubbles".
        for (const auto& part : isHidden ? root->uiParts : root->uiPartsAlwaysVisible)
            if (!parts || !Contains(*parts, part)) list.push_back(part);
    }
    (isHidden ? uiHideKeys : uiShowKeys).emplace_back(key, std::move(list));
    UpdateUIVisibility();
}

void GUIManager::UpdateUIVisibility() {
    if (!isAvailable) return;
    GUIManager* root = Instance();
    if (!pending && root) {
        // The snapshot is taken only at the first change of a frame. A part hidden and shown again
        // before the report therefore compares equal and raises nothing.
        tempPartsList = uiPartsHidden;
        pending = root->StartRoutine(ReportAtEndOfFrame());
    }
    uiPartsHidden.clear();
    // Rebuilt from nothing each time, hides first, so a show request wins over any number of
    // hides: hiding {"Main", "Bubbles"} and showing {"Main"} leaves "Bubbles" hidden.
    for (const auto& [key, parts] : uiHideKeys) uiPartsHidden.insert(parts.begin(), parts.end());
    for (const auto& [key, parts] : uiShowKeys)
        for (const auto& part : parts) uiPartsHidden.erase(part);
}

Engine::Routine GUIManager::ReportAtEndOfFrame() {
    Engine::EndOfFrame end;
    co_await end;
    // Cleared before the events, so that a request made by a listener can start a report of its
    // own.
    pending = {};
    GUIManager* root = Instance();
    if (!root || OnUIVisibilityChanged.Empty()) co_return;
    // Only declared parts are reported; another name can sit in the hidden set, but its change
    // raises no event.
    for (const auto& part : root->uiParts) {
        const bool hidden = uiPartsHidden.contains(part);
        if (hidden != tempPartsList.contains(part)) OnUIVisibilityChanged.Raise(part, !hidden);
    }
}

std::vector<std::string> GUIManager::UIParts() {
    GUIManager* root = Instance();
    return root ? root->uiParts : std::vector<std::string>{};
}

std::vector<std::string> GUIManager::UIPartsAlwaysVisible() {
    GUIManager* root = Instance();
    return root ? root->uiPartsAlwaysVisible : std::vector<std::string>{};
}

std::vector<std::string> GUIManager::UIPartsHiddenByDefault() {
    GUIManager* root = Instance();
    return root ? root->hiddenByDefault : std::vector<std::string>{};
}

void GUIManager::ResetStatics() {
    WindowBase::ResetStatics();
    OnCloseAllWindows.Clear();
    OnDimentionChangeGlobal.Clear();
    OnReturn.Clear();
    OnUIVisibilityChanged.Clear();
    instance.Reset();
    // OnDestroy leaves this false, and visibility updates would be skipped until the next
    // OnCreate.
    isAvailable = true;
    canvases.clear();
    mainCanvas.Reset();
    uiHideKeys.clear();
    uiShowKeys.clear();
    uiPartsHidden.clear();
    tempPartsList.clear();
    pending = {};
}

}  // namespace Dravik
