#pragma once
// A loaded device-owner player with items and a quest service, over a quest table and act templates that each
// test writes for itself.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "../platform/TempFolder.h"
#include "platform/Preferences.h"
#include "player/Player.h"
#include "quests/quests/QuestManager.h"

namespace Dravik {
class PlayerItems;
class QuestActionsOrder;
class QuestData;
}  // namespace Dravik

namespace QuestsTesting {

class QuestsFixture : public CoreTesting::CoreFixture {
protected:
    static constexpr int32_t Coins = 0, Gems = 1, Exp = 2, Wood = 4, Bread = 10;

    void SetUp() override;
    void TearDown() override;

    /// Writes the quest table: one entry per name, ids from 1 in order, each with the template
    /// "prefabs/tq/<name>.json" (its acts, as content writes them) and its extra entry fields.
    void Quests(const std::vector<std::pair<std::string, std::string>>& templates,
                const std::map<std::string, std::string>& entryFields = {});
    /// Writes a content file below the test's own content folder, which comes before the game's.
    void WriteContent(const std::string& relative, const std::string& text);
    /// Makes and loads the player whose one chain plays the quests in table order; `chain` adds chain fields.
    void Start(const std::string& chain = "{}");
    /// Saves, ends the run and loads the same profile in a new one.
    void Restart();

    Dravik::QuestData* Quest(const std::string& name) const;
    Dravik::QuestActionsOrder* Running(const std::string& name) const;
    Dravik::QuestManager::QuestList& Chain() const;
    /// Completes the current act's objectives by giving their items, then claims.
    double Held(int32_t id) const;
    void Give(int32_t id, double count);
    void Take(int32_t id, double count);

    Engine::Testing::TempFolder folder;
    std::unique_ptr<Engine::Testing::TempFolder> data;
    std::unique_ptr<Engine::Preferences> store;
    Dravik::Player* owner = nullptr;
    Dravik::PlayerItems* items = nullptr;
    Dravik::QuestManager* manager = nullptr;
    std::string chainFields = "{}";
    bool questsOn = true;
    /// Items a new profile starts with, beside 100 coins and 10 gems.
    std::vector<std::pair<int32_t, double>> startItems;
    std::vector<std::string> begun;
    std::vector<std::string> completed;

private:
    void MakePlayer();
};

}  // namespace QuestsTesting
