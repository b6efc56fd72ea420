/*
 * Keeps the list of promoted games in step with the content server and the saved state, fetches
 * their pictures and answers requests for a game to show. At start the saved games are restored,
 * then the configuration is merged over them and saved, and from the required level on a download
 * pass fills in missing pictures. The configuration request and the download pass share one
 * loading flag, so they run one after the other. Picks, taps and the ready flag are static and
 * reach the games through the single live instance, so callers must expect an empty pick.
 */
#include "network/promo/BannerRouter.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/clock/Clocks.h"
#include "core/config/CurrentBundle.h"
#include "core/config/NetworkConfig.h"
#include "core/config/PlatformType.h"
#include "core/helpers/ExTask.h"
#include "core/queue/Delay.h"
#include "core/queue/GCF.h"
#include "core/tools/ExternalAppTools.h"
#include "engine/scene/Node.h"
#include "items/values/ItemCodec.h"
#include "network/NetworkController.h"
#include "network/ProfileDispatcher.h"
#include "network/promo/BannerReward.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "player/Player.h"

namespace Dravik {

namespace {

constexpr double kConfigPollSeconds = 1.0;
constexpr double kPassPollSeconds = 0.1;
constexpr double kAttemptPauseSeconds = 0.5;
constexpr int kMaxAttempts = 4;
// Used only as a factor: 15 times the 0.5 second pause gives the 7.5 passed to each picture
// request.
constexpr int kMaxPolls = 15;
// A shorter body counts as a failed attempt even when the request itself succeeded.
constexpr size_t kMinAnswerBytes = 100;

// The slash is added here so that callers can append a path directly; an empty address stays empty
// and is their sign to ask for nothing.
std::string ContentRoot() {
    std::string url = NetworkConfig::ContentUrl();
    if (url.empty()) return {};
    if (!url.ends_with('/')) url += '/';
    return url;
}

}  // namespace

DESCRIBE(BannerRouter)
void BannerRouter::Describe(Engine::Type<BannerRouter>& type) {
    type.Field("level", &BannerRouter::level);
    type.Field("InstallRewards", &BannerRouter::InstallRewards);
}

void BannerRouter::OnCreate() {
    // A second router removes its own node and subscribes to nothing, so the first one's games and
    // listeners stay in charge.
    if (instance && instance.Get() != this) {
        GetNode().Destroy();
        return;
    }
    instance = Engine::Ref<BannerRouter>(this);
    // The picture cache lies beside the preferences file. While the base path is empty no picture
    // can be saved or found on disk, so it is set before any state is restored.
    if (LoadedBase::BasePath().empty())
        if (Engine::Preferences* store = ProfileDispatcher::Preferences())
            LoadedBase::UseDataFolder(store->File().parent_path());
    Player::OnLevelUp.Add(this, &BannerRouter::OnPlayerLevelUp);
    Delay::OnPaused.Add(this, &BannerRouter::OnPaused);
}

void BannerRouter::OnStart() {
    // A duplicate whose node is already marked for destruction must not load anything.
    if (instance.Get() != this) return;
    // Restored before the request, so that the server's answer merges into the saved games and
    // their installed, rewarded and clicked flags survive when the answer leaves them out.
    Deserialize();
    StartRoutine(LoadConfig());
}

void BannerRouter::OnDestroy() {
    Player::OnLevelUp.Remove(this, &BannerRouter::OnPlayerLevelUp);
    Delay::OnPaused.Remove(this, &BannerRouter::OnPaused);
    // A duplicate being destroyed leaves the reference to the first router alone.
    if (instance.Get() == this) instance = {};
}

void BannerRouter::OnPaused(bool paused) {
    // Only a resume before initialisation goes on; the requests started here wait their turn on
    // the loading flag.
    if (paused || initialized) return;
    StartRoutine(LoadConfig());
    StartRoutine(CheckRewards());
}

bool BannerRouter::PlayerReachedLevel() const {
    const Player* player = Player::Current();
    return player && player->level() >= level;
}

void BannerRouter::OnPlayerLevelUp(Player*) {
    if (!PlayerReachedLevel()) return;
    // Once the level is reached further level-ups have nothing to start, so the subscription ends
    // here.
    Player::OnLevelUp.Remove(this, &BannerRouter::OnPlayerLevelUp);
    StartRoutine(LoadBanners());
}

// Called after each saved picture and for each game that lacks none; only the first change to true
// raises the event. Listeners run while the flag is still false.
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
        // Lowercased so that "FILE:" is refused just like "file:".
        scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (scheme == "file") return false;
    // Spaces, control characters and DEL are refused anywhere in the link. The unsigned type keeps
    // bytes above 0x7f from turning negative and being taken for control characters.
    for (const unsigned char c : link)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

bool BannerRouter::IsDownloadable(std::string_view url) {
    if (!IsOpenableLink(url)) return false;
    std::string scheme(url.substr(0, url.find(':')));
    // Setting bit 0x20 lowercases letters and leaves digits, plus, minus and dot as they are,
    // since these already carry it. No other characters can occur after the check above.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](char c) { return c | 0x20; });
    return (scheme == "http" || scheme == "https") && url.substr(scheme.size()).starts_with("://");
}

std::string BannerRouter::ServerURL() {
    const std::string root = ContentRoot();
    return root.empty() ? std::string() : root + "content/";
}

// Puts the picture's remote name in place of "{0}": a jpg named "a" becomes "content/images/a.jpg"
// under the content root. A pattern set by the configuration takes precedence, and one without the
// placeholder is returned unchanged.
std::string BannerRouter::FileURL(const LoadedBase& picture) {
    std::string pattern = _baseFileURL;
    if (pattern.empty()) {
        const std::string root = ContentRoot();
        if (root.empty()) return {};
        pattern = root + "content/images/{0}";
    }
    const size_t at = pattern.find("{0}");
    if (at == std::string::npos) return pattern;
    return pattern.replace(at, 3, picture.RemoteName());
}

void BannerRouter::Click(const std::shared_ptr<GamePromo>& game, const std::shared_ptr<LoadedBase>& picture) {
    if (!game) {
        Engine::Log::Info("Empty file ");
        return;
    }
    // Only the first tap on a game neither installed nor rewarded is recorded; the flag set here
    // keeps later taps from being reported again.
    if (!game->Rewarded && !game->Installed && !game->Clicked && picture) {
        game->SetClicked(*picture);
        // Saved before the link opens, so the click is on record even if the player does not come
        // back to this run.
        if (BannerRouter* router = Instance()) router->Serialize();
        OnOpenStore.Raise(picture->type, picture->Name);
    } else if (game->Installed && picture) {
        OnOpenGame.Raise(picture->type, picture->Name);  // the tap opens the game itself
    }
    if (!IsOpenableLink(game->StoreLink)) {
        Engine::Log::Error("Cross promotion: the store link of {} is not a link to open: {}", game->Name,
                           game->StoreLink);
        return;
    }
    ExternalAppTools::OpenAppOrLink(game->Bundle, game->StoreLink);
}

// The games and the loading flag belong to the instance and are not touched here.
void BannerRouter::ResetStatics() {
    initialized = false;
    _curBanner.reset();
    _baseFileURL.clear();
    instance = {};
    OnInitialized.Clear();
    OnOpenStore.Clear();
    OnOpenGame.Clear();
    OnFileLoaded.Clear();
}

// Sorts the games that have a usable picture of the type and walks down their weights until a
// random threshold is used up. Without a router or a candidate the pick is empty.
BannerRouter::Pick BannerRouter::GetRandom(PromoType type) {
    BannerRouter* router = Instance();
    if (!router) return {};
    std::vector<std::shared_ptr<GamePromo>> candidates;
    for (const auto& game : router->_games)
        if (game && game->PromoReady(type)) candidates.push_back(game);
    if (candidates.empty()) return {};
    // Games shown longest ago (or never) first, then the lighter ones; the threshold below reaches at most three
    // quarters of the total weight, so the games at the end of this order come up less often than their share.
    std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        // Show times decide only when at least one of the two games has been shown and the times
        // differ; otherwise the smaller weight goes first.
        if ((a->MinShownTime() > 0 || b->MinShownTime() > 0) && a->MinShownTime() != b->MinShownTime())
            return a->MinShownTime() < b->MinShownTime();
        return a->Percent < b->Percent;
    });
    float sum = 0;
    for (const auto& game : candidates) sum += static_cast<float>(game->Percent);
    // With weights 10, 20 and 30 the sum is 60 and the threshold at most 45. A draw of 0.5 gives
    // 22.5; taking off 10 leaves 12.5, taking off 20 leaves -7.5, so the second game is chosen.
    // The third needs a threshold of 30 or more, a third of the draws instead of its half share.
    float threshold = sum * Engine::Random::Stream("promo").Value() * 0.75f;
    std::shared_ptr<GamePromo> chosen;
    for (const auto& game : candidates) {
        // Assigned before the test, so the last candidate stands if the threshold never drops
        // below zero; the list is not empty here, hence the result is never null.
        chosen = game;
        threshold -= static_cast<float>(game->Percent);
        if (threshold < 0) break;
    }
    return {chosen, chosen->RandomPromo(type)};
}

BannerRouter::Pick BannerRouter::GetRandomBanner() {
    // Released before the draw: if the same picture comes up again, releasing it afterwards would
    // take the texture from the banner just handed out.
    if (_curBanner) _curBanner->UnTexture();
    _curBanner.reset();
    Pick pick = GetRandom(PromoType::lanscape);
    _curBanner = pick.picture;
    return pick;
}

// A name that matches no ready game gives an empty pick, yet the previous banner has been released
// all the same.
BannerRouter::Pick BannerRouter::GetBanner(std::string_view gameName) {
    if (_curBanner) _curBanner->UnTexture();
    _curBanner.reset();
    Pick pick;
    if (BannerRouter* router = Instance())
        for (const auto& game : router->_games)
            if (game && game->PromoReady(PromoType::lanscape) && game->Name == gameName) {
                pick = {game, game->RandomPromo(PromoType::lanscape)};
                break;
            }
    _curBanner = pick.picture;
    return pick;
}

std::vector<std::shared_ptr<GamePromo>> BannerRouter::ReadyGames(PromoType type) {
    std::vector<std::shared_ptr<GamePromo>> ready;
    for (auto it = _games.rbegin(); it != _games.rend(); ++it)
        if (*it && (*it)->PromoReady(type)) ready.push_back(*it);
    return ready;
}

std::shared_ptr<GamePromo> BannerRouter::GetGame(int32_t id, bool create) {
    for (const auto& game : _games)
        if (game->GameID == id) return game;
    if (!create) return nullptr;
    // Adding may move the list's storage, so iterators into it do not survive this call; the game
    // is returned as a shared pointer of its own.
    return _games.emplace_back(std::make_shared<GamePromo>(id));
}

// Used for both the server's answer and the saved state, which have the same "data" list. Known
// games are updated in place, so what the data leaves out, such as their flags, is kept.
void BannerRouter::Deserialize(const Engine::JsonObject& data) {
    const Engine::JsonValue* list = data.Find("data");
    if (!list) return;
    if (const Engine::JsonValue* store = data.Find("store")) {
        const std::string* pattern = store->TryString();
        if (pattern && IsDownloadable(*pattern))
            _baseFileURL = *pattern;
        else
            Engine::Log::Error("Cross promotion: the picture address {} is not an http or https address; ignored",
                               pattern ? *pattern : store->ToJson());
    }
    const Engine::JsonArray* entries = list->TryArray();
    // An empty or malformed list is taken as no news and leaves the games as they are, instead of
    // removing them all.
    if (!entries || entries->Empty()) return;
    // Zero marks a game as not listed; each entry then writes its own weight. With games 1 and 2
    // held and 2 and 3 listed, game 1 stays at zero and is removed below, and 3 is added.
    for (const auto& game : _games) game->Percent = 0;
    for (const Engine::JsonValue& value : *entries) {
        const Engine::JsonObject* entry = value.TryObject();
        const Engine::JsonValue* id = entry ? entry->Find("game_id") : nullptr;
        if (!id || !id->IsNumber()) continue;
        // Clamped first, because converting a double outside the range of int32_t is undefined.
        GetGame(static_cast<int32_t>(std::clamp(id->AsNumber(), -2147483648.0, 2147483647.0)), true)
            ->Deserialize(*entry);
    }
    // Going backwards, an erase moves only games already examined. The copied pointer keeps the
    // game alive until its Delete has run.
    for (size_t i = _games.size(); i-- > 0;) {
        if (_games[i]->Percent != 0) continue;
        const std::shared_ptr<GamePromo> gone = _games[i];
        _games.erase(_games.begin() + static_cast<std::ptrdiff_t>(i));
        gone->Delete();
    }
}

void BannerRouter::Deserialize() {
    Engine::Preferences* store = ProfileDispatcher::Preferences();
    if (!store) return;
    const std::optional<std::string> text = store->Get(kStateKey);
    if (!text) return;
    if (auto state = Engine::JsonObject::FromJson(*text))
        Deserialize(*state);
    else
        Engine::Log::Warning("Cross promotion: the saved state is not a JSON object; it is ignored");
}

// The picture address pattern is not part of the saved state, so each run starts without one until
// an answer brings it.
void BannerRouter::Serialize() const {
    Engine::Preferences* store = ProfileDispatcher::Preferences();
    if (!store) return;
    Engine::JsonArray list;
    // Written from last to first: games 1, 2, 3 are restored as 3, 2, 1 in a fresh run, so
    // positions in the list mean nothing across runs.
    for (auto it = _games.rbegin(); it != _games.rend(); ++it) list.Add((*it)->Serialize());
    Engine::JsonObject state;
    state.Set("data", std::move(list));
    store->Set(kStateKey, state.ToJson());
    store->Flush();
}

Engine::Routine BannerRouter::LoadConfig() {
    const std::string root = ServerURL();
    if (root.empty()) co_return;  // no content server: nothing is asked for
    while (_isLoading) co_await Engine::RealSeconds(kConfigPollSeconds);
    _isLoading = true;
    // The destructor lowers the flag on every way out, including the early return below and an
    // exception; a flag left up would make every later routine wait forever.
    struct Clear {
        bool* flag;
        ~Clear() { *flag = false; }
    } clear{&_isLoading};
    const std::string url = fmt::format("{0}{1}/{2}/art3.json", root, PlatformTypeName(CurrentBundle::platform()),
                                        CurrentBundle::identifier());
    std::vector<std::pair<std::string, std::string>> form{
        {"r", Engine::JsonNumberText(static_cast<double>(Engine::Random::Stream("promo").Value()))}};
    const Engine::JsonObject answer = co_await NetworkController::SendRawRequest(std::move(form), url);
    // An answer without "data" leaves both the games and the saved state untouched.
    if (!answer.Has("data")) co_return;
    Deserialize(answer);
    co_await Engine::RealSeconds(1.0);
    Serialize();
    // The pass started here waits until the loading flag falls, which happens as soon as this
    // routine ends.
    if (PlayerReachedLevel()) StartRoutine(LoadBanners());
}

// Both pointers are taken by value, so the game and the picture stay alive across the waits even
// if a merge drops them meanwhile. The result is false when the address is unusable, the attempts
// run out or the application goes to the background.
Engine::Task<bool> BannerRouter::DownloadPicture(std::shared_ptr<GamePromo> game, std::shared_ptr<LoadedBase> picture) {
    const std::string url = FileURL(*picture);
    if (!IsDownloadable(url)) {
        Engine::Log::Error("Cross promotion: the picture {} has no http or https address: {}", picture->Name, url);
        co_return false;
    }
    for (int attempt = 1; attempt <= kMaxAttempts && !NetworkController::IsBackground; ++attempt) {
        const Engine::HttpResponse response =
            co_await NetworkController::Get(url, kAttemptPauseSeconds, kMaxPolls * kAttemptPauseSeconds);
        if (response.Failed() || response.body.size() < kMinAnswerBytes) {
            if (attempt == kMaxAttempts)
                Engine::Log::Warning("Cross promotion: {}.{} with URL:{} load failed! Error: {}", game->Name,
                                     picture->Name, url,
                                     response.Failed() ? response.ErrorText() : std::string("too short an answer"));
            // A failed request waits a full second before the next attempt; an answer that could
            // not be saved waits half of that.
            co_await Engine::RealSeconds(kAttemptPauseSeconds * 2);
            continue;
        }
        const auto bytes =
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(response.body.data()), response.body.size());
        bool saved = false;
        // A still picture is decoded and stored as plain pixels, whereas an animation is stored
        // exactly as received.
        if (picture->format == PromoFormat::jpg) {
            auto* still = dynamic_cast<LoadedPromo*>(picture.get());
            if (!still) co_return true;  // a record of another kind is never saved as a still picture
            // A decoding error is caught here so that it costs one attempt and not the whole
            // download.
            try {
                saved = still->Save(Engine::Image::Decode(bytes, picture->RemoteName()));
            } catch (const std::exception& e) {
                Engine::Log::Warning("Cross promotion: the picture {} does not decode: {}", picture->Name, e.what());
            }
        } else if (auto* animation = dynamic_cast<LoadedGif*>(picture.get())) {
            saved = animation->Save(response.body);
        }
        if (saved) {
            OnFileLoaded.Raise(picture);
            // The first saved picture is enough to make the router ready; views need not wait for
            // the rest of the pass.
            Initialized(true);
            co_return true;
        }
        co_await Engine::RealSeconds(kAttemptPauseSeconds);
    }
    co_return false;
}

Engine::Routine BannerRouter::LoadBanners() {
    // A picture pattern from the configuration is enough to go on without a content server.
    if (ServerURL().empty() && _baseFileURL.empty()) co_return;
    co_await Engine::RealSeconds(1.0);
    while (_isLoading) co_await Engine::RealSeconds(kPassPollSeconds);
    _isLoading = true;
    // Ends the pass on every way out, like its counterpart in LoadConfig, and also requests a
    // collection after the downloads.
    struct Clear {
        bool* flag;
        ~Clear() {
            *flag = false;
            GCF::Collect();
        }
    } clear{&_isLoading};
    // A copy, because other code runs during the waits and a change to the games would invalidate
    // the iterators.
    const std::vector<std::shared_ptr<GamePromo>> games = _games;
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        const std::vector<std::shared_ptr<LoadedBase>> missing = (*game)->NotLoadedPromos();
        if (missing.empty()) {
            // Nothing is missing, so pictures kept from an earlier run make the router ready
            // without a download. A game with no pictures at all also ends up here, so being ready
            // does not promise a pick.
            Initialized(true);
            continue;
        }
        for (const auto& picture : missing) {
            // A picture whose download fails on its way leaves the others to come.
            const Engine::Task<bool> download = DownloadPicture(*game, picture);
            co_await ExTask::ToYield(download);
            co_await Engine::RealSeconds(kAttemptPauseSeconds);
        }
    }
}

Engine::Routine BannerRouter::CheckRewards() {
    co_await Engine::RealSeconds(1.0);
    if (_games.empty()) co_return;
    // A copy for the same reason as in LoadBanners: the list may change while the reward check is
    // awaited.
    const std::vector<std::shared_ptr<GamePromo>> games = _games;
    const bool rewarded = co_await BannerReward::TryReward(games, InstallRewards);
    if (rewarded) Serialize();
}

}  // namespace Dravik
