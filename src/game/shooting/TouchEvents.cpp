/*
 * Subscribes three handlers as a unit and keeps copies of them, since removal has to pass the same
 * handlers again.
 */
#include "game/shooting/TouchEvents.h"

#include <utility>

namespace game {

bool TouchLink::Link(Handler begin, Handler move, Handler end) {
    // Dropping the earlier link first keeps a second Link from leaving old handlers subscribed.
    Unlink();
    if (!(touches_ = TouchEvents::current())) return false;
    begin_ = std::move(begin);
    move_ = std::move(move);
    end_ = std::move(end);
    touches_->OnTouchBegin.OnAction(begin_);
    touches_->OnTouchMove.OnAction(move_);
    touches_->OnTouchEnd.OnAction(end_);
    return true;
}

void TouchLink::Unlink() {
    if (touches_ && touches_ == TouchEvents::current()) {
        touches_->OnTouchBegin.removeOnAction(begin_);
        touches_->OnTouchMove.removeOnAction(move_);
        touches_->OnTouchEnd.removeOnAction(end_);
    }
    touches_ = nullptr;
}

}  // namespace game
