#include "base/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace {

struct Listener : Object {
    std::vector<int>* log = nullptr;
    int id = 0;
    void On(int value) { log->push_back(id * 100 + value); }
};

}  // namespace

TEST(Event, RaisesOverTheListAsItStoodAtTheStart) {
    Event<int> event;
    std::vector<int> log;
    Listener a, b, late;
    a.log = b.log = late.log = &log;
    a.id = 1;
    b.id = 2;
    late.id = 3;
    event.Add(&a, &Listener::On);
    event.Add(&a, &Listener::On);  // once only
    event.Add(Key("adder"), [&](int) {
        event.Add(&late, &Listener::On);  // added during the raise: not called now
        event.Remove(&b, &Listener::On);  // removed during the raise: still called now
    });
    event.Add(&b, &Listener::On);
    event.Raise(5);
    EXPECT_EQ(log, (std::vector<int>{105, 205}));
    log.clear();
    event.RemoveAll(Key("adder"));
    event.Raise(6);
    EXPECT_EQ(log, (std::vector<int>{106, 306}));
}

TEST(Event, DestroyedOwnersAndThrowingHandlersAreHarmless) {
    Event<> event;
    int calls = 0;
    auto doomed = std::make_unique<Listener>();
    event.Add(doomed.get(), [&] { ++calls; });
    event.Add(Key("killer"), [&] { doomed.reset(); });  // destroys a later subscriber mid-raise
    auto second = std::make_unique<Listener>();
    event.Add(second.get(), [&] {
        second.reset();
        ++calls;
    });  // destroyed inside its own handler
    event.Add(Key("thrower"), [] { throw std::runtime_error("broken"); });
    event.Add(Key("after"), [&] { ++calls; });
    Log::SetQuiet(true);
    event.Raise();
    Log::SetQuiet(false);
    EXPECT_EQ(calls, 3);
    calls = 0;
    event.Raise();  // both objects are gone now
    EXPECT_EQ(calls, 1);
}

TEST(Event, NestedRaiseSkipsHandlersRemovedBeforeIt) {
    Event<int> event;
    std::vector<int> log;
    Listener b;
    b.log = &log;
    b.id = 2;
    event.Add(Key("first"), [&](int depth) {
        if (depth == 0) {
            event.Remove(&b, &Listener::On);
            event.Raise(1);
        }
    });
    event.Add(&b, &Listener::On);
    event.Raise(0);
    EXPECT_EQ(log, (std::vector<int>{200}));  // outer raise still calls it, the nested one does not
}
