/*
 * Formats a UTC moment as the time page's one-element reply, in microseconds.
 */
#include "LocalTimeService.h"

namespace daytest {

std::string LocalTimeService::AnswerFor(eng::DateTime utc) {
    return "<timestamp time=\"" + std::to_string(utc.ToUnixMicroseconds()) + "\" delay=\"1495\"/>";
}

}  // namespace daytest
