#pragma once
// VelaEncryptInt / VelaEncryptFloat: a plain public number whose `Val` write tells the
// subscribers of onValueChange. Despite the name nothing is scrambled here; writing `val`
// directly stores without telling anyone.

#include "game/core/CallbackList.h"

namespace game {

template <typename T>
class VelaEncryptNumber {
public:
    using Callback = VelaCallback<T>;

    VelaEncryptNumber() = default;
    explicit VelaEncryptNumber(T v) : val(v) {}

    T Val() const { return val; }
    void Val(T v) {
        val = v;
        onValueChange.invoke(val);
    }

    // Subscribes unless subscribed already; onValueChange.add allows duplicates.
    void OnValueChange(Callback cb) { onValueChange.addUnique(std::move(cb)); }
    void removeOnValueChange(const Callback& cb) { onValueChange.remove(cb); }

    T val{};
    CallbackList<T> onValueChange;
};

using VelaEncryptInt = VelaEncryptNumber<int>;
using VelaEncryptFloat = VelaEncryptNumber<float>;

}  // namespace game
