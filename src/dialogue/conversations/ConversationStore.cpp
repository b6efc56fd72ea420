/*
 * Holds the variables as name and value pairs in a vector, searched from the front, which
 * preserves the order of first storing through saving and loading. Reads and writes of a name that
 * is not blank go through `Slot`, which creates a missing entry with 0.
 */
#include "dialogue/conversations/ConversationStore.h"

#include "base/Describe.h"
#include "base/Math.h"
#include "core/tools/StringUtils.h"

namespace Dravik {

DESCRIBE(ConversationStore)

void ConversationStore::Describe(Engine::Type<ConversationStore>& type) {
    DeclareNames(type.Info(), "CNS", "Conversation");
}

int32_t& ConversationStore::Slot(const std::string& key) {
    for (auto& [name, value] : dataStore)
        if (name == key) return value;
    // The returned reference points into the vector, so it must not be held while another name is
    // added.
    return dataStore.emplace_back(key, 0).second;
}

int32_t ConversationStore::GetValue(const std::string& key) { return StringUtils::IsBlank(key) ? 0 : Slot(key); }

int32_t ConversationStore::SetValue(const std::string& key, int32_t newValue) {
    if (StringUtils::IsBlank(key)) return 0;
    return Slot(key) = newValue;
}

int32_t ConversationStore::AddValue(const std::string& key, int32_t deltaValue) {
    if (StringUtils::IsBlank(key)) return 0;
    int32_t& slot = Slot(key);
    // Added as unsigned because signed overflow is undefined; the sum wraps, so 2147483647 plus 1
    // gives -2147483648.
    slot = static_cast<int32_t>(static_cast<uint32_t>(slot) + static_cast<uint32_t>(deltaValue));
    return slot;
}

std::optional<JsonObject> ConversationStore::Serialize() {
    JsonObject data;
    for (const auto& [name, value] : dataStore) data.Set(name, value);
    return data;
}

void ConversationStore::Deserialize(const JsonObject* data) {
    // Cleared before the null check, so loading without data leaves no variables from before.
    dataStore.clear();
    if (!data) return;
    for (const auto& [name, value] : *data)
        dataStore.emplace_back(name, value.IsNumber() ? Engine::SaturatingCast<int32_t>(value.AsNumber()) : 0);
}

}  // namespace Dravik
