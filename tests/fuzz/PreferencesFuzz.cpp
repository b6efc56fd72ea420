// The preferences file as found on disk: any bytes open as a store (a damaged file is moved aside and the store
// starts empty), every value reads through the typed getters, and a value set and flushed is there after reopening.
#include <fstream>

#include "FuzzFolder.h"
#include "FuzzTarget.h"
#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

using FuzzTesting::Require;

MENDWICK_FUZZ_TARGET(preferences) {
    static FuzzTesting::Folder folder("preferences");
    static const bool quiet = [] {
        Engine::Log::SetQuiet(true);
        return true;
    }();
    (void)quiet;
    folder.Clear();
    {
        std::ofstream file(folder.path / Engine::Preferences::kFileName, std::ios::binary);
        file.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    }
    const Engine::SteppedClock clock;
    {
        Engine::Preferences store(folder.path, clock);
        const std::optional<std::string> any = store.Get("data_0");
        (void)store.GetInt("data_0");
        (void)store.GetFloat("data_0");
        (void)store.GetBool("data_0");
        (void)store.GetString("language", "en");
        store.Set("fuzz", any.value_or("none"));
        store.SetInt("fuzz_count", static_cast<int64_t>(store.Count()));
        store.Flush();
    }
    Engine::Preferences reopened(folder.path, clock);
    Require(reopened.Has("fuzz") && reopened.Has("fuzz_count"), "a flushed value is there after reopening");
}
