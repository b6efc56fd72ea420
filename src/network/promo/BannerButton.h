#pragma once
// A picture of a promoted game on a button: still or animated, with the install reward it promises.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "network/promo/GamePromo.h"

namespace Engine {
class Node;
class RawImage;
class Text;
}  // namespace Engine

namespace Dravik {

class GUIList;
class GifSprite;
class ModeSwitcher;

/// Shows the game and picture it is given; a tap goes to the router, which opens the game's store page. A picture
/// that cannot be read leaves the image empty; an animation without a `GifSprite` to play it is logged.
class BannerButton : public Engine::Component, public Engine::IPointerClickHandler {
    DESCRIBED(BannerButton, Engine::Component)

public:
    enum class RewardModes : uint8_t { Reward = 0, NoReward = 1 };

    /// Shows the pair; without a game or a picture only the name is cleared.
    void Init(std::shared_ptr<GamePromo> game, std::shared_ptr<LoadedBase> picture);
    void GetTexture();
    void CheckGif();
    /// The game promises its install reward: not yet rewarded or installed, checkable, and a reward is set.
    bool canReward() const;
    int Mode() const;
    void Mode(RewardModes value);

    void OnPointerClick(Engine::PointerEventData& data) override;

    const std::shared_ptr<GamePromo>& Game() const { return myGame; }
    const std::shared_ptr<LoadedBase>& Promo() const { return myPromo; }

    /// The picture's type and name, after it was shown.
    static inline Engine::Event<PromoType, std::string> OnShow;

protected:
    void OnDisable() override;

    std::shared_ptr<GamePromo> myGame;
    std::shared_ptr<LoadedBase> myPromo;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::RawImage> img;
    Engine::Ref<GUIList> rewardsList;
    Engine::Ref<GifSprite> gif;
    int32_t maxRewardsListed = -1;
    Engine::Ref<ModeSwitcher> _modeSwitcher;
    std::vector<Engine::Ref<Engine::Node>> rewardIcons;
};

}  // namespace Dravik
