#include "EntitiesFixture.h"

#include "base/Describe.h"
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
[[maybe_unused]] const bool kDeclared =
    (ComponentUpdate::Declare(TickController::StaticType(), UpdateEvent::PerSecond), true);
}

std::optional<Engine::JsonObject> TickData::Serialize() const {
    if (saved == 0) return std::nullopt;
    return Engine::JsonObject{{"n", saved}};
}

void TickData::UpdateSecond(float elapsed) {
    seconds.push_back(elapsed);
    if (destroyOnUpdate) Entity()->Destroy(false, true);
}

void EntitiesFixture::SetUp() {
    CoreFixture::SetUp();
    ticks = std::make_shared<TickController>();
    registry = host->AddComponent<PlayerEntities>();
    registry->UseComponents({ticks.get()});
}

void EntitiesFixture::TearDown() {
    registry->Unload();
    CoreFixture::TearDown();
}

EntityData& EntitiesFixture::Definition(int32_t id, bool withData) {
    auto definition = std::make_unique<EntityData>();
    definition->ID(id);
    definition->SerializedBahaviour = std::make_shared<EntityBase>();
    if (withData) {
        auto data = std::make_shared<TickData>();
        data->Create(*definition, *ticks);
        definition->dataList.push_back(data);
    }
    definitions.push_back(std::move(definition));
    return *definitions.back();
}

}  // namespace Dravik::EntitiesTesting
