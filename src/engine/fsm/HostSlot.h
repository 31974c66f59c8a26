#pragma once
// The one slot through which a subsystem that comes later offers a service to code that cannot
// name it (the named-object registry, the animator, the template provider, the pools): the
// service installs itself while it is available and removes itself before it goes away.
//
//   class AnimationHost : public eng::HostSlot<AnimationHost> { ... };
//   AnimationHost::install(&mine);  ...  if (auto* h = AnimationHost::current()) ...

namespace eng {

template <typename Service>
class HostSlot {
public:
    // The installed service, or null.
    static Service* current() { return slot(); }
    // install(nullptr) removes it.
    static void install(Service* service) { slot() = service; }

private:
    static Service*& slot() {
        static Service* installed = nullptr;
        return installed;
    }
};

}  // namespace eng
