/*
 * Shows a character and its speech bubble, with or without a button in the bubble. Both parts
 * share the helpers below: one picks the prefab and animation for the pool, the other fills the
 * bubble. The default character is held in static fields, one pair for each class, so it outlives
 * the single view and is taken over by later views of the same class.
 */
#include "windows/dialog/parts/UIDialogMob.h"

#include "base/Describe.h"
#include "core/tools/StringUtils.h"
#include "entities/CharacterPrefabs.h"
#include "entities/EntityData.h"

namespace Dravik {

namespace {
/// Shows the character of the entity `id` in the slot, or the shared default one.
void ShowCharacter(MobPrefabPool& pool, int32_t id, const std::string& animation, const Engine::Node*& prefabDefault,
                   StringHashed& firstAnimation) {
    // The first view shown gives every later one its default character.
    if (!prefabDefault) {
        // Both are references to the caller's static fields, so the values stay for later calls.
        // They are read before the pool is given another character below.
        prefabDefault = pool.PrefabDefault();
        firstAnimation = pool.FirstAnimation();
    }
    const CharacterPrefabs* table = CharacterPrefabs::Instance();
    // The first entry with the id wins, and entries without an entity are passed over. Without a
    // table the search finds nothing and the default is shown.
    const CharacterPrefabs::Character* found = nullptr;
    if (table)
        for (const auto& character : table->Prefabs)
            if (character.Entity && character.Entity->ID() == id) {
                found = &character;
                break;
            }
    if (!found) {
        // The record's animation is ignored here: the default character goes with the animation
        // stored beside it.
        pool.Init(prefabDefault, firstAnimation.ToString(), false);
    } else if (StringUtils::IsBlank(animation)) {
        // A blank name falls back on this pool's own first animation, not on the shared one that
        // belongs to the default character.
        pool.Init(found->Prefab, pool.FirstAnimation().ToString(), false);
    } else {
        pool.Init(found->Prefab, animation, false);
    }
}

void ShowBubble(Engine::Node* bubble, Engine::Text* text, const std::string& line) {
    // The text is set even when the line is empty, so a hidden bubble does not keep words from an
    // earlier dialog.
    if (text) text->SetText(line);
    if (bubble) bubble->SetActive(!line.empty());
}
}  // namespace

DESCRIBE(UIDialogMob)

void UIDialogMob::Describe(Engine::Type<UIDialogMob>& type) {
    type.Field("mobBubble", &UIDialogMob::mobBubble);
    type.Field("mobBubbleText", &UIDialogMob::mobBubbleText);
    type.Field("prefabPool", &UIDialogMob::prefabPool).Required();
}

void UIDialogMob::Init(UIDialog&, const Record& data, DialogParts::Callback&) {
    const auto record = As<DialogParts::Mob>(data);
    ShowBubble(mobBubble.Get(), mobBubbleText.Get(), record->bubbleText);
    ShowCharacter(*prefabPool, record->id, record->animation, PrefabDefault, FirstAnimation);
}

DESCRIBE(UIDialogMobButton)

void UIDialogMobButton::Describe(Engine::Type<UIDialogMobButton>& type) {
    type.Field("mobBubble", &UIDialogMobButton::mobBubble);
    type.Field("mobBubbleText", &UIDialogMobButton::mobBubbleText);
    type.Field("mobBubbleButtonText", &UIDialogMobButton::mobBubbleButtonText);
    type.Field("mobBubbleButton", &UIDialogMobButton::mobBubbleButton);
    type.Field("prefabPool", &UIDialogMobButton::prefabPool).Required();
}

void UIDialogMobButton::Init(UIDialog&, const Record& data, DialogParts::Callback&) {
    const auto record = As<DialogParts::MobButton>(data);
    ShowBubble(mobBubble.Get(), mobBubbleText.Get(), record->bubbleText);
    if (Engine::Text* caption = mobBubbleButtonText.Get()) caption->SetText(record->buttonText);
    if (Engine::Button* button = mobBubbleButton.Get()) {
        button->onClick.RemoveAllListeners();
        // Copied into the listener, so the press does not need the record. A record without an
        // action leaves a button that does nothing.
        const DialogParts::Callback action = record->buttonAction;
        button->onClick.Listeners().Add(this, [action] {
            if (action) action();
        });
    }
    // Hands over this class's own static pair; a default found by `UIDialogMob` is not seen here.
    ShowCharacter(*prefabPool, record->id, record->animation, PrefabDefault, FirstAnimation);
}

}  // namespace Dravik
