/*
 * Binds a promoted game and one of its pictures to the widgets of a button. Init stores the pair,
 * has GetTexture set the still picture or start the animation, shows the install reward as a list
 * or through fixed nodes, and raises OnShow last. A tap hands the stored pair to BannerRouter.
 */
#include "network/promo/BannerButton.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "gui/lists/GUIList.h"
#include "gui/lists/IconPrefab.h"
#include "items/values/Item.h"
#include "network/promo/BannerRouter.h"
#include "visuals/gif/GifSprite.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(BannerButton)
void BannerButton::Describe(Engine::Type<BannerButton>& type) {
    type.Field("text", &BannerButton::text);
    type.Field("img", &BannerButton::img).Required();
    type.Field("rewardsList", &BannerButton::rewardsList);
    type.Field("gif", &BannerButton::gif);
    type.Field("maxRewardsListed", &BannerButton::maxRewardsListed);
    type.Field("_modeSwitcher", &BannerButton::_modeSwitcher);
    type.Field("rewardIcons", &BannerButton::rewardIcons);
}

// A true result also proves that the router exists; Init relies on this when it reads the router's
// rewards without a test of its own.
bool BannerButton::canReward() const {
    const BannerRouter* router = BannerRouter::Instance();
    return myGame && myGame->CanBeRewarded() && router && !router->InstallRewards.empty() && !myGame->Installed;
}

int BannerButton::Mode() const { return _modeSwitcher ? _modeSwitcher->Mode() : -1; }

void BannerButton::Mode(RewardModes value) {
    if (ModeSwitcher* modes = _modeSwitcher.Get()) modes->Mode(static_cast<int>(value));
}

void BannerButton::Init(std::shared_ptr<GamePromo> game, std::shared_ptr<LoadedBase> picture) {
    myGame = std::move(game);
    myPromo = std::move(picture);
    if (Engine::Text* label = text.Get()) label->SetText(myGame ? myGame->Name : std::string());
    if (!myGame || !myPromo) return;
    GetTexture();
    const bool reward = canReward();
    const RewardModes mode = reward ? RewardModes::Reward : RewardModes::NoReward;
    // A bound list takes precedence; the fixed reward icons are switched when there is no list.
    if (GUIList* list = rewardsList.Get()) {
        list->Clear();
        list->GetNode().SetActive(reward);
        if (reward) {
            const std::vector<Item>& rewards = BannerRouter::Instance()->InstallRewards;
            for (size_t i = 0; i < rewards.size(); ++i) {
                // With a limit of 2 and three rewards the loop stops at index 2, after two icons.
                // The default -1, like 0, sets no limit.
                if (maxRewardsListed > 0 && static_cast<int32_t>(i) >= maxRewardsListed) break;
                if (auto* view = list->GetItem<IconPrefab>(static_cast<int>(i), true))
                    view->Init(rewards[i].Icon(), rewards[i].Label(), false);
            }
        }
        Mode(mode);
    } else if (!rewardIcons.empty()) {
        for (const auto& icon : rewardIcons)
            if (Engine::Node* node = icon.Get(); node && node->ActiveSelf() != reward) node->SetActive(reward);
        Mode(mode);
    }
    OnShow.Raise(myPromo->type, myPromo->Name);
}

void BannerButton::CheckGif() {
    if (!gif) gif = Engine::Ref<GifSprite>(GetComponent<GifSprite>());
    // A player without an image of its own gets the button's, so animations and still pictures
    // appear in the same widget.
    if (GifSprite* sprite = gif.Get(); sprite && !sprite->image) sprite->image = img;
}

void BannerButton::GetTexture() {
    if (!myPromo) return;
    // The format picks the branch and the cast then checks the class; a mismatch leaves the image
    // as it was, as does a format other than these two.
    if (myPromo->format == PromoFormat::jpg) {
        auto* still = dynamic_cast<LoadedPromo*>(myPromo.get());
        if (!still) return;
        // The button may have played an animation before; its player is stopped so that it does
        // not draw over the still picture.
        if (GifSprite* sprite = gif.Get()) {
            sprite->Stop();
            sprite->SetEnabled(false);
        }
        if (Engine::RawImage* image = img.Get()) image->SetTexture(still->GetTextureAsync());
        return;
    }
    if (myPromo->format != PromoFormat::gif) return;
    CheckGif();
    GifSprite* sprite = gif.Get();
    if (!sprite) {
        Engine::Log::Error("Gif not attached in {}", GetNode().Name());
        return;
    }
    auto* animation = dynamic_cast<LoadedGif*>(myPromo.get());
    if (!animation) return;
    sprite->Textures = animation->GetTexturesAsync();
    sprite->SetEnabled(true);
    sprite->Play();
}

void BannerButton::OnPointerClick(Engine::PointerEventData&) { BannerRouter::Click(myGame, myPromo); }

// The list stays empty until the next Init fills it.
void BannerButton::OnDisable() {
    if (GUIList* list = rewardsList.Get()) list->Clear();
}

}  // namespace Dravik
