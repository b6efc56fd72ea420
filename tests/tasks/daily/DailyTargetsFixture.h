#pragma once
// The notice board's daily targets on the shipped player, with the game's test ads and an interface root.
#include <memory>
#include <string>

#include "../../windows/HudFixture.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "core/clock/Clocks.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "tasks/daily/EntityDailyTargets.h"
#include "tasks/orders/TaskDatabase.h"
#include "tasks/orders/Tasks.h"

namespace DailyTesting {

using namespace Dravik;

constexpr int32_t Daisy = 102, Bun = 109, Wood = 4;

/// The shipped player's registry holding the inn (the board) and a notice board on a definition of the test's,
/// whose fields each test may set without touching the shipped one.
class DailyTargetsFixture : public HudTesting::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        TaskData::ResetStatics();
        EntityDailyTargets::RepairedQuery = nullptr;
        registry = &PlayerTesting::ShippedPart<PlayerEntities>(*owner, "Entities");
        tasks = Tasks::Current();
        ASSERT_NE(tasks, nullptr);
        innData = (*EntityDatabase::Instance())["inn"];
        ASSERT_NE(innData, nullptr);
        inn = EntityBase::Create(innData, {}, *registry);
        ASSERT_NE(Inn(), nullptr);
        Inn()->Board()->Clear();
        definition.SerializedBahaviour = std::make_shared<EntityDailyTargets>();
        Template().taskDataId = (*TaskDatabase::Instance())["daily_targets"]->ID();
        Template().boardData = innData;
        Template().finalReward = Item(Wood, 10);
    }
    void TearDown() override {
        EntityDailyTargets::RepairedQuery = nullptr;
        EntityDailyTargets::OnRewardTaken.RemoveAll(Engine::Key("test"));
        if (registry) registry->Unload();
        inn.reset();
        made.reset();
        HudFixture::TearDown();
        TaskData::ResetStatics();
    }

    EntityDailyTargets& Template() { return static_cast<EntityDailyTargets&>(*definition.SerializedBahaviour); }
    MergeContext* Inn() const { return dynamic_cast<MergeContext*>(inn.get()); }
    /// A new notice board, loaded from `record` when given, after which the player's load finishes.
    EntityDailyTargets& Board(const Engine::JsonObject* record = nullptr) {
        if (made) made->Destroy(false, true);
        made = EntityBase::Create(&definition, {}, *registry);
        auto& board = static_cast<EntityDailyTargets&>(*made);
        if (record) board.Deserialize(*record);
        Player::OnLoadFinished.Raise(owner, false);
        return board;
    }
    /// A saved notice board whose one target asks for `count` daisies and pays `reward` (none: no reward line).
    /// Its cycle began now.
    static Engine::JsonObject Saved(int count, const std::string& reward) {
        const std::string text = R"({"t": )" + std::to_string(Clocks::time()) +
                                 R"(, "gp": 1, "ql": [{"st": "Active", "task": [{"n": 102, "c": ")" +
                                 std::to_string(count) + R"("}], "rew": [)" + reward + "]}]}";
        return *Engine::JsonObject::FromJson(text);
    }
    void Put(int32_t itemId, int count, bool enabled = true) {
        ElementData* data = ElementDatabase::GetElementDataFromItemData(Item::Get(itemId));
        ASSERT_NE(data, nullptr);
        for (int i = 0; i < count; ++i) {
            ElementPtr element = data->GetElementCopy();
            element->IsEnable(enabled);
            Inn()->Board()->Add(element);
        }
    }
    double Held(int32_t id) { return items->ItemCount(id); }
    /// Elements of the item on the inn's board, disabled ones too.
    int OnBoard(int32_t itemId) const {
        const ElementData* data = ElementDatabase::GetElementDataFromItemData(Item::Get(itemId));
        int found = 0;
        Inn()->Board()->ForEach([&](const ElementPtr& element) { found += element->Data() == data; });
        return found;
    }

    PlayerEntities* registry = nullptr;
    Tasks* tasks = nullptr;
    EntityData* innData = nullptr;
    EntityData definition;
    std::shared_ptr<EntityBase> inn, made;
};

}  // namespace DailyTesting
