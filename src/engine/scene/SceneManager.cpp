/*
 * Loads scenes in two steps: build fills a detached scene, then switchTo makes it the active one.
 * LoadScene does both at once when no frame, hook or switch is running; otherwise it joins the
 * queue that LoadSceneAsync also uses, and endOfFrame works through that queue from the front. A
 * queued request points at its registry entry, and an asynchronous one also keeps its built scene
 * between the two steps.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/Dispatch.h"
#include "engine/scene/Engine.h"

namespace eng {

namespace {
std::string messageOf(std::exception_ptr e) {
    try {
        // Rethrowing is how the text inside an exception_ptr is reached. The pointer must not be
        // null.
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

void SceneManager::registerScene(int buildIndex, std::string name, SceneBuilder builder) {
    if (buildIndex < 0)
        throw std::invalid_argument("registerScene: a build index is >= 0, got " +
                                    std::to_string(buildIndex));
    if (name.empty()) throw std::invalid_argument("registerScene: a scene needs a name");
    if (!builder) throw std::invalid_argument("registerScene: scene '" + name + "' needs a builder");
    for (const auto& e : entries_) {
        if (e->index == buildIndex)
            throw std::invalid_argument("registerScene: build index " + std::to_string(buildIndex) +
                                        " belongs to '" + e->name + "' already");
        if (e->name == name)
            throw std::invalid_argument("registerScene: scene '" + name + "' is registered already");
    }
    // Entries sit behind unique_ptr so that the pointers held by queued requests stay good when
    // the vector grows.
    entries_.push_back(std::make_unique<Entry>(Entry{buildIndex, std::move(name), std::move(builder)}));
}

const SceneManager::Entry& SceneManager::entry(int buildIndex) const {
    for (const auto& e : entries_)
        if (e->index == buildIndex) return *e;
    throw std::invalid_argument("no scene with build index " + std::to_string(buildIndex) + " is registered");
}

const SceneManager::Entry& SceneManager::entry(std::string_view name) const {
    for (const auto& e : entries_)
        if (e->name == name) return *e;
    throw std::invalid_argument("no scene named '" + std::string(name) + "' is registered");
}

Scene& SceneManager::activeScene() {
    return engine_.world().activeScene();
}

const std::string& SceneManager::activeSceneName() {
    return activeScene().name();
}

void SceneManager::LoadScene(int buildIndex) {
    // The lookup comes before the choice, so an unknown scene throws to the caller even when the
    // load would be queued.
    const Entry& e = entry(buildIndex);
    if (engine_.inFrame() || DispatchGuard::active() || switching_)
        requests_.push_back({&e, nullptr, nullptr});
    else
        loadNow(e);
}

void SceneManager::LoadScene(std::string_view name) {
    LoadScene(entry(name).index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    requests_.push_back({&entry(name), op, nullptr});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return LoadSceneAsync(entry(buildIndex).name);
}

void SceneManager::loadNow(const Entry& e) {
    std::unique_ptr<Scene> scene;
    try {
        // A throwing builder leaves here before switchTo, so the active scene has not been
        // touched; the new error adds the scene's name to the text.
        scene = build(e);
    } catch (...) {
        throw std::runtime_error("loading scene '" + e.name +
                                 "' failed: " + messageOf(std::current_exception()));
    }
    switchTo(std::move(scene));
}

std::unique_ptr<Scene> SceneManager::build(const Entry& e) {
    auto scene = std::make_unique<Scene>(e.name, e.index);
    scene->loaded_ = false;
    World& world = engine_.world();
    world.setBuildingScene(scene.get());
    try {
        // While the builder runs, a LoadScene it calls finds the guard active and is queued
        // instead of nesting a second build.
        DispatchGuard guard;
        e.builder(*scene);
    } catch (...) {
        // Both calls must come before the rethrow, which frees the scene: the world would
        // otherwise keep a pointer to it and to its half-made objects.
        world.setBuildingScene(nullptr);
        world.clearScene(*scene);
        throw;
    }
    world.setBuildingScene(nullptr);
    return scene;
}

void SceneManager::switchTo(std::unique_ptr<Scene> scene) {
    World& world = engine_.world();
    // Taken before the move. The scene stays at its place on the heap, so the reference holds once
    // the world owns it.
    Scene& next = *scene;
    switching_ = true;
    // The new scene is active before the old one goes, so objects made by the old scene's
    // onDisable and onDestroy land in the new one (and wake with it).
    std::unique_ptr<Scene> old = world.replaceActiveScene(std::move(scene));
    world.clearScene(*old);
    old.reset();
    // Set before awaken, so the new scene's hooks see it as loaded.
    next.loaded_ = true;
    world.awaken(next);
    switching_ = false;
    // Iterating over a copy lets a listener add or remove listeners. One removed during the loop
    // still gets this call, and one added waits for the next load.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        DispatchGuard guard;
        try {
            listener(next);
        } catch (...) {
            log::error("scene-loaded listener failed: " + messageOf(std::current_exception()));
        }
    }
}

// A plain load takes one turn of the loop, but an asynchronous one ends the step after its build
// and again after its switch. With A plain, B asynchronous and C plain in the queue, the first
// call loads A and builds B, the second switches to B, and the third loads C.
void SceneManager::endOfFrame() {
    // Only what was asked for before this step: a scene whose hooks load a scene again moves
    // on one frame later, never in a loop here.
    std::size_t budget = requests_.size();
    while (budget-- > 0 && !requests_.empty()) {
        if (!requests_.front().op) {
            const Entry* e = requests_.front().entry;
            // Removed before loading, because hooks of the new scene may append to the queue; the
            // entry pointer was copied out for the same reason.
            requests_.erase(requests_.begin());
            try {
                loadNow(*e);
            } catch (...) {
                log::error(messageOf(std::current_exception()));
            }
            continue;
        }
        if (!requests_.front().built) {
            const Entry* e = requests_.front().entry;
            try {
                // Built into a local first: the builder may queue more loads and so move the
                // requests in memory, hence front() is asked for again afterwards.
                auto built = build(*e);
                requests_.front().built = std::move(built);
                requests_.front().op->setProgress(0.9f);
            } catch (...) {
                const std::string why =
                    "loading scene '" + e->name + "' failed: " + messageOf(std::current_exception());
                log::error(why);
                // Copied out, since erasing the request drops its own reference to the operation.
                auto op = requests_.front().op;
                requests_.erase(requests_.begin());
                op->fail(why);
            }
            return;
        }
        auto scene = std::move(requests_.front().built);
        auto op = requests_.front().op;
        requests_.erase(requests_.begin());
        switchTo(std::move(scene));
        op->complete();
        return;
    }
}

void SceneManager::cancelLoads() {
    // The queue is emptied first, then each request is settled: a scene already built has its
    // objects cleared before its owner here goes away, and a waiting operation is told that it
    // failed.
    auto pending = std::move(requests_);
    requests_.clear();
    for (auto& r : pending) {
        if (r.built) engine_.world().clearScene(*r.built);
        if (r.op) r.op->fail("cancelled: the engine shut down");
    }
}

int SceneManager::addSceneLoadedListener(std::function<void(Scene&)> listener) {
    if (!listener) throw std::invalid_argument("addSceneLoadedListener needs a function");
    // Ids count up from 1 and are not handed out again after a removal, so removing by an old id
    // does nothing.
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void SceneManager::removeSceneLoadedListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace eng
