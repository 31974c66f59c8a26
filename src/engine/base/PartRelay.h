#pragma once
// Hands the parts of a byte sequence from the thread that makes them to a worker thread that
// consumes them in the same order, so that making and consuming overlap (the file store streams
// a profile while the cipher already works on its start). The worker is one long-lived thread
// of the process, woken when a relay is made, so the wake-up overlaps the making of the first
// part. Until the worker has come to the relay, the owner consumes the parts it puts itself, so
// a worker slow to wake delays nothing. Relays take turns on the worker; a consumer must not
// make a relay itself. What the
// consumer makes of the parts can come back the same way: it gives its results back, and
// finish hands them to the owner's thread in order while the worker still works on the rest.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>

#include "engine/base/Bytes.h"

namespace eng {

class PartRelay {
public:
    explicit PartRelay(std::function<void(ByteView)> consume);
    // Waits until the worker is done with this relay; what the consumer threw is dropped (call
    // finish to see it).
    ~PartRelay();
    PartRelay(const PartRelay&) = delete;
    PartRelay& operator=(const PartRelay&) = delete;

    // Copies the part (or, before the worker has come, consumes it here); the consumer sees it
    // after every part put before it.
    void put(ByteView part);
    // Returns once every part was consumed; rethrows the first exception of the consumer (which
    // is then given no further parts). `back`, on this thread, gets every given-back part in
    // order as soon as it comes, also while the last parts are still being consumed.
    void finish(const std::function<void(ByteView)>& back = {});

    // The consumer's side: a result for the owner's finish.
    void giveBack(Bytes part);

    // The worker's side: consumes parts until the relay is closed and drained.
    void drain();

private:
    void close();
    void consume(ByteView part);
    template <typename Ready>
    void waitFor(const Ready& ready);
    template <typename Use>
    void takeUntil(std::deque<Bytes>& queue, std::atomic<bool>& ready, const std::atomic<bool>& end,
                   const Use& use);

    std::function<void(ByteView)> consume_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Bytes> queue_;
    std::deque<Bytes> returned_;
    std::atomic<bool> pending_{false};   // parts are queued
    std::atomic<bool> returning_{false};  // given-back parts are queued
    std::atomic<bool> claimed_{false};  // the worker has come: parts go to it
    std::atomic<bool> closed_{false};
    std::atomic<bool> done_{false};  // the worker has left this relay
    std::exception_ptr error_;
};

}  // namespace eng
