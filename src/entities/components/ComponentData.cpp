#include "entities/components/ComponentData.h"

#include "base/Describe.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/components/ComponentController.h"

namespace Dravik {

DESCRIBE(ComponentData)
void ComponentData::Describe(Engine::Type<ComponentData>&) {}

void ComponentData::Settings(ComponentSettings* value) {
    if (value == settings) return;
    settings = value;
    OnSettingsChanged();
}

std::string ComponentData::NameShort() const { return owner ? owner->NameShort() : std::string(); }

bool ComponentData::IsInstancedData() const { return entity && data && entity != data->SerializedBahaviour.get(); }

void ComponentData::Create(EntityData& definition, ComponentController& controller) {
    owner = &controller;
    data = &definition;
    OnCreate();
}

void ComponentData::Init(EntityBase& owningEntity) {
    entity = &owningEntity;
    if (owner) owner->Subscribe(*this);
    OnInit();
}

void ComponentData::Destroy() {
    OnDestroy();
    if (entity && owner) owner->Unsubscribe(*this);
    MarkDestroyed();
}

}  // namespace Dravik
