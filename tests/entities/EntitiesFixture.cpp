/*
 * Supplies the entity tests with a small table written to disk and a tick component that records
 * what it is told. SetUp writes the settings and the table into a temporary folder, points the
 * asset roots there and only then asks for the database. It takes the controller from that
 * database and adds a registry to the host. TearDown unloads the registry first, then clears the
 * assets, the roots and DataManager, which outlive a single test.
 */
#include "EntitiesFixture.h"

#include <filesystem>
#include <fstream>

#include "base/Describe.h"
#include "core/config/DataManager.h"
#include "engine/assets/Assets.h"
#include "entities/components/UpdateEvent.h"

namespace Dravik::EntitiesTesting {

DESCRIBE(TickSettings)
DESCRIBE(TickData)
DESCRIBE(TickController)
DESCRIBE(QuietController)
DESCRIBE(CountingEntity)
void CountingEntity::Describe(Engine::Type<CountingEntity>&) {}
void TickSettings::Describe(Engine::Type<TickSettings>&) {}
void TickData::Describe(Engine::Type<TickData>& type) { type.Field("saved", &TickData::saved); }
void TickController::Describe(Engine::Type<TickController>&) {}
void QuietController::Describe(Engine::Type<QuietController>&) {}

namespace {
// The comma expression makes the declaration run during static initialization, before a test
// starts; the bool exists just to carry it.
[[maybe_unused]] const bool kDeclared =
    (ComponentUpdate::Declare(TickController::StaticType(), UpdateEvent::PerSecond), true);
}

std::optional<Engine::JsonObject> TickData::Serialize() const {
    // Zero counts as the default and yields no record, so an untouched component adds nothing to
    // its entity's saved text.
    if (saved == 0) return std::nullopt;
    return Engine::JsonObject{{"n", saved}};
}

void TickData::UpdateSecond(float elapsed) {
    // The time is noted before the entity goes, so the update that destroys it is still counted.
    seconds.push_back(elapsed);
    if (destroyOnUpdate) Entity()->Destroy(false, true);
}

namespace {
constexpr std::string_view kTable = R"({
  "class": "EntityDatabase",
  "Categories": ["Producers"],
  "components": { "components": [ { "Component": { "class": "TickController" } } ] },
  "folders": [
    { "name": "Producers", "settings": { "Category": "Producers", "ComponentSettings": [ { "class": "TickSettings" } ] },
      "entries": [
        { "id": 1, "name": "bakery", "dataList": [ { "class": "TickData" } ] },
        { "id": 2, "name": "mill", "dataList": [ { "class": "TickData" } ] }
      ] }
  ],
  "entries": [
    { "id": 3, "name": "well", "dataList": [ { "class": "TickData" } ] },
    { "id": 4, "name": "inn", "dataList": [ { "class": "TickData" } ] },
    { "id": 5, "name": "tree" }
  ]
})";

void Write(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}
}  // namespace

void EntitiesFixture::SetUp() {
    CoreFixture::SetUp();
    Engine::Assets::Main().Clear();
    Engine::Assets::Main().SetRoots({folder.Path()});
    Write(folder / "settings/DataManager.json", R"({"class": "DataManager", "allAssets": ["tables/Entities"]})");
    Write(folder / "tables/Entities.json", kTable);
    ASSERT_NE(EntityDatabase::Instance(), nullptr);
    ticks = EntityDatabase::Instance()->Components().GetComponent<TickController>();
    ASSERT_NE(ticks, nullptr);
    registry = host->AddComponent<PlayerEntities>();
}

void EntitiesFixture::TearDown() {
    registry->Unload();
    CoreFixture::TearDown();
    Engine::Assets::Main().Clear();
    Engine::Assets::Main().SetRoots({});
    DataManager::Reset();
}

}  // namespace Dravik::EntitiesTesting
