// The keyframe receivers, called by name the way clips call them: sounds, clips of other
// objects, particles and the VelaObject on the same object; indices out of range and objects
// without what is asked of them are ignored. And the random or set start of a clip.

#include "game/ui/VelaActionInAnim.h"

#include <nlohmann/json.hpp>

#include "UiObjectFixture.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Rng.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/ui/ParticleControl.h"
#include "game/ui/VelaAddAnimOption.h"
#include "game/ui/VelaObject.h"

namespace ui_test {
namespace {

using game::VelaActionInAnim;

// Calls the keyframe receivers through SendMessage or clip events and observes what they reach.
// Test doubles for particles and for the VelaObject write into one shared list of lines, while
// clips and sounds are read from the players and the silent audio backend. The list is static and
// outlives a test, so the fixture empties it before each one. Calls with a bad index or a target
// lacking the needed component must leave these records unchanged.
inline Lines& noted() {
    static Lines lines;
    return lines;
}

// Implements the particle interface on an ordinary component, so the receiver can find it on an
// object without a real particle system.
class Sparks : public eng::Component, public game::ParticleControl {
public:
    void Play() override { noted().push_back(gameObject().name() + " play"); }
    void StopAndClear() override { noted().push_back(gameObject().name() + " stop"); }
};
void describe(eng::TypeBuilder<Sparks>& t) {
    t.name("TestSparks");
}

class Listener : public game::VelaObject {
public:
    void Message(const std::string& msg) override { noted().push_back("message " + msg); }
};
void describe(eng::TypeBuilder<Listener>& t) {
    t.name("TestListener").base<game::VelaObject>();
}

class UiReceivers : public UiObjects {
protected:
    UiReceivers() {
        // The test types must be registered before a test adds them to an object.
        eng::registerTypes<Sparks, Listener>();
        noted().clear();
    }
    // An object with a clip player holding the clips "a" (its default) and "b".
    eng::GameObject& clips(const std::string& name) {
        auto& o = eng::GameObject::Create(name);
        auto& player = o.AddComponent<eng::ClipPlayer>();
        // With automatic play off, a clip found playing was started by the code under test.
        player.playAutomatically = false;
        // Both clips loop, so one that was started keeps playing and IsPlaying does not depend on
        // how many frames have passed. The clip given to setClip is the default; AddClip only adds
        // another.
        player.setClip(clip("a", 1, {}, eng::AnimWrap::Loop));
        player.AddClip(clip("b", 1, {}, eng::AnimWrap::Loop));
        return o;
    }
    static std::string playing(const eng::GameObject& o) {
        auto* p = o.GetComponent<eng::ClipPlayer>();
        // Asks for "a" first, so a player running both clips would be reported as "a".
        for (const char* n : {"a", "b"})
            if (p->IsPlaying(n)) return n;
        return "";
    }
};

TEST_F(UiReceivers, PlayAnimOfObjectPlaysTheNamedOrDefaultClipAndIgnoresTheRest) {
    auto& first = clips("first");
    auto& second = clips("second");
    auto& plain = eng::GameObject::Create("plain");
    auto& host = eng::GameObject::Create("host");
    auto& r = host.AddComponent<VelaActionInAnim>();
    // One entry for each situation: a named clip, no name and so the default clip, an object
    // without a player, and no object at all.
    r.objAnim = {{&first, "b"}, {&second, ""}, {&plain, "a"}, {nullptr, "a"}};

    struct Case {
        int num;
        std::string first, second;
    };
    // The calls build on each other. The ignored ones come first (-1 and 4 lie just outside the
    // four entries, 2 and 3 have nothing to play), so both players must still be silent when entry
    // 0 starts "b". After entry 1 the first player goes on with "b" while the second starts "a".
    const Case cases[] = {{-1, "", ""}, {4, "", ""}, {2, "", ""}, {3, "", ""}, {0, "b", ""}, {1, "b", "a"}};
    for (const auto& c : cases) {
        // An ignored index still counts as a handled call, so a clip with a wrong number raises no
        // error.
        EXPECT_TRUE(host.SendMessage("playAnimOfObject", eng::Value(c.num)).ok());
        EXPECT_EQ(playing(first), c.first) << "after entry " << c.num;
        EXPECT_EQ(playing(second), c.second) << "after entry " << c.num;
    }
}

TEST_F(UiReceivers, ParticlesPlayAndStopByIndexOnlyWhereThereAreSome) {
    auto& sparks = eng::GameObject::Create("sparks");
    sparks.AddComponent<Sparks>();
    auto& none = eng::GameObject::Create("none");
    auto& host = eng::GameObject::Create("host");
    host.AddComponent<VelaActionInAnim>().particleObj = {&sparks, &none};
    // Index 0 has particles, 1 is an object without them, 2 and -1 are out of range; only the
    // first may leave a line.
    for (int num : {0, 1, 2, -1})
        host.SendMessage("particlePlay", eng::Value(num));
    host.SendMessage("particleStop", eng::Value(0));
    host.SendMessage("particleStop", eng::Value(7));
    EXPECT_EQ(noted(), (Lines{"sparks play", "sparks stop"}));
}

TEST_F(UiReceivers, AClipDrivesTheVelaObjectOnItsOwnObjectAndPlaysSounds) {
    awake();
    auto& host = eng::GameObject::Create("panel");
    auto& listener = host.AddComponent<Listener>();
    host.AddComponent<VelaActionInAnim>();
    Lines raised;
    listener.OnActionStart.OnAction(game::VelaCallback<>::closure([&] { raised.push_back("start"); }));
    listener.OnActionImpact.OnAction(game::VelaCallback<>::closure([&] { raised.push_back("impact"); }));
    listener.OnActionEnd.OnAction(game::VelaCallback<>::closure([&] { raised.push_back("end"); }));
    auto& player = host.AddComponent<eng::ClipPlayer>();
    // Events find their receiver by the name given here, so the spelling has to match the
    // receiver's exactly, "mesageToObject" included.
    player.setClip(clip("show", 0.4f,
                        {{0, "sendActionStart", {}},
                         {0.1f, "SoundPop", eng::Value("coin")},
                         {0.2f, "sendActionImpact", {}},
                         {0.3f, "mesageToObject", eng::Value("shine")},
                         {0.4f, "sendActionEnd", {}}}));
    player.Play();
    // Ten frames of 0.05 s make 0.5 s, enough to pass the last event, which sits on the clip's
    // very end at 0.4 s.
    frames(10);
    EXPECT_EQ(raised, (Lines{"start", "impact", "end"}));
    EXPECT_EQ(noted(), (Lines{"message shine"}));
    EXPECT_EQ(null->playing(), (std::vector<std::string>{"coin"}));
}

TEST_F(UiReceivers, WithoutAVelaObjectTheForwardingCallsDoNothing) {
    auto& host = eng::GameObject::Create("lonely");
    host.AddComponent<VelaActionInAnim>();
    // The receiver itself answers the call, so the result is ok even though there is no VelaObject
    // to pass it on to.
    for (const char* op : {"sendActionStart", "sendActionImpact", "sendActionEnd"})
        EXPECT_TRUE(host.SendMessage(op).ok()) << op;
    EXPECT_TRUE(host.SendMessage("mesageToObject", eng::Value("hello")).ok());
    EXPECT_TRUE(noted().empty());
}

TEST_F(UiReceivers, TheSoundReceiverPlaysAtTheOrigin) {
    awake();
    auto& host = eng::GameObject::Create("fx");
    host.AddComponent<game::VelaAnimToSound>();
    host.SendMessage("SoundPop", eng::Value("pop"));
    EXPECT_EQ(null->playing(), (std::vector<std::string>{"pop"}));
    // An unknown sound is dropped: the count stays at the one sound started before.
    host.SendMessage("SoundPop", eng::Value("no such sound"));
    EXPECT_EQ(null->playing().size(), 1u);
}

// Scenes and templates write the object-and-clip list as two columns; a copy pairs them again
// with its own objects.
TEST_F(UiReceivers, TheObjectClipListTravelsThroughATemplate) {
    // The columns are of unequal length on purpose, three names and two objects. Rows pair up by
    // position, and the third keeps its name with no object.
    auto templ = eng::Template::fromJson(nlohmann::json::parse(R"({"name": "Panel", "id": "root",
        "components": [{"type": "VelaActionInAnim", "fields": {
            "objAnimNames": ["b", "", "a"],
            "objAnimObjects": [{"ref": "icon"}, {"ref": "star"}]}}],
        "children": [{"name": "Icon", "id": "icon", "components": [{"type": "ClipPlayer",
                          "fields": {"playAutomatically": false}}]},
                     {"name": "Star", "id": "star"}]})"),
                                         "panel");
    auto& copy = templ.Instantiate();
    auto& r = *copy.GetComponent<VelaActionInAnim>();
    ASSERT_EQ(r.objAnim.size(), 3u);
    // The references must lead to the children of this copy, found through the ids "icon" and
    // "star".
    EXPECT_EQ(r.objAnim[0].obj.get(), &copy.transform().GetChild(0).gameObject());
    EXPECT_EQ(r.objAnim[0].animName, "b");
    EXPECT_EQ(r.objAnim[1].obj.get(), &copy.transform().GetChild(1).gameObject());
    EXPECT_EQ(r.objAnim[1].animName, "");
    EXPECT_FALSE(r.objAnim[2].obj);
    EXPECT_EQ(r.objAnim[2].animName, "a");

    // The pairs are made from both columns, so both are emptied before the list is expected to be
    // empty.
    r.setObjAnimNames({});
    r.setObjAnimObjects({});
    EXPECT_TRUE(r.objAnim.empty());
}

TEST_F(UiReceivers, AddAnimOptionStartsItsClipAtTheSetOrARandomPoint) {
    // Builds the object inactive, because the option starts its clip on being enabled and must
    // have its fields by then. The player is returned without a frame having run, so the state's
    // time is still the starting point.
    auto make = [&](bool random, float start) -> eng::ClipPlayer& {
        auto& o = clips("effect");
        o.SetActive(false);
        auto& opt = o.AddComponent<game::VelaAddAnimOption>();
        opt.startAnim = "b";
        opt.startTime = start;
        opt.isRandomStart = random;
        opt.speed = 2;
        o.SetActive(true);
        return *o.GetComponent<eng::ClipPlayer>();
    };
    auto& set = make(false, 0.25f);
    EXPECT_TRUE(set.IsPlaying("b"));
    EXPECT_FLOAT_EQ(set.GetState("b")->time(), 0.25f);
    // The speed applies to the clip's playback only; the start stays at 0.25 and is not scaled by
    // 2.
    EXPECT_FLOAT_EQ(set.GetState("b")->speed(), 2.0f);

    // A fixed seed makes the twenty draws the same on each run.
    eng::Rng::seedShared(7);
    // Starting from the opposite ends of the range, the first draw already pulls both bounds to
    // its value. If the set start of 0.25 were used each time, they would stay equal and the last
    // check would fail.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 20; ++i) {
        const float t = make(true, 0.25f).GetState("b")->time();
        lowest = std::min(lowest, t);
        highest = std::max(highest, t);
    }
    EXPECT_GE(lowest, 0.0f);
    // The clip is 1 s long, so a random start lies between 0 and 1.
    EXPECT_LE(highest, 1.0f);
    EXPECT_LT(lowest, highest) << "random points, not the set one";

    auto& missing = make(false, 0);
    missing.gameObject().GetComponent<game::VelaAddAnimOption>()->startAnim = "nope";
    missing.gameObject().SetActive(false);
    // The first enabling started "b". Stopping it makes sure that the check below speaks only of
    // the second enabling, with the missing name.
    missing.Stop();
    missing.gameObject().SetActive(true);
    EXPECT_FALSE(missing.IsPlaying());
    EXPECT_TRUE(log.saw("no clip \"nope\""));
}

}  // namespace
}  // namespace ui_test
