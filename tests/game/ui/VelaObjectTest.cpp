// The scene object base through the calls the registry makes (start up, quit, kill), its
// events by name as clips raise them, and the one-purpose variants.

#include "game/ui/VelaObject.h"

#include <nlohmann/json.hpp>
#include "UiObjectFixture.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/ui/VelaSimpleObject.h"

namespace ui_test {
namespace {

using game::SceneObjectProvider;
using game::VelaObject;

// A member of the family that answers with its argument and notes its messages.
class Panel : public VelaObject {
public:
    using VelaObject::GetValue;
    using VelaObject::Startup;
    // Keeps the argument for GetValue, then runs the base's Startup without an argument. That base
    // call does the enabling and activating, so without it a start with an argument would leave
    // the object inactive.
    void Startup(const eng::Value& arg) override {
        shown = arg;
        VelaObject::Startup();
    }
    void Message(const std::string& msg) override { messages.push_back(msg); }
    // The argument is ignored: the answer is whatever the last Startup stored. Declaring this
    // override hides the base's other GetValue forms, so the using-declaration above is what keeps
    // GetValue<int> callable on a Panel.
    eng::Value GetValue(const eng::Value&) override { return shown; }
    eng::Value shown;
    Lines messages;
};

void describe(eng::TypeBuilder<Panel>& t) {
    t.name("TestPanel").base<game::VelaObject>();
}

class UiSceneObject : public UiObjects {
protected:
    UiSceneObject() { eng::registerType<Panel>(); }
    // The kill test's last pass leaves the time scale at 0, so it is put back to 1 after each
    // test.
    void TearDown() override { engine.time().setTimeScale(1); }
};

TEST_F(UiSceneObject, StartupEnablesAndActivatesAndTheRegistryPassesTheArgument) {
    auto& o = eng::GameObject::Create("Panel");
    auto& panel = o.AddComponent<Panel>();
    // Component and object are both switched off first, so the two checks after StartupObject show
    // that it turns each of them back on.
    panel.setEnabled(false);
    o.SetActive(false);
    SceneObjectProvider::StartupObject(o);
    EXPECT_TRUE(o.activeSelf());
    EXPECT_TRUE(panel.enabled());

    // isQuitUsingRoutine is left at its default here, so the object is inactive as soon as the
    // call returns, with no frame run.
    SceneObjectProvider::QuitObject(o);
    EXPECT_FALSE(o.activeSelf()) << "at once without the routine";
    SceneObjectProvider::StartupObject(o, eng::Value(12));
    EXPECT_TRUE(o.activeSelf());
    // The 12 passed to StartupObject comes back through Panel's stored value. Read as a string it
    // is not converted to "12" but gives the empty default.
    EXPECT_EQ(panel.GetValue<int>({}), 12);
    EXPECT_EQ(panel.GetValue<std::string>({}), "") << "an answer of another kind gives the default";
}

TEST_F(UiSceneObject, TheBaseAnswersNothingAndItsEmptyOperationsDoNothing) {
    auto& o = eng::GameObject::Create("Plain");
    auto& base = o.AddComponent<VelaObject>();
    // The 5 would show up if the base echoed its argument. The typed form gives int's default 0,
    // and the kind None below tells "no answer" apart from a real zero.
    EXPECT_EQ(base.GetValue<int>(eng::Value(5)), 0);
    EXPECT_EQ(base.GetValue(eng::Value(5)).kind(), eng::ValueKind::None);
    for (const char* op : {"Pause", "Resume"})
        EXPECT_TRUE(o.SendMessage(op).ok()) << op;
    EXPECT_TRUE(o.activeSelf());
}

TEST_F(UiSceneObject, QuitThroughTheRoutineWaitsForTheEndOfTheFrame) {
    auto& o = eng::GameObject::Create("Routine");
    auto& obj = o.AddComponent<VelaObject>();
    obj.isQuitUsingRoutine = true;
    // With the flag set, Quit only begins the routine: the object is still active on return and
    // goes inactive once a frame has run.
    obj.Quit();
    EXPECT_TRUE(o.activeSelf());
    frames(1);
    EXPECT_FALSE(o.activeSelf());
    obj.Quit();  // inactive already: no routine to start, and none needed
    EXPECT_FALSE(o.activeSelf());
}

// Kill removes the object within one frame, also while the game is paused, where a wait in
// game time would never end.
TEST_F(UiSceneObject, KillRemovesTheObjectWithinAFrameRunningOrPaused) {
    for (float scale : {1.0f, 0.0f}) {
        engine.time().setTimeScale(scale);
        auto& o = eng::GameObject::Create("Doomed");
        o.AddComponent<VelaObject>();
        // The Ref turns false when its object is destroyed, so the check after the frame needs no
        // access through o, which dangles by then.
        eng::Ref<eng::GameObject> ref(&o);
        SceneObjectProvider::KillObject(o);
        frames(1);
        EXPECT_FALSE(ref) << "time scale " << scale;
    }
}

TEST_F(UiSceneObject, ClipEventsRaiseTheThreeActionEvents) {
    auto& o = eng::GameObject::Create("Animated");
    auto& obj = o.AddComponent<VelaObject>();
    Lines raised;
    obj.OnActionStart.OnAction(game::VelaCallback<>::closure([&] { raised.push_back("start"); }));
    obj.OnActionImpact.OnAction(game::VelaCallback<>::closure([&] { raised.push_back("impact"); }));
    obj.OnActionEnd.OnAction(game::VelaCallback<>::closure([&] { raised.push_back("end"); }));
    auto& player = o.AddComponent<eng::ClipPlayer>();
    // The last event sits at 0.3, exactly the clip's length, so an event on the final instant must
    // still be raised. Comparing the whole list also catches a wrong order or an event raised
    // twice.
    player.setClip(
        clip("open", 0.3f, {{0, "ActionStart", {}}, {0.1f, "ActionImpact", {}}, {0.3f, "ActionEnd", {}}}));
    player.Play();
    frames(10);
    EXPECT_EQ(raised, (Lines{"start", "impact", "end"}));
}

TEST_F(UiSceneObject, ASimpleObjectOpensWithItsDefaultClipAndAnIdTravelsInTemplates) {
    auto& o = eng::GameObject::Create("Simple");
    auto& simple = o.AddComponent<game::VelaSimpleObject>();
    auto& player = o.AddComponent<eng::ClipPlayer>();
    // With automatic play off, activating the object does not start the clip, so IsPlaying below
    // can only be true because Startup played it.
    player.playAutomatically = false;
    player.setClip(clip("pop", 1.0f));
    o.SetActive(false);
    SceneObjectProvider::StartupObject(o, eng::Value("ignored"));
    EXPECT_TRUE(o.activeSelf());
    EXPECT_TRUE(player.IsPlaying("pop"));
    simple.Quit();
    EXPECT_FALSE(o.activeSelf());

    // This object has no ClipPlayer, and Startup must still activate it.
    auto& bare = eng::GameObject::Create("NoClips").AddComponent<game::VelaSimpleObject>();
    bare.gameObject().SetActive(false);
    bare.Startup();
    EXPECT_TRUE(bare.gameObject().activeSelf());

    auto templ = eng::Template::fromJson(nlohmann::json::parse(R"({"name": "Slot", "components": [
        {"type": "VelaObjectWithID", "fields": {"objectID": "bow_03", "isQuitUsingRoutine": true}},
        {"type": "VelaObjectTurn"}]})"),
                                         "slot");
    auto& copy = templ.Instantiate();
    auto* withId = copy.GetComponent<game::VelaObjectWithID>();
    ASSERT_NE(withId, nullptr);
    EXPECT_EQ(withId->objectID, "bow_03");
    EXPECT_TRUE(withId->isQuitUsingRoutine);
    // The copy carries two components from the template, and the lookup is expected to return the
    // one with the ID.
    EXPECT_EQ(game::VelaObjectHooks::of(copy), withId);
    // No frame runs before the check, so TurnOff takes effect at once although isQuitUsingRoutine
    // is true on the other component.
    copy.SendMessage("TurnOff");
    EXPECT_FALSE(copy.activeSelf());
}

}  // namespace
}  // namespace ui_test
