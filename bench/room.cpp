// Room budgets: `room_cpu_ms`, the 99th percentile of our own work in a frame (from its start until the last
// renderable has submitted its quads) while a finished room is on screen and one of its looks is placed again every
// half second (the redraw, the appearance and the placement effects), and `room_draw_calls` of such a frame, each the
// worst of the game's rooms; `room_NAME_cpu_ms` and `room_NAME_draw_calls` are each room's own. A room is shown
// finished on the game's room screen (the hall's wallpaper, the oak frame, the stage cells and the bar) at 540x960,
// and the look placed is that of its first stage whose item offers a second and a third look.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/Json.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderable.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "platform/Files.h"
#include "rooms/model/Room.h"
#include "rooms/ui/UIInteriorController.h"
#include "rooms/view/InteriorView.h"
#include "rooms/view/RoomBackgroundController.h"
#include "support/BenchApplication.h"

namespace Engine {
namespace {

constexpr int kWidth = 540, kHeight = 960, kWarmFrames = 60, kSettleFrames = 20000, kFrames = 600, kPlaceEvery = 30;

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

// The cameras and materials of the town, and the room screen open on a canvas of its own.
constexpr const char* kScreen = R"({ "name": "Bench", "children": [
    { "name": "Backdrop", "WorldCamera": { "clearColor": "#3b2a1e" } },
    { "name": "Interface camera", "CanvasCamera": { "wideHeight": 1600 } },
    { "name": "Materials", "Materials": { "list": ["normal", "grayscale", "grayscale", "additive", "normal"] } },
    { "name": "Interface", "RectTransform": {}, "Canvas": {}, "GraphicRaycaster": {}, "EventSystem": {},
      "children": [ { "prefab": "rooms/room_screen" } ] } ] })";

int Run() {
    Assets::Main().SetRoots(ContentFolders());
    const auto opened = Bench::OpenApplication("bench_room", IVec2(kWidth, kHeight));
    if (!opened) return 1;
    Application& application = *opened;
    SceneRenderer& renderer = *application.GetSceneRenderer();
    Scene& screen = World::Main().CreateScene("bench_room");
    World::Main().SetActiveScene(&screen);
    Node* core = screen.CreateRoot("Core");
    core->AddComponent<Dravik::Clocks>();
    core->AddComponent<Dravik::Delay>();
    LoadContext loading("bench_room");
    const auto made = SceneLoader::BuildTemplate(*JsonValue::Parse(kScreen)->TryObject(), loading);
    loading.ThrowIfErrors();
    Node* bench = World::Main().Instantiate(*made, nullptr);
    Dravik::RoomDatabase* table = Dravik::RoomDatabase::Instance();
    Dravik::RoomBackgroundController* background = Dravik::RoomBackgroundController::Instance();
    auto* window = bench->GetComponentInChildren<Dravik::UIRoomScreen>(true);
    const std::vector<Dravik::RoomData*> rooms = table ? table->TypedEntries() : std::vector<Dravik::RoomData*>{};
    if (rooms.empty() || !background || !window) {
        std::fprintf(stderr, "bench_room: the game's content has no rooms or no room screen\n");
        return 1;
    }
    window->OpenForced();
    Node* probe = screen.CreateRoot("Probe");
    probe->SetLayer(LayerFromName("UI"));
    probe->AddComponent<RoomGatherProbe>();

    // Each room shown in turn; the rooms shown before stay alive, as the room screen may still hold them.
    std::vector<std::shared_ptr<Dravik::Room>> shown;
    double worstMs = 0;
    uint32_t worstCalls = 0;
    for (const Dravik::RoomData* data : rooms) {
        // Every stage done: the first look of each that offers looks, else the stage's own change.
        auto room = shown.emplace_back(std::make_shared<Dravik::Room>(nullptr, data));
        const Dravik::RoomStage* chosen = nullptr;
        for (const Dravik::RoomStage& stage : data->stages) {
            room->PickVariantInStage(stage, "v1");
            if (!room->StepComplete(stage)) room->PickVariantInStage(stage, "");
            if (!chosen && data->GetItemVariant(stage.name, "v2") && data->GetItemVariant(stage.name, "v3"))
                chosen = &stage;
        }
        background->SetRoom(room.get());
        // A stage's change lands after its short delay in game time, which a quiet machine's fast frames may not
        // reach within the warm-up alone.
        const auto stageCount = static_cast<int32_t>(data->stages.size());
        for (int f = 0; f < kWarmFrames || (room->GetFinishedCount() != stageCount && f < kSettleFrames); ++f)
            application.Frame();
        const std::string name = data->Name();
        if (!background->RoomView() || background->RoomView()->CurrentLoadRoom() != room.get() || !window->IsOpened()) {
            std::fprintf(stderr, "bench_room: the room screen did not open on %s\n", name.c_str());
            return 1;
        }
        if (!chosen || room->GetFinishedCount() != stageCount) {
            std::fprintf(stderr, "bench_room: %s is not finished, or no stage of it offers three looks\n",
                         name.c_str());
            return 1;
        }
        std::vector<double> work;
        work.reserve(kFrames);
        uint32_t drawCalls = 0;
        for (int f = 1; f <= kFrames; ++f) {
            const double start = Bench::Seconds();
            if (f % kPlaceEvery == 0) room->PickVariantInStage(*chosen, f % (2 * kPlaceEvery) ? "v2" : "v3");
            application.Frame();
            work.push_back(RoomGatherProbe::done - start);
            drawCalls = std::max(drawCalls, renderer.Stats().drawCalls);
        }
        std::sort(work.begin(), work.end());
        const double ms = work[work.size() * 99 / 100] * 1000;
        std::printf("%s_cpu_ms %.3f ms\n", name.c_str(), ms);
        std::printf("%s_draw_calls %u calls\n", name.c_str(), drawCalls);
        worstMs = std::max(worstMs, ms);
        worstCalls = std::max(worstCalls, drawCalls);
    }
    std::printf("room_cpu_ms %.3f ms\n", worstMs);
    std::printf("room_draw_calls %u calls\n", worstCalls);
    World::Main().Clear();
    shown.clear();
    Assets::Main().Clear();
    return 0;
}

}  // namespace
}  // namespace Engine

int main() { return Engine::Run(); }
