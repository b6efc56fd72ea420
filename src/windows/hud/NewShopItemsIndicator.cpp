/*
 * Shows how much is new in the shop and hides its own node when there is nothing to tell or the
 * shown player is not the current one. It listens from creation to destruction, so a node hidden
 * by one refresh can still be brought back by the next.
 */
#include "windows/hud/NewShopItemsIndicator.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "entities/shop/ComponentShop.h"
#include "player/Player.h"
#include "windows/hud/UIMainInterface.h"

namespace Dravik {

DESCRIBE(NewShopItemsIndicator)

void NewShopItemsIndicator::Describe(Engine::Type<NewShopItemsIndicator>& type) {
    type.Field("count", &NewShopItemsIndicator::count);
    type.Field("pattern", &NewShopItemsIndicator::pattern);
}

void NewShopItemsIndicator::OnCreate() { UIMainInterface::callRefresh.Add(this, &NewShopItemsIndicator::Refresh); }

void NewShopItemsIndicator::OnDestroy() { UIMainInterface::callRefresh.Remove(this, &NewShopItemsIndicator::Refresh); }

void NewShopItemsIndicator::Refresh() {
    const Player* shown = Player::Active();
    if (!shown || !shown->IsCurrent()) {
        GetNode().SetActive(false);
        return;
    }
    const NewsReport& report = NewsReport::CurrentReport();
    // Both kinds of news are added up: two new entities and one raised capacity show 3.
    const size_t news = report.NewEntities.size() + report.IncreasedCapacity.size();
    GetNode().SetActive(news > 0);
    if (news == 0 || !count) return;
    std::string text = pattern;
    // Only the first placeholder is replaced, so "+{0}" becomes "+3"; a pattern without one is
    // shown unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(news));
    count->SetText(text);
}

}  // namespace Dravik
