#pragma once
// The summary stored with a server save (the level and a few item counts) and the widget that shows it.
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Dravik {

class Player;

/// Shows the values of a summary in a fixed set of texts; a key the summary lacks shows "?", or hides its text
/// with `hideIfEmpty`.
class UIInfoItems : public Engine::Component {
    DESCRIBED(UIInfoItems, Engine::Component)

public:
    struct DataItem {
        DESCRIBED_STRUCT(DataItem)

    public:
        std::string key;
        Engine::Ref<Engine::Text> value;
    };

    void Init(const std::map<std::string, std::string>& summary);
    /// Every value shown as "?".
    void Init();

    std::vector<DataItem> dataItems;
    bool hideIfEmpty = false;
};

/// The summary of every save the profile client uploads: the player's level and the held counts of the network
/// settings' items, taken at every load and save of a player.
class SaveDataWrapper {
public:
    /// Once, after the first scene; later calls do nothing.
    static void Init();
    static std::map<std::string, std::string> ProfileSaveData(Player* player);
    static void OnSaved(Player* player);

    static inline bool subscribed = false;
    /// Item asset name to held count, in the settings' order.
    static inline std::vector<std::pair<std::string, std::string>> dict;
    static inline std::string level;

    static void ResetStatics();
};

}  // namespace Dravik
