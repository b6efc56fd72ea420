#pragma once
// The core runtime on a stepped clock, the shipped network settings pointed at a made-up server, and a stand-in
// for HTTP that records every exchange and answers from a script.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "../platform/TempFolder.h"
#include "../player/ShippedPlayer.h"
#include "core/config/NetworkConfig.h"
#include "network/NetworkController.h"
#include "network/ProfileController.h"
#include "network/ProfileDispatcher.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/storage/PlayerProfile.h"

namespace NetworkTesting {

class NetworkFixture : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        PlayerTesting::UseShippedContent();
        Dravik::NetworkController::ResetStatics();
        config().serverUrl = "http://game.test/";
        logSink = Engine::Log::AddSink([this](Engine::LogLevel, std::string_view text) { log.emplace_back(text); });
        Engine::Http::SetSender([this](Engine::HttpRequest request, Engine::Http::Done done) {
            sent.push_back(request);
            if (answers.empty()) {
                stalled.push_back(std::move(done));  // never answers unless the test does
                return;
            }
            Engine::HttpResponse answer = answers.front();
            answers.pop_front();
            done(std::move(answer));
        });
    }

    void TearDown() override {
        Engine::Http::SetSender({});
        // Requests and retries of this test end with it.
        Engine::RoutineScheduler::Main().Clear();
        Engine::Log::RemoveSink(logSink);
        Dravik::NetworkController::ResetStatics();
        Engine::Assets::Main().Clear();
        Dravik::DataManager::Reset();
        CoreFixture::TearDown();
    }

    static Dravik::NetworkConfig& config() { return *Dravik::NetworkConfig::Instance(); }

    static Engine::HttpResponse Answer(std::string body, int32_t status = 200) {
        Engine::HttpResponse response;
        response.status = status;
        response.body = std::move(body);
        return response;
    }
    static Engine::HttpResponse CutConnection() {
        Engine::HttpResponse response;
        response.error = "connection reset";
        return response;
    }

    /// Runs frames until the task ends, at most `seconds` of the clock.
    template <typename T>
    T Await(Engine::Task<T>& task, double seconds = 60) {
        for (int i = 0; i < static_cast<int>(seconds * 10) && !task.IsDone(); ++i) Frame();
        EXPECT_TRUE(task.IsDone()) << "the request did not end";
        return task.Result();
    }

    std::deque<Engine::HttpResponse> answers;
    std::vector<Engine::HttpRequest> sent;
    std::vector<Engine::Http::Done> stalled;
    std::vector<std::string> log;
    int logSink = 0;
};

/// The fixture with the shipped player, loaded, and the profile registry and client on a store of their own.
class ProfileFixture : public NetworkFixture {
protected:
    void StartPlayer() {
        ResetAll();
        store = std::make_unique<Engine::Preferences>(folder.Path(), clock);
        Dravik::PlayerProfileLocal::UsePreferences(store.get());
        Dravik::ProfileDispatcher::UsePreferences(store.get());
        player = &PlayerTesting::MakeShippedPlayer(*scene);
        PlayerTesting::Wake(*player);
        for (int i = 0; i < 20 && (!player->IsLoaded() || Dravik::Player::GetCurrentlyLoadingProfile()); ++i) Frame();
    }
    void TearDown() override {
        Engine::World::Main().Clear();
        ResetAll();
        Dravik::ProfileDispatcher::UsePreferences(nullptr);
        Dravik::PlayerProfileLocal::UsePreferences(nullptr);
        store.reset();
        NetworkFixture::TearDown();
    }
    static void ResetAll() {
        Dravik::ProfileController::ResetStatics();
        Dravik::ProfileDispatcher::ResetStatics();
        Dravik::Player::ResetStatics();
        Dravik::PlayerData::ResetStatics();
    }

    Engine::Testing::TempFolder folder;
    std::unique_ptr<Engine::Preferences> store;
    Dravik::Player* player = nullptr;
};

/// The form field of a sent request.
inline std::string Field(const Engine::HttpRequest& request, std::string_view name) {
    for (const auto& [key, value] : request.fields)
        if (key == name) return value;
    return "<missing>";
}

}  // namespace NetworkTesting
