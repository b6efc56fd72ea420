/*
 * Plays one comic page: Show checks the listed pictures, switches the page on and reveals the
 * first, and each TryNext reveals one more with its subtitle until it returns false. Hide clears
 * the subtitle, hides the pictures and rewinds, so a page can be shown again from its start.
 */
#include "dialogue/comics/UIComicsPage.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace Dravik {

DESCRIBE(UIComicsPage)

void UIComicsPage::Describe(Engine::Type<UIComicsPage>& type) {
    type.Field("subtitles", &UIComicsPage::subtitles);
    type.Field("subtitlesParent", &UIComicsPage::subtitlesParent);
    type.Field("subtitlesTweener", &UIComicsPage::subtitlesTweener);
    type.Field("monoItems", &UIComicsPage::monoItems);
}

void UIComicsPage::Show() {
    std::vector<IComicsPageItem*> cast;
    for (const auto& component : monoItems) {
        auto* item = dynamic_cast<IComicsPageItem*>(component.Get());
        if (!item) throw std::runtime_error(GetNode().Name() + ": a listed picture is no comic page item");
        cast.push_back(item);
    }
    // Kept only after the whole list has passed the check, so a throw leaves the page as it was.
    items = std::move(cast);
    GetNode().SetActive(true);
    TryNext();
}

bool UIComicsPage::TryNext() {
    if (!items || nextIndex >= items->size()) return false;
    IComicsPageItem* item = (*items)[nextIndex++];
    item->Show();
    SetSubtitles(item->SubtitlesTag());
    return true;
}

void UIComicsPage::SetSubtitles(const std::string& tag) {
    if (!subtitles) return;
    // An empty tag counts as blank too. The unsigned char matters because isspace is undefined for
    // negative values.
    const bool blank = std::all_of(tag.begin(), tag.end(), [](unsigned char c) { return std::isspace(c); });
    if (subtitlesParent) subtitlesParent->SetActive(!blank);
    subtitles->SetText(blank ? std::string() : ExLocalization::Localize(tag));
    if (!subtitlesTweener) return;
    subtitlesTweener->SetEnabled(!blank);
    subtitlesTweener->ResetToBeginning();
    // Every new line plays the colour tween again.
    if (!blank) subtitlesTweener->PlayForward();
}

void UIComicsPage::HideItems() {
    if (items) {
        for (IComicsPageItem* item : *items) item->Hide();
        return;
    }
    // Before the first Show there is no checked list, so the nodes are switched off directly.
    for (const auto& component : monoItems)
        if (component) component->GetNode().SetActive(false);
}

void UIComicsPage::Hide() {
    SetSubtitles("");
    HideItems();
    GetNode().SetActive(false);
    // Dropped only after HideItems has used the list; until the next Show, TryNext returns false.
    items.reset();
    nextIndex = 0;
}

}  // namespace Dravik
