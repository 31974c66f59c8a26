#pragma once
// The subscription operations shared by VelaAction and the observable numbers. `OnAction` is
// how the rest of the game subscribes, so a subscriber that registers twice is called once;
// `JustAction` makes one callback the only subscriber. The list itself, `onAction`, is
// protected: each owner decides whether to expose adding duplicates.

#include "game/core/CallbackList.h"

namespace game {

template <typename... Args>
class Subscribable {
public:
    using Callback = VelaCallback<Args...>;

    // Adds the callback unless it is subscribed already.
    void OnAction(Callback cb) { onAction.addUnique(std::move(cb)); }
    void removeOnAction(const Callback& cb) { onAction.remove(cb); }
    // Replaces every subscriber with this one.
    void JustAction(Callback cb) { onAction.replaceAll(std::move(cb)); }
    void removeJustAction(const Callback& cb) { onAction.remove(cb); }

    std::size_t subscriberCount() const { return onAction.size(); }
    bool isSubscribed(const Callback& cb) const { return onAction.contains(cb); }

protected:
    CallbackList<Args...> onAction;
};

}  // namespace game
