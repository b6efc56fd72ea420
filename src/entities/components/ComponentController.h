#pragma once
// The shared half of a component kind.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "base/Type.h"

namespace Dravik {

class ComponentData;
class ComponentSettings;
class EntityData;
class EntityDatabase;
class EntityBase;

/// One per component kind, held by the entity table's manager: it names the kind, lists the live data copies of
/// every entity that has it and runs their per-frame and per-second updates. A failing update is not caught here;
/// the registry that calls Update catches and logs it.
class ComponentController : public Engine::Object {
    DESCRIBED(ComponentController, Engine::Object)

public:
    /// The kind's key in an entity's saved record.
    virtual std::string NameShort() const = 0;
    virtual std::string NameFull() const = 0;
    virtual void OnCreate() {}
    virtual void OnInit() {}
    virtual void OnUpdate() {}
    virtual const Engine::TypeInfo& GetSettingsType() const = 0;
    virtual const Engine::TypeInfo& GetDataType() const = 0;

    EntityDatabase* Owner() const { return owner; }
    void Owner(EntityDatabase* table) { owner = table; }

    /// Readies the listing steps; running it again (a second registry coming alive) adds nothing.
    void SubscriptionInit();
    void Init() {
        SubscriptionInit();
        OnInit();
    }
    void Subscribe(ComponentData& data);
    /// The engine component classes that the view of an entity with this kind must carry, inherited
    /// declarations included; read once.
    const std::vector<const Engine::TypeInfo*>& GetRequiredComponents();
    void Unsubscribe(ComponentData& data);

    /// A new data template for a definition, named "definition_KEY_Data" and listed with the kind's templates.
    std::shared_ptr<ComponentData> MakeData(EntityData& definition);
    /// An entity's own copy of a template, initialised for it.
    std::shared_ptr<ComponentData> MakeData(const ComponentData& dataTemplate, EntityBase& entity);
    void RemoveData(const ComponentData& data);
    std::shared_ptr<ComponentSettings> MakeSettings(const std::string& subName);
    void RemoveSettings(const ComponentSettings& settings);

    /// Per-frame data from the last to the first, then per-second data once a second of frame time has gathered.
    void Update(float frameSeconds);
    /// Runs the per-second update at once.
    void ForceUpdate(float frameSeconds);

    const std::vector<ComponentData*>& Objects() const { return objects; }
    const std::vector<ComponentData*>& ListUpdateFrame() const { return listUpdateFrame; }
    const std::vector<ComponentData*>& ListUpdateSecond() const { return listUpdateSecond; }
    const std::vector<Engine::Ref<ComponentData>>& ExistingData() const { return _existingData; }
    const std::vector<Engine::Ref<ComponentSettings>>& ExistingSettings() const { return _existingSettings; }
    float Timer() const { return timer; }
    void Timer(float seconds) { timer = seconds; }

private:
    EntityDatabase* owner = nullptr;
    std::vector<Engine::Ref<ComponentSettings>> _existingSettings;
    std::vector<Engine::Ref<ComponentData>> _existingData;
    bool subscribed = false;
    bool updatesFrame = false;
    bool updatesSecond = false;
    std::vector<ComponentData*> objects;
    std::vector<ComponentData*> listUpdateSecond;
    std::vector<ComponentData*> listUpdateFrame;
    float timer = 0;
    std::optional<std::vector<const Engine::TypeInfo*>> requiredComponents;
};

/// The typed base of every concrete controller.
template <typename TSettings, typename TData>
class TypedComponentController : public ComponentController {
public:
    const Engine::TypeInfo& GetSettingsType() const override { return TSettings::StaticType(); }
    const Engine::TypeInfo& GetDataType() const override { return TData::StaticType(); }
};

}  // namespace Dravik
