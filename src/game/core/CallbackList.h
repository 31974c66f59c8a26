#pragma once
// The ordered subscriber list behind every event. Notifying calls the callbacks that were in the
// list when the call started: a callback may subscribe or unsubscribe anything, even destroy the
// list's owner, and the call in progress goes on with the list it started with. The list is
// shared between copies until one of them changes (copy on write), so notifying never copies it
// and copying an event copies its subscribers as they are at that moment.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "game/core/VelaCallback.h"

namespace game {

template <typename... Args>
class CallbackList {
public:
    using Callback = VelaCallback<Args...>;

    // Appends, also when the callback is there already (it then runs twice).
    void add(Callback cb) {
        edit([&](std::vector<Callback>& v) { v.push_back(std::move(cb)); });
    }
    // Appends only when the callback is not there yet; false when it was.
    bool addUnique(Callback cb) {
        if (contains(cb)) return false;
        add(std::move(cb));
        return true;
    }
    // Empties the list, then appends the callback.
    void replaceAll(Callback cb) {
        callbacks_ = std::make_shared<const std::vector<Callback>>(1, std::move(cb));
    }
    // Removes the last occurrence; false when the callback is not there.
    bool remove(const Callback& cb) {
        if (!callbacks_) return false;
        auto last = std::find(callbacks_->rbegin(), callbacks_->rend(), cb);
        if (last == callbacks_->rend()) return false;
        auto index = callbacks_->size() - 1 - static_cast<std::size_t>(last - callbacks_->rbegin());
        edit([&](std::vector<Callback>& v) { v.erase(v.begin() + static_cast<std::ptrdiff_t>(index)); });
        return true;
    }

    bool contains(const Callback& cb) const {
        return callbacks_ && std::find(callbacks_->begin(), callbacks_->end(), cb) != callbacks_->end();
    }
    std::size_t size() const { return callbacks_ ? callbacks_->size() : 0; }
    bool empty() const { return size() == 0; }

    // Calls every callback in subscription order. A callback that throws stops the rest and the
    // exception reaches the caller.
    void invoke(const Args&... args) const {
        auto snapshot = callbacks_;  // keeps this call's list alive whatever the callbacks do
        if (!snapshot) return;
        for (const auto& cb : *snapshot)
            cb(args...);
    }

private:
    template <typename F>
    void edit(F&& change) {
        auto next = callbacks_ ? std::make_shared<std::vector<Callback>>(*callbacks_)
                               : std::make_shared<std::vector<Callback>>();
        change(*next);
        callbacks_ = std::move(next);
    }

    std::shared_ptr<const std::vector<Callback>> callbacks_;
};

}  // namespace game
