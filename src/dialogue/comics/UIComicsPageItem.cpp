/*
 * Switches a picture's node, extra objects and tweens together, passing over empty entries. Show
 * turns the nodes on before it starts the tweens, and Hide works in mirror order, so no tween is
 * handled after this item's nodes went off.
 */
#include "dialogue/comics/UIComicsPageItem.h"

#include "base/Describe.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"

namespace Dravik {

DESCRIBE(UIComicsPageItem)

void UIComicsPageItem::Describe(Engine::Type<UIComicsPageItem>& type) {
    type.Field("subtitlesTag", &UIComicsPageItem::subtitlesTag);
    type.Field("objects", &UIComicsPageItem::objects);
    type.Field("tweeners", &UIComicsPageItem::tweeners);
}

void UIComicsPageItem::Show() {
    GetNode().SetActive(true);
    for (const auto& object : objects)
        if (object) object->SetActive(true);
    for (const auto& tween : tweeners) {
        if (!tween) continue;
        // Hide disables the tween, so it is enabled again before it plays.
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void UIComicsPageItem::Hide() {
    for (const auto& tween : tweeners) {
        if (!tween) continue;
        tween->SetEnabled(false);
        tween->ResetToBeginning();
    }
    for (const auto& object : objects)
        if (object) object->SetActive(false);
    GetNode().SetActive(false);
}

}  // namespace Dravik
