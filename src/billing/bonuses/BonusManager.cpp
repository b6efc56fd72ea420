/*
 * Names the fields read from the asset: both content lists and the legacy links. The indexes are
 * left out because BonusManagerController::Init builds them from those lists.
 */
#include "billing/bonuses/BonusManager.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(BonusManager)
DESCRIBE_NESTED(BonusManager::BundleLink, BonusManagerBundleLink)

void BonusManager::BundleLink::Describe(Engine::Type<BundleLink>& type) {
    type.Field("bundle", &BundleLink::bundle).Required();
    type.Field("vip", &BundleLink::vip);
}

void BonusManager::Describe(Engine::Type<BonusManager>& type) {
    type.Field("bundleList", &BonusManager::bundleList);
    type.Field("bonusList", &BonusManager::bonusList);
    type.Field("legacyConnectionLinks", &BonusManager::legacyConnectionLinks);
}

}  // namespace Dravik
