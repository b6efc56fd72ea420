#pragma once
// One comic issue: its pages and how its pictures are loaded.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "dialogue/comics/ComicsInterfaces.h"
#include "engine/scene/Component.h"

namespace Dravik {

class UIComicsPage;

/// Shows its pages one after another, each advanced picture by picture; earlier pages stay under the new one
/// until the issue hides. `monoLoader`, when set, must be a loader; otherwise the issue has none.
class UIComicsIssue : public Engine::Component {
    DESCRIBED(UIComicsIssue, Engine::Component)

public:
    const std::string& Title() const { return title; }
    IComicsIssueLoader* Loader() const { return dynamic_cast<IComicsIssueLoader*>(monoLoader.Get()); }
    void Show();
    void Hide();
    void HidePages();
    void Release();
    bool TryNext();

    std::string title;
    Engine::Ref<Engine::Component> monoLoader;
    std::vector<Engine::Ref<UIComicsPage>> pages;

private:
    uint8_t nextIndex = 0;
    Engine::Ref<UIComicsPage> currentPage;
};

}  // namespace Dravik
