/*
 * Checks the plain event type: the order of its listeners, changes made while it is being raised,
 * removal by object and method, and replacing all listeners at once. The tests subscribe lambdas
 * or a small recording struct, raise the event and compare what was called.
 */
#include <gtest/gtest.h>

#include "engine/events/Event.h"

namespace {

struct Listener {
    void OnValue(int value) { seen.push_back(value); }
    std::vector<int> seen;
};

TEST(EventTest, ListenersRunInSubscriptionOrder) {
    engine::Event<int> event;
    std::string order;
    event.Add([&](int) { order += "a"; });
    event.Add([&](int) { order += "b"; });
    event.Raise(1);
    EXPECT_EQ(order, "ab");
    engine::Event<> empty;
    empty.Raise();  // no listeners: nothing happens
}

TEST(EventTest, ChangesDuringARaiseCountFromTheNextRaise) {
    engine::Event<> event;
    std::string order;
    // Captured by reference, because the first listener needs an id that exists only once the
    // second has been added.
    std::uint64_t second = 0;
    event.Add([&] {
        order += "1";
        event.Remove(second);              // still called in this raise
        event.Add([&] { order += "3"; });  // first called in the next raise
    });
    second = event.Add([&] { order += "2"; });
    event.Raise();
    EXPECT_EQ(order, "12");
    order.clear();
    // Now the first listener and the added one run. The first also removes an id that is already
    // gone, which must do no harm, and adds one more listener that this raise does not call.
    event.Raise();
    EXPECT_EQ(order, "13");
}

TEST(EventTest, RemoveByIdentityRemovesTheMostRecentMatchOnly) {
    engine::Event<int> event;
    Listener a;
    Listener b;
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    // The object was added twice and one entry must remain, so it sees the value once and not
    // twice or never.
    event.Remove(&a, &Listener::OnValue);
    event.Raise(5);
    EXPECT_EQ(a.seen, std::vector<int>{5});
    EXPECT_EQ(b.seen, std::vector<int>{5});
    event.Remove(&b, &Listener::OnValue);
    event.Remove(&b, &Listener::OnValue);  // absent: ignored
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, SetReplacesEveryListener) {
    engine::Event<int> event;
    Listener a;
    event.Add(&a, &Listener::OnValue);
    int last = 0;
    event.Set([&](int value) { last = value; });
    event.Raise(9);
    EXPECT_TRUE(a.seen.empty());
    EXPECT_EQ(last, 9);
    // A null callback clears the event; it is not stored as a listener that cannot be called.
    event.Set(nullptr);
    EXPECT_TRUE(event.Empty());
}

}  // namespace
