#include "game/profile/DayClock.h"

#include <cmath>
#include <stdexcept>

namespace game::dayclock {

std::optional<eng::DateTime> FromStoredDate(double oleDate) {
    if (!std::isfinite(oleDate)) return std::nullopt;
    try {
        return eng::DateTime::FromOADate(oleDate);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

int WholeDays(eng::DateTime from, eng::DateTime to) {
    // Dates lie within 10,000 years, so the day count always fits an int.
    return (to - from).Days();
}

}  // namespace game::dayclock
