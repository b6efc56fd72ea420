#pragma once
// Settings assets found by a marker on their class rather than through the registry.
#include <memory>
#include <optional>
#include <string>

#include "base/Log.h"
#include "base/Ref.h"
#include "engine/assets/Assets.h"

namespace Dravik::Vorsel {

enum class SettingsUsage : int32_t { RuntimeProject = 0, EditorProject = 1, EditorUser = 2 };

/// The marker a settings class carries as `static inline const SettingsAttribute kSettings{...}`.
struct SettingsAttribute {
    explicit SettingsAttribute(SettingsUsage usage, std::optional<std::string> path = std::nullopt,
                               std::optional<std::string> filename = std::nullopt)
        : usage(usage), filename(std::move(filename)) {
        if (path) displayPath = (usage == SettingsUsage::EditorUser ? "Preferences/" : "Project/") + *path;
    }
    SettingsUsage usage;
    std::optional<std::string> displayPath;
    std::optional<std::string> filename;
};

/// A settings asset of class T, loaded from "settings/<file name>" on first use; without a file a fresh default
/// instance serves, kept for the run. A class without the marker logs an error and answers null; one made for
/// the editor only throws std::logic_error. A subclass that overrides the asset hooks calls these first.
template <typename T>
class Settings : public Engine::Asset {
public:
    static T* Instance() { return instance ? instance.Get() : Initialize(); }

    static T* Initialize() {
        if (instance) return instance.Get();
        if constexpr (!requires { T::kSettings; }) {
            Engine::Log::Error("[Settings] attribute missing for type: {}", T::StaticType().Name());
            return nullptr;
        } else {
            const SettingsAttribute& marker = T::kSettings;
            if (marker.usage != SettingsUsage::RuntimeProject) {
                throw std::logic_error(T::StaticType().Name() + " is editor settings; the game cannot load it");
            }
            const std::string path = "settings/" + marker.filename.value_or(T::StaticType().Name());
            auto& assets = Engine::Assets::Main();
            if (assets.Locate(path + ".json")) instance = Engine::Ref<T>(assets.Load<T>(path));
            if (!instance) {
                fresh = std::make_unique<T>();
                instance = Engine::Ref<T>(fresh.get());
            }
            return instance.Get();
        }
    }

    /// A nested group of settings; its check does nothing.
    struct SubSettings {
        virtual ~SubSettings() = default;
        virtual void Validate() {}
    };

protected:
    // The first one loaded serves. Not in the constructor: the object is not a T until that has run.
    void OnAssetEnabled() override {
        if (!instance) instance = Engine::Ref<T>(static_cast<T*>(this));
    }
    void OnAssetDisabled() override {
        if (instance.Get() == static_cast<T*>(this)) instance.Reset();
    }

private:
    static inline Engine::Ref<T> instance;
    static inline std::unique_ptr<T> fresh;
};

}  // namespace Dravik::Vorsel
