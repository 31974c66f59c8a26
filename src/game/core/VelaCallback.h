#pragma once
// One subscriber's callback for a VelaAction, with an identity so that it can be found again to
// unsubscribe or to refuse a duplicate.
//
// How a callback gets its identity:
//   - a free function: the function itself. `VelaCallback<int> cb = &onCoins;`
//   - a member function bound to an object: the object and the function, so binding the same
//     function to the same object again gives an equal callback. `{this, &Shop::onCoins}`
//   - a closure (lambda, std::function): a token made when the callback is created. Copies of
//     that callback share the token and compare equal; wrapping the same lambda again gives a new
//     one. A subscriber that subscribes a closure keeps the callback to unsubscribe it later:
//     `auto cb = VelaCallback<int>::closure([this](int n) { ... });`
// Calling a callback whose bound object is gone is undefined: subscribers unsubscribe before
// they are destroyed.

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace game {

namespace detail {

// What makes two callbacks the same, apart from the bound object.
class CallbackKey {
public:
    virtual ~CallbackKey() = default;
    virtual bool equals(const CallbackKey& other) const = 0;
};

// A function or member-function pointer: equal to the same pointer of the same type.
template <typename Pointer>
class PointerKey final : public CallbackKey {
public:
    explicit PointerKey(Pointer p) : pointer_(p) {}
    bool equals(const CallbackKey& other) const override {
        if (typeid(other) != typeid(PointerKey)) return false;
        return static_cast<const PointerKey&>(other).pointer_ == pointer_;
    }

private:
    Pointer pointer_;
};

// A closure's token: equal only to itself, so only copies of one callback match.
class TokenKey final : public CallbackKey {
public:
    bool equals(const CallbackKey& other) const override { return &other == this; }
};

}  // namespace detail

template <typename... Args>
class VelaCallback {
public:
    using Function = std::function<void(const Args&...)>;

    // A free function.
    template <typename R, typename... P>
    requires std::is_invocable_v<R (*)(P...), const Args&...> VelaCallback(
        R (*function)(P...))  // NOLINT: implicit, so `OnAction(&handler)` reads plainly
        : function_(checked(function)), key_(std::make_shared<detail::PointerKey<R (*)(P...)>>(function)) {}

    // A member function bound to its object; const member functions bind to const objects.
    template <typename T, typename M, typename C>
    requires std::is_function_v<M> && std::is_invocable_v<M C::*, T*, const Args&...> VelaCallback(
        T* object, M C::*method)
        : function_(bound(object, method)),
          object_(static_cast<const void*>(static_cast<const C*>(object))),
          key_(std::make_shared<detail::PointerKey<M C::*>>(method)) {}

    // A closure with a fresh identity (see above).
    template <typename F>
    static VelaCallback closure(F&& f) {
        return VelaCallback(Function(std::forward<F>(f)), std::make_shared<detail::TokenKey>());
    }

    void operator()(const Args&... args) const { function_(args...); }

    bool operator==(const VelaCallback& other) const {
        return object_ == other.object_ && (key_ == other.key_ || key_->equals(*other.key_));
    }

private:
    VelaCallback(Function f, std::shared_ptr<const detail::CallbackKey> key)
        : function_(std::move(f)), key_(std::move(key)) {}

    template <typename Fn>
    static Function checked(Fn f) {
        if (f == nullptr) throw std::invalid_argument("VelaCallback: null function");
        return Function(f);
    }

    template <typename T, typename Method>
    static Function bound(T* object, Method method) {
        if (object == nullptr || method == nullptr)
            throw std::invalid_argument("VelaCallback: null object or method");
        return [object, method](const Args&... args) { (object->*method)(args...); };
    }

    Function function_;
    const void* object_ = nullptr;
    std::shared_ptr<const detail::CallbackKey> key_;
};

}  // namespace game
