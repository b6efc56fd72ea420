#pragma once
// One page of a comic issue.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "dialogue/comics/ComicsInterfaces.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
class Tween;
}  // namespace Engine

namespace Dravik {

/// Reveals its pictures one per advance, in order, each with its subtitle line; earlier pictures stay. A listed
/// component that is no page picture throws when the page is shown.
class UIComicsPage : public Engine::Component {
    DESCRIBED(UIComicsPage, Engine::Component)

public:
    void Show();
    void Hide();
    bool TryNext();
    void SetSubtitles(const std::string& tag);
    void HideItems();

    Engine::Ref<Engine::Text> subtitles;
    Engine::Ref<Engine::Node> subtitlesParent;
    Engine::Ref<Engine::Tween> subtitlesTweener;
    std::vector<Engine::Ref<Engine::Component>> monoItems;

private:
    std::optional<std::vector<IComicsPageItem*>> items;
    uint8_t nextIndex = 0;
};

}  // namespace Dravik
