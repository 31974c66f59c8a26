#pragma once
// The change-notification event. Owners hold it by value and raise it with doAction after the
// new value is stored; subscribers use OnAction when enabled and removeOnAction when disabled.
// Forms: VelaAction<> (no argument), VelaAction<int>, VelaAction<int, bool>.
// Copying an event copies its subscribers as they are at that moment; afterwards the copy and
// the original are independent.

#include "game/core/Subscribable.h"

namespace game {

template <typename... Args>
class VelaAction final : public Subscribable<Args...> {
    static_assert(sizeof...(Args) <= 2, "events take at most two arguments");

public:
    // Calls the subscribers of the moment the call starts, in subscription order; see
    // CallbackList for what changes during the call do and how a throwing callback ends it.
    void doAction(const Args&... args) const { this->onAction.invoke(args...); }
};

}  // namespace game
