#pragma once
// Small id tables placed in a scene, such as the interface's button styles.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// One record of a small id table.
struct MiniDatabaseSettings {
    DESCRIBED_STRUCT(MiniDatabaseSettings)

public:
    std::string Name;
    int32_t Index = 0;

    /// Describes the two fields for a record class that derives from this one.
    template <typename D>
    static void DescribeRecord(Engine::Type<D>& type) {
        type.Field("Name", static_cast<std::string D::*>(&D::Name));
        type.Field("Index", static_cast<int32_t D::*>(&D::Index));
    }
};

/// The untyped part of a small id table component.
class MiniDatabase : public Engine::Component {
    DESCRIBED(MiniDatabase, Engine::Component)

public:
    /// The first live table component of that class in the loaded scenes, or null.
    static MiniDatabase* GetInstance(const Engine::TypeInfo& type);
    int32_t MaxID() const { return maxID; }

protected:
    /// The highest id handed out so far; -1 in a new table.
    int32_t maxID = -1;
};

/// A table of T records. When created it becomes the table of its class and orders its records by Index; a
/// record whose Index is negative or above maxID is a content error raised by the creation.
template <typename T>
class TypedMiniDatabase : public MiniDatabase {
public:
    static TypedMiniDatabase* Instance() { return instance.Get(); }

    /// The record with that id, or null.
    const T* operator[](int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= OrderedSettings.size()) return nullptr;
        return OrderedSettings[static_cast<size_t>(index)];
    }
    /// The first record of that name (exact), or null.
    const T* operator[](std::string_view name) const {
        for (const T& record : AllSettings) {
            if (record.Name == name) return &record;
        }
        return nullptr;
    }
    /// A record with the next id, named "new " and the record class; the caller adds it to AllSettings.
    T CreateNew() {
        T record;
        record.Index = ++maxID;
        record.Name = "new " + T::StaticType().Name();
        return record;
    }

    std::vector<T> AllSettings;
    std::vector<const T*> OrderedSettings;

protected:
    template <typename D>
    static void DescribeTable(Engine::Type<D>& type) {
        type.Field("maxID", static_cast<int32_t D::*>(&D::maxID));
        type.Field("AllSettings", static_cast<std::vector<T> D::*>(&D::AllSettings));
    }

    void OnCreate() override {
        instance = Engine::Ref<TypedMiniDatabase>(this);
        OrderedSettings.assign(static_cast<size_t>(std::max(maxID + 1, 0)), nullptr);
        // From the last record to the first, so that of two records with one id the earlier one wins.
        for (size_t i = AllSettings.size(); i-- > 0;) {
            const int32_t index = AllSettings[i].Index;
            if (index < 0 || index > maxID) {
                throw std::out_of_range(fmt::format("{}: AllSettings[{}]: Index {} is outside 0 to maxID {}",
                                                    GetType().Name(), i, index, maxID));
            }
            OrderedSettings[static_cast<size_t>(index)] = &AllSettings[i];
        }
    }

private:
    static inline Engine::Ref<TypedMiniDatabase> instance;
};

}  // namespace Dravik
