/*
 * Adds a badge and its label to the item view: creation looks up the label, and each full redraw
 * hides the badge until SetBadge shows it.
 */
#include "windows/items/BadgeItemPrefab.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(BadgeItemPrefab)

void BadgeItemPrefab::Describe(Engine::Type<BadgeItemPrefab>& type) {
    type.Field("badge", &BadgeItemPrefab::badge);
    type.Field("badgeText", &BadgeItemPrefab::badgeText);
}

// A label set in the layout is kept; the search under the badge runs only when there is none.
void BadgeItemPrefab::OnCreate() {
    ItemPrefab::OnCreate();
    // Children are not yet active while the view is being created.
    if (!badgeText)
        if (Engine::Node* holder = badge.Get())
            badgeText = Engine::Ref<Engine::Text>(holder->GetComponentInChildren<Engine::Text>(true));
}

void BadgeItemPrefab::Init(DatabaseEntry* shown, const Engine::Color& color, const std::string& text, bool isActive,
                           bool useFontColorSettings) {
    ItemPrefab::Init(shown, color, text, isActive, useFontColorSettings);
    // Comes after the base redraw, so an owner has to call SetBadge after Init, not before it.
    SetBadge(false, nullptr);
}

void BadgeItemPrefab::SetBadge(bool visible, const std::string* text) {
    Engine::Node* holder = badge.Get();
    if (!holder) return;
    holder->SetActive(visible);
    if (Engine::Text* label = badgeText.Get(); label && text) label->SetText(*text);
}

}  // namespace Dravik
