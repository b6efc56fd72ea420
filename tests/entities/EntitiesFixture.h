#pragma once
// A registry on the stepped clock with one test component kind that counts its updates.
#include <vector>

#include "../core/CoreFixture.h"
#include "../platform/TempFolder.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "entities/components/ComponentController.h"
#include "entities/components/ComponentData.h"
#include "entities/components/ComponentSettings.h"

namespace Dravik::EntitiesTesting {

class TickController;
class TickSettings : public TypedComponentSettings<TickController> {
    DESCRIBED(TickSettings, ComponentSettings)
};

class TickData : public TypedComponentData<TickController, TickSettings> {
    DESCRIBED(TickData, ComponentData)

public:
    std::optional<Engine::JsonObject> Serialize() const override;
    void Deserialize(const Engine::JsonObject& record) override { saved = record.Find("n")->AsInt(); }
    void UpdateSecond(float seconds) override;
    void OnStateChanged(EntityState state) override { states.push_back(state); }

    int64_t saved = 0;
    std::vector<float> seconds;
    std::vector<EntityState> states;
    bool destroyOnUpdate = false;
};

class TickController : public TypedComponentController<TickSettings, TickData> {
    DESCRIBED(TickController, ComponentController)

public:
    std::string NameShort() const override { return "TICK"; }
    std::string NameFull() const override { return "Tick"; }
};

/// The same kind under another class: it inherits no update declaration.
class QuietController : public TickController {
    DESCRIBED(QuietController, TickController)
};

/// An entity class that counts its starts.
class CountingEntity : public EntityBase {
    DESCRIBED(CountingEntity, EntityBase)

public:
    void Start() override { ++starts; }
    int starts = 0;
};

class EntitiesFixture : public CoreTesting::CoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Definitions 1 to 4 carry the tick component; 5 has none.
    EntityData& Definition(int32_t id) { return *(*EntityDatabase::Instance())[id]; }

    Engine::Testing::TempFolder folder;
    PlayerEntities* registry = nullptr;
    TickController* ticks = nullptr;
};

}  // namespace Dravik::EntitiesTesting
