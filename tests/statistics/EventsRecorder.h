#pragma once
// A statistics destination that keeps what it receives, for the tests of the statistics hooks. Its description is
// defined here: include it from one file of a test program only.
#include <string>
#include <vector>

#include "base/Describe.h"
#include "statistics/Statistics.h"

namespace Dravik {

/// Writes each event it receives as "NAME,param,name=param".
class EventsRecorder : public StatisticsHandle {
    DESCRIBED(EventsRecorder, StatisticsHandle)

public:
    std::string GetKey() const override { return "recorder"; }
    void SetEvent(std::string_view name, int, const std::vector<StatParameter>& parameters) override {
        std::string line(name);
        for (const auto& p : parameters) line += "," + (p.HasName() ? p.Name + "=" : "") + p.Value;
        events.push_back(line);
    }
    void SetEventPayment(std::string_view, int, std::string_view, float) override {}
    void SendEvents() override {}
    std::optional<Engine::JsonObject> Serialize() override { return std::nullopt; }
    void Deserialize(const Engine::JsonObject&) override {}
    std::vector<std::string> events;
};
DESCRIBE(EventsRecorder)
void EventsRecorder::Describe(Engine::Type<EventsRecorder>&) {}

}  // namespace Dravik
