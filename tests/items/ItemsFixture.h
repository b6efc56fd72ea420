/*
 * Gives item tests a small, known table, independent of the shipped content. ItemsFixture writes
 * the table and the DataManager settings that list it, then loads it through
 * ItemDatabase::Instance(), and Table() and Data() read from that instance. LoggedErrors is a
 * scoped log sink for tests that expect an error message.
 */
#pragma once
// A small item table in a content folder of its own.
#include "../core/ConfigFixture.h"
#include "base/Log.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik::Testing {

// Tags: 0 resource, 1 common, 2 rare; rarities in the order rare, common.
constexpr std::string_view kItemTable = R"({
  "class": "ItemDatabase",
  "Categories": ["Currency", "Goods"],
  "basicCurrency": "coins", "bankCurrency": "gems", "exp": "exp", "secondaryCurrency": "candy",
  "Tags": ["resource", "common", "rare"],
  "RarityTags": [2, 1],
  "folders": [
    { "name": "Currencies", "settings": { "Category": "Currency", "IsCurrency": true },
      "entries": [
        { "id": 0, "name": "coins", "BasicPrice": 1, "Weight": "Weightless" },
        { "id": 1, "name": "gems", "BasicPrice": 50, "Weight": "Weightless" },
        { "id": 2, "name": "exp", "Weight": "Weightless" },
        { "id": 3, "name": "candy", "BasicPrice": 5, "Weight": "Weightless" } ] },
    { "name": "Goods", "settings": { "Category": "Goods" },
      "entries": [
        { "id": 4, "name": "wood", "BasicPrice": 20, "BasicTime": 300, "TagMask": 3 },
        { "id": 5, "name": "stone", "BasicPrice": 60, "Level": 3, "TagMask": 7 },
        { "id": 6, "name": "chest", "Weight": "SingleSlot", "TagMask": 1 },
        { "id": 9, "name": "energy", "BasicPrice": 10, "Weight": "Weightless" } ] }
  ]
})";

/// Collects the errors logged while it lives.
class LoggedErrors {
public:
    // The sink captures this object, which is why copying is disabled below. Lines are joined with
    // line breaks, so tests search the text for a part instead of comparing it whole.
    LoggedErrors() {
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level >= Engine::LogLevel::Error) text += std::string(line) + "\n";
        });
    }
    // Without this the log would keep calling into a destroyed object.
    ~LoggedErrors() { Engine::Log::RemoveSink(sink); }
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;

    std::string text;

private:
    int sink = 0;
};

class ItemsFixture : public ConfigFixture {
protected:
    // These ids must match the entries of kItemTable. Ids 7 and 8 have no entry there.
    static constexpr int32_t Coins = 0, Gems = 1, Exp = 2, Candy = 3, Wood = 4, Stone = 5, Chest = 6, Energy = 9;

    // The files have to be written before the first Instance() call, as that call loads them. If
    // the load fails, the fatal assertion keeps the test body from running.
    void SetUp() override {
        ConfigFixture::SetUp();
        Write("settings/DataManager.json", R"({"class": "DataManager", "allAssets": ["tables/Items"]})");
        Write("tables/Items.json", kItemTable);
        ASSERT_NE(ItemDatabase::Instance(), nullptr);
    }
    ItemDatabase& Table() { return *ItemDatabase::Instance(); }
    // Dereferences the entry without a check, so the id must exist in the table.
    ItemData& Data(int32_t id) { return *Table()[id]; }
};

}  // namespace Dravik::Testing
