/*
 * Shows the time left until the next Pacific midnight as a text and a bar. Enabling works out the
 * target midnight and makes a refresh due at once; each due update then reads the Pacific clock,
 * moves the target when it no longer fits, and redraws both. Updates depend on isStart, which
 * enabling sets only while a data singleton is installed.
 */
#include "game/profile/PacificTimeCountdown.h"

#include <cmath>
#include <cstdint>

#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/profile/AttendanceHosts.h"
#include "game/profile/PacificTimeCheck.h"

namespace game {

namespace {

float realNow() {
    return static_cast<float>(eng::Engine::current().time().realtimeSinceStartup());
}

}  // namespace

std::string LeftTimeToPDTUI::LeftTimeText(double left) {
    // Rounded before it is split, so 59.6 seconds reads "01:00", never "00:60".
    std::int64_t whole = std::isfinite(left) ? std::llround(std::fmax(left, 0.0)) : 0;
    // 3725 splits into 1, 2 and 5 and reads "1:02:05".
    std::int64_t hours = whole / 3600, minutes = whole / 60 % 60, seconds = whole % 60;
    if (whole > 3600) return eng::format::composite("{0}:{1:00}:{2:00}", {hours, minutes, seconds});
    // Up to a whole hour, which reads "60:00".
    return eng::format::composite("{0:00}:{1:00}", {whole / 60, seconds});
}

void LeftTimeToPDTUI::onEnable() {
    if (!DataHost::current()) return;
    isStart = true;
    nextUpdateTime = realNow();
    show("-");
    if (leftTimeGauge) leftTimeGauge->setLocalScale({1, 1, 1});
    pdtTime = PacificNow();
    zeroTime = pdtTime.Date().AddDays(1);
}

void LeftTimeToPDTUI::onUpdate() {
    if (!isStart || !DataHost::current() || realNow() < nextUpdateTime) return;
    // Counted from now, so a long frame causes one refresh, not a burst.
    nextUpdateTime = realNow() + updateInterval;
    pdtTime = PacificNow();
    double left = (zeroTime - pdtTime).TotalSeconds();
    // Negative once midnight has passed; a full day or more when a corrected offset has moved the
    // Pacific clock back across a midnight.
    if (left < 0 || left >= fullTimeOf24) {
        zeroTime = pdtTime.Date().AddDays(1);
        left = (zeroTime - pdtTime).TotalSeconds();
    }
    show(LeftTimeText(left));
    // With 21600 seconds left the bar stands at 0.75.
    if (leftTimeGauge) leftTimeGauge->setLocalScale({static_cast<float>((86400.0 - left) / 86400.0), 1, 1});
}

void LeftTimeToPDTUI::show(const std::string& text) {
    WidgetHost* widgets = WidgetHost::current();
    if (widgets && leftTimeText) widgets->SetText(*leftTimeText, text);
}

void describe(eng::TypeBuilder<LeftTimeToPDTUI>& t) {
    t.name("LeftTimeToPDTUI");
    t.field("leftTimeText", &LeftTimeToPDTUI::leftTimeText);
    t.field("leftTimeGauge", &LeftTimeToPDTUI::leftTimeGauge);
    t.field("updateInterval", &LeftTimeToPDTUI::updateInterval);
    t.field("nextUpdateTime", &LeftTimeToPDTUI::nextUpdateTime).notStored();
    t.field("fullTimeOf24", &LeftTimeToPDTUI::fullTimeOf24);
    t.field("isStart", &LeftTimeToPDTUI::isStart).notStored();
}

}  // namespace game
