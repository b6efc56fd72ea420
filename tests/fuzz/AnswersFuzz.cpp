// Every answer of the game server as the client reads it: the core runtime on a stepped clock, the shipped network
// settings pointed at a made-up server, and HTTP answered from the input. The first byte picks the request; the
// rest, split at lines "--", gives the answers of its exchanges in order (repeats included; past the last one the
// connection fails). Each request ends within a bounded number of frames, whatever came back. The first byte 'L' checks
// the rest as the inner address of an invitation link.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "base/Log.h"
#include "base/Routine.h"
#include "core/clock/Clocks.h"
#include "core/config/DataManager.h"
#include "core/config/NetworkConfig.h"
#include "core/queue/Delay.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "network/DeepLinkController.h"
#include "network/NetworkController.h"
#include "network/ProfileController.h"
#include "network/ProfileDispatcher.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Http.h"

using FuzzTesting::Require;

namespace {

/// 2027-03-01T12:00:00 UTC.
constexpr int64_t kAnswersFuzzStart = 1'803'988'800'000'000;
/// Five tries two seconds apart take 100 frames; a request that runs past this hangs.
constexpr int kAnswerFrames = 400;

class NetworkRuntime {
public:
    NetworkRuntime() : clock(kAnswersFuzzStart, 0.1) {
        Engine::Log::SetQuiet(true);
        Engine::Assets::Main().SetRoots(Engine::ContentFolders());
        Dravik::DataManager::Reset();
        Dravik::Clocks::SetClock(&clock);
        Engine::Scene& scene = Engine::World::Main().CreateScene("answers");
        Engine::Node* core = scene.CreateRoot("Core");
        core->AddComponent<Dravik::Clocks>();
        core->AddComponent<Dravik::Delay>();
        Dravik::NetworkConfig* config = Dravik::NetworkConfig::Instance();
        Require(config != nullptr, "the network settings load");
        config->serverUrl = "https://game.test";
        Engine::Http::SetSender([this](Engine::HttpRequest, Engine::Http::Done done) {
            Engine::HttpResponse response;
            if (next < answers.size()) {
                response.status = 200;
                response.body = answers[next++];
            } else {
                response.error = "connection refused";
            }
            done(std::move(response));
        });
    }

    void Answers(std::string_view text) {
        answers.clear();
        next = 0;
        while (!text.empty()) {
            const size_t end = text.find("\n--\n");
            answers.emplace_back(text.substr(0, end));
            if (end == std::string_view::npos) break;
            text.remove_prefix(end + 4);
        }
    }

    template <typename T>
    void Run(Engine::Task<T>& task) {
        for (int frame = 0; frame < kAnswerFrames && !task.IsDone(); ++frame) Step();
        Require(task.IsDone(), "a request ends whatever the server answers");
    }

private:
    void Step() {
        clock.Step();
        Engine::RoutineScheduler::Main().BeginFrame(clock.FrameSeconds(), clock.FrameSeconds());
        Engine::World::Main().RunUpdate();
        Engine::World::Main().RunLateUpdate();
        Engine::World::Main().EndFrame();
    }

    Engine::SteppedClock clock;
    std::vector<std::string> answers;
    size_t next = 0;
};

}  // namespace

MENDWICK_FUZZ_TARGET(answers) {
    static NetworkRuntime* runtime = new NetworkRuntime();  // never destroyed: it outlives every input
    std::string_view text = FuzzTesting::Text(input);
    if (text.empty()) return;
    const char kind = text.front();
    text.remove_prefix(1);
    if (kind == 'L') {
        const auto link = Dravik::DeepLinkController::CheckDeepLink(std::string(text));
        if (link)
            for (const auto& [key, value] : *link) Require(!key.empty(), "a checked link names each entry");
        return;
    }
    Dravik::NetworkController::ResetStatics();
    Dravik::ProfileController::ResetStatics();
    Dravik::ProfileDispatcher::ResetStatics();
    Dravik::ProfileDispatcher::DravikUserId(1);
    runtime->Answers(text);
    switch (static_cast<unsigned char>(kind) % 6) {
        case 0: {
            auto task = Dravik::ProfileController::GetListProfiles(1);
            runtime->Run(task);
            break;
        }
        case 1: {
            auto task = Dravik::ProfileController::Load(1, 2, 0);
            runtime->Run(task);
            break;
        }
        case 2: {
            auto task = Dravik::ProfileController::NewProfile(1);
            runtime->Run(task);
            break;
        }
        case 3: {
            auto task = Dravik::ProfileController::OnLogin("fb", "social-1", "Ann", "");
            runtime->Run(task);
            break;
        }
        case 4: {
            auto task = Dravik::ProfileController::Save();
            runtime->Run(task);
            break;
        }
        default: {
            auto task = Dravik::NetworkController::SendRequest(Dravik::ProfileController::passport(), {},
                                                               Dravik::RequestType::Init);
            runtime->Run(task);
            break;
        }
    }
}
