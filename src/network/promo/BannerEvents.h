#pragma once
// The statistics of the promoted games: what was shown, tapped, opened and paid.

namespace Dravik {

/// Turns the promotion's events into statistics events, ICON_* for an icon and BANNER_* for the other pictures,
/// each with the picture's name. Once, after the first scene.
class BannerEvents {
public:
    static void SubscribeEvents();
};

}  // namespace Dravik
