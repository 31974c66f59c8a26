/*
 * Turns keyframe calls into actions on other parts of the scene. The methods that take an index
 * look it up in objAnim or particleObj through entry, which yields null when out of range, and the
 * lookups that follow are tested too, so a missing object or component ends the call quietly. The
 * methods that forward to VelaObject fetch it at call time. objAnim is one list of pairs, but the
 * registry reads and writes it as two columns, which the setters merge and trimObjAnim shortens.
 */
#include "game/ui/VelaActionInAnim.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/audio/VelaUtilitySound.h"
#include "game/ui/ParticleControl.h"
#include "game/ui/VelaObject.h"

namespace game {

namespace {
// The result points into the list, so it must not be kept across a change to that list; the
// callers here use it at once.
template <typename T>
const T* entry(const std::vector<T>& list, int num) {
    // The sign is tested before the cast, since a negative int would turn into a huge unsigned
    // value. An empty list rejects index 0 as well.
    if (num < 0 || static_cast<std::size_t>(num) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(num)];
}

ParticleControl* particlesAt(const std::vector<eng::Ref<eng::GameObject>>& list, int num) {
    const auto* ref = entry(list, num);
    eng::GameObject* obj = ref ? ref->get() : nullptr;
    return obj ? ParticleControl::of(*obj) : nullptr;
}
}  // namespace

void VelaActionInAnim::SoundPop(const std::string& sound) {
    VelaUtilitySound::soundPopAtOrigin(sound, false);
}

void VelaActionInAnim::playAnimOfObject(int num) {
    const ObjAnim* e = entry(objAnim, num);
    eng::GameObject* obj = e ? e->obj.get() : nullptr;
    auto* player = obj ? obj->GetComponent<eng::ClipPlayer>() : nullptr;
    if (!player) return;
    if (e->animName.empty())
        player->Play();
    else
        player->Play(e->animName);
}

void VelaActionInAnim::particlePlay(int num) {
    if (auto* p = particlesAt(particleObj, num)) p->Play();
}

void VelaActionInAnim::particleStop(int num) {
    if (auto* p = particlesAt(particleObj, num)) p->StopAndClear();
}

void VelaActionInAnim::mesageToObject(const std::string& msg) {
    if (auto* o = GetComponent<VelaObject>()) o->Message(msg);
}

void VelaActionInAnim::sendActionStart() {
    if (auto* o = GetComponent<VelaObject>()) o->ActionStart();
}

void VelaActionInAnim::sendActionImpact() {
    if (auto* o = GetComponent<VelaObject>()) o->ActionImpact();
}

void VelaActionInAnim::sendActionEnd() {
    if (auto* o = GetComponent<VelaObject>()) o->ActionEnd();
}

std::vector<eng::Ref<eng::GameObject>> VelaActionInAnim::objAnimObjects() const {
    std::vector<eng::Ref<eng::GameObject>> out;
    for (const auto& e : objAnim)
        out.push_back(e.obj);
    return out;
}

std::vector<std::string> VelaActionInAnim::objAnimNames() const {
    std::vector<std::string> out;
    for (const auto& e : objAnim)
        out.push_back(e.animName);
    return out;
}

void VelaActionInAnim::setObjAnimObjects(std::vector<eng::Ref<eng::GameObject>> objects) {
    // The list grows here but does not shrink, because names set earlier may reach further than
    // the new objects. One object set over three names leaves three entries, the last two with no
    // object.
    if (objAnim.size() < objects.size()) objAnim.resize(objects.size());
    for (std::size_t i = 0; i < objAnim.size(); ++i)
        objAnim[i].obj = i < objects.size() ? objects[i] : nullptr;
    trimObjAnim();
}

void VelaActionInAnim::setObjAnimNames(std::vector<std::string> names) {
    if (objAnim.size() < names.size()) objAnim.resize(names.size());
    for (std::size_t i = 0; i < objAnim.size(); ++i)
        objAnim[i].animName = i < names.size() ? std::move(names[i]) : std::string();
    trimObjAnim();
}

// Entries that neither column reaches any more go, so setting the columns in either order
// gives the same list.
void VelaActionInAnim::trimObjAnim() {
    // Works from the back and stops at the first entry with an object or a name, so gaps inside
    // the list stay and the indexes used by keyframes do not shift.
    while (!objAnim.empty() && !objAnim.back().obj && objAnim.back().animName.empty())
        objAnim.pop_back();
}

void VelaAnimToSound::SoundPop(const std::string& soundName) {
    VelaUtilitySound::soundPopAtOriginPoolSpawn(soundName, false);
}

void describe(eng::TypeBuilder<VelaActionInAnim>& t) {
    using A = VelaActionInAnim;
    t.name("VelaActionInAnim");
    // These two properties are how the list reaches the registry; objAnim itself is not
    // registered.
    t.property("objAnimObjects", &A::objAnimObjects, &A::setObjAnimObjects);
    t.property("objAnimNames", &A::objAnimNames, &A::setObjAnimNames);
    t.field("particleObj", &A::particleObj);
    t.method("SoundPop", &A::SoundPop);
    t.method("playAnimOfObject", &A::playAnimOfObject);
    t.method("particlePlay", &A::particlePlay);
    t.method("particleStop", &A::particleStop);
    t.method("mesageToObject", &A::mesageToObject);
    t.method("sendActionStart", &A::sendActionStart);
    t.method("sendActionImpact", &A::sendActionImpact);
    t.method("sendActionEnd", &A::sendActionEnd);
}

void describe(eng::TypeBuilder<VelaAnimToSound>& t) {
    t.name("VelaAnimToSound");
    t.method("SoundPop", &VelaAnimToSound::SoundPop);
}

}  // namespace game
