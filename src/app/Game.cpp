#include "app/Game.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Routine.h"
#include "billing/bonuses/BonusAutoAdBlock.h"
#include "billing/bonuses/BonusManagerController.h"
#include "billing/bundles/BundleShop.h"
#include "billing/spending/BillingEvents.h"
#include "board/model/BoardItemSource.h"
#include "board/model/states/ToolBoxState.h"
#include "core/clock/Clocks.h"
#include "core/config/DataManager.h"
#include "core/queue/Delay.h"
#include "core/tools/ExternalAppTools.h"
#include "core/tools/RegionalFixer.h"
#include "core_ext/localization/Language.h"
#include "core_ext/localization/LocalizationSettings.h"
#include "core_ext/pools/EffectsImplementation.h"
#include "economy/vip/VIP.h"
#include "effects/portraits/MobPrefabPool.h"
#include "effects/sound/SoundManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "entities/custom/CustomComponentsController.h"
#include "entities/shop/ComponentShop.h"
#include "features/repair/CCRepairable.h"
#include "features/repair/ComponentRepairable.h"
#include "gui/windows/QueueConditionWindows.h"
#include "gui/windows/WindowBase.h"
#include "items/levels/PlayerExperience.h"
#include "items/payment/Payment.h"
#include "network/HotLoadController.h"
#include "network/Invitations.h"
#include "network/NetworkController.h"
#include "network/ProfileController.h"
#include "network/ProfileDispatcher.h"
#include "network/ProfileInfo.h"
#include "network/avatars/AvatarsController.h"
#include "network/promo/BannerEvents.h"
#include "network/social/SocialManager.h"
#include "network/social/TestSocialNetwork.h"
#include "network/ui/UIInfoItems.h"
#include "platform/Files.h"
#include "platform/InstanceLock.h"
#include "platform/Preferences.h"
#include "platform/Window.h"
#include "platform/graphics/GraphicsDevice.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Alert.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Device.h"
#include "platform/services/RemoteConfig.h"
#include "player/Player.h"
#include "player/PlayerEvents.h"
#include "player/startup/ExQueueConditions.h"
#include "player/storage/PlayerProfile.h"
#include "rooms/model/RoomTargetSetter.h"
#include "rooms/ui/UIInteriorController.h"
#include "rooms/view/InteriorAtlas.h"
#include "rooms/view/InteriorViewController.h"
#include "services/ads/AdEvents.h"
#include "services/ads/InterstitialsDravik.h"
#include "services/ads/networks/TestAdMediation.h"
#include "services/analytics/StatisticsHandleFirebase.h"
#include "services/offerwall/TestOfferWall.h"
#include "statistics/GDC.h"
#include "statistics/Statistics.h"
#include "tasks/daily/EntityDailyTargets.h"
#include "tasks/orders/OrderItemSource.h"
#include "town/GameCamera.h"
#include "town/QueueConditionRestrictions.h"
#include "town/map/QueueConditionMap.h"
#include "town/map/SafetyZones.h"
#include "visuals/sound/Sound.h"
#include "windows/energy/UIBuyEnergy.h"
#include "windows/fireworks/FestivalFireworks.h"
#include "windows/settings/UISettingsInterface.h"

#include <future>

namespace Dravik {

namespace {
std::unique_ptr<Engine::Preferences> preferences;
std::unique_ptr<Engine::InstanceLock> instanceLock;
// The settings being read on their own thread, from Prepare until Start or Stop waits for them: the reason they did
// not load, or empty.
std::future<std::string> settingsLoad;
}  // namespace

Engine::Preferences& Game::Preferences() {
    if (!preferences) throw std::logic_error("the preferences are opened by Game::Start");
    return *preferences;
}

void Game::Stop() {
    if (settingsLoad.valid()) settingsLoad.wait();
    settingsLoad = {};
    Engine::Assets::Main().EndPrefetch();
    PlayerProfileLocal::UsePreferences(nullptr);
    Language::UsePreferences(nullptr);
    Statistics::UsePreferences(nullptr);
    ProfileDispatcher::UsePreferences(nullptr);
    HotLoadController::ResetStatics();
    Invitations::ResetStatics();
    AvatarsController::ResetStatics();
    SaveDataWrapper::ResetStatics();
    SocialManagerController::ResetStatics();
    Engine::SocialNetwork::Use("fb", nullptr);
    Engine::SocialNetwork::Use("gpgs", nullptr);
    ProfileController::ResetStatics();
    ProfileDispatcher::ResetStatics();
    NetworkController::ResetStatics();
    SoundManager::UsePreferences(nullptr);
    GameCamera::UsePreferences(nullptr);
    // The camera's restrictions belong to the objects of this run, which are gone: a start in this process again
    // would find their owners missing.
    GameCamera::ResetStatics();
    preferences.reset();
    instanceLock.reset();
    // A start in this process again is a new launch, with its own initialisers.
    Engine::SceneManager::ForgetLaunch();
}

void Game::End() {
    Engine::World::Main().Clear();
    Engine::RoutineScheduler::Main().Clear();
    // The room's atlases hold textures, which must go while the graphics device is still there.
    InteriorAtlas::ResetStatics();
    // A lesson may have hidden the step bubbles; a new launch shows them.
    InteriorViewController::BubbleShow(true);
    UIInteriorController::modeRepeat = false;
    Stop();
    Engine::Assets::Main().Clear();
    // Its table of settings assets named the assets just released; a start after this loads them anew.
    DataManager::Reset();
}

void Game::Prepare(const GameOptions& options) {
    if (settingsLoad.valid()) return;
    try {
        Engine::Assets::Main().SetRoots(Engine::ContentFolders());
        // The number culture goes first, before the workers that parse the content ahead start: the others read
        // texts and settings.
        RegionalFixer::Init();
        Engine::Assets::Main().Prefetch({fmt::format("settings/{}.json", DataManager::ManagerFilename)});
        // The language tables are read before the first scene, the one chosen only: each is parsed ahead, and the
        // trees of the others go when the start ends.
        Engine::Assets::Main().Prefetch(Engine::Assets::Main().List(LocalizationSettings::kFolder, ".json"));
        Engine::SceneManager::Prefetch(options.firstScene);
        // Until Start or Stop has waited for it, nothing else touches the asset store: opening the window does not.
        settingsLoad = std::async(std::launch::async, [] { return LoadSettings(); });
    } catch (const std::exception& e) {
        // Start tells it.
        std::promise<std::string> failed;
        failed.set_value(e.what());
        settingsLoad = failed.get_future();
    }
}

bool Game::SettingsLoaded(std::string& error) {
    error = settingsLoad.get();
    settingsLoad = {};
    return error.empty();
}

bool Game::Start(Engine::Application& application, const GameOptions& options, std::string& error) {
    Prepare(options);
    if (!SettingsLoaded(error)) {
        Engine::Assets::Main().EndPrefetch();
        return false;
    }
    try {
        const std::filesystem::path dataFolder = Engine::DataFolder(options.dataDir);
        // A second copy on the same data would save over the first one's progress. A restart within this process
        // lets its own lock go first.
        PlayerProfileLocal::UsePreferences(nullptr);
        preferences.reset();
        instanceLock.reset();
        try {
            instanceLock = std::make_unique<Engine::InstanceLock>(dataFolder);
        } catch (const Engine::FileError& e) {
            // A folder that cannot be written holds no lock; the first save then tells the player.
            Engine::Log::Warning(e.what());
        }
        if (instanceLock && !instanceLock->Held()) {
            error = "Mendwick is already running: another copy uses " + dataFolder.string() +
                    ". Close it first; two copies would overwrite each other's progress.";
            Engine::Assets::Main().EndPrefetch();
            return false;
        }
        preferences = std::make_unique<Engine::Preferences>(dataFolder, application.GetClock());
        if (const auto& aside = preferences->MovedAside()) {
            Engine::Alert::Show("Mendwick could not read its saved data",
                                "The file was damaged, so it was kept as " + aside->string() +
                                    ". The game starts anew and leaves that file as it is.");
        }
        PlayerProfileLocal::UsePreferences(preferences.get());
        Engine::AppInfo::Current().version = MENDWICK_VERSION;
        // Going to the background minimises the window, when there is one.
        Engine::DesktopDevice::minimise = [] {
            Engine::Application* running = Engine::Application::Current();
            if (running && running->GetWindow()) running->GetWindow()->Minimise();
        };
        Language::UsePreferences(preferences.get());
        Statistics::UsePreferences(preferences.get());
        ProfileDispatcher::UsePreferences(preferences.get());
        SoundManager::UsePreferences(preferences.get());
        GameCamera::UsePreferences(preferences.get());
        // No vendor service runs here: ads and the offer wall are the game's own test stand-ins, and the remote
        // settings are a local file.
        Engine::AdMediation::SetCurrent(std::make_shared<TestAdMediation>());
        Engine::OfferWall::Use(std::make_shared<TestOfferWall>());
        // The social network and the game-services sign-in are test stand-ins that log in as our server's test
        // accounts.
        Engine::SocialNetwork::Use("fb", std::make_shared<TestSocialNetwork>("fb"));
        Engine::SocialNetwork::Use("gpgs", std::make_shared<TestSocialNetwork>("gpgs"));
        AvatarsController::UseDataFolder(dataFolder);
        Engine::RemoteConfig::SetCurrent(
            std::make_shared<Engine::LocalRemoteConfig>(dataFolder / "remote_config.json"));
        // Before the first scene.
        Engine::SceneManager::AddBeforeFirstScene("ExternalAppTools", [] { ExternalAppTools::Init(); });
        Engine::SceneManager::AddBeforeFirstScene("Language", [] { Language::Init(); });
        Engine::SceneManager::AddBeforeFirstScene("EffectsImplementation", [] { EffectsImplementation::Init(); });
        Engine::SceneManager::AddBeforeFirstScene("Sound", [] { Sound::ServeAudioRequests(); });
        Engine::SceneManager::AddBeforeFirstScene("Map", [] {
            // Queued pop-ups wait while an object is dragged on the town map.
            ExQueueConditions::Provide(QueueConditions::NoDragging,
                                       [] { return std::make_shared<QueueConditionMap>(); });
            // ... while the camera's restrictions block the interface, and while a window is open.
            ExQueueConditions::Provide(QueueConditions::UIClickable,
                                       [] { return std::make_shared<QueueConditionRestrictions>(); });
            ExQueueConditions::Provide(QueueConditions::Windows,
                                       [] { return std::make_shared<QueueConditionWindows>(); });
            SafetyZones::Init();
        });
        Engine::SceneManager::AddBeforeFirstScene("CoreRuntime", [] { StartCoreRuntime(); });
        Engine::SceneManager::AddAfterFirstScene("PlayerEvents", [] { PlayerEvents::SubscribeEvents(); });
        Engine::SceneManager::AddBeforeFirstScene("QueueConditionWindows", [] {
            // Queued windows and rewards wait until no window is open.
            Delay::Condition::Defaults()->push_back(std::make_shared<QueueConditionWindows>());
        });
        Engine::SceneManager::AddAfterFirstScene("WindowBase", [] { WindowBase::ReInit(); });
        Engine::SceneManager::AddAfterFirstScene("NewsReport", [] { NewsReport::Init(); });
        Engine::SceneManager::AddAfterFirstScene("FestivalFireworks", [] { FestivalFireworks::Init(); });
        Engine::SceneManager::AddAfterFirstScene("BannerEvents", [] { BannerEvents::SubscribeEvents(); });
        Engine::SceneManager::AddAfterFirstScene("CustomComponents", [] { CustomComponentsController::Init(); });
        // Repairable buildings: the counts per kind start anew with every profile load; saved add-on repairs
        // are rebuilt while their entities load.
        Engine::SceneManager::AddAfterFirstScene("Repairable", [] {
            ComponentRepairable::Init();
            CCRepairable::RunInit();
            CCRepairableController::Init();
            // The daily targets, a layer below the repairs, wait for their notice board's repair.
            EntityDailyTargets::RepairedQuery = [](const EntityBase& entity) {
                const auto* data = entity.GetData<ComponentRepairableData>();
                return !data || data->IsRepaired();
            };
            ComponentRepairable::OnRepaired.RemoveAll("EntityDailyTargets");
            ComponentRepairable::OnRepaired.Add(
                "EntityDailyTargets", [](EntityBase* entity) { EntityDailyTargets::OnRepaired.Raise(entity); });
        });
        // The support report names the server profile, which the windows cannot see.
        Engine::SceneManager::AddBeforeFirstScene("SupportReport", [] {
            UISettingsInterface::ProfileIdProvider = [] {
                const ProfileInfo* profile = ProfileDispatcher::GetCurrent();
                return profile && profile->id() > 0 ? std::to_string(profile->id()) : std::string();
            };
        });
        // The old VIP boosters register their save section before the profile loads and answer the bonus
        // registry's question about them.
        Engine::SceneManager::AddAfterFirstScene("VIP", [] { VIP::Init(); });
        // The bonus registry registers its save section before the profile loads.
        Engine::SceneManager::AddAfterFirstScene("BonusManagerController", [] { BonusManagerController::Init(); });
        // The ad-block bonus lies below the ads manager; it reaches the interstitials through its slot.
        Engine::SceneManager::AddAfterFirstScene("BonusAutoAdBlock", [] {
            BonusAutoAdBlock::SetInterstitialBlock = [](bool blocked) { InterstitialsDravik::Block(blocked); };
        });
        Engine::SceneManager::AddAfterFirstScene("BillingEvents", [] { BillingEvents::SubscribeEvents(); });
        Engine::SceneManager::AddAfterFirstScene("BundleShop", [] { BundleShop::Init(); });
        // Portrait copies belong to the scenes of their windows; the pool starts empty once per launch.
        Engine::SceneManager::AddBeforeFirstScene("GraphicsReport", [] {
            StatisticsHandleFirebase::GraphicsVersion = [] { return Engine::GraphicsDevice::Info().version; };
            StatisticsHandleFirebase::SupportsAstc = [] { return Engine::GraphicsDevice::Info().astc; };
        });
        Engine::SceneManager::AddBeforeFirstScene("MobPrefabPool", [] { MobPrefabPool::ResetPrefabPool(); });
        Engine::SceneManager::AddBeforeFirstScene("BoardItemSource", [] { BoardItemSource::Install(); });
        Engine::SceneManager::AddBeforeFirstScene("OrderItemSource", [] { OrderItemSource::Install(); });
        Engine::SceneManager::AddBeforeFirstScene("UIBuyEnergy", [] {
            // A tap on a tool box that cannot pay its energy opens the energy shop.
            UIBuyEnergy::shortageSignal = &ToolBoxState::OnTapDecline;
        });
        Engine::SceneManager::AddAfterFirstScene("AdEvents", [] { AdEvents::SubscribeEvents(); });
        Engine::SceneManager::AddAfterFirstScene("RoomAdEvents", [] { Rooms::AdEvents::SubscribeEvents(); });
        // The game server: nothing is sent while the network settings name no server.
        Engine::SceneManager::AddAfterFirstScene("NetworkController", [] { NetworkController::Init(); });
        Engine::SceneManager::AddAfterFirstScene("ProfileDispatcher", [] { ProfileDispatcher::Init(); });
        Engine::SceneManager::AddAfterFirstScene("ProfileController", [] { ProfileController::Init(); });
        Engine::SceneManager::AddAfterFirstScene("HotLoadController", [] { HotLoadController::Init(); });
        Engine::SceneManager::AddAfterFirstScene("Invitations", [] { Invitations::Init(); });
        Engine::SceneManager::AddAfterFirstScene("GDC", [] { GDC::CreateCheckObject(); });
        Engine::SceneManager::AddAfterFirstScene("SocialManagerController", [] { SocialManagerController::Init(); });
        Engine::SceneManager::AddAfterFirstScene("AvatarsController", [] { AvatarsController::Init(); });
        Engine::SceneManager::AddAfterFirstScene("SaveDataWrapper", [] { SaveDataWrapper::Init(); });
        Engine::SceneManager::Load(options.firstScene);
    } catch (const std::exception& e) {
        error = e.what();
        Engine::Assets::Main().EndPrefetch();
        return false;
    }
    return true;
}

std::string Game::LoadSettings() {
    // Without its rules the game would show an empty town at level 1 and then save that over the progress.
    try {
        DataManager::Get(Engine::Asset::StaticType());
        auto& assets = Engine::Assets::Main();
        if (assets.Locate(std::string(LocalizationSettings::kPath) + ".json"))
            assets.Load<LocalizationSettings>(LocalizationSettings::kPath);
    } catch (const Engine::ContentError& e) {
        DataManager::Reset();
        return fmt::format(
            "A settings file of the game does not load, so the game does not start; the saved "
            "progress is left as it is.\n{}",
            e.what());
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

void Game::StartCoreRuntime() {
    Delay::Init();
    ExQueueConditions::InitDefaults();
    // The game clock and the call queue run first in every frame, in every scene, for the whole run.
    Engine::Node* core = Engine::World::Main().Persistent().CreateRoot("Core");
    core->AddComponent<Clocks>();
    core->AddComponent<Delay>();
    // Prices and the regenerating items; the level table starts watching the player's experience.
    Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab(PersistentPrefabs[0]), core);
    PlayerExperience::Instance();
    ItemEvents::SubscribeEvents();
    // Statistics, ads and remote configuration; they read their save sections as the player loads.
    Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab(PersistentPrefabs[1]), core);
    // The device owner's player, alive for the whole run; it loads its profile on its first frame.
    Player::ResetQuitFlag();
    Engine::Node* players = Engine::World::Main().Persistent().CreateRoot("Players");
    Engine::Node& playerPrefab = Engine::Assets::Main().Prefab(PersistentPrefabs[2]);
    Engine::Node* own = Engine::World::Main().Instantiate(playerPrefab, players);
    // A friend's town is visited in a player of its own, made from the same prefab.
    if (Player* player = own ? own->GetComponent<Player>() : nullptr) player->PlayerTemplate(&playerPrefab);
}

}  // namespace Dravik
