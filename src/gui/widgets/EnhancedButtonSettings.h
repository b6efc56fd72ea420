#pragma once
#include <string>

#include "base/Math.h"
#include "core/config/MiniDatabase.h"
#include "gui/GUIManager.h"

namespace Dravik {

/// The table of press looks that buttons pick by position; a button whose entry is missing uses the defaults.
class EnhancedButtonSettings : public MiniDatabase {
    DESCRIBED(EnhancedButtonSettings, MiniDatabase)

public:
    /// One press look.
    struct Settings : MiniDatabaseSettings {
        DESCRIBED_STRUCT(Settings)

    public:
        /// Seconds.
        float Duration = 0.1f;
        Engine::Vec3 PressedSize{0.9f, 0.9f, 0.9f};
        Engine::Color PressedStartColor{0, 0, 0, 1};
        Engine::Color PressedColor{0.37f, 0.37f, 0.37f, 1};
        GUIManager::SpriteMode Mode = GUIManager::SpriteMode::Additive;
        std::string PressSound = "tap";
    };

    /// The entry at `index` of the scene's table, or the built-in defaults.
    static const Settings& Get(int32_t index);

    std::vector<Settings> AllSettings;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<EnhancedButtonSettings> instance;
};

}  // namespace Dravik
