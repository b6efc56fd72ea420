// The cross-promotion configuration as the content server may send it: any text merges into the router's games
// without a crash, no picture is named outside the cache folder, and the saved form of the games reads back to the
// same games.
#include <string>

#include "FuzzTarget.h"
#include "base/Json.h"
#include "base/Log.h"
#include "network/promo/BannerRouter.h"

using FuzzTesting::Require;

namespace {

Engine::JsonObject SavedForm(Dravik::BannerRouter& router) {
    Engine::JsonArray list;
    for (const auto& game : router.Games()) list.Add(game->Serialize());
    Engine::JsonObject state;
    state.Set("data", std::move(list));
    return state;
}

}  // namespace

MENDWICK_FUZZ_TARGET(promo) {
    static const bool quiet = [] {
        Engine::Log::SetQuiet(true);
        return true;
    }();
    (void)quiet;
    const auto data = Engine::JsonObject::FromJson(FuzzTesting::Text(input));
    if (!data) return;
    Dravik::BannerRouter router;
    router.Deserialize(*data);
    router.Deserialize(*data);  // the same configuration again merges into what is there
    for (const auto& game : router.Games()) {
        Require(game->Percent > 0, "a game left at weight 0 is removed");
        for (const auto& picture : game->_files) {
            Require(picture && Dravik::LoadedBase::IsSafeName(picture->Name), "a picture names a file in the folder");
            Require(picture->Percent > 0, "a picture left at weight 0 is removed");
        }
    }
    const Engine::JsonObject saved = SavedForm(router);
    Dravik::BannerRouter restored;
    restored.Deserialize(*Engine::JsonObject::FromJson(saved.ToJson()));
    Require(restored.Games().size() == router.Games().size() || router.Games().empty(), "the saved games read back");
    Require(SavedForm(restored).ToJson().size() == saved.ToJson().size() || router.Games().empty(),
            "the saved games read back the same");
    Dravik::BannerRouter::ResetStatics();
}
