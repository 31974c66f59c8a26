#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/base/PartRelay.h"

namespace {

using eng::Bytes;
using eng::ByteView;
using eng::PartRelay;

// Parts 0..n-1 of sizes 1..n, each filled with its number.
Bytes relayNumberedParts(int n) {
    Bytes seen;
    PartRelay relay([&](ByteView part) { seen.insert(seen.end(), part.begin(), part.end()); });
    for (int i = 0; i < n; ++i)
        relay.put(Bytes(static_cast<std::size_t>(i + 1), static_cast<std::uint8_t>(i)));
    relay.finish();
    return seen;
}

Bytes numberedParts(int n) {
    Bytes all;
    for (int i = 0; i < n; ++i)
        all.insert(all.end(), static_cast<std::size_t>(i + 1), static_cast<std::uint8_t>(i));
    return all;
}

TEST(PartRelay, TheConsumerSeesEveryPartInOrderBeforeFinishReturns) {
    for (int n : {0, 1, 2, 200}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(relayNumberedParts(n), numberedParts(n));
    }
    // Relays of several threads at once take turns on the worker.
    std::vector<std::thread> threads;
    std::vector<bool> right(4);
    for (std::size_t t = 0; t < right.size(); ++t)
        threads.emplace_back([&right, t] { right[t] = relayNumberedParts(150) == numberedParts(150); });
    for (auto& thread : threads)
        thread.join();
    for (bool r : right)
        EXPECT_TRUE(r);
}

TEST(PartRelay, AConsumerFailureReachesFinishAndStopsTheParts) {
    std::vector<int> seen;
    PartRelay relay([&](ByteView part) {
        if (part[0] == 2) throw std::runtime_error("part two is bad");
        seen.push_back(part[0]);
    });
    for (std::uint8_t i = 0; i < 6; ++i)
        relay.put(Bytes{i});
    EXPECT_THROW(relay.finish(), std::runtime_error);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));

    // A relay left without finish (its producer failed) waits for the worker and drops the error.
    {
        PartRelay abandoned([](ByteView) { throw std::runtime_error("ignored"); });
        abandoned.put(Bytes{1});
    }
    EXPECT_EQ(relayNumberedParts(3), numberedParts(3)) << "the worker is free again";
}

TEST(PartRelay, GivenBackPartsReachFinishOnTheOwnersThreadInOrder) {
    std::thread::id owner = std::this_thread::get_id();
    PartRelay relay([&](ByteView part) {
        relay.giveBack(Bytes(part.begin(), part.end()));
        relay.giveBack(Bytes{static_cast<std::uint8_t>(part[0] + 100)});
    });
    for (std::uint8_t i = 0; i < 50; ++i)
        relay.put(Bytes{i});
    std::vector<int> back;
    bool onOwner = true;
    relay.finish([&](ByteView part) {
        onOwner = onOwner && std::this_thread::get_id() == owner;
        back.push_back(part[0]);
    });
    std::vector<int> expected;
    for (int i = 0; i < 50; ++i) {
        expected.push_back(i);
        expected.push_back(i + 100);
    }
    EXPECT_EQ(back, expected);
    EXPECT_TRUE(onOwner);
}

// Until the worker comes to a relay (here it is held by another one), the owner consumes the
// parts itself; the parts after it has come go to the worker, all in order.
TEST(PartRelay, TheOwnerConsumesItselfUntilTheWorkerComes) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> busy;
    std::thread holder([&] {
        PartRelay blocking([&](ByteView) {
            busy.set_value();
            released.wait();
        });
        blocking.put(Bytes{0});
        blocking.finish();
    });
    busy.get_future().wait();

    std::thread::id owner = std::this_thread::get_id();
    std::vector<int> seen;
    std::vector<bool> here;
    std::mutex guard;
    PartRelay relay([&](ByteView part) {
        std::lock_guard lock(guard);
        seen.push_back(part[0]);
        here.push_back(std::this_thread::get_id() == owner);
    });
    for (std::uint8_t i = 0; i < 3; ++i)
        relay.put(Bytes{i});
    EXPECT_EQ(here, (std::vector<bool>{true, true, true})) << "the worker is busy elsewhere";
    release.set_value();
    holder.join();
    // The worker is free now and comes to this relay: later parts go to it once it has.
    for (std::uint8_t i = 3; i < 200; ++i)
        relay.put(Bytes{i});
    relay.finish();
    std::vector<int> expected(200);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(seen, expected);
}

// A forked child has none of the parent's threads: it gets a worker of its own.
TEST(PartRelay, AForkedChildRelaysToo) {
    ASSERT_EQ(relayNumberedParts(5), numberedParts(5));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(relayNumberedParts(50) == numberedParts(50) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
