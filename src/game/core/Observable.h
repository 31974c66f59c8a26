#pragma once
// Observable numbers: a protected value that notifies its subscribers on every write, also when
// the value did not change. ObsInt and ObsFloat store what they are given; ObsIntRange and
// ObsFloatRange hold it within their limits. Unlike VelaAction, these expose their subscriber
// list `onAction`, so owners may add a callback twice on purpose.

#include "engine/base/Protected.h"
#include "game/core/Subscribable.h"

namespace game {

template <typename T>
class ObservableValue : public Subscribable<T> {
public:
    using Subscribable<T>::onAction;

    T VAL() const { return val.get(); }
    // Calls every subscriber with the current value.
    void doAction() const { onAction.invoke(val.get()); }

protected:
    ObservableValue() = default;
    explicit ObservableValue(T v) : val(v) {}
    void store(T v) {
        val = v;
        doAction();
    }

    eng::Protected<T> val;
};

template <typename T>
class ObsValue final : public ObservableValue<T> {
public:
    ObsValue() = default;
    explicit ObsValue(T v) : ObservableValue<T>(v) {}

    using ObservableValue<T>::VAL;
    void VAL(T v) { this->store(v); }
};

template <typename T>
class ObsRange final : public ObservableValue<T> {
public:
    ObsRange() = default;
    ObsRange(T low, T high) : lowLimit(low), highLimit(high) {}

    using ObservableValue<T>::VAL;
    // Below lowLimit stores lowLimit, otherwise above highLimit stores highLimit. A NaN counts
    // as below, so a range never holds one.
    void VAL(T v) {
        if (!(v >= lowLimit)) {
            v = lowLimit;
        } else if (v > highLimit) {
            v = highLimit;
        }
        this->store(v);
    }

    T lowLimit{};
    T highLimit{};
};

using ObsInt = ObsValue<int>;
using ObsFloat = ObsValue<float>;
using ObsIntRange = ObsRange<int>;
using ObsFloatRange = ObsRange<float>;

}  // namespace game
