/*
 * LoadAsync appends to a shared queue, and the run coroutine of the one instance polls it and
 * takes the request at its head. A request stays at the head while it loads, which is what
 * currentLoading reports and what lets an interrupted load start over. It is popped before its
 * callback runs. Fresh reads go into the VelaResources cache under the request's tag.
 */
#include "game/resources/VelaResourceAsync.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

eng::Ref<VelaResourceAsync> VelaResourceAsync::instance;

std::deque<ResourceAsyncEntity>& VelaResourceAsync::queue() {
    static std::deque<ResourceAsyncEntity> requests;
    return requests;
}

const ResourceAsyncEntity* VelaResourceAsync::currentLoading() {
    return instance && instance->loading_ && !queue().empty() ? &queue().front() : nullptr;
}

void VelaResourceAsync::LoadAsync(const std::string& path, VelaResourceType type, ResourceCallback callback,
                                  const std::string& tag) {
    if (path.empty()) {
        eng::log::error("resources: a background load without a path is ignored");
        return;
    }
    if (!instance) {
        if (!eng::Engine::exists()) {
            eng::log::error("resources: no engine to load \"" + path + "\" in the background");
            return;
        }
        eng::GameObject& loader = eng::GameObject::Create("VelaResourceAsync");
        eng::DontDestroyOnLoad(loader);
        loader.AddComponent<VelaResourceAsync>();
    }
    queue().push_back({path, tag, type, nullptr, std::move(callback)});
}

void VelaResourceAsync::onCreate() {
    // A second loader removes just its component; two of them would take from the same queue.
    if (instance && instance.get() != this) {
        eng::Destroy(this);
        return;
    }
    instance = this;
    eng::DontDestroyOnLoad(transform().root().gameObject());
}

void VelaResourceAsync::onDestroy() {
    // A duplicate's end must not clear the reference to the live loader.
    if (instance.get() == this) instance.reset();
}

// Routines end with the object's deactivation; the request at the head stays queued and is
// started again.
void VelaResourceAsync::onEnable() {
    if (instance.get() != this) return;
    // A load cut off by deactivation leaves this true.
    loading_ = false;
    StartCoroutine(run());
}

void VelaResourceAsync::answer(const ResourceAsyncEntity& request, const VelaResourcePtr& resource) {
    if (!request._callback) return;
    try {
        request._callback(request._path, resource);
    } catch (const std::exception& e) {
        // Caught here so that a failing callback does not end the coroutine and stall the queue.
        eng::log::error("resources: the callback of \"" + request._path + "\" failed: " + e.what());
    }
}

eng::Routine VelaResourceAsync::run() {
    for (;;) {
        if (queue().empty()) {
            co_await eng::NextFrame{};
            continue;
        }
        loading_ = true;
        // A copy: callbacks may queue more requests.
        ResourceAsyncEntity request = queue().front();
        VelaResourcePtr resource;
        // With "a" queued twice, the first request reads and caches it and the second is answered
        // here; the second one's tag is not recorded.
        if (VelaResources::IsCached(request._path)) {
            resource = VelaResources::LoadTemporary(request._path, request._type);
        } else {
            // The queued entry and the copy share one operation, so whoever took it from
            // currentLoading sees the completion.
            request._request = queue().front()._request = std::make_shared<eng::AsyncOperation>();
            co_await eng::NextFrame{};
            resource = VelaResources::LoadTemporary(request._path, request._type);
            // A null result is cached too, so a missing path is not searched for again.
            VelaResources::AddCache(request._path, resource, request._tag);
            request._request->complete();
        }
        queue().pop_front();
        loading_ = false;
        answer(request, resource);
        co_await eng::NextFrame{};
    }
}

void describe(eng::TypeBuilder<VelaResourceAsync>& t) {
    t.name("VelaResourceAsync");
    t.method("Instance", &VelaResourceAsync::Instance);
}

}  // namespace game
