/*
 * Files scene objects under their names and starts, quits, kills or disables them by name. Objects
 * enter through InsertObject; the by-name calls collect the live ones with eachNamed and hand them
 * to the static per-object forms, which leave the work to an object's VelaObjectHooks if it has
 * them and otherwise switch or destroy it directly. The NamedObjectHost overrides lead into the
 * same by-name calls, so machines and screens follow one path. Creation and destruction also move
 * the host role along with the scene instance.
 */
#include "game/resources/SceneObjectProvider.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/resources/SceneSingleton.h"
#include "game/resources/VelaObjectHooks.h"
#include "game/resources/VelaResources.h"

namespace game {

eng::Ref<SceneObjectProvider> SceneObjectProvider::instance;

namespace {

bool excepted(const eng::GameObject& obj) {
    return obj.CompareTag(kExceptTag);
}

}  // namespace

void SceneObjectProvider::onCreate() {
    // A refused duplicate is already being destroyed, so it must neither become the host nor fill
    // its stocks.
    if (!claimSceneInstance(instance, this)) return;
    NamedObjectHost::install(this);
    InsertObjectList(preparedObjects);
    for (const auto& anchor : grabAnchor)
        if (anchor) InsertObjectList(anchor->transform().childObjects());
    for (const auto& machine : preparedFSM)
        InsertFSM(machine.get());
}

void SceneObjectProvider::onDestroy() {
    // Read before the release, which may change the instance.
    const bool wasInstance = isInstance();
    SceneObjectProvider* next = releaseSceneInstance(instance, this);
    // A host installed by someone else in the meantime is left alone. next is null when no earlier
    // provider is waiting.
    if (wasInstance && NamedObjectHost::current() == this) NamedObjectHost::install(next);
}

void SceneObjectProvider::InsertObject(eng::GameObject* obj) {
    if (!obj || obj->name().empty()) return;
    // Filed under the name the object has now. Several objects may share a name; the same one is
    // kept once per list.
    auto& list = objectStock[obj->name()];
    if (std::find(list.begin(), list.end(), eng::Ref<eng::GameObject>(obj)) == list.end())
        list.emplace_back(obj);
}

void SceneObjectProvider::InsertObjectList(const std::vector<eng::Ref<eng::GameObject>>& objs) {
    for (const auto& obj : objs)
        InsertObject(obj.get());
}

void SceneObjectProvider::RemoveObject(eng::GameObject* obj) {
    if (!obj) return;
    auto found = objectStock.find(obj->name());
    if (found == objectStock.end()) return;
    auto& list = found->second;
    auto at = std::find(list.begin(), list.end(), eng::Ref<eng::GameObject>(obj));
    // The read point is not adjusted here; GetObject brings it back into range itself.
    if (at != list.end()) list.erase(at);
}

eng::GameObject* SceneObjectProvider::GetObject(const std::string& name) {
    auto found = objectStock.find(name);
    if (found == objectStock.end()) return nullptr;
    auto& list = found->second;
    // Starts at 0 for a name not read before. With the list A, destroyed, C and the point at 1,
    // the first try finds slot 1 empty, the second returns C and leaves the point at 3; the next
    // call wraps to 0 and returns A.
    auto& point = objectStockReadPoint[name];
    // Destroyed objects keep their place in the list but are never handed out.
    for (std::size_t tries = 0; tries < list.size(); ++tries) {
        // Checked before each read, because the last hand-out may have left the point at the
        // list's end, or RemoveObject may have shortened the list.
        if (point >= list.size()) point = 0;
        eng::GameObject* obj = list[point++].get();
        if (obj) return obj;
    }
    return nullptr;
}

// Takes the first match in registration order and, unlike GetObject, leaves the read point where
// it is.
eng::GameObject* SceneObjectProvider::GetObjectNotActive(const std::string& name) const {
    for (eng::GameObject* obj : GetObjectList(name))
        if (!obj->activeSelf()) return obj;
    return nullptr;
}

// The pointers are plain and do not notice a later destruction; code that runs other code between
// uses should hold them as Ref, as eachNamed does.
std::vector<eng::GameObject*> SceneObjectProvider::GetObjectList(const std::string& name) const {
    std::vector<eng::GameObject*> out;
    auto found = objectStock.find(name);
    if (found == objectStock.end()) return out;
    for (const auto& obj : found->second)
        if (obj) out.push_back(obj.get());
    return out;
}

void SceneObjectProvider::InsertFSM(eng::StateMachineComponent* machine) {
    // One machine per object name: a later one replaces the earlier, where objects of one name add
    // up.
    if (machine) fsmStock[machine->gameObject().name()] = machine;
}

eng::StateMachine* SceneObjectProvider::GetFSM(const std::string& name) const {
    auto found = fsmStock.find(name);
    // A destroyed machine keeps its entry but reads empty, so it gives null just like an unknown
    // name.
    if (found == fsmStock.end() || !found->second) return nullptr;
    return found->second->machine();
}

void SceneObjectProvider::StartupObject(eng::GameObject& obj, const std::optional<eng::Value>& arg) {
    if (excepted(obj)) return;
    // Hooks take over the whole start: the object is not activated here. Without hooks the object
    // is simply activated and the argument is dropped.
    if (auto* hooks = VelaObjectHooks::of(obj)) {
        if (arg)
            hooks->Startup(*arg);
        else
            hooks->Startup();
        return;
    }
    obj.SetActive(true);
}

void SceneObjectProvider::QuitObject(eng::GameObject& obj) {
    if (excepted(obj)) return;
    if (auto* hooks = VelaObjectHooks::of(obj))
        hooks->Quit();
    else
        obj.SetActive(false);
}

void SceneObjectProvider::KillObject(eng::GameObject& obj) {
    if (excepted(obj)) return;
    if (auto* hooks = VelaObjectHooks::of(obj))
        hooks->Kill();
    else
        eng::Destroy(obj);  // at the frame's end: a game-time delay would never pass while paused
}

// Acts on a snapshot of the live objects, checked again before each call, since starting or
// quitting one may register, remove or destroy others.
template <typename F>
void SceneObjectProvider::eachNamed(const std::string& name, F&& f) const {
    // Held as Ref and not as pointers, so that one destroyed by an earlier call reads empty in the
    // second loop.
    std::vector<eng::Ref<eng::GameObject>> targets;
    for (eng::GameObject* obj : GetObjectList(name))
        targets.emplace_back(obj);
    for (const auto& obj : targets)
        if (obj) f(*obj);
}

void SceneObjectProvider::StartupObject(const std::string& name) {
    eachNamed(name, [](eng::GameObject& obj) { StartupObject(obj); });
}

void SceneObjectProvider::StartupObject(const std::string& name, const eng::Value& arg) {
    eachNamed(name, [&](eng::GameObject& obj) { StartupObject(obj, arg); });
}

namespace {

// The child forms: the object, then each of its direct children.
template <typename F>
void withChildren(eng::GameObject& obj, F&& f) {
    // The object goes first and its children are read afterwards, so children it gains while
    // starting are included. The tag is tested on each object separately: an excepted parent does
    // not shield its children.
    f(obj);
    for (const auto& child : obj.transform().childObjects())
        if (child) f(*child);
}

}  // namespace

void SceneObjectProvider::StartupChildObject(const std::string& name) {
    eachNamed(name,
              [](eng::GameObject& obj) { withChildren(obj, [](eng::GameObject& o) { StartupObject(o); }); });
}

void SceneObjectProvider::QuitObject(const std::string& name) {
    eachNamed(name, [](eng::GameObject& obj) { QuitObject(obj); });
}

void SceneObjectProvider::QuitChildObject(const std::string& name) {
    eachNamed(name,
              [](eng::GameObject& obj) { withChildren(obj, [](eng::GameObject& o) { QuitObject(o); }); });
}

void SceneObjectProvider::KillObject(const std::string& name) {
    eachNamed(name, [](eng::GameObject& obj) { KillObject(obj); });
}

void SceneObjectProvider::DisableObject(const std::string& name) {
    // Goes around the hooks: the object is switched off without its Quit being run. Hence the tag
    // test here, which the per-object forms otherwise make.
    eachNamed(name, [](eng::GameObject& obj) {
        if (!excepted(obj)) obj.SetActive(false);
    });
}

namespace {

// Collects first and acts second, since the calls may change the stock while it is being walked.
// Names are compared with the key an object was filed under, and the active state is read while
// collecting; the second loop checks only that the object still exists.
template <typename Stock, typename F>
void eachActive(const Stock& stock, const std::vector<std::string>& except, F&& f) {
    std::vector<eng::Ref<eng::GameObject>> targets;
    for (const auto& [name, list] : stock) {
        if (std::find(except.begin(), except.end(), name) != except.end()) continue;
        for (const auto& obj : list)
            if (obj && obj->activeSelf()) targets.push_back(obj);
    }
    for (const auto& obj : targets)
        if (obj) f(*obj);
}

}  // namespace

// Passing "hud" in except spares all objects filed under that name; tagged objects are spared in
// any case.
void SceneObjectProvider::DisableAllActivedObject(const std::vector<std::string>& except) {
    eachActive(objectStock, except, [](eng::GameObject& obj) {
        if (!excepted(obj)) obj.SetActive(false);
    });
}

void SceneObjectProvider::QuitAllActivedObject(const std::vector<std::string>& except) {
    eachActive(objectStock, except, [](eng::GameObject& obj) { QuitObject(obj); });
}

eng::GameObject* SceneObjectProvider::InstanceResource(const std::string& name,
                                                       const InstanceOptions& options) {
    VelaResourcePtr loaded = VelaResources::LoadTemporary(name, VelaResourceType::Template);
    // A failed load passes a null template on, for which InstanceTemplate returns null.
    return TemplateProvider::InstanceTemplate(loaded ? loaded->templ : nullptr, options);
}

void SceneObjectProvider::startObject(const std::string& name, const std::optional<eng::Value>& arg) {
    if (arg)
        StartupObject(name, *arg);
    else
        StartupObject(name);
}

// Quitting takes no argument, so the one the interface carries is ignored; the same holds for
// killObject.
void SceneObjectProvider::quitObject(const std::string& name, const std::optional<eng::Value>&) {
    QuitObject(name);
}

void SceneObjectProvider::killObject(const std::string& name, const std::optional<eng::Value>&) {
    KillObject(name);
}

void describe(eng::TypeBuilder<SceneObjectProvider>& t) {
    using P = SceneObjectProvider;
    t.name("SceneObjectProvider");
    t.field("grabAnchor", &P::grabAnchor);
    t.field("preparedObjects", &P::preparedObjects);
    t.field("preparedFSM", &P::preparedFSM);
    t.method("Instance", &P::Instance);
    t.method("InsertObject", &P::InsertObject);
    t.method("RemoveObject", &P::RemoveObject);
    t.method("GetObject", &P::GetObject);
    t.method("GetObjectNotActive", &P::GetObjectNotActive);
    // The casts choose one overload, as the bare member name would be ambiguous. The form with an
    // argument gets a registry name of its own.
    t.method("StartupObject", static_cast<void (P::*)(const std::string&)>(&P::StartupObject));
    t.method("StartupObjectWith",
             static_cast<void (P::*)(const std::string&, const eng::Value&)>(&P::StartupObject));
    t.method("StartupChildObject", &P::StartupChildObject);
    t.method("QuitObject", static_cast<void (P::*)(const std::string&)>(&P::QuitObject));
    t.method("QuitChildObject", &P::QuitChildObject);
    t.method("KillObject", static_cast<void (P::*)(const std::string&)>(&P::KillObject));
    t.method("DisableObject", &P::DisableObject);
    t.method("DisableAllActivedObject", &P::DisableAllActivedObject);
    t.method("QuitAllActivedObject", &P::QuitAllActivedObject);
}

}  // namespace game
