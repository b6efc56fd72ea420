/*
 * Turns each event into a small JSON array of strings, queues it and posts the queue in batches.
 * SetEvent and SetEventPayment only append; SendEvents schedules SendBatch, which moves records
 * from PendingEvents to InFlight, and the answer then drops them or puts them back. The queue, the
 * batch and the sending flags are static, so all instances share them and one batch is on its way
 * at a time. Serialize and Deserialize carry the unsent records over to the next run.
 */
#include "statistics/StatisticsHandleDravik.h"

#include <utility>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/config/CurrentBundle.h"
#include "core/config/NetworkConfig.h"
#include "core/config/PlatformType.h"
#include "core/queue/Delay.h"
#include "core/tools/WebRequestAwaiter.h"
#include "platform/Http.h"
#include "platform/services/Device.h"
#include "statistics/Statistics.h"

namespace Dravik {

DESCRIBE(StatisticsHandleDravik)

void StatisticsHandleDravik::Describe(Engine::Type<StatisticsHandleDravik>& type) {
    type.Field("serverURL", &StatisticsHandleDravik::serverURL);
    type.Field("maxPending", &StatisticsHandleDravik::maxPending);
}

std::string StatisticsHandleDravik::EncodeEvent(const std::vector<std::string>& values) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += '"';
        for (const char ch : values[i]) {
            // Where char is signed, a UTF-8 byte from 0x80 up would be negative and fall into the
            // control character branch without this cast.
            const auto c = static_cast<unsigned char>(ch);
            if (c == '"' || c == '\\') {
                out += '\\';
                out += ch;
            } else if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xf];
            } else {
                out += ch;  // every other byte as it is, UTF-8 included
            }
        }
        out += '"';
    }
    return out + "]";
}

void StatisticsHandleDravik::Append(std::string record) {
    // Added first, trimmed after: at a limit of 1000 the 1001st record pushes out the front one. A
    // limit of zero or less keeps everything.
    PendingEvents.push_back(std::move(record));
    while (maxPending > 0 && PendingEvents.size() > static_cast<size_t>(maxPending)) PendingEvents.pop_front();
}

void StatisticsHandleDravik::SetEvent(std::string_view name, int level, const std::vector<StatParameter>& parameters) {
    // A level of zero or less keeps the last known one, which SendBatch posts as "lev".
    if (level > 0) playerLevel = level;
    if (name.empty()) {
        Engine::Log::Error("Empty event!");
        return;
    }
    std::vector<std::string> values{std::string(name)};
    for (const StatParameter& parameter : parameters) {
        // Name "a" with value "1" is written as "a:1"; an empty or blank name leaves just "1".
        const bool unnamed = parameter.Name.find_first_not_of(" \t\r\n") == std::string::npos;
        values.push_back(unnamed ? parameter.Value : parameter.Name + ":" + parameter.Value);
    }
    Append(EncodeEvent(values));
}

void StatisticsHandleDravik::SetEventPayment(std::string_view name, int level, std::string_view type, float price) {
    if (level > 0) playerLevel = level;
    if (name.empty()) {
        Engine::Log::Error("Empty event!");
        return;
    }
    Append(EncodeEvent({std::string(name), std::string(type), fmt::format("{}", price)}));
}

std::string StatisticsHandleDravik::ServerAddress() const {
    // The cache is static, so the first address built serves all instances, and a later change of
    // serverURL has no effect until ResetStatics.
    if (!serverAddress.empty()) return serverAddress;
    const std::string base = serverURL.empty() ? NetworkConfig::StatisticsUrl() : serverURL;
    if (base.empty()) return {};
    // The platform's member name ("ANDROID"), never the store's display name, which has blanks in it.
    serverAddress = base + std::string(PlatformTypeName(CurrentBundle::platform())) + "/" +
                    CurrentBundle::identifier() + "/stat.php";
    return serverAddress;
}

void StatisticsHandleDravik::SendEvents() {
    if (PendingEvents.empty() || ServerAddress().empty()) return;
    if (sending) {
        // A flush asked for during a request is remembered, and the answer starts it.
        lateSend = true;
        return;
    }
    // Set before the delayed call runs, so a second flush in between cannot schedule another
    // batch.
    sending = true;
    Delay::CallIn(
        [self = Engine::Ref<StatisticsHandleDravik>(this)] {
            // The flag outlives the instance: left set after the instance is gone, it would block
            // every later flush.
            if (self)
                self->SendBatch();
            else
                sending = false;
        },
        0);
}

void StatisticsHandleDravik::SendBatch() {
    InFlight.clear();
    // With 45 records waiting, 20 go now and 25 stay queued.
    while (!PendingEvents.empty() && InFlight.size() < kBatch) {
        InFlight.push_back(std::move(PendingEvents.front()));
        PendingEvents.pop_front();
    }
    std::string events = stringEventsBegin;
    // The records are already JSON arrays, so joining them gives an array of arrays, such as
    // [["a","x:1"],["b"]].
    for (size_t i = 0; i < InFlight.size(); ++i) events += (i ? "," : "") + InFlight[i];
    events += stringEventsEnd;
    Engine::HttpRequest request;
    request.url = fmt::format("{}?r={}", ServerAddress(), static_cast<double>(std::rand()) / RAND_MAX);
    request.body = Engine::HttpRequest::Body::UrlEncoded;
    request.fields = {{"udid", Engine::Device::Current().DeviceId()},
                      {"events", std::move(events)},
                      {"ver", CurrentBundle::version()},
                      {"rev", CurrentBundle::revision()},
                      {"lev", std::to_string(playerLevel)}};
    request.caFile = NetworkConfig::CaFile();
    request.timeoutSeconds = NetworkConfig::RequestTimeout();
    exchange = std::make_shared<WebRequestAwaiter>(std::move(request));
    exchange->OnCompleted([] {
        // Taken out of the static slot first, so the exchange lives until this callback ends while
        // the slot is free for the next batch. The callback captures nothing and so does not
        // depend on the instance.
        const std::shared_ptr<WebRequestAwaiter> answered = std::exchange(exchange, {});
        if (answered->GetResult().Failed())
            for (std::string& record : InFlight) PendingEvents.push_back(std::move(record));
        InFlight.clear();
        sending = false;
        if (lateSend && !PendingEvents.empty()) {
            lateSend = false;
            Delay::CallIn([] { Statistics::SendEvents(); }, 1);
        }
    });
}

std::optional<Engine::JsonObject> StatisticsHandleDravik::Serialize() {
    if (PendingEvents.empty() && InFlight.empty()) return std::nullopt;
    Engine::JsonArray records;
    for (const std::string& record : InFlight) records.Add(record);
    for (const std::string& record : PendingEvents) records.Add(record);
    return Engine::JsonObject{{"p", std::move(records)}};
}

void StatisticsHandleDravik::Deserialize(const Engine::JsonObject& data) {
    PendingEvents.clear();
    const Engine::JsonValue* records = data.Find("p");
    if (!records || !records->IsArray()) return;
    // Records were encoded before they were saved and go back as they are; entries that are empty
    // or not strings are skipped.
    for (const Engine::JsonValue& record : records->AsArray())
        if (const std::string* text = record.TryString(); text && !text->empty()) PendingEvents.push_back(*text);
}

void StatisticsHandleDravik::ResetStatics() {
    PendingEvents.clear();
    InFlight.clear();
    serverAddress.clear();
    sending = lateSend = false;
    exchange.reset();
}

}  // namespace Dravik
