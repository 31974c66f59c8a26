#include "engine/base/PartRelay.h"

#include <unistd.h>

#include <condition_variable>
#include <thread>
#include <utility>
#include <vector>

namespace eng {

namespace {

// The long-lived worker, one per process: a forked child makes its own (the parent's thread
// does not exist in it).
class Worker {
public:
    Worker() { std::thread([this] { run(); }).detach(); }

    void take(PartRelay& relay) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(&relay);
        }
        wake_.notify_one();
    }

    static Worker& instance() {
        static std::mutex guard;
        static Worker* worker = nullptr;
        static pid_t owner = 0;
        std::lock_guard lock(guard);
        if (!worker || owner != ::getpid()) {
            // Never destroyed: the thread runs until the process ends. In a forked child the old
            // one is a husk whose thread is gone; it is kept, not freed, as the parent's copy is.
            static std::vector<Worker*> husks;
            if (worker) husks.push_back(worker);
            worker = new Worker();
            owner = ::getpid();
        }
        return *worker;
    }

private:
    void run() {
        for (;;) {
            PartRelay* relay = nullptr;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !jobs_.empty(); });
                relay = jobs_.front();
                jobs_.pop_front();
            }
            relay->drain();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<PartRelay*> jobs_;
};

}  // namespace

PartRelay::PartRelay(std::function<void(ByteView)> consume) : consume_(std::move(consume)) {
    Worker::instance().take(*this);
}

PartRelay::~PartRelay() {
    close();
}

void PartRelay::consume(ByteView part) {
    if (error_) return;
    try {
        consume_(part);
    } catch (...) {
        error_ = std::current_exception();
    }
}

void PartRelay::put(ByteView part) {
    // Once the worker has come every later part goes to it, so the order holds.
    if (!claimed_.load(std::memory_order_acquire)) {
        consume(part);
        return;
    }
    Bytes copy(part.begin(), part.end());
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(copy));
        pending_.store(true, std::memory_order_release);
    }
    changed_.notify_all();
}

// Parts and the end of a relay usually come within microseconds, sooner than a sleeping thread
// wakes: yield a little first, then sleep until told (a busy machine gets the processor back).
template <typename Ready>
void PartRelay::waitFor(const Ready& ready) {
    for (int i = 0; i < 200; ++i) {
        if (ready()) return;
        std::this_thread::yield();
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, ready);
}

void PartRelay::giveBack(Bytes part) {
    {
        std::lock_guard lock(mutex_);
        returned_.push_back(std::move(part));
        returning_.store(true, std::memory_order_release);
    }
    changed_.notify_all();
}

// Hands on what `queue` holds each time `ready` is set, until `end`, read before a take, was set
// and the take found nothing: a part queued before the end is not missed.
template <typename Use>
void PartRelay::takeUntil(std::deque<Bytes>& queue, std::atomic<bool>& ready, const std::atomic<bool>& end,
                          const Use& use) {
    for (;;) {
        waitFor([&] { return ready.load(std::memory_order_acquire) || end.load(std::memory_order_acquire); });
        bool ended = end.load(std::memory_order_acquire);
        std::deque<Bytes> parts;
        {
            std::lock_guard lock(mutex_);
            parts.swap(queue);
            ready.store(false, std::memory_order_relaxed);
        }
        for (const Bytes& part : parts)
            use(part);
        if (ended && parts.empty()) return;
    }
}

void PartRelay::finish(const std::function<void(ByteView)>& back) {
    {
        std::lock_guard lock(mutex_);
        closed_.store(true, std::memory_order_release);
    }
    changed_.notify_all();
    takeUntil(returned_, returning_, done_, [&](const Bytes& part) {
        if (back) back(part);
    });
    close();
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void PartRelay::close() {
    {
        std::lock_guard lock(mutex_);
        closed_.store(true, std::memory_order_release);
    }
    changed_.notify_all();
    waitFor([this] { return done_.load(std::memory_order_acquire); });
    // The worker may still be inside its last locked step; once the lock is ours it has left.
    std::lock_guard lock(mutex_);
}

void PartRelay::drain() {
    claimed_.store(true, std::memory_order_release);
    takeUntil(queue_, pending_, closed_, [this](const Bytes& part) { consume(part); });
    // Told under the lock, and nothing of the relay touched after it: the relay may be gone once
    // its owner can take the lock again.
    std::lock_guard lock(mutex_);
    done_.store(true, std::memory_order_release);
    changed_.notify_all();
}

}  // namespace eng
