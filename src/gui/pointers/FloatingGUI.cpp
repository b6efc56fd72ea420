/*
 * Keeps the register of pointers by owner and decides which of them are on screen. The show
 * methods share one course: resolve the owner, hide its previous pointer, spawn a pooled one, set
 * it up and `Register` it. `Spawns` finds a pointer by owner, while `Shown` groups pointers by the
 * target they were registered on. `RefreshAnchors` turns these lists and the `IsActive` and
 * `IsVisible` flags into active nodes, at most one per target, so it has to run after a change to
 * any of them.
 */
#include "gui/pointers/FloatingGUI.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/pools/SpawnPool.h"
#include "gui/widgets/OwnTownOnly.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(FloatingGUI)

void FloatingGUI::Describe(Engine::Type<FloatingGUI>&) {}

void FloatingGUI::OnCreate() {
    instance = Engine::Ref<FloatingGUI>(this);
    Player::OnActiveChanged.Add(this, [](Player*) { RefreshAnchors(); });
}

void FloatingGUI::OnDestroy() {
    Player::OnActiveChanged.RemoveAll(this);
    // The pointers are destroyed here, not hidden, so `OnHidden` is not raised for them.
    for (auto& [owner, pointer] : Spawns)
        if (pointer) pointer->GetNode().Destroy();
    Spawns.clear();
    Visibility.clear();
    Shown.clear();
    active = {};
    // Another instance may have taken the place meanwhile, and its reference must survive.
    if (instance.Get() == this) instance = {};
}

// Calls without an owner share one slot, that of the instance. Resolving a key twice changes
// nothing, so public methods may pass resolved keys to each other.
Engine::Key FloatingGUI::OwnerOrInstance(Engine::Key owner) {
    return owner == Engine::Key() ? Engine::Key(instance.Get()) : owner;
}

FloatingElement* FloatingGUI::Spawn(std::string_view templateName, const Engine::Node* original) {
    Engine::SpawnPool& pool = Engine::SpawnPool::Named("gui");
    Engine::Node* parent = instance ? &instance->GetNode() : nullptr;
    Engine::Node* node = original ? pool.Spawn(*original, Engine::Vec3(0), Engine::Quat(1, 0, 0, 0), parent)
                                  : pool.Spawn(templateName, Engine::Vec3(0), Engine::Quat(1, 0, 0, 0), parent);
    auto* pointer = node ? node->GetComponent<FloatingElement>() : nullptr;
    if (!pointer)
        throw std::runtime_error("the pointer template " + std::string(templateName) + " has no FloatingElement");
    // A pooled object still carries the flags of its last use.
    pointer->IsActive = true;
    pointer->IsVisible = true;
    return pointer;
}

void FloatingGUI::Register(Engine::Key owner, FloatingElement& pointer, Engine::Node& target) {
    Spawns.emplace_back(owner, Engine::Ref<FloatingElement>(&pointer));
    // The stored choice is read here, so a `SetVisible` made before the pointer existed still
    // takes effect.
    pointer.IsVisible = IsVisible(owner);
    const Engine::Key key(&target);
    auto anchor = std::find_if(Shown.begin(), Shown.end(), [key](const Anchor& a) { return a.target == key; });
    if (anchor == Shown.end()) anchor = Shown.insert(Shown.end(), Anchor{key, Engine::Ref<Engine::Node>(&target), {}});
    anchor->Items.emplace_back(&pointer);
    // `Forget` finds the anchor by this key, so it must equal the key of the group the pointer was
    // just added to.
    pointer.anchor = key;
    RefreshAnchors();
    SetActive(&pointer);
}

FloatingElement* FloatingGUI::ArrowShow(Engine::Key owner, Engine::Node* target, Engine::Vec3 offset, float rotation) {
    owner = OwnerOrInstance(owner);
    Hide(owner);
    // The old pointer is already gone at this point, so a null target amounts to hiding.
    if (!target) return nullptr;
    FloatingElement* arrow = Spawn("FloatingArrow", nullptr);
    arrow->Show();
    arrow->Set(target, offset, nullptr, owner);
    arrow->SetRotation(rotation);
    if (arrow->GetNode().ChildCount() > 0)
        if (auto* child = arrow->GetNode().Child(0)->GetComponent<Engine::RectTransform>()) {
            // The limit is on the squared distance, so the offset must lie within 0.00001 of (0,
            // 1, 0) or (0, -1, 0). For (1, 0, 0) the squared distances are both 2 and the pivot
            // goes to the centre. Both cases set it, since a pooled arrow may hold the other one.
            const bool vertical = glm::dot(offset - Engine::Vec3(0, 1, 0), offset - Engine::Vec3(0, 1, 0)) < 1e-10f ||
                                  glm::dot(offset - Engine::Vec3(0, -1, 0), offset - Engine::Vec3(0, -1, 0)) < 1e-10f;
            child->SetPivot(vertical ? Engine::Vec2(0.5f, 0) : Engine::Vec2(0.5f, 0.5f));
        }
    Register(owner, *arrow, *target);
    return arrow;
}

FloatingElement* FloatingGUI::HandBegin(Engine::Key owner, Engine::Node* target, PointerEasing easing,
                                        Engine::Vec3 offset) {
    owner = OwnerOrInstance(owner);
    Hide(owner);
    if (!target) return nullptr;
    FloatingElement* hand = Spawn("FloatingHand", nullptr);
    hand->GetNode().SetLocalScale(Engine::Vec3(0.5f));
    hand->Show();
    hand->Set(target, offset, easing, owner);
    Register(owner, *hand, *target);
    // The path begins with the same target twice, so that a single target is tapped in place.
    return HandAppend(owner, target, easing, offset);
}

// Extends whatever pointer the owner has, and begins a hand when there is none. `HandBegin` calls
// back here only after `Register`, so `Get` then finds the hand and the two do not recurse
// further.
FloatingElement* FloatingGUI::HandAppend(Engine::Key owner, Engine::Node* target, PointerEasing easing,
                                         Engine::Vec3 offset) {
    owner = OwnerOrInstance(owner);
    FloatingElement* pointer = Get(owner);
    if (!pointer) return HandBegin(owner, target, easing, offset);
    pointer->Add(target, offset, easing);
    return pointer;
}

FloatingElement* FloatingGUI::FrameShow(Engine::Key owner, Engine::Node* target, Engine::Vec3 offset,
                                        Engine::Vec4 padding, float rotation, bool arrowActive, bool handActive) {
    owner = OwnerOrInstance(owner);
    Hide(owner);
    if (!target) return nullptr;
    FloatingElement* frame = Spawn("FloatingFrame", nullptr);
    frame->Show();
    frame->SetPadding(padding);
    // The frame itself gets an empty owner, so hiding it raises no `OnHidden`. The registry still
    // finds it under `owner`.
    frame->Set(target, offset, nullptr, Engine::Key());
    frame->SetRotation(rotation);
    if (auto* outline = dynamic_cast<FloatingFrame*>(frame)) outline->SetMode(arrowActive, handActive);
    Register(owner, *frame, *target);
    return frame;
}

FloatingElement* FloatingGUI::CustomShow(const Engine::Node& original, Engine::Key owner, Engine::Node* target,
                                         Engine::Vec3 offset, float rotation, Engine::Vec4 padding) {
    owner = OwnerOrInstance(owner);
    Hide(owner);
    if (!target) return nullptr;
    FloatingElement* pointer = Spawn(original.Name(), &original);
    pointer->Show();
    pointer->SetPadding(padding);
    pointer->Set(target, offset, nullptr, owner);
    pointer->SetRotation(rotation);
    Register(owner, *pointer, *target);
    return pointer;
}

FloatingElement* FloatingGUI::Get(Engine::Key owner) {
    owner = OwnerOrInstance(owner);
    for (auto& [key, pointer] : Spawns)
        if (key == owner) return pointer.Get();
    return nullptr;
}

Engine::Node* FloatingGUI::GetTarget(Engine::Key owner) {
    FloatingElement* pointer = Get(owner);
    return pointer ? pointer->Target() : nullptr;
}

// Takes the pointer out of both lists but leaves its node and `active` alone; callers hide it and
// deal with `active` themselves.
void FloatingGUI::Forget(FloatingElement& pointer) {
    Spawns.erase(std::remove_if(Spawns.begin(), Spawns.end(),
                                [&pointer](const auto& entry) { return entry.second.Get() == &pointer; }),
                 Spawns.end());
    // The remembered anchor, since points whose targets died have left the path.
    for (auto anchor = Shown.begin(); anchor != Shown.end(); ++anchor) {
        if (anchor->target != pointer.anchor) continue;
        auto& items = anchor->Items;
        items.erase(
            std::remove_if(items.begin(), items.end(), [&pointer](const auto& p) { return p.Get() == &pointer; }),
            items.end());
        // Erasing invalidates the iterator, which is harmless only because the loop ends right
        // after.
        if (items.empty()) Shown.erase(anchor);
        break;
    }
    pointer.anchor = Engine::Key();
}

void FloatingGUI::Hide(Engine::Key owner) {
    FloatingElement* pointer = Get(owner);
    if (!pointer) return;
    // Leaves the registry before `Hide` raises `OnHidden`, so a listener already finds the owner
    // without this pointer.
    Forget(*pointer);
    const bool wasActive = active.Get() == pointer;
    pointer->Hide();
    // `SetActive` without arguments lets the remaining pointers back in and refreshes the anchors
    // itself.
    if (wasActive)
        SetActive();
    else
        RefreshAnchors();
}

// The choice is kept per owner, with or without a pointer, and outlasts the pointer until
// `ClearVisible`.
void FloatingGUI::SetVisible(Engine::Key owner, bool visible) {
    owner = OwnerOrInstance(owner);
    Visibility[owner] = visible;
    if (FloatingElement* pointer = Get(owner)) pointer->IsVisible = visible;
    RefreshAnchors();
}

// Removes only the stored choice: a pointer already registered keeps its `IsVisible`, and the
// owner's next one starts visible.
void FloatingGUI::ClearVisible(Engine::Key owner) { Visibility.erase(OwnerOrInstance(owner)); }

bool FloatingGUI::IsVisible(Engine::Key owner) {
    const auto found = Visibility.find(OwnerOrInstance(owner));
    return found == Visibility.end() || found->second;
}

void FloatingGUI::SetActive(FloatingElement* pointer) {
    if (!pointer || active.Get() == pointer) return;
    // A hand on screen is not displaced by an arrow, a frame or a custom pointer.
    if (dynamic_cast<TutorialHand*>(active.Get()) && !dynamic_cast<TutorialHand*>(pointer)) {
        pointer->IsActive = false;
        RefreshAnchors();
        return;
    }
    // The flag is cleared across all targets, not just this pointer's own, so a newly active
    // pointer is the sole candidate in the whole registry.
    for (auto& [owner, registered] : Spawns)
        if (registered) registered->IsActive = false;
    pointer->IsActive = true;
    active = Engine::Ref<FloatingElement>(pointer);
    RefreshAnchors();
}

void FloatingGUI::SetActive(Engine::Key owner) {
    if (FloatingElement* pointer = Get(owner)) SetActive(pointer);
}

// With no active pointer everyone is a candidate again, and each target shows its first visible
// one in order of registration.
void FloatingGUI::SetActive() {
    active = {};
    for (auto& [owner, registered] : Spawns)
        if (registered) registered->IsActive = true;
    RefreshAnchors();
}

void FloatingGUI::RefreshAnchors() {
    const bool ownTown = OwnTownOnly::Shown();
    for (Anchor& anchor : Shown) {
        bool shown = false;
        for (const Engine::Ref<FloatingElement>& item : anchor.Items) {
            FloatingElement* pointer = item.Get();
            if (!pointer) continue;
            // The first eligible item wins and the rest are switched off. With three active items
            // of which the first is not visible, the second is shown and the third is not. When
            // `OwnTownOnly::Shown` is false, all are switched off.
            const bool on = ownTown && !shown && pointer->IsActive && pointer->IsVisible;
            shown = shown || on;
            pointer->GetNode().SetActive(on);
        }
    }
}

void FloatingGUI::CheckUnused() {
    // Collected first, because `Forget` erases from `Shown` and would break a loop over it. What
    // counts is the target a pointer was registered on: once that is gone the pointer is dropped,
    // even if later points of its path still live.
    std::vector<FloatingElement*> dropped;
    for (const Anchor& anchor : Shown)
        if (!anchor.node)
            for (const auto& item : anchor.Items)
                if (item) dropped.push_back(item.Get());
    bool droppedActive = false;
    for (FloatingElement* pointer : dropped) {
        // Compared before `Hide` gives the pointer back to the pool.
        droppedActive = droppedActive || active.Get() == pointer;
        Forget(*pointer);
        pointer->Hide();
    }
    // Removes groups of dead targets whose pointers were all gone too, since the loop above had
    // nothing to pass to `Forget` for them.
    Shown.erase(std::remove_if(Shown.begin(), Shown.end(), [](const Anchor& a) { return !a.node; }), Shown.end());
    // Otherwise the others would stay off screen, and a dropped hand would keep every later pointer hidden.
    if (droppedActive) SetActive();
}

}  // namespace Dravik
