#pragma once
// The named physics layers of the town's clickable objects.
#include <cstdint>

namespace Dravik {

/// The layers "Clickable", "Clicker" and "Area", looked up by name on first use, and their masks. A scene
/// whose layer table lacks one gets layer 0 for it.
class LayersManager {
public:
    static int32_t clickableLayer();
    static int32_t clickerLayer();
    static int32_t areaLayer();
    static void clickableLayer(int32_t layer) { Layers().clickable = layer; }
    static void clickerLayer(int32_t layer) { Layers().clicker = layer; }
    static void areaLayer(int32_t layer) { Layers().area = layer; }
    static uint32_t clickable() { return Mask(clickableLayer()); }
    static uint32_t clicker() { return Mask(clickerLayer()); }
    static uint32_t area() { return Mask(areaLayer()); }

private:
    struct Table {
        int32_t clickable, clicker, area;
    };
    static Table& Layers();
    static uint32_t Mask(int32_t layer) { return 1u << (static_cast<uint32_t>(layer) % 32u); }
};

}  // namespace Dravik
