/*
 * Looks up shared materials by role and exchanges a material for another variant of the same look.
 * The static calls work on the current instance, whose swap lists hold one material per sprite
 * mode. Keyed swaps also record in currentModes which list a key belongs to; those indexes fit
 * only the lists of one instance, so OnCreate drops them when another takes over.
 */
#include "visuals/materials/Materials.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/render/Material.h"

namespace Dravik {

DESCRIBE(Materials)
DESCRIBE_NESTED(Materials::SwapList, MaterialsSwapList)
DESCRIBE_ENUM(MaterialType, {"Noone", 0}, {"Grayscale", 1}, {"GrayscalePost", 2}, {"Additive", 3}, {"Sprite", 4},
              {"SpriteDefault", 5}, {"UINormal", 6}, {"UIAdditive", 7}, {"UIPostDraw", 8}, {"UIPostDrawAdditive", 9},
              {"Ice", 10}, {"UINormalMasked", 11}, {"UIPostMasked", 12}, {"Premultiplied", 13}, {"UISilhuette", 14})
DESCRIBE_ENUM(SpriteMode, {"Normal", 0}, {"Additive", 1}, {"Grayscale", 2})

void Materials::Describe(Engine::Type<Materials>& type) {
    type.Field("list", &Materials::list);
    type.Field("swaps", &Materials::swaps);
    type.Field("useUnknownMode", &Materials::useUnknownMode);
}

void Materials::SwapList::Describe(Engine::Type<SwapList>& type) { type.Field("Materials", &SwapList::Materials); }

namespace {
const char* ModeName(SpriteMode mode) {
    switch (mode) {
        case SpriteMode::Normal: return "Normal";
        case SpriteMode::Additive: return "Additive";
        case SpriteMode::Grayscale: return "Grayscale";
    }
    return "Unknown";
}
}  // namespace

// A mode past the end of a short list gives null; a negative one turns into a huge index and ends
// the same way.
Materials::MaterialPtr Materials::SwapList::Get(SpriteMode mode) const {
    const auto index = static_cast<size_t>(mode);
    return index < Materials.size() ? Materials[index] : nullptr;
}

// The first one made stands in until one comes alive.
Materials::Materials() {
    if (!instance) instance = this;
}

Materials::~Materials() {
    // Destroying an instance that has been replaced must not unset its successor.
    if (instance == this) instance = nullptr;
    currentModes.clear();
}

void Materials::OnCreate() {
    if (instance != this) currentModes.clear();
    instance = this;
    // Empty entries get the normal material, so that a swap within the filled part of a list does
    // not give null.
    for (SwapList& swap : swaps)
        for (MaterialPtr& material : swap.Materials)
            if (!material) material = Engine::Material::Normal();
}

Materials::MaterialPtr Materials::Get(MaterialType type) {
    if (!instance) return nullptr;
    const auto index = static_cast<size_t>(type);
    return index < instance->list.size() ? instance->list[index] : nullptr;
}

// Assumes that the graphic shows its Normal material, which matters only while the key is not yet
// remembered.
Materials::MaterialPtr Materials::Swap(Engine::Key key, const MaterialPtr& current, SpriteMode mode) {
    return Swap(key, current, SpriteMode::Normal, mode);
}

Materials::MaterialPtr Materials::Swap(Engine::Key key, const MaterialPtr& current, SpriteMode currentMode,
                                       SpriteMode targetMode) {
    if (!instance) return current;
    const auto& swaps = instance->swaps;
    size_t found = swaps.size();
    // A remembered list wins over a search by material. If lists 0 and 1 share one grayscale
    // material, a key that came from list 1 goes back to list 1's Normal, where a search would
    // stop at list 0. An index beyond the present lists is ignored and searched for again.
    if (auto it = currentModes.find(key); it != currentModes.end() && it->second < swaps.size()) {
        found = it->second;
    } else {
        for (size_t i = 0; i < swaps.size() && found == swaps.size(); ++i)
            if (swaps[i].Get(currentMode) == current) found = i;
        if (found == swaps.size()) {
            // Without a match the caller keeps its material and nothing is remembered, unless
            // useUnknownMode lets the first list stand in.
            if (!instance->useUnknownMode || instance->swaps.empty()) {
                Engine::Log::Error("Unable to locate swap data for {} as mode {}",
                                   current ? current->Name() : std::string("null"), ModeName(currentMode));
                return current;
            }
            found = 0;
        }
        currentModes[key] = found;
    }
    MaterialPtr result = swaps[found].Get(targetMode);
    // Back at Normal the material can identify its list again, so the key is dropped and the map
    // does not keep it.
    if (targetMode == SpriteMode::Normal) currentModes.erase(key);
    return result;
}

// Without a key or a known mode, any variant identifies the list, and the first list that contains
// the material is taken.
Materials::MaterialPtr Materials::Swap(const MaterialPtr& current, SpriteMode mode) {
    if (!instance) return current;
    for (const SwapList& swap : instance->swaps)
        for (const MaterialPtr& material : swap.Materials)
            if (material == current) return swap.Get(mode);
    return current;
}

// Compares only the variant of the given mode, so a material that also serves another role
// elsewhere does not mislead the search.
Materials::MaterialPtr Materials::Swap(const MaterialPtr& current, SpriteMode currentMode, SpriteMode targetMode) {
    if (!instance) return current;
    for (const SwapList& swap : instance->swaps)
        if (swap.Get(currentMode) == current) return swap.Get(targetMode);
    return current;
}

}  // namespace Dravik
