#pragma once
// The game's shared rendering materials: one per role, and swap lists that give a look's variants.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/Key.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

namespace Dravik {

enum class MaterialType : uint8_t {
    Noone = 0,
    Grayscale = 1,
    GrayscalePost = 2,
    Additive = 3,
    Sprite = 4,
    SpriteDefault = 5,
    UINormal = 6,
    UIAdditive = 7,
    UIPostDraw = 8,
    UIPostDrawAdditive = 9,
    Ice = 10,
    UINormalMasked = 11,
    UIPostMasked = 12,
    Premultiplied = 13,
    UISilhuette = 14,
};

/// The variants of one look; the same values as the interface's sprite modes.
enum class SpriteMode : int32_t { Normal = 0, Additive = 1, Grayscale = 2 };

/// The one place that holds the shared materials, one in the game scene. Without an instance, or without a
/// material for a role, lookups give nothing and swaps hand back the material they were given.
class Materials : public Engine::Component {
    DESCRIBED(Materials, Engine::Component)

public:
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    /// The materials of one look, indexed by SpriteMode.
    struct SwapList {
        DESCRIBED_STRUCT(SwapList)

    public:
        MaterialPtr Get(SpriteMode mode) const;

        std::vector<MaterialPtr> Materials;
    };

    Materials();
    ~Materials() override;

    static MaterialPtr Get(MaterialType type);
    /// Keyed swaps remember, per key, the list that the first swap found, so that a graphic whose material is
    /// already a variant can be turned back; a swap to Normal forgets the key.
    static MaterialPtr Swap(Engine::Key key, const MaterialPtr& current, SpriteMode mode);
    static MaterialPtr Swap(Engine::Key key, const MaterialPtr& current, SpriteMode currentMode, SpriteMode targetMode);
    static MaterialPtr Swap(const MaterialPtr& current, SpriteMode mode);
    static MaterialPtr Swap(const MaterialPtr& current, SpriteMode currentMode, SpriteMode targetMode);

    static Materials* Instance() { return instance; }
    /// Forgets every remembered swap (tests, restarts).
    static void ResetStatics() { currentModes.clear(); }

    std::vector<MaterialPtr> list;
    std::vector<SwapList> swaps;
    bool useUnknownMode = false;

protected:
    void OnCreate() override;

private:
    // Key to the index of its list in `swaps`.
    static inline std::unordered_map<Engine::Key, size_t> currentModes;
    static inline Materials* instance = nullptr;
};

}  // namespace Dravik
