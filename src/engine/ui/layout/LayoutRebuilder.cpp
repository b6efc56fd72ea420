/*
 * Keeps a queue of layout roots and lays each out when RebuildDirty runs. Marking a rectangle
 * climbs through the groups above it to find the root, so several changes under one group share an
 * entry. A rebuild gathers sizes from the leaves up, then places rectangles from the root down,
 * finishing x before it starts y. LayoutSizeOf and TakesPartInLayout are the questions groups ask
 * about nodes.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <limits>

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// The one queue shared by the functions here. A root may be gone by the time the pass runs, so
// code reading the references checks them first.
struct Queue {
    std::vector<Ref<RectTransform>> roots;
    uint64_t rebuilds = 0;
    bool rebuilding = false;
};

Queue& State() {
    static Queue queue;
    return queue;
}

// T may be an interface rather than a component type, hence the dynamic_cast on each live, enabled
// component.
template <typename T>
bool HasEnabled(const Node& node) {
    for (const auto& c : node.Components()) {
        if (c->IsAlive() && c->Enabled() && dynamic_cast<T*>(c.get())) return true;
    }
    return false;
}

// Layout elements answer children first, and only below nodes that take part in layout at all. A node that sizes
// itself to its content (a fitter) takes that size here, before its parent adds it up: a parent that places its
// children at their own size would otherwise read the size of the last pass.
void CalculateInputs(Node& node, int axis) {
    const bool group = HasEnabled<ILayoutGroup>(node);
    if (!group && !HasEnabled<ILayoutElement>(node)) return;
    // Only a group adds up its children, so the walk ends at a node that merely reports its own
    // sizes.
    if (group) {
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            Node& child = *node.Child(i);
            if (child.ActiveInHierarchy() && RectOf(child)) CalculateInputs(child, axis);
        }
    }
    // By index here and below: the calls reach content's own components, which may add others.
    for (size_t i = 0; i < node.Components().size(); ++i) {
        Component* c = node.Components()[i].get();
        if (!c->IsAlive() || !c->Enabled()) continue;
        if (auto* element = dynamic_cast<ILayoutElement*>(c))
            Guard("layout input", [element, axis] { element->CalculateLayoutInput(axis); });
    }
    for (size_t i = 0; i < node.Components().size(); ++i) {
        Component* c = node.Components()[i].get();
        if (!c->IsAlive() || !c->Enabled()) continue;
        auto* fitter = dynamic_cast<ILayoutController*>(c);
        // Groups are left out: they place children from sizes not yet known further up, and get
        // their turn in Control.
        if (fitter && !dynamic_cast<ILayoutGroup*>(fitter))
            Guard("layout", [fitter, axis] { fitter->SetLayout(axis); });
    }
}

// Controllers of a node size it first (fitters), then place its children (groups); then the children's own.
void Control(Node& node, int axis) {
    bool any = false;
    // Pass 0 runs the controllers that are not groups, pass 1 the groups, whatever the order of
    // the components. A group thus places its children inside a rectangle that already has its
    // final size for this axis.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < node.Components().size(); ++i) {
            Component* c = node.Components()[i].get();
            if (!c->IsAlive() || !c->Enabled()) continue;
            auto* controller = dynamic_cast<ILayoutController*>(c);
            if (!controller || (dynamic_cast<ILayoutGroup*>(controller) != nullptr) != (pass == 1)) continue;
            any = true;
            Guard("layout", [controller, axis] { controller->SetLayout(axis); });
        }
    }
    // A node without controllers ends the descent. A group below such a node is laid out through a
    // root of its own, since MarkForRebuild stops climbing at the same gap.
    if (!any) return;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = *node.Child(i);
        if (child.ActiveInHierarchy() && RectOf(child)) Control(child, axis);
    }
}

size_t Depth(const Node& node) {
    size_t depth = 0;
    for (const Node* n = node.Parent(); n; n = n->Parent()) ++depth;
    return depth;
}

void Rebuild(RectTransform& root) {
    Queue& state = State();
    state.rebuilding = true;
    // Widths are applied before heights are even calculated, so a height can be worked out from
    // the width just set. Swapping the loops would use the last pass's widths.
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root.GetNode(), axis);
        Control(root.GetNode(), axis);
    }
    state.rebuilding = false;
    ++state.rebuilds;
}

}  // namespace

void LayoutRebuilder::MarkForRebuild(RectTransform& rect) {
    Queue& state = State();
    // Placing children resizes them, and their callbacks mark them again; without the flag a pass
    // would keep queueing work for the next one.
    if (state.rebuilding || !rect.GetNode().ActiveInHierarchy()) return;
    RectTransform* root = &rect;
    // The climb goes on while the parent is an enabled group. With groups A over B over a changed
    // leaf, the root is A; if A is no group, it is B.
    for (Node* parent = rect.GetNode().Parent(); parent && RectOf(*parent) && HasEnabled<ILayoutGroup>(*parent);
         parent = parent->Parent())
        root = RectOf(*parent);
    // No group above and no controller on the node: nothing would be sized or placed.
    if (root == &rect && !HasEnabled<ILayoutController>(rect.GetNode())) return;
    for (const Ref<RectTransform>& queued : state.roots)
        if (queued.Get() == root) return;
    state.roots.emplace_back(root);
}

void LayoutRebuilder::RebuildDirty() {
    Queue& state = State();
    if (state.roots.empty()) return;
    // Outer roots first: their placement can resize an inner root, which is then laid out after it.
    std::stable_sort(state.roots.begin(), state.roots.end(),
                     [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
                         // Roots that no longer exist sort as depth 0 and are skipped in the loop
                         // below.
                         return (a ? Depth(a->GetNode()) : 0) < (b ? Depth(b->GetNode()) : 0);
                     });
    for (size_t i = 0; i < state.roots.size(); ++i) {
        RectTransform* root = state.roots[i].Get();
        if (root && root->GetNode().ActiveInHierarchy()) Rebuild(*root);
    }
    state.roots.clear();
}

// Runs at once and leaves the queue as it is, so a root already queued is laid out again by the
// next RebuildDirty.
void LayoutRebuilder::ForceRebuild(RectTransform& rect) { Rebuild(rect); }

uint64_t LayoutRebuilder::RebuildCount() { return State().rebuilds; }

size_t LayoutRebuilder::PendingCount() { return State().roots.size(); }

void LayoutRebuilder::Clear() { State().roots.clear(); }

float LayoutSizeOf(const Node& node, int axis, LayoutSize kind) {
    float best = 0;
    int bestPriority = std::numeric_limits<int>::min();
    for (const auto& c : node.Components()) {
        if (!c->IsAlive() || !c->Enabled()) continue;
        const auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element) continue;
        const float value = element->LayoutValue(axis, kind);
        // Written as a negation so that NaN is skipped along with negative values.
        if (!(value >= 0)) continue;
        const int priority = element->LayoutPriority();
        // If a group reports 80 at priority 0 and a LayoutElement 50 at priority 1, the answer is
        // 50. At equal priority the larger value wins.
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    // The inner call asks for Min, so it recurses no further.
    if (kind == LayoutSize::Preferred) best = std::max(best, LayoutSizeOf(node, axis, LayoutSize::Min));
    return best;
}

bool TakesPartInLayout(const Node& node) {
    if (!node.ActiveInHierarchy() || !RectOf(node)) return false;
    for (const auto& c : node.Components()) {
        if (!c->IsAlive() || !c->Enabled()) continue;
        if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c.get()); ignorer && ignorer->IgnoreLayout())
            return false;
    }
    return true;
}

}  // namespace Engine
