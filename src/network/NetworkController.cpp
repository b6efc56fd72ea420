/*
 * Sends form requests to the game server and web addresses, waits for the answers by polling, and
 * turns them into JSON objects or pictures. Signed and raw requests share one gate, `semaphor`, so
 * one runs at a time, its repeats included; plain Get calls pass beside it. A signed request goes
 * through Sign, Exchange, Process and CheckAnswer in that order, and only a failed CheckAnswer
 * makes it try again. Going to the background stops further attempts but does not break off one
 * under way.
 */
#include "network/NetworkController.h"

#include <charconv>
#include <limits>
#include <memory>

#include "base/Log.h"
#include "core/config/NetworkConfig.h"
#include "core/queue/Delay.h"
#include "core/tools/StringUtils.h"
#include "core/tools/WebRequestAwaiter.h"

namespace Dravik {

// The name is sent as the "mode" field and also begins the signed text, so renaming one changes
// the request and its signature together.
std::string_view RequestTypeName(RequestType mode) {
    switch (mode) {
        case RequestType::None: return "None";
        case RequestType::Init: return "Init";
        case RequestType::Get: return "Get";
        case RequestType::Save: return "Save";
        case RequestType::Load: return "Load";
        case RequestType::Update: return "Update";
        case RequestType::Delete: return "Delete";
        case RequestType::New: return "New";
        case RequestType::GetList: return "GetList";
        case RequestType::DeleteSave: return "DeleteSave";
    }
    return "None";
}

namespace {

constexpr double kGatePoll = 0.05;
constexpr double kTexturePoll = 0.3;

/// Clears the gate however the request ends: answered, given up, failed or cancelled.
struct GateHold {
    // The gate is a plain flag and not a count, so a holder may be made only after the gate was
    // seen open; the end of a second holder would open it for the first.
    GateHold() { NetworkController::semaphor = true; }
    ~GateHold() { NetworkController::semaphor = false; }
    // A copy would open the gate when it is destroyed, while the original still holds it.
    GateHold(const GateHold&) = delete;
    GateHold& operator=(const GateHold&) = delete;
};

// The keys whose values must not reach the log. They are matched at any depth, since Masked
// applies this to nested objects as well.
bool Secret(std::string_view key) { return key == "device_id" || key == "pass" || key == "save" || key == "zip"; }

// Rebuilds objects and arrays and leaves the source untouched, so the data sent or returned keeps
// its real values. {"user":{"pass":"x"}} is logged as {"user":{"pass":"***"}}.
Engine::JsonValue Masked(const Engine::JsonValue& value) {
    if (const auto* object = value.TryObject()) {
        Engine::JsonObject copy;
        for (const auto& [key, inner] : *object) copy.Set(key, Secret(key) ? Engine::JsonValue("***") : Masked(inner));
        return copy;
    }
    if (const auto* array = value.TryArray()) {
        Engine::JsonArray copy;
        copy.Reserve(array->Count());
        for (const auto& inner : *array) copy.Add(Masked(inner));
        return copy;
    }
    return value;
}

/// "vsign" as a 32-bit integer; 0 when missing or not convertible.
int32_t ReadVsign(const Engine::JsonObject& data) {
    const Engine::JsonValue* value = data.Find("vsign");
    if (!value) return 0;
    constexpr int64_t low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
    if (value->IsInt()) {
        int64_t v = value->AsInt();
        return v < low || v > high ? 0 : static_cast<int32_t>(v);
    }
    if (value->IsNumber()) {
        double v = value->AsNumber();
        // The range is tested before the casts, which would be undefined for a number that does
        // not fit; NaN fails the comparisons too. 3.0 is read as 3, while 3.5 has a fraction and
        // gives 0.
        return v >= low && v <= high && v == static_cast<double>(static_cast<int64_t>(v)) ? static_cast<int32_t>(v) : 0;
    }
    if (const std::string* text = value->TryString()) {
        std::string_view t = StringUtils::Trim(*text);
        int32_t v = 0;
        auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), v);
        // The whole trimmed text must be the number: " 12 " gives 12 and "12a" gives 0.
        return error == std::errc() && end == t.data() + t.size() ? v : 0;
    }
    return 0;
}

}  // namespace

void NetworkController::Init() {
    IsBackground = false;
    // ResetStatics removes this handler by the same key text, so the two must stay alike.
    Delay::OnPaused.Add(Engine::Key("NetworkController"), [](bool paused) { OnPaused(paused); });
}

void NetworkController::OnPaused(bool paused) { IsBackground = paused; }

void NetworkController::ResetStatics() {
    OnEmptyResult.Clear();
    OnModeChange.Clear();
    Delay::OnPaused.RemoveAll(Engine::Key("NetworkController"));
    // These defaults, 5 rounds and 2000 milliseconds, give four sends with a pause of two seconds
    // after each answer that has to be repeated.
    repeatCount = 5;
    repeatTimeOut = 2000;
    semaphor = false;
    device.clear();
    IsBackground = false;
    techMode = false;
}

// The sum covers the mode name followed directly by the value, "Save{}" for an empty save, with
// the passport's `sole` as the salt. The value must be the very text that is sent.
std::string NetworkController::Sign(const NetworkPassport& passport, std::string_view value, RequestType mode) {
    std::string text(RequestTypeName(mode));
    text += value;
    return StringUtils::Md5Sum(text, passport.sole);
}

std::string NetworkController::ForLog(const Engine::JsonValue& value) { return Masked(value).ToJson(); }

// "vsign" states how many entries the data has, itself included: {"vsign":3,"a":1,"b":2} passes,
// and losing "b" makes it fail. -1 switches the count off, and 0 stands for a missing or
// unreadable number. Other negative values become huge when cast and match no count.
bool NetworkController::CheckAnswer(const Engine::JsonObject& data) {
    int32_t vsign = ReadVsign(data);
    if (vsign == -1) return true;
    return vsign != 0 && static_cast<size_t>(vsign) == data.Count();
}

void NetworkController::Log(std::string_view message) { Engine::Log::Info(message); }
void NetworkController::LogWarning(std::string_view message) { Engine::Log::Warning(message); }

Engine::Task<Engine::HttpResponse> NetworkController::Await(Engine::HttpRequest request, double pollSeconds,
                                                            double waitSeconds) {
    WebRequestAwaiter exchange(std::move(request));
    const double deadline = Engine::RoutineScheduler::Main().RealTime() + waitSeconds;
    // Completion is tested before the deadline, so an answer that arrived during the last pause is
    // still taken. With a long poll interval the wait can run over the limit by up to about one
    // interval.
    while (!exchange.IsCompleted()) {
        if (Engine::RoutineScheduler::Main().RealTime() >= deadline) {
            exchange.Abandon(fmt::format("no answer within {} s", waitSeconds));
            break;
        }
        co_await Engine::RealSeconds(pollSeconds);
    }
    co_return exchange.GetResult();
}

Engine::Task<Engine::HttpResponse> NetworkController::Exchange(Engine::HttpRequest request) {
    // Read before the request is moved away on the next line. At least one second is allowed, even
    // for a timeout of 0.
    const double timeout = std::max(1, request.timeoutSeconds);
    co_return co_await Await(std::move(request), kGatePoll, timeout);
}

Engine::Task<Engine::HttpResponse> NetworkController::Get(std::string url, double pollSeconds, double waitSeconds) {
    Engine::HttpRequest request;
    request.url = std::move(url);
    request.body = Engine::HttpRequest::Body::None;
    request.caFile = NetworkConfig::CaFile();
    request.timeoutSeconds = NetworkConfig::RequestTimeout();
    // A wait of zero or less means that the configured request timeout is the limit.
    const double limit = waitSeconds > 0 ? waitSeconds : std::max(1, request.timeoutSeconds);
    co_return co_await Await(std::move(request), pollSeconds, limit);
}

// Sorts out an answer step by step: transport failure, refused status, body that is no JSON
// object, reported error, and last the "data" object. Each early exit gives nullopt, which
// SendRequest does not repeat. On the way it keeps `techMode` up to date and raises the events for
// a mode change or an empty result.
std::optional<Engine::JsonObject> NetworkController::Process(const Engine::HttpResponse& response) {
    if (response.Failed()) {
        LogWarning("<color=Yellow>[Network Controller]</color> error: " + response.ErrorText());
        return std::nullopt;
    }
    // 206 and 203 are success codes in HTTP, so Failed may not cover them; here they are refused
    // by number.
    if (response.status == 206) {
        LogWarning(fmt::format("<color=Yellow>[Network Controller]</color> code: {0} answer : Error Partial Content",
                               response.status));
        return std::nullopt;
    }
    if (response.status == 203) {
        LogWarning(fmt::format("<color=Yellow>[Network Controller]</color> code: {0} answer : Non authorized",
                               response.status));
        return std::nullopt;
    }
    auto answer = Engine::JsonObject::FromJson(response.body);
    if (!answer) {
        LogWarning(fmt::format("<color=Yellow>[Network Controller]</color> The answer is not a JSON object ({} bytes)",
                               response.body.size()));
        return std::nullopt;
    }
    const Engine::JsonValue* error = answer->Find("error");
    // An empty "error" text, or one that is not a string, counts as no error.
    if (error && error->IsString() && !error->AsString().empty()) {
        LogWarning("<color=Yellow>[Network Controller]</color> Error: " + error->AsString());
        // The flag makes the event fire on the change only: ten answers in a row with this label
        // raise it once.
        if (error->AsString() == TECH_LABEL && !techMode) {
            techMode = true;
            OnModeChange.Raise();
        }
        return std::nullopt;
    }
    // An answer without an error ends the mode even when it brings no "data", which is looked at
    // only afterwards.
    if (techMode) {
        techMode = false;
        OnModeChange.Raise();
    }
    // The answer is masked once and the text serves both log lines.
    const std::string shown = ForLog(Engine::JsonValue(*answer));
    Log("<color=Yellow>[Network Controller]</color> Answer: " + shown);
    if (const Engine::JsonValue* data = answer->Find("data"); data && data->IsObject()) return data->AsObject();
    LogWarning("<color=Yellow>[Network Controller]</color> Empty Result in " + shown);
    OnEmptyResult.Raise();
    return std::nullopt;
}

// Runs in two stages: wait for the gate and for `standing` to allow the request, then hold the
// gate through up to repeatCount - 1 attempts. The result is the checked "data" object, or nullopt
// for every kind of failure, a dropped request included. Parameters are taken by value because the
// caller's may be gone by the time the coroutine resumes.
Engine::Task<std::optional<Engine::JsonObject>> NetworkController::SendRequest(NetworkPassport passport,
                                                                               Engine::JsonObject params,
                                                                               RequestType mode, Standing standing) {
    if (!NetworkConfig::HasServer()) co_return std::nullopt;
    // Both defaults must be set before the parameters become text, since the signature covers that
    // text. Values the caller has set are kept.
    if (!params.Has("game_bundle")) params.Set("game_bundle", NetworkConfig::MainBundleName());
    if (!params.Has("device_id")) params.Set("device_id", device);
    // Made once and reused: every attempt sends this same text with the same code, so signature
    // and data cannot drift apart.
    const std::string json = params.ToJson();
    const std::string code = Sign(passport, json, mode);
    const std::string modeName(RequestTypeName(mode));

    const auto dropped = [&] {
        Log("<color=Yellow>[Network Controller]</color> Dropped request with mode " + modeName + " path " +
            passport.name + ": it no longer stands");
    };
    for (;;) {
        while (semaphor) co_await Engine::RealSeconds(kGatePoll);
        // Asked only after the gate opened, because the reason for the request may have gone while
        // it waited. An answer other than Go or Drop leaves the gate free for others, pauses and
        // starts over with the gate.
        const Turn turn = standing ? standing() : Turn::Go;
        if (turn == Turn::Drop) {
            dropped();
            co_return std::nullopt;
        }
        if (turn == Turn::Go) break;
        co_await Engine::RealSeconds(kGatePoll);
    }
    // There is no co_await between the last look at the gate and this line, so another coroutine
    // of the same scheduler cannot slip in. The gate stays closed during the pauses between
    // attempts too.
    GateHold gate;
    int32_t counter = 0;
    for (;;) {
        // The counter is raised first, so a repeatCount of 5 allows attempts 1 to 4 and gives up
        // on the fifth round.
        if (++counter >= repeatCount || IsBackground) co_return std::nullopt;
        // The first round was cleared just above. Later ones heed only Drop, as the request
        // already holds its turn.
        if (counter > 1 && standing && standing() == Turn::Drop) {
            dropped();
            co_return std::nullopt;
        }
        Engine::HttpRequest request;
        request.url = fmt::format("{0}/{1}/{2}/{3}", NetworkConfig::ServerUrl(), passport.path,
                                  passport.protocolVersion, passport.name);
        request.fields = {
            {"mode", modeName}, {"data", json}, {"code", code}, {"ver", std::to_string(passport.protocolVersion)}};
        request.caFile = NetworkConfig::CaFile();
        request.timeoutSeconds = NetworkConfig::RequestTimeout();
        Log("<color=Yellow>[Network Controller] </color> Make request with mode " + modeName + " path " +
            passport.name + " and data " + ForLog(Engine::JsonValue(params)));
        const Engine::HttpResponse response = co_await Exchange(std::move(request));
        std::optional<Engine::JsonObject> data = Process(response);
        // Process has already logged the reason. A failed transport, an error or an empty result
        // is final; only data with a wrong count goes on to another attempt.
        if (!data) co_return std::nullopt;
        if (CheckAnswer(*data)) co_return data;
        const Engine::JsonValue* vsign = data->Find("vsign");
        LogWarning(fmt::format("[Network Controller] Wrong verify key! Broken answer?\n{0} != {1}\n{2}", data->Count(),
                               vsign ? vsign->ToJson() : "null", ForLog(Engine::JsonValue(*data))));
        // repeatTimeOut is in milliseconds and the routine waits in seconds; dividing by 1000.0
        // keeps fractions, so 1500 gives 1.5.
        co_await Engine::RealSeconds(repeatTimeOut / 1000.0);
    }
}

// Loads a picture without using the gate, so it neither waits for game requests nor delays them. A
// blank or foreign address, a failed request and undecodable data all give nullopt; the last three
// are logged.
Engine::Task<std::optional<Engine::Image>> NetworkController::GetTextureFromUrl(std::string url) {
    if (StringUtils::IsBlank(url)) co_return std::nullopt;
    const std::string lower = StringUtils::ToLower(url.substr(0, 8));
    if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
        LogWarning("<color=Yellow>[Network Controller]</color> Not a web address: " + url);
        co_return std::nullopt;
    }
    const Engine::HttpResponse response = co_await Get(url, kTexturePoll);
    if (response.Failed() || response.status != 200) {
        LogWarning("<color=Yellow>[Network Controller]</color> " + response.ErrorText() + ", URL:" + url);
        co_return std::nullopt;
    }
    const std::string& body = response.body;
    try {
        // The span only points into the body, which stays alive in `response` until decoding has
        // ended.
        co_return Engine::Image::Decode(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size()), url);
    } catch (const std::exception& e) {
        LogWarning(std::string("<color=Yellow>[Network Controller]</color> Not a picture: ") + e.what() +
                   ", URL:" + url);
    }
    co_return std::nullopt;
}

// Sends an unsigned form to a full address, under the same gate and attempt limit as SendRequest.
// Unlike there, a failed transport and the statuses 206 and 203 are tried again, and the whole
// answer is returned, not its "data" part. Failure gives an empty object, which a caller cannot
// tell from an answer of {}.
Engine::Task<Engine::JsonObject> NetworkController::SendRawRequest(
    std::vector<std::pair<std::string, std::string>> form, std::string serverPath) {
    if (serverPath.empty()) co_return Engine::JsonObject{};
    while (semaphor) co_await Engine::RealSeconds(kGatePoll);
    GateHold gate;
    try {
        int32_t counter = 0;
        for (;;) {
            if (++counter >= repeatCount || IsBackground) co_return Engine::JsonObject{};
            Engine::HttpRequest request;
            request.url = serverPath;
            // Copied and not moved, because a further attempt needs the form again.
            request.fields = form;
            request.caFile = NetworkConfig::CaFile();
            request.timeoutSeconds = NetworkConfig::RequestTimeout();
            Log("<color=Yellow>[Network Controller]</color> Make raw request for " + serverPath);
            const Engine::HttpResponse response = co_await Exchange(std::move(request));
            if (response.Failed()) {
                LogWarning("<color=Yellow>[Network Controller]</color>Answer from " + serverPath +
                           " error: " + response.ErrorText());
            } else if (response.status == 206 || response.status == 203) {
                // With these two statuses Process returns before it reads the body, so neither
                // `techMode` nor an event is touched.
                Process(response);  // the same warnings as a signed request's
            } else if (auto answer = Engine::JsonObject::FromJson(response.body)) {
                Log("<color=Yellow>[Network Controller]</color> Answer from " + serverPath +
                    " for raw request: " + ForLog(Engine::JsonValue(*answer)));
                // Dereferencing gives an lvalue, so without the move the object would be copied.
                co_return std::move(*answer);
            } else {
                Log("<color=Yellow>[Network Controller]</color> Answer from " + serverPath + " for raw request: NULL");
                // An answer that arrived but is no JSON object ends the request; asking again is
                // kept for the branches above.
                co_return Engine::JsonObject{};
            }
            co_await Engine::RealSeconds(repeatTimeOut / 1000.0);
        }
    } catch (const Engine::TaskCancelled&) {
        // Caught ahead of the general handler, so that a cancelled task ends as cancelled and not
        // as an ordinary empty answer. The gate opens in both cases as the holder is destroyed.
        throw;
    } catch (const std::exception& e) {
        LogWarning(std::string("[NetworkController] SendRawRequest return Error: ") + e.what());
    }
    co_return Engine::JsonObject{};
}

}  // namespace Dravik
