/*
 * Walks an issue forward one tap at a time: TryNext first asks the current page for its next
 * picture and opens the following page only when that page has none left. Hide also rewinds, so
 * the next Show starts again at the first page.
 */
#include "dialogue/comics/UIComicsIssue.h"

#include "base/Describe.h"
#include "dialogue/comics/UIComicsPage.h"
#include "engine/scene/Node.h"

namespace Dravik {

DESCRIBE(UIComicsIssue)

void UIComicsIssue::Describe(Engine::Type<UIComicsIssue>& type) {
    type.Field("title", &UIComicsIssue::title).Required();
    type.Field("monoLoader", &UIComicsIssue::monoLoader);
    type.Field("pages", &UIComicsIssue::pages);
}

bool UIComicsIssue::TryNext() {
    if (currentPage && currentPage->TryNext()) return true;
    // An empty entry in the list stops the issue there, even if pages follow it.
    if (nextIndex >= pages.size() || !pages[nextIndex]) return false;
    currentPage = pages[nextIndex++];
    currentPage->Show();
    return true;
}

void UIComicsIssue::Show() {
    GetNode().SetActive(true);
    TryNext();
}

void UIComicsIssue::HidePages() {
    for (const auto& page : pages)
        if (page) page->Hide();
}

void UIComicsIssue::Hide() {
    HidePages();
    GetNode().SetActive(false);
    currentPage = Engine::Ref<UIComicsPage>();
    nextIndex = 0;
}

void UIComicsIssue::Release() {
    if (IComicsIssueLoader* loader = Loader()) loader->Release();
}

}  // namespace Dravik
