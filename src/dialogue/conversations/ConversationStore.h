#pragma once
// The player's conversation variables.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "player/PlayerStored.h"

namespace Dravik {

/// Named whole numbers that conversations read and write (a remembered choice, a count of visits), saved in
/// the player's section "CNS" in the order they were first stored. Blank names read 0 and store nothing; a
/// saved value that is not a number reads as 0.
class ConversationStore : public PlayerStored<ConversationStore> {
    DESCRIBED(ConversationStore, PlayerStored<ConversationStore>)

public:
    /// Stores 0 under a name not yet stored.
    int32_t GetValue(const std::string& key);
    int32_t SetValue(const std::string& key, int32_t newValue);
    int32_t AddValue(const std::string& key, int32_t deltaValue);
    const std::vector<std::pair<std::string, int32_t>>& Values() const { return dataStore; }

    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

private:
    int32_t& Slot(const std::string& key);

    std::vector<std::pair<std::string, int32_t>> dataStore;
};

}  // namespace Dravik
