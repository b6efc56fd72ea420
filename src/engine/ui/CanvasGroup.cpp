/*
 * Holds the settings a group applies to its subtree and answers queries by walking from a node up
 * to the root. Changes that affect drawing or raycasts go through Changed, which marks canvases
 * for a rebuild; interactability is looked up when asked, so it needs no rebuild.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/ui/Canvas.h"

namespace Engine {

DESCRIBE(CanvasGroup)

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    type.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void CanvasGroup::OnCreate() { alpha = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::SetAlpha(float value) {
    // NaN from a broken tween counts as invisible.
    value = value > 0 ? std::min(value, 1.0f) : 0.0f;
    if (value == alpha) return;
    alpha = value;
    Changed();
}

// The clip writes the field directly and bypasses SetAlpha, so the range is restored here, with
// NaN again becoming 0. The old value is gone by then, so the rebuild is requested without
// comparing.
void CanvasGroup::OnAnimated() {
    alpha = alpha > 0 ? std::min(alpha, 1.0f) : 0.0f;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (value == blocksRaycasts) return;
    blocksRaycasts = value;
    Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (value == ignoreParentGroups) return;
    ignoreParentGroups = value;
    Changed();
}

void CanvasGroup::Changed() {
    // The groups of a canvas's own node belong to the canvas it draws into, like those of its children.
    Canvas::MarkHierarchyChanged(GetNode());
    if (Canvas* canvas = GetNode().GetComponentInParent<Canvas>(true)) canvas->MarkDirty();
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        const CanvasGroup* group = n->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        if (!group->interactable) return false;
        // Checked after the group's own flag: a group that ignores its parents still counts
        // itself. Disabled groups neither block nor end the walk.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

float CanvasGroup::AlphaOf(const Node& node) {
    float result = 1;
    for (const Node* n = &node; n; n = n->Parent()) {
        const CanvasGroup* group = n->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        // Two nested groups of 0.5 give 0.25; if the inner one ignores its parents, the result
        // stays 0.5.
        result *= group->alpha;
        if (group->ignoreParentGroups) break;
    }
    return result;
}

}  // namespace Engine
