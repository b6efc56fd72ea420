#pragma once
// The maker's own statistics endpoint: every event becomes a short record in a queue that survives restarts, and
// each flush posts the oldest records as one batch.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "statistics/StatisticsHandle.h"

namespace Dravik {

class WebRequestAwaiter;

class StatisticsHandleDravik : public StatisticsHandle {
    DESCRIBED(StatisticsHandleDravik, StatisticsHandle)

public:
    static constexpr size_t kBatch = 20;
    static inline const std::string stringEventsBegin = "[";
    static inline const std::string stringEventsEnd = "]" + std::string(99, ' ');

    std::string GetKey() const override { return "dvk"; }
    void SetEvent(std::string_view name, int level, const std::vector<StatParameter>& parameters) override;
    void SetEventPayment(std::string_view name, int level, std::string_view type, float price) override;
    void SendEvents() override;
    /// The batch in flight first, then the queue: a run that ends during a request keeps its records.
    std::optional<Engine::JsonObject> Serialize() override;
    void Deserialize(const Engine::JsonObject& data) override;

    /// The request address without its query, built on first use and kept for the run; empty while no address is
    /// set, and then nothing is sent.
    std::string ServerAddress() const;
    /// A record: the values as JSON strings (quote, backslash and control characters escaped) within brackets.
    static std::string EncodeEvent(const std::vector<std::string>& values);

    /// Base of the address; empty: the network settings' statistics address.
    std::string serverURL;
    int32_t playerLevel = 0;
    /// The most records kept while they cannot be sent; the oldest go first.
    int32_t maxPending = 1000;

    static inline std::deque<std::string> PendingEvents;
    /// Whether a batch is on its way.
    static bool Sending() { return sending; }
    static inline std::vector<std::string> InFlight;
    static void ResetStatics();

private:
    void Append(std::string record);
    void SendBatch();
    static inline std::string serverAddress;
    static inline bool sending = false;
    static inline bool lateSend = false;
    /// The batch's exchange while it is on its way; its answer lets it go.
    static inline std::shared_ptr<WebRequestAwaiter> exchange;
};

}  // namespace Dravik
