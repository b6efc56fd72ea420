#pragma once
// One picture of a comic page.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "dialogue/comics/ComicsInterfaces.h"
#include "engine/scene/Component.h"

namespace Engine {
class Tween;
}

namespace Dravik {

/// Switches its object and its `objects` on and plays its tweens from the start when shown; the reverse when
/// hidden. A blank subtitle tag shows no subtitle with it.
class UIComicsPageItem : public Engine::Component, public IComicsPageItem {
    DESCRIBED(UIComicsPageItem, Engine::Component)

public:
    const std::string& SubtitlesTag() const override { return subtitlesTag; }
    void Show() override;
    void Hide() override;

    std::string subtitlesTag;
    std::vector<Engine::Ref<Engine::Node>> objects;
    std::vector<Engine::Ref<Engine::Tween>> tweeners;
};

}  // namespace Dravik
