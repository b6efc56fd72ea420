/*
 * Adds item icons and an animated panel to the floating message. Ending it takes two steps: Deinit
 * only tells the animator to close, and Deactivate then clears the icons and runs the base Deinit,
 * at once if there is no animator.
 */
#include "windows/soaring/SoaringTextItems.h"

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "gui/lists/IconPrefab.h"

namespace Dravik {

DESCRIBE(SoaringTextItems)

void SoaringTextItems::Describe(Engine::Type<SoaringTextItems>& type) {
    type.Field("items", &SoaringTextItems::items);
    type.Field("Animator", &SoaringTextItems::Animator);
    type.Field("animationBoolName", &SoaringTextItems::animationBoolName);
    type.Method("Deactivate", &SoaringTextItems::Deactivate);
}

void SoaringTextItems::Show(const std::vector<Item>& shown, const std::string& message, float duration) {
    SoaringTextItems* toast = Instance();
    if (!toast) return;
    // Has to come before the icons are added, because Init empties the list.
    toast->Init(message, duration, nullptr);
    GUIList* list = toast->items.Get();
    if (!list) return;
    for (const Item& item : shown) {
        auto* icon = dynamic_cast<IconPrefab*>(list->GetItem(GUIList::Condition(), true));
        if (!icon) continue;
        icon->Init(item.Icon(), _DoubleShortenedHelper::ToStringShortened(item.Count()), false);
        icon->Active(true);
    }
}

void SoaringTextItems::Init(const std::string& message, float duration, Engine::RectTransform* element) {
    // A new message can arrive before the old one's closing animation has called Deactivate, with
    // the old icons still in the list.
    if (GUIList* list = items.Get()) list->Clear();
    SoaringText::Init(message, duration, element);
    if (Engine::Animator* panel = Animator.Get()) panel->SetBool(animationBoolName.Value().value_or(""), true);
}

void SoaringTextItems::Deinit() {
    if (Engine::Animator* panel = Animator.Get())
        panel->SetBool(animationBoolName.Value().value_or(""), false);
    else
        Deactivate();
}

void SoaringTextItems::Deactivate() {
    if (GUIList* list = items.Get()) list->Clear();
    // The qualified call matters: without an animator this class's own Deinit would call
    // Deactivate again, without end.
    SoaringText::Deinit();
}

}  // namespace Dravik
