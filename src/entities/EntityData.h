#pragma once
// One kind of thing that can stand in a town.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/QueryInterfaces.h"
#include "core/types/TypeSerialized.h"
#include "core_ext/database/TypedDatabase.h"
#include "entities/EntityCategorySettings.h"
#include "entities/components/ComponentData.h"

namespace Dravik {

class EntityBase;
class EntityDatabase;

/// A definition: the entity class to make, the template entity copied for each new one, the view template, and
/// one data template per component kind in the table's order. Loading links every template to its controller
/// and to its category's settings; a template whose kind the table lacks is a content error.
class EntityData : public TypedDatabaseEntry<EntityDatabase, EntityData, EntityCategorySettings>,
                   public ISizeDefine,
                   public ILeveled {
    DESCRIBED(EntityData, DatabaseEntry)

public:
    EntityData();
    ~EntityData() override;

    void Init() override;

    /// IndividualBehaviour, else the category's, else the default group's, else EntityBase.
    const Engine::TypeInfo& GetBehaviour() const;
    /// The first data template of a class (subclasses count); null when none.
    ComponentData* GetData(const Engine::TypeInfo& type) const;
    template <typename T>
    T* GetData() const {
        return static_cast<T*>(GetData(T::StaticType()));
    }
    ComponentData* GetData(const ComponentController* controller) const;
    Dravik::ComponentSettings* GetSettings(const Engine::TypeInfo& type) const;
    template <typename T>
    T* GetSettings() const {
        return static_cast<T*>(GetSettings(T::StaticType()));
    }
    using TypedDatabaseEntry::Settings;

    /// The lowest non-negative level of the template and the component data; a negative one only when the last
    /// answer is negative and none lay between 0 and 99.
    void CalculateLevel();
    /// Makes dataList match the table's controller list; false when the table has none.
    bool ValidateComponents();
    void ValidateDataList();
    void ComponentsFree();

    Engine::Vec3 Size() const override;
    int32_t Level() const override { return level; }

    static inline std::function<Engine::Vec3(const EntityData&)> OnSizeRequest;

    Engine::SpriteHandle IconGUI;
    std::string Title;
    /// The view's template: a prefab path; empty for an entity without a view.
    std::string prefab;
    int32_t level = 0;
    TypeSerialized IndividualBehaviour;
    std::shared_ptr<EntityBase> SerializedBahaviour;
    std::vector<std::shared_ptr<ComponentData>> dataList;
};

}  // namespace Dravik
