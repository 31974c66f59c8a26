#pragma once
// A whole-number value over positions: beforeValue below the range, a straight run from
// startValue towards endValue inside [rangeStart, rangeEnd), afterValue from rangeEnd on.
// Values are percentages where they are read as ratios.

namespace game {

class VelaRangeValue {
public:
    VelaRangeValue() = default;
    VelaRangeValue(int before, int start, int end, int after, int rangeStartPos, int rangeEndPos)
        : beforeValue(before),
          startValue(start),
          endValue(end),
          afterValue(after),
          rangeStart(rangeStartPos),
          rangeEnd(rangeEndPos) {}

    // Inside the range the run's value cut toward zero.
    int getCurrentValue(float position) const;
    // The same without cutting, divided by 100.
    float getCurrentRatio(float position) const;

    int beforeValue = 100;
    int startValue = 100;
    int endValue = 100;
    int afterValue = 100;
    int rangeStart = 0;
    int rangeEnd = 0;

private:
    float runAt(float position) const;
};

}  // namespace game
