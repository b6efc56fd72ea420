#pragma once
// The event of a widget (a button's click, a toggle's change) that both content and code listen to. Content's
// calls come from the description and stay when code removes its own listeners, so that "remove all listeners"
// in a window's code never cuts the wiring a designer made.
#include "base/Event.h"
#include "engine/scene/Calls.h"

namespace Engine {

template <typename... Args>
class ContentEvent {
public:
    static_assert(sizeof...(Args) <= 1, "content calls take at most one argument");

    /// The calls content wired; they run before code's listeners.
    CallList calls;

    Event<Args...>& Listeners() { return listeners; }
    /// Ends every listener that code added; content's calls stay.
    void RemoveAllListeners() { listeners.Clear(); }

    void Invoke(Args... args) {
        if constexpr (sizeof...(Args) == 0) {
            calls.Invoke();
        } else {
            calls.Invoke(JsonValue(args...));
        }
        listeners.Raise(args...);
    }

private:
    Event<Args...> listeners;
};

template <typename... Args>
struct Codec<ContentEvent<Args...>> {
    static void Read(ContentEvent<Args...>& out, const JsonValue& value, LoadContext& context) {
        Codec<CallList>::Read(out.calls, value, context);
    }
    static JsonValue Write(const ContentEvent<Args...>& v) { return Codec<CallList>::Write(v.calls); }
    static void Copy(ContentEvent<Args...>& target, const ContentEvent<Args...>& source, CloneContext& context) {
        Codec<CallList>::Copy(target.calls, source.calls, context);
    }
    static std::string Name() { return Codec<CallList>::Name(); }
};

}  // namespace Engine
