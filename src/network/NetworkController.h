#pragma once
// The transport of the game server's protocol: it completes and signs each request, lets one exchange travel at a
// time, checks the answer's integrity count, repeats a broken answer a few times and follows the server's
// maintenance state. Answers reach the game on the main thread, through the call queue.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Routine.h"
#include "network/NetworkPassport.h"
#include "platform/Http.h"
#include "platform/Image.h"

namespace Dravik {

class NetworkController {
public:
    /// The error text with which the server announces maintenance.
    static constexpr std::string_view TECH_LABEL = "technical works";

    /// An answer had neither an error nor a data object.
    static inline Engine::Event<> OnEmptyResult;
    /// Maintenance mode switched on or off.
    static inline Engine::Event<> OnModeChange;

    /// Bound of the send counter: a request goes out at most repeatCount - 1 times.
    static inline int32_t repeatCount = 5;
    /// Milliseconds before a broken answer's request is sent again.
    static inline int32_t repeatTimeOut = 2000;
    /// The gate: set while a request travels.
    static inline bool semaphor = false;
    /// The device id sent as "device_id".
    static inline std::string device;
    /// Set while the game is paused or lost its focus: no request is sent then.
    static inline bool IsBackground = false;

    /// Follows the pause state from now on. Once, after the first scene.
    static void Init();
    static void OnPaused(bool paused);
    static bool TechMode() { return techMode; }

    /// What a request does when the gate is free: goes, lets the gate pass to others for now (a login under way
    /// may yet name another user), or is dropped unsent (it was asked for a user whom a login has replaced).
    enum class Turn : uint8_t { Go, Later, Drop };
    using Standing = std::function<Turn()>;

    /// Sends a signed request and completes with the answer's data object, or nullopt on any failure (also at
    /// once, without a request, while no server address is set). With `standing`, the request asks it each time
    /// the gate is free and before a repeat; a dropped one completes with nullopt and an informational line.
    static Engine::Task<std::optional<Engine::JsonObject>> SendRequest(NetworkPassport passport,
                                                                       Engine::JsonObject params, RequestType mode,
                                                                       Standing standing = {});
    /// Posts the caller's form to a full address, unsigned; completes with the answer object, an empty one when
    /// nothing usable came.
    static Engine::Task<Engine::JsonObject> SendRawRequest(std::vector<std::pair<std::string, std::string>> form,
                                                           std::string serverPath);

    /// Downloads a PNG picture over http or https, polling every 300 ms; nullopt for a blank address or another
    /// scheme, a failed download or bytes that are no picture, each with a log line.
    static Engine::Task<std::optional<Engine::Image>> GetTextureFromUrl(std::string url);
    /// Sends a GET (no gate, no repeat) and waits for its answer on the main thread, looking every `pollSeconds`,
    /// at most `waitSeconds` (0: the request time-out); an answer that did not come is a network error.
    static Engine::Task<Engine::HttpResponse> Get(std::string url, double pollSeconds, double waitSeconds = 0);

    /// The signature: MD5 of the mode's name, the JSON text and the passport's salt, in lowercase hexadecimal.
    static std::string Sign(const NetworkPassport& passport, std::string_view value, RequestType mode);
    /// The JSON text of a value for the log: the values of "device_id", "pass", "save" and "zip" at any depth
    /// are written as "***".
    static std::string ForLog(const Engine::JsonValue& value);
    /// The integrity count of a data object: "vsign" -1 switches the check off, else it must be the number of
    /// keys, "vsign" included.
    static bool CheckAnswer(const Engine::JsonObject& data);

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);

    /// Back to the start of a run (tests).
    static void ResetStatics();

private:
    /// One exchange: the answer, or a network error once the time-out passed without one.
    static Engine::Task<Engine::HttpResponse> Exchange(Engine::HttpRequest request);
    /// Sends the request and looks every `pollSeconds` whether its answer came, at most `waitSeconds`.
    static Engine::Task<Engine::HttpResponse> Await(Engine::HttpRequest request, double pollSeconds,
                                                    double waitSeconds);
    /// The answer's data object, or nullopt with the log lines and mode changes of a failure.
    static std::optional<Engine::JsonObject> Process(const Engine::HttpResponse& response);

    static inline bool techMode = false;
};

}  // namespace Dravik
