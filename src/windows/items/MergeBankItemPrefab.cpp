/*
 * Writes the text with a leading "+" into the extra label and passes the unchanged text on to the
 * base view, so "5" reads "+5" in one label and reaches the other as "5".
 */
#include "windows/items/MergeBankItemPrefab.h"

#include "base/Describe.h"
#include "engine/ui/Text.h"

namespace Dravik {

DESCRIBE(MergeBankItemPrefab)
void MergeBankItemPrefab::Describe(Engine::Type<MergeBankItemPrefab>& type) {
    type.Field("TextBank", &MergeBankItemPrefab::TextBank);
}

void MergeBankItemPrefab::Init(DatabaseEntry* shown, const Engine::Color& color, const std::string& text, bool isActive,
                               bool useFontColorSettings) {
    if (Engine::Text* label = TextBank.Get()) label->SetText("+" + text);
    ItemPrefab::Init(shown, color, text, isActive, useFontColorSettings);
}

}  // namespace Dravik
