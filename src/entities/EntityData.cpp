/*
 * Gives a definition its behaviour class, its component data templates and its level, and keeps
 * the templates linked to the table that holds it. Lookups scan dataList or the category's
 * settings in order and answer null on a miss, while the behaviour lookup ends at a built-in
 * class. ValidateComponents rebuilds dataList from the table's controllers and then calls
 * ValidateDataList, which writes the links. Init runs that same linking step once a template
 * entity exists.
 */
#include "entities/EntityData.h"

#include <algorithm>

#include "base/Describe.h"
#include "entities/EntityBase.h"
#include "entities/EntityDatabase.h"

namespace Dravik {

DESCRIBE(EntityData)
void EntityData::Describe(Engine::Type<EntityData>& type) {
    type.Field("IconGUI", &EntityData::IconGUI);
    type.Field("Title", &EntityData::Title);
    type.Field("prefab", &EntityData::prefab);
    type.Field("level", &EntityData::level);
    type.Field("IndividualBehaviour", &EntityData::IndividualBehaviour);
    type.Field("SerializedBahaviour", &EntityData::SerializedBahaviour);
    type.Field("dataList", &EntityData::dataList);
}

EntityData::EntityData() = default;
EntityData::~EntityData() = default;

void EntityData::Init() {
    // The template entity must exist before the linking below, which hands its raw pointer to each
    // data template.
    if (!SerializedBahaviour) SerializedBahaviour = std::make_shared<EntityBase>();
    ValidateDataList();
}

// Each step counts only when its type resolves, so an unset type falls through to the next one.
const Engine::TypeInfo& EntityData::GetBehaviour() const {
    if (IndividualBehaviour.Type()) return *IndividualBehaviour.Type();
    if (const EntityCategorySettings* category = Settings(); category && category->CustomBehaviour.Type())
        return *category->CustomBehaviour.Type();
    // The default group is reached through the table, so a definition without one goes straight to
    // EntityBase.
    if (const EntityDatabase* table = Owner()) {
        if (const EntityCategorySettings* fallback = table->DefaultSettings();
            fallback && fallback->CustomBehaviour.Type())
            return *fallback->CustomBehaviour.Type();
    }
    return EntityBase::StaticType();
}

ComponentData* EntityData::GetData(const Engine::TypeInfo& type) const {
    for (const auto& data : dataList)
        if (data && data->GetType().IsA(type)) return data.get();
    return nullptr;
}

// Matches by controller identity, not by class. The null check on controller matters: without it a
// null argument would match the first template not yet linked, whose Owner() is null too.
ComponentData* EntityData::GetData(const ComponentController* controller) const {
    for (const auto& data : dataList)
        if (data && controller && data->Owner() == controller) return data.get();
    return nullptr;
}

// Looks only in the definition's own category; unlike GetBehaviour it does not fall back to the
// default group.
ComponentSettings* EntityData::GetSettings(const Engine::TypeInfo& type) const {
    const EntityCategorySettings* category = Settings();
    if (!category) return nullptr;
    for (const auto& settings : category->ComponentSettings)
        if (settings && settings->GetType().IsA(type)) return settings.get();
    return nullptr;
}

// Starts from 100, which is also the result when nothing has a level. A lone -1 gives -1; 30, -1,
// 50 gives 30, because level then no longer stands at 100.
void EntityData::CalculateLevel() {
    level = 100;
    int32_t full = 100;
    auto check = [&](const Engine::Object* object) {
        const auto* leveled = dynamic_cast<const ILeveled*>(object);
        if (!leveled) return;
        const int32_t value = leveled->Level();
        if (value >= 0) level = std::min(level, value);
        full = std::min(level, value);
    };
    check(SerializedBahaviour.get());
    for (const auto& data : dataList) check(data.get());
    if (full < 0 && level == 100) level = full;
}

// Drops, adds, then sorts. With controllers A, B, C and a list of C, null and a template of an
// unlisted controller, the first pass leaves C, the second appends A and B, and the last orders
// them A, B, C.
bool EntityData::ValidateComponents() {
    EntityDatabase* table = Owner();
    if (!table) return false;
    const std::vector<ComponentController*>& controllers = table->Components().GetComponents();
    auto listed = [&](const ComponentController* controller) {
        return std::find(controllers.begin(), controllers.end(), controller) != controllers.end();
    };
    // Walks backwards so that an erase shifts only places already visited.
    for (size_t i = dataList.size(); i-- > 0;) {
        if (dataList[i] && listed(dataList[i]->Owner())) continue;
        if (dataList[i]) dataList[i]->Destroy();
        dataList.erase(dataList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (ComponentController* controller : controllers)
        if (!GetData(controller)) dataList.push_back(controller->MakeData(*this));
    // Two templates of one controller both survive, side by side in their earlier order.
    std::vector<std::shared_ptr<ComponentData>> ordered;
    for (ComponentController* controller : controllers)
        for (const auto& data : dataList)
            if (data->Owner() == controller) ordered.push_back(data);
    dataList = std::move(ordered);
    ValidateDataList();
    return true;
}

// Can be run again at any time: an owner already set is kept, the other links are rewritten. The
// owner comes first because the settings are looked up by it.
void EntityData::ValidateDataList() {
    EntityDatabase* table = Owner();
    const EntityCategorySettings* category = Settings();
    for (const auto& data : dataList) {
        if (!data) continue;
        if (!data->Owner() && table) data->Owner(table->Components().GetComponent(data->ControllerType()));
        data->Data(this);
        data->Entity(SerializedBahaviour.get());
        data->Settings(category ? category->GetComponentSettings(data->Owner()) : nullptr);
    }
}

// Each template is told to Destroy before the list lets go of its shared pointer.
void EntityData::ComponentsFree() {
    for (const auto& data : dataList)
        if (data) data->Destroy();
    dataList.clear();
}

Engine::Vec3 EntityData::Size() const { return OnSizeRequest ? OnSizeRequest(*this) : Engine::Vec3(0); }

}  // namespace Dravik
