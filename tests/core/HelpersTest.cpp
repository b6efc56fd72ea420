/*
 * Pins the edge behaviour of the small container and delegate helpers: what they do with null
 * pointers, empty lists, missing keys and indices out of range. Many helpers take either a
 * reference or a pointer, and the pointer calls show how an absent container is treated. Results
 * are compared as whole containers, so an unwanted side effect on the source fails too. The random
 * test relies on the shared generator, which it reseeds to replay the same draws.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Random.h"
#include "core/helpers/ExDictionary.h"
#include "core/helpers/ExEnumerable.h"
#include "core/helpers/ExGeneric.h"
#include "core/helpers/ExGenericDelegates.h"
#include "core/helpers/ExList.h"

using namespace Dravik;
using Mode = ExGenericDelegates::FuncMode;

TEST(ExGenericDelegates, PredicateListsAskEveryHandlerAndCombine) {
    std::vector<int> asked;
    // Builds a handler that records its id before answering. The id and answer are captured by
    // value because the returned lambda outlives this call's parameters, while the record is
    // shared by reference.
    auto answer = [&](int id, bool yes) {
        return [&asked, id, yes](int) {
            asked.push_back(id);
            return yes;
        };
    };
    Handlers<bool(int)> veto{answer(1, false), answer(2, true), answer(3, true)};
    EXPECT_FALSE(ExGenericDelegates::Execute(&veto, Mode::All, true, 7));
    // The first handler already settles the result with false, yet the other two are still asked,
    // so handlers with side effects can count on being called.
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));

    asked.clear();
    Handlers<bool(int)> wanted{answer(1, false), answer(2, true), answer(3, false)};
    EXPECT_TRUE(ExGenericDelegates::Execute(&wanted, Mode::Any, false, 7));
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
    // A mode outside the enum yields false even though two modes exist that would each give a
    // definite answer.
    EXPECT_FALSE(ExGenericDelegates::Execute(&wanted, static_cast<Mode>(5), true, 7));

    const Handlers<bool(int)>* absent = nullptr;
    EXPECT_TRUE(ExGenericDelegates::Execute(absent, Mode::All, true, 7));
    EXPECT_FALSE(ExGenericDelegates::Execute(absent, Mode::Any, false, 7));
    Handlers<bool(int)> none;
    // With no handlers the mode alone decides: All holds and Any does not. The third argument is
    // set to the opposite here to show that it has no say.
    EXPECT_TRUE(ExGenericDelegates::Execute(&none, Mode::All, false, 7));
    EXPECT_FALSE(ExGenericDelegates::Execute(&none, Mode::Any, true, 7));
}

TEST(ExGenericDelegates, PlainCallsStopAtAFailureGuardedCallsGatherThem) {
    std::vector<int> ran;
    Handlers<void(int)> list{[&](int v) { throw std::runtime_error("first " + std::to_string(v)); },
                             [&](int v) { ran.push_back(v); }, [&](int) { throw std::logic_error("third"); }};
    // The first handler throws straight through Execute, so the second never records its value.
    EXPECT_THROW(ExGenericDelegates::Execute(&list, 1), std::runtime_error);
    EXPECT_TRUE(ran.empty());

    // The guarded call goes on past a failure: the middle handler runs, and both errors come back
    // as type and message, one per line. An empty result means nothing failed, which also covers a
    // null list.
    const auto failures = ExGenericDelegates::TryExecute(&list, 2);
    EXPECT_EQ(ran, (std::vector<int>{2}));
    ASSERT_TRUE(failures);
    EXPECT_EQ(*failures, "std::runtime_error: first 2\nstd::logic_error: third");

    Handlers<void(int)> fine{[&](int v) { ran.push_back(v); }};
    EXPECT_FALSE(ExGenericDelegates::TryExecute(&fine, 3));
    EXPECT_FALSE(ExGenericDelegates::TryExecute(static_cast<Handlers<void(int)>*>(nullptr), 3));
}

TEST(ExList, SearchesTakeTheLastMatchEditsTheFirst) {
    std::vector<int> list{5, 7, 5};
    // Of the two fives at 0 and 2 the search returns the later one, and the predicate form does
    // the same.
    EXPECT_EQ(ExList::IndexOf(list, 5), 2);
    EXPECT_EQ(ExList::IndexOf(list, [](int v) { return v > 4; }), 2);
    EXPECT_EQ(ExList::IndexOf(list, 9), -1);
    EXPECT_EQ(ExList::IndexOf(static_cast<std::vector<int>*>(nullptr), 5), -1);
    EXPECT_TRUE(ExList::ContainsAny(list, std::vector<int>{1, 7}));
    EXPECT_FALSE(ExList::ContainsAny(list, std::vector<int>{1, 2}));

    // Replace changes just the first five, so the one at index 2 stays.
    ExList::Replace(list, 5, 6);
    EXPECT_EQ(list, (std::vector<int>{6, 7, 5}));
    // Exchange swaps the places of two values, turning 6, 7, 5 into 6, 5, 7. If either value is
    // absent, as 9 is below, the list stays as it is.
    ExList::Exchange(list, 7, 5);
    EXPECT_EQ(list, (std::vector<int>{6, 5, 7}));
    ExList::Exchange(list, 7, 9);
    EXPECT_EQ(list, (std::vector<int>{6, 5, 7}));

    // Remove follows the search and drops the last match, unlike Replace, which takes the first.
    EXPECT_EQ(ExList::Remove(std::vector<int>{5, 7, 5}, 5), (std::vector<int>{5, 7}));
    // A negative index is ignored, while an index at or past the end throws.
    EXPECT_EQ(ExList::RemoveAt(std::vector<int>{1, 2, 3}, -1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ExList::RemoveAt(std::vector<int>{1, 2, 3}, 1), (std::vector<int>{1, 3}));
    EXPECT_THROW(ExList::RemoveAt(std::vector<int>{1}, 1), std::out_of_range);
}

TEST(ExList, ReadsAreNullSafeAndClamped) {
    const std::vector<int> list{10, 20, 30};
    const std::vector<int>* absent = nullptr;
    EXPECT_EQ(ExList::CountSafe(absent), 0);
    EXPECT_EQ(ExList::Get(list, 3, -1), -1);
    EXPECT_EQ(ExList::Get(list, -1, -1), -1);
    EXPECT_EQ(ExList::Get(absent, 0, -1), -1);
    EXPECT_EQ(ExList::Last(list), 30);
    EXPECT_EQ(ExList::GetClamped(list, -4, 0), 10);
    EXPECT_EQ(ExList::GetClamped(list, 9, 0), 30);
    EXPECT_EQ(ExList::GetClamped(std::vector<int>{}, 0, 99), 99);
    // Last has no fallback argument, so a null list throws here where Get returns its default.
    EXPECT_THROW(ExList::Last(absent), Engine::NullReference);
    // The comparison defines which element comes first: with greater-than that is the largest, 30.
    // The source list keeps its order, as the next check shows.
    EXPECT_EQ(ExList::First(list, [](int a, int b) { return a > b; }), 30);
    EXPECT_EQ(list, (std::vector<int>{10, 20, 30}));

    EXPECT_EQ(ExList::GetNext(list, 30), 10);
    // An unknown value gives the first element, the same as stepping on from index -1. For known
    // values both directions wrap around at the ends.
    EXPECT_EQ(ExList::GetNext(list, 99), 10);
    EXPECT_EQ(ExList::GetPrev(list, 10), 30);
    EXPECT_EQ(ExList::GetPrev(list, 20), 10);

    Array2D<int> grid(2, 3, 1);
    grid.At(1, 2) = 8;
    EXPECT_EQ(ExList::Get(grid, 1, 2, 0), 8);
    // Valid indices run from 0 to 1 in the first dimension and 0 to 2 in the second.
    EXPECT_EQ(ExList::Get(grid, 2, 0, -1), -1);
    EXPECT_FALSE(ExList::IsInRange(grid, 0, 3));
}

TEST(ExList, SetAndGetOrInsertRefuseIndicesOutsideTheList) {
    std::vector<int> list{1, 2};
    // An index equal to the size appends, so 2 is accepted on a list of two.
    ExList::Set(list, 2, 3);
    ExList::Set(list, 1, 9);
    EXPECT_EQ(list, (std::vector<int>{1, 9, 3}));
    // The list now holds three elements, so 3 would still append and 4 is the first index refused
    // above the range. The refused calls must leave the list untouched.
    for (int bad : {-1, 4, 100}) {
        EXPECT_THROW(ExList::Set(list, bad, 0), std::out_of_range) << bad;
        EXPECT_THROW(ExList::GetOrInsert(list, bad, 0), std::out_of_range) << bad;
    }
    EXPECT_EQ(list, (std::vector<int>{1, 9, 3}));
    EXPECT_EQ(ExList::GetOrInsert(list, 3, 4), 4);
    // The slot exists, so its value is returned and the offered 7 is discarded.
    EXPECT_EQ(ExList::GetOrInsert(list, 0, 7), 1);
    EXPECT_EQ(list.size(), 4u);

    ExList::ExchangeAt(list, 0, 3);
    EXPECT_EQ(list, (std::vector<int>{4, 9, 3, 1}));
    // ExchangeAt ignores a bad index silently, where Set throws.
    ExList::ExchangeAt(list, 0, 4);
    ExList::ExchangeAt(list, -1, 0);
    EXPECT_EQ(list, (std::vector<int>{4, 9, 3, 1}));
}

TEST(ExList, AddsSelectsFoldsAndCompares) {
    std::vector<int> list;
    ExList::AddOnce(list, 1);
    ExList::AddOnce(list, 1);
    EXPECT_EQ(list.size(), 1u);

    std::vector<std::shared_ptr<std::string>> texts;
    ExList::AddNotNull(texts, std::shared_ptr<std::string>());
    EXPECT_TRUE(texts.empty());

    std::vector<int> order;
    // The selector runs from the last element to the first, while the results keep the source
    // order. A selector with side effects will notice the difference.
    const auto doubled = ExList::Select(std::vector<int>{1, 2, 3}, [&](int v) {
        order.push_back(v);
        return v * 2;
    });
    EXPECT_EQ(doubled, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    // The fold goes left to right: 1, then 12, then 123.
    EXPECT_EQ(ExList::Aggregate(std::vector<int>{1, 2, 3}, [](int a, int b) { return a * 10 + b; }), 123);
    EXPECT_EQ(ExList::Aggregate(std::vector<int>{}, [](int a, int b) { return a + b; }), 0);

    auto shared = std::make_shared<std::string>("x");
    std::vector<std::shared_ptr<std::string>> a{shared, nullptr};
    std::vector<std::shared_ptr<std::string>> b{std::make_shared<std::string>("x"), nullptr};
    // With false the strings behind the pointers are compared, with true the pointers themselves.
    // The two "x" strings are separate objects, so just the first form matches.
    EXPECT_TRUE(ExList::IsIdentical(&a, &b, false));
    EXPECT_FALSE(ExList::IsIdentical(&a, &b, true));
    EXPECT_TRUE(ExList::IsIdentical<int>(nullptr, nullptr));
    EXPECT_FALSE(ExList::IsIdentical(&a, nullptr));

    const std::vector<std::string> ab{"a", "b"};
    // The separator follows each element, including the last.
    EXPECT_EQ(ExList::JoinSafe(ab, ","), "a,b,");
    EXPECT_EQ(ExList::JoinSafe(std::vector<std::string>{}, ","), "[empty]");
    EXPECT_EQ(ExList::JoinSafe(static_cast<std::vector<std::string>*>(nullptr), ","), "[null]");
    EXPECT_EQ(ExList::JoinSafe(static_cast<std::vector<std::string>*>(nullptr), ",", true), "");
    EXPECT_EQ(ExList::JoinSafe(std::vector<int>{1, 2}, ";", false, [](int v) { return std::to_string(v * 3); }),
              "3;6;");
}

TEST(ExList, RandomDrawsFollowTheSharedGenerator) {
    Engine::Random::Shared().Seed(42);
    std::vector<int> shuffled{0, 1, 2, 3, 4, 5, 6, 7};
    ExList::Shuffle(shuffled);

    Engine::Random::Shared().Seed(42);
    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
    // Repeats the expected shuffle with the same seed: position i swaps with a draw from i up to
    // 7. Changing the order or number of draws in Shuffle breaks this match even if the result is
    // still a fair shuffle.
    for (int i = 0; i < 8; ++i) std::swap(expected[i], expected[Engine::Random::Shared().Range(i, 8)]);
    EXPECT_EQ(shuffled, expected);

    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ExList::GetRandom(std::vector<int>{}, -1), -1);
    EXPECT_EQ(ExList::GetRandom(static_cast<std::vector<int>*>(nullptr), -2), -2);
}

TEST(ExDictionary, ReadsWithDefaultsAndAddsOnce) {
    std::map<std::string, int> map{{"a", 1}};
    EXPECT_EQ(ExDictionary::GetOrDefault(map, "a", 0), 1);
    EXPECT_EQ(ExDictionary::GetOrDefault(map, "b", 5), 5);
    EXPECT_EQ(ExDictionary::GetOrDefault(static_cast<std::map<std::string, int>*>(nullptr), "a", 5), 5);
    // GetOrNew stores the new zero in the map, whereas GetOrDefault above leaves the missing "b"
    // out; the final comparison shows both.
    EXPECT_EQ(ExDictionary::GetOrNew(map, "n"), 0);
    EXPECT_EQ(ExDictionary::Request(map, "r", 3), 3);
    // Request inserts its default once; the second call finds 3 and ignores 4.
    EXPECT_EQ(ExDictionary::Request(map, "r", 4), 3);
    ExDictionary::AddOnce(map, "a", 9);
    EXPECT_EQ(map["a"], 1);
    ExDictionary::Replace(map, "a", 9);
    // Replace also adds a key that was absent.
    ExDictionary::Replace(map, "z", 2);
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 9}, {"n", 0}, {"r", 3}, {"z", 2}}));
}

TEST(ExEnumerable, ConvertsAndPrints) {
    const std::vector<int> list{1, 2, 3};
    EXPECT_EQ(ExEnumerable::ToStringElements(list, true), "1, 2, 3");
    EXPECT_EQ(ExEnumerable::ToStringElements(list, false), "1\n2\n3");
    EXPECT_EQ(ExEnumerable::ToStringElements(static_cast<std::vector<int>*>(nullptr), true), "");
    EXPECT_EQ(ExEnumerable::Select(list, [](int v) { return v + 1; }), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(ExGeneric::IsEqual(1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(ExGeneric::IsEqual(1.0, 1.2, 0.1));
}
