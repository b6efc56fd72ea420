/*
 * Builds the social network adapters named in the configuration, owns them for the manager's
 * lifetime and lets other code find them by key. A loaded social profile makes the controller
 * fetch that network's friends and hand them to the profile code. Lookups start from the current
 * manager each time, so callers get null instead of a stale adapter once it is gone.
 */
#include "network/social/SocialManager.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/config/BundleManager.h"
#include "core/queue/Delay.h"
#include "network/ProfileController.h"
#include "windows/quests/SocialQuests.h"

namespace Dravik {

DESCRIBE(SocialsWrapperConfig)
DESCRIBE(SocialSettings)
DESCRIBE(SocialManager)

namespace {

// The listeners here are free functions without an object, so this key identifies them when they
// are removed.
const Engine::Key kSocialControllerOwner("SocialManagerController");

/// The social network's adapter as the social quest sees it. It looks the adapter up at every question, so that it
/// never outlives the manager that owns the adapters: without one it is logged out with no friends.
class SocialQuestNetwork final : public ISocialQuestAdapter {
public:
    static FBSocialWrapper* Adapter() {
        // A dynamic_cast of null is null, so a missing manager, a missing adapter and one of
        // another class all give the same answer.
        return dynamic_cast<FBSocialWrapper*>(
            SocialManagerController::GetSocial(SocialManager::Instance(), SocialManager::FBKey));
    }
    bool IsLoggedIn() const override {
        const FBSocialWrapper* adapter = Adapter();
        return adapter && adapter->isLoggedIn();
    }
    void Login() override {
        if (FBSocialWrapper* adapter = Adapter()) adapter->Login({});
    }
    int32_t FriendsCount() const override {
        const FBSocialWrapper* adapter = Adapter();
        // Zero means either no adapter or an empty friend list.
        return adapter ? static_cast<int32_t>(adapter->friends.size()) : 0;
    }
};

SocialQuestNetwork socialQuestNetwork;

}  // namespace

const std::vector<std::pair<std::string, std::function<std::unique_ptr<SocialWrapper>()>>>& SocialTag::StaticFields()
    const {
    // Built once, on the first call, so the returned reference stays valid for later callers. The
    // entries are factories, and no adapter exists until one is called.
    static const std::vector<std::pair<std::string, std::function<std::unique_ptr<SocialWrapper>()>>> fields{
        {"Facebook", [] { return std::make_unique<FBSocialWrapper>(); }},
        {"GPGS", [] { return std::make_unique<GPGSSocialWrapper>(); }}};
    return fields;
}

void SocialsWrapperConfig::Describe(Engine::Type<SocialsWrapperConfig>& type) {
    type.Field("socialWrappers", &SocialsWrapperConfig::socialWrappers);
}

std::vector<SocialTag> SocialsWrapperConfig::Tags() const {
    std::vector<SocialTag> tags;
    for (const std::string& name : socialWrappers) tags.emplace_back(name);
    return tags;
}

void SocialSettings::Describe(Engine::Type<SocialSettings>& type) {
    type.Field("usePostingToFriends", &SocialSettings::usePostingToFriends);
    type.Field("usePostingToSelf", &SocialSettings::usePostingToSelf);
}

void SocialManager::Describe(Engine::Type<SocialManager>&) {}

void SocialManager::OnCreate() {
    // Set before the adapters are registered, so that listeners of OnSocialRegister can already
    // reach this manager.
    instance = Engine::Ref<SocialManager>(this);
    socials.clear();
    if (const SocialsWrapperConfig* config = BundleManager::GetData<SocialsWrapperConfig>()) {
        for (const SocialTag& tag : config->Tags()) {
            auto make = tag.Get();
            // A name without a factory is logged and skipped, and the rest still load: "Facebook"
            // followed by an unknown name leaves one adapter.
            if (!make) {
                Engine::Log::Error("[SocialManager] no social network adapter is named \"" + tag.key + "\"");
                continue;
            }
            RegisterSocial((*make)());
        }
    }
    Engine::Log::Info(fmt::format("[SocialManager] {} social network adapters", socials.size()));
    Delay::OnPaused.Add(this, [this](bool paused) {
        for (const auto& social : socials) social->OnPause(paused);
    });
}

void SocialManager::OnDestroy() {
    // A newer manager may already have taken the place, and its reference must survive the end of
    // this one.
    if (instance.Get() == this) instance = {};
    socials.clear();
}

void SocialManager::RegisterSocial(std::unique_ptr<SocialWrapper> social) {
    if (!social) return;
    SocialWrapper* added = social.get();
    // Listeners receive an adapter that is both initialised and findable through GetSocial, so
    // Init and the insertion come before the event. The raw pointer stays valid after the move,
    // because only ownership changes hands.
    added->Init();
    socials.push_back(std::move(social));
    OnSocialRegister.Raise(added);
}

void SocialManagerController::Init() {
    // The social quest's box waits until the network's adapter is there.
    FaceBookQuestController::socialProvider = []() -> ISocialQuestAdapter* {
        // The object handed out is a static without state of its own, so the quest may keep the
        // pointer even after the manager is destroyed.
        return SocialQuestNetwork::Adapter() ? &socialQuestNetwork : nullptr;
    };
    // Removing the earlier listener first lets Init run again without loading the friends twice
    // per profile.
    ProfileController::OnSocialProfileLoaded.RemoveAll(kSocialControllerOwner);
    ProfileController::OnSocialProfileLoaded.Add(kSocialControllerOwner,
                                                 [](const std::string& key) { OnSocialProfileLoaded(key); });
}

// The result still belongs to the manager, so use it at once and do not store it. No manager gives
// null silently, while an unknown key is logged as well.
SocialWrapper* SocialManagerController::GetSocial(const SocialManager* owner, const std::string& key) {
    if (!owner) return nullptr;
    for (const auto& social : owner->socials)
        if (social->GetKey() == key) return social.get();
    Engine::Log::Error("[SocialManagerController] GetSocial asked for a social network that is not registered: \"" +
                       key + "\"");
    return nullptr;
}

void SocialManagerController::OnSocialProfileLoaded(const std::string& key) {
    SocialWrapper* social = GetSocial(SocialManager::Instance(), key);
    if (!social) return;
    // The callback captures the key and not the adapter, and looks it up again, because the
    // manager may be destroyed before the friends arrive.
    social->LoadFriends([key] {
        SocialWrapper* loaded = GetSocial(SocialManager::Instance(), key);
        if (loaded) ProfileController::SearchLegacyFriends(loaded->friends, key);
    });
}

void SocialManagerController::ResetStatics() {
    // Undoes what Init installed and also empties the static events, so no listener is carried
    // over. Init has to run again before the quest finds an adapter.
    FaceBookQuestController::socialProvider = {};
    FaceBookQuestController::_social = nullptr;
    ProfileController::OnSocialProfileLoaded.RemoveAll(kSocialControllerOwner);
    SocialWrapper::OnLogin.Clear();
    SocialWrapper::OnLogout.Clear();
    SocialManager::OnSocialRegister.Clear();
}

}  // namespace Dravik
