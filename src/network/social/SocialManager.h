#pragma once
// The adapters of the social networks the build lists, and what follows a social login on the game server.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "core/config/Bundle.h"
#include "core/enums/IEnumDictionary.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "network/social/SocialWrapper.h"

namespace Dravik {

/// Names one adapter kind: "Facebook" or "GPGS"; `Get` makes a new adapter of it.
class SocialTag : public CustomIndex<std::function<std::unique_ptr<SocialWrapper>()>> {
public:
    explicit SocialTag(std::string name) { key = std::move(name); }

protected:
    const std::vector<std::pair<std::string, std::function<std::unique_ptr<SocialWrapper>()>>>& StaticFields()
        const override;
};

/// The adapters a build creates, in order ("Facebook", "GPGS"); a name that is no kind is skipped with an error.
class SocialsWrapperConfig : public BundleData {
    DESCRIBED(SocialsWrapperConfig, BundleData)

public:
    std::vector<SocialTag> Tags() const;

    std::vector<std::string> socialWrappers;
};

/// What may be posted to the player's social pages: stored settings that nothing in the game reads, as nothing posts.
class SocialSettings : public Engine::Asset {
    DESCRIBED(SocialSettings, Engine::Asset)

public:
    bool usePostingToFriends = true;
    bool usePostingToSelf = true;
};

/// Creates the adapters of the build's `SocialsWrapperConfig` when it is created and passes every pause and return
/// to them. One lives in the game's persistent scene.
class SocialManager : public Engine::Component {
    DESCRIBED(SocialManager, Engine::Component)

public:
    static constexpr const char* FBKey = "fb";
    static constexpr const char* GPGSKey = "gpgs";

    static SocialManager* Instance() { return instance.Get(); }
    static inline Engine::Event<SocialWrapper*> OnSocialRegister;

    void RegisterSocial(std::unique_ptr<SocialWrapper> social);
    std::vector<std::unique_ptr<SocialWrapper>> socials;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<SocialManager> instance;
};

/// Finds adapters by key and loads a network's friends after its login reached the game server.
class SocialManagerController {
public:
    /// Once, after the first scene.
    static void Init();
    /// The first adapter of the key; null, with an error, for a key none has; null without an owner.
    static SocialWrapper* GetSocial(const SocialManager* owner, const std::string& key);
    static void OnSocialProfileLoaded(const std::string& key);
    static void ResetStatics();
};

}  // namespace Dravik
