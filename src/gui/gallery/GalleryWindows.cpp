/*
 * Describes the showcase windows to the engine: the base window exposes its lock flag and its two
 * methods to content, while the three derived windows add no entries and differ by type alone.
 */
#include "gui/gallery/GalleryWindows.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(GalleryWindow)

void GalleryWindow::Describe(Engine::Type<GalleryWindow>& type) {
    type.Field("locked", &GalleryWindow::locked);
    type.Method("SetLocked", &GalleryWindow::SetLocked);
    type.Method("OpenLater", &GalleryWindow::OpenLater);
}

DESCRIBE(GalleryNoticeWindow)
void GalleryNoticeWindow::Describe(Engine::Type<GalleryNoticeWindow>&) {}
DESCRIBE(GalleryPopupWindow)
void GalleryPopupWindow::Describe(Engine::Type<GalleryPopupWindow>&) {}
DESCRIBE(GalleryQueuedWindow)
void GalleryQueuedWindow::Describe(Engine::Type<GalleryQueuedWindow>&) {}

}  // namespace Dravik
