#include "network/promo/BannerRouter.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/clock/Clocks.h"
#include "core/tools/ExternalAppTools.h"

namespace Dravik {

DESCRIBE(BannerRouter)
void BannerRouter::Describe(Engine::Type<BannerRouter>&) {}

void BannerRouter::OnCreate() {
    if (instance && instance.Get() != this) {
        GetNode().Destroy();
        return;
    }
    instance = Engine::Ref<BannerRouter>(this);
}

void BannerRouter::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

void BannerRouter::Initialized(bool value) {
    if (value && !initialized) OnInitialized.Raise();
    initialized = value;
}

bool BannerRouter::IsOpenableLink(std::string_view link) {
    const size_t colon = link.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        const char c = link[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && (i == 0 || !other)) return false;
        scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (scheme == "file") return false;
    for (const unsigned char c : link)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

void BannerRouter::Click(const std::shared_ptr<GamePromo>& game, const std::shared_ptr<LoadedBase>& picture) {
    if (!game) {
        Engine::Log::Info("Empty file ");
        return;
    }
    if (!game->Rewarded && !game->Installed && !game->Clicked && picture) {
        game->SetClicked(*picture);
        OnOpenStore.Raise(picture->type, picture->Name);
    }
    if (!IsOpenableLink(game->StoreLink)) {
        Engine::Log::Error("Cross promotion: the store link of {} is not a link to open: {}", game->Name,
                           game->StoreLink);
        return;
    }
    ExternalAppTools::OpenAppOrLink(game->Bundle, game->StoreLink);
}

void BannerRouter::ResetStatics() {
    initialized = false;
    _curBanner.reset();
    instance = {};
    OnInitialized.Clear();
    OnOpenStore.Clear();
}

BannerRouter::Pick BannerRouter::GetRandom(PromoType type) {
    BannerRouter* router = Instance();
    if (!router) return {};
    // The weight of a game counts only when it has a picture of the type.
    std::vector<std::pair<std::shared_ptr<GamePromo>, std::vector<std::shared_ptr<LoadedBase>>>> candidates;
    int total = 0;
    for (const auto& game : router->_games) {
        if (!game || game->Percent == 0) continue;
        std::vector<std::shared_ptr<LoadedBase>> pictures;
        for (const auto& file : game->_files)
            if (file && file->type == type) pictures.push_back(file);
        if (pictures.empty()) continue;
        total += game->Percent;
        candidates.emplace_back(game, std::move(pictures));
    }
    if (total <= 0) return {};
    int roll = Engine::Random::Shared().Range(0, total);
    for (auto& [game, pictures] : candidates) {
        roll -= game->Percent;
        if (roll >= 0) continue;
        game->_lastShowTime = Clocks::time();
        const int at = Engine::Random::Shared().Range(0, static_cast<int>(pictures.size()));
        return {game, pictures[static_cast<size_t>(at)]};
    }
    return {};
}

BannerRouter::Pick BannerRouter::GetRandomBanner() {
    if (_curBanner) _curBanner->UnTexture();
    _curBanner.reset();
    Pick pick = GetRandom(PromoType::lanscape);
    _curBanner = pick.picture;
    return pick;
}

}  // namespace Dravik
