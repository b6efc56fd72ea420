#pragma once
#include "gui/windows/WindowBase.h"

namespace Dravik {

/// The windows of the engine's showcase: each class exists once, as the registry requires. A locked one refuses
/// to open, so the showcase can show a veto.
class GalleryWindow : public WindowBase {
    DESCRIBED(GalleryWindow, WindowBase)

public:
    void SetLocked(bool value) { locked = value; }
    /// Queues an opening that waits until no other window is open.
    void OpenLater() { OpenWindowQueued(Delay::Priority::Normal); }

protected:
    bool TryOpen() override { return !locked; }

private:
    bool locked = false;
};

/// A plain window that closes the others when it opens.
class GalleryNoticeWindow : public GalleryWindow {
    DESCRIBED(GalleryNoticeWindow, GalleryWindow)
};

/// A pop-up that stacks over the notice.
class GalleryPopupWindow : public GalleryWindow {
    DESCRIBED(GalleryPopupWindow, GalleryWindow)
};

/// A window that is opened through the queue, once the screen is free.
class GalleryQueuedWindow : public GalleryWindow {
    DESCRIBED(GalleryQueuedWindow, GalleryWindow)
};

}  // namespace Dravik
