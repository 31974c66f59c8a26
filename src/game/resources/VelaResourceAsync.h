#pragma once
// Loads resources in the background, one request at a time in the order they came, and hands
// each to its callback on a later frame. A path already cached is answered from the cache, so
// a path asked for twice is read once. The queue is shared for the run; the loader is one
// component on an object that survives scene changes, made by the first request when the
// start scene has none. The engine reads a file in one piece, so a load takes one frame.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/resources/VelaResources.h"

namespace game {

// Gets the path and the resource, null when nothing was found (logged).
using ResourceCallback = std::function<void(const std::string& path, const VelaResourcePtr& resource)>;

struct ResourceAsyncEntity {
    std::string _path;
    std::string _tag;
    VelaResourceType _type = VelaResourceType::Template;
    std::shared_ptr<eng::AsyncOperation> _request;  // while its load runs
    ResourceCallback _callback;
};

class VelaResourceAsync : public eng::Component {
public:
    static eng::Ref<VelaResourceAsync> instance;
    static VelaResourceAsync* Instance() { return instance.get(); }

    static void LoadAsync(const std::string& path, VelaResourceType type, ResourceCallback callback,
                          const std::string& tag = {});

    static const std::deque<ResourceAsyncEntity>& asyncList() { return queue(); }
    // The request being loaded, or null.
    static const ResourceAsyncEntity* currentLoading();
    // Drops every waiting request without answering it; for a fresh run.
    static void Reset() { queue().clear(); }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

private:
    static std::deque<ResourceAsyncEntity>& queue();
    static void answer(const ResourceAsyncEntity& request, const VelaResourcePtr& resource);
    eng::Routine run();
    bool loading_ = false;
};

void describe(eng::TypeBuilder<VelaResourceAsync>& t);

}  // namespace game
