// Room budgets: `room_cpu_ms`, the 99th percentile of our own work in a frame (from its start until the last
// renderable has submitted its quads) while a finished room is on screen and one of its looks is placed again every
// half second (the redraw, the appearance and the placement effects), and `room_draw_calls` of such a frame. The
// room is the parlour of the rooms' test content, on its fixture screen at 540x960.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderable.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "platform/Files.h"
#include "rooms/model/Room.h"
#include "rooms/view/RoomBackgroundController.h"
#include "support/BenchApplication.h"

namespace Engine {
namespace {

constexpr int kWidth = 540, kHeight = 960, kWarmFrames = 60, kFrames = 600, kPlaceEvery = 30;

// Enabled after the room screen, so the camera asks it last: it notes when the gathering of the frame is done.
class RoomGatherProbe : public Renderable {
    DESCRIBED(RoomGatherProbe, Renderable)

public:
    void Submit(RenderContext&) override { done = Bench::Seconds(); }
    bool WorldBounds(Bounds&) const override { return false; }

    static inline double done = 0;
};

DESCRIBE(RoomGatherProbe)
void RoomGatherProbe::Describe(Type<RoomGatherProbe>&) {}

int Run() {
    std::vector<std::filesystem::path> roots = ContentFolders();
    roots.insert(roots.begin(), roots.front().parent_path() / "tests" / "rooms" / "data");
    Assets::Main().SetRoots(roots);
    const auto opened = Bench::OpenApplication("bench_room", IVec2(kWidth, kHeight));
    if (!opened) return 1;
    Application& application = *opened;
    SceneRenderer& renderer = *application.GetSceneRenderer();
    Scene& screen = SceneManager::Load("room_fixture");
    Node* core = screen.CreateRoot("Core");
    core->AddComponent<Dravik::Clocks>();
    core->AddComponent<Dravik::Delay>();
    Dravik::RoomDatabase* table = Dravik::RoomDatabase::Instance();
    const Dravik::RoomData* data = table ? table->GetByName("parlour") : nullptr;
    Dravik::RoomBackgroundController* background = Dravik::RoomBackgroundController::Instance();
    if (!data || !background) {
        std::fprintf(stderr, "bench_room: the rooms' test content has no parlour on its screen\n");
        return 1;
    }
    auto room = std::make_shared<Dravik::Room>(nullptr, data);
    for (const Dravik::RoomStage& stage : data->stages) room->PickVariantInStage(stage, "v1");
    background->SetRoom(room.get());
    Node* probe = screen.CreateRoot("Probe");
    probe->SetLayer(LayerFromName("UI"));
    probe->AddComponent<RoomGatherProbe>();
    for (int f = 0; f < kWarmFrames; ++f) application.Frame();

    const Dravik::RoomStage* chosen = nullptr;
    for (const Dravik::RoomStage& stage : data->stages)
        if (stage.name == "table" && stage.level == 2) chosen = &stage;
    std::vector<double> work;
    work.reserve(kFrames);
    uint32_t drawCalls = 0;
    for (int f = 1; f <= kFrames; ++f) {
        const double start = Bench::Seconds();
        if (chosen && f % kPlaceEvery == 0) room->PickVariantInStage(*chosen, f % (2 * kPlaceEvery) ? "v2" : "v3");
        application.Frame();
        work.push_back(RoomGatherProbe::done - start);
        drawCalls = std::max(drawCalls, renderer.Stats().drawCalls);
    }
    std::sort(work.begin(), work.end());
    std::printf("room_cpu_ms %.3f ms\n", work[work.size() * 99 / 100] * 1000);
    std::printf("room_draw_calls %u calls\n", drawCalls);
    World::Main().Clear();
    room.reset();
    Assets::Main().Clear();
    return 0;
}

}  // namespace
}  // namespace Engine

int main() { return Engine::Run(); }
