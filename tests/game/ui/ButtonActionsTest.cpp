// Button actions through real taps: each press reaches its action once and does its one thing
// (close, event, message, instance, spawn, toggle, sound, tab), and an action that is gone is
// not called.

#include <nlohmann/json.hpp>

#include "WidgetFixture.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/scene/Template.h"
#include "engine/store/Resources.h"
#include "game/resources/PoolUtility.h"
#include "game/resources/TemplateProvider.h"
#include "game/ui/VelaButtonToClose.h"
#include "game/ui/VelaButtonToEvent.h"
#include "game/ui/VelaButtonToInstance.h"
#include "game/ui/VelaButtonToMessage.h"
#include "game/ui/VelaButtonToSoundPop.h"
#include "game/ui/VelaButtonToTabSelect.h"

namespace ui_test {
namespace {

using eng::GameObject;

// A template made in code under a path the data folder does not have.
constexpr const char* kNotePath = "templates/widget_note.json";

// Registers the factory under the path that the instance and spawn tests load. The position of 5
// and the scale of 3 differ from the defaults, so a test can tell a placement kept from the
// template from one that was overwritten.
void provideNoteTemplate() {
    eng::Resources::shared().provide<eng::Template>(kNotePath, [] {
        return eng::Template::fromJson(
            nlohmann::json::parse(R"({"name": "widget_note", "components": [{"type": "WidgetTestPanel"}],
                                      "transform": {"localPosition": [5, 5, 5], "localScale": [3, 3, 3]}})"),
            "widget note");
    });
}

class ButtonActions : public Widgets {
protected:
    ButtonActions() {
        provideNoteTemplate();
        // Pools are reached through static functions and so outlive a single test. Resetting here
        // and again in the destructor means the spawn test finds no "fx" pool at first and leaves
        // none to the next test.
        game::PoolUtility::Reset();
    }
    ~ButtonActions() override { game::PoolUtility::Reset(); }

    // Parses a fresh two-state graph on each call. A machine starts in idle, and one GO moves it
    // to gone, which has no way out, so the state name alone tells whether the event arrived.
    std::shared_ptr<const eng::FsmGraph> graph() {
        return eng::FsmGraph::parse(
            R"({"events": ["GO"], "states": [{"name": "idle", "transitions": {"GO": "gone"}},
                                                                    {"name": "gone"}]})",
            "buttons.json");
    }
};

TEST_F(ButtonActions, CloseQuitsOrKillsItsPanelAfterThePressAndAtOnceFromAnInactiveButton) {
    auto& dlg = panel("dlg");
    auto& close = button<game::VelaButtonToClose>("Close");
    // The tap must leave one Quit in the call log and the panel switched off but not destroyed,
    // which is why the same panel can be switched on again for the kill below.
    close.parentObj = &dlg.gameObject();
    tap();
    EXPECT_EQ(takeCalls(), (Lines{"dlg.Quit"}));
    EXPECT_FALSE(dlg.gameObject().activeSelf());

    // Killing, pressed in code on the closing frame's own object: still there until the end of
    // the frame, then gone after the kill's own delay.
    dlg.gameObject().SetActive(true);
    close.closeAndDestroy = true;
    // The Ref turns false once its object is destroyed, so it can be tested after the kill, when
    // the plain reference dlg must not be used any more.
    eng::Ref<GameObject> ref(&dlg.gameObject());
    close.ButtonAct();
    EXPECT_TRUE(ref) << "waits for the end of the frame";
    frames(3);
    EXPECT_FALSE(ref);

    // An inactive button cannot wait for the frame's end: it closes at once.
    auto& other = panel("other");
    // The first panel is destroyed by now, so the button needs a new target, and the kill flag is
    // put back to get the Quit path again.
    close.parentObj = &other.gameObject();
    close.closeAndDestroy = false;
    close.gameObject().SetActive(false);
    close.ButtonAct();
    // No frame runs between the press and this check, so a Quit put off to the end of the frame
    // would be missing. A line logged by the kill above would show up here too.
    EXPECT_EQ(takeCalls(), (Lines{"other.Quit"}));
}

TEST_F(ButtonActions, EventGoesToTheRegisteredMachineAndTheGivenOne) {
    auto& named = GameObject::Create("storyboard").AddComponent<eng::StateMachineComponent>(graph());
    auto& given = GameObject::Create("menuFsm").AddComponent<eng::StateMachineComponent>(graph());
    auto& holder = GameObject::Create("registry");
    // The holder is inactive while the provider is added and filled, so when it is switched on the
    // provider already has the machine in its list.
    holder.SetActive(false);
    holder.AddComponent<game::SceneObjectProvider>().preparedFSM.emplace_back(&named);
    holder.SetActive(true);
    auto& event = button<game::VelaButtonToEvent>("Go");
    event.fsmObjName = "storyboard";
    event.eventName = "GO";
    frames(1);
    tap();
    EXPECT_EQ(named.ActiveStateName(), "gone");
    EXPECT_EQ(given.ActiveStateName(), "idle") << "not set, not sent";

    // Both targets are set now, but the name matches no registered machine. The given machine must
    // still get GO, so a failed lookup may not end the press early.
    event.fsmObjName = "nobody";
    event.fsmObj = &given;
    tap();
    EXPECT_EQ(given.ActiveStateName(), "gone");
    EXPECT_TRUE(log.saw("nobody")) << "an unknown machine name is reported";
}

// One press can address three receivers, and the expected lines fix their order: the button's own
// object, then the set target, then the object found by name.
TEST_F(ButtonActions, MessageReachesItselfTheTargetAndTheNextRegisteredObjectOfTheName) {
    auto& target = panel("target");
    auto& first = panel("shop");
    auto& second = panel("shop");
    registry({&first.gameObject(), &second.gameObject()});
    auto& send = button<game::VelaButtonToMessage>("Send");
    // The button's object needs a panel of its own, as that is what writes the "Send.hello" line
    // when the message goes to itself.
    send.gameObject().AddComponent<NotePanel>();
    send.message = "Heard";
    send.arg = "hello";
    send.messageToSelf = true;
    send.targetObject = &target.gameObject();
    send.targetObjectName = "shop";
    tap();
    EXPECT_EQ(takeCalls(), (Lines{"Send.hello", "target.hello", "shop.hello"}));
    // The registry hands out the next one of the name on every press.
    send.messageToSelf = false;
    // With self and target both off, the single line expected next can only come from the lookup
    // by name. The argument is cleared as well, so the log shows the bare message name.
    send.targetObject = nullptr;
    send.message = "Poke";
    send.arg.clear();
    tap();
    EXPECT_EQ(takeCalls(), (Lines{"shop.Poke"}));
    // The target name is still "shop" here, so it is the empty message alone that keeps the press
    // silent.
    send.message.clear();
    tap();
    EXPECT_TRUE(takeCalls().empty()) << "no message, nothing sent";
}

TEST_F(ButtonActions, InstanceMakesTheFileAndTheNamedTemplateUnderTheTaggedParentStartedWithTheArgument) {
    auto& providerHolder = GameObject::Create("templates");
    providerHolder.AddComponent<game::TemplateProvider>();
    auto& anchor = GameObject::Create("UIAnchor");
    anchor.setTag("UIAnchor");
    auto& make = button<game::VelaButtonToInstance>("Make");
    // The path and the name are two separate sources, and one press makes a copy from each. Both
    // lead to the same template here, hence two equal Startup lines and two children under the
    // anchor.
    make.templateObj = kNotePath;
    make.templateName = "widget_note";
    make.arg = "shop";
    make.parentTag = "UIAnchor";
    tap();
    EXPECT_EQ(takeCalls(),
              (Lines{"widget_note(clone).Startup \"shop\"", "widget_note(clone).Startup \"shop\""}));
    ASSERT_EQ(anchor.transform().childCount(), 2u);
    // The template says 3, so a scale of 1 shows that a copy put under a tagged parent has its
    // scale reset.
    EXPECT_EQ(anchor.transform().GetChild(0).localScale(), glm::vec3(1));

    // Without an argument nothing is started; without a tag they are roots where the file puts
    // them; a file that cannot be read is reported and the named one still made.
    make.arg.clear();
    make.parentTag.clear();
    make.templateObj = "templates/no_such_template.json";
    tap();
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_TRUE(log.saw("no_such_template"));
    EXPECT_EQ(anchor.transform().childCount(), 2u);
    // The unreadable path makes nothing, so the last panel made is the copy from the name. It has
    // no parent and keeps the template's 5, 5, 5.
    ASSERT_TRUE(NotePanel::lastMade);
    EXPECT_EQ(NotePanel::lastMade->transform().parent(), nullptr);
    EXPECT_EQ(NotePanel::lastMade->transform().localPosition(), glm::vec3(5, 5, 5));
}

TEST_F(ButtonActions, SpawnPlacesThePooledCopyByItsPositionType) {
    auto& parent = GameObject::Create("Effects");
    parent.setTag("Effects");
    // The offset and the scale make local and world positions differ. For the Ignore row the
    // template's local 5, 5, 5 becomes 10 + 2 * 5 = 20 on x and 2 * 5 = 10 on y and z.
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalScale({2, 2, 2});
    auto& spawn = button<game::VelaButtonToSpawn>("Spawn", {100, 50});
    spawn.poolName = "fx";
    spawn.templateObj = kNotePath;
    const glm::vec3 buttonAt = spawn.transform().position();

    // The position is the expected one in world space, and a null parent means the copy must be a
    // root.
    struct Case {
        game::SpawnPositionType type;
        std::string parentTag;
        bool dontBeChild;
        glm::vec3 position;
        GameObject* parent;
    };
    // With dontBeChild the tagged object still gives the position but does not become the parent.
    // With an empty tag the button's own object is the parent.
    const Case cases[] = {
        {game::SpawnPositionType::OwnerPos, "Effects", false, buttonAt, &parent},
        {game::SpawnPositionType::ParentPos, "Effects", false, {10, 0, 0}, &parent},
        // The pool leaves the file's own placement, here under the parent scaled 2.
        {game::SpawnPositionType::Ignore, "Effects", false, {20, 10, 10}, &parent},
        {game::SpawnPositionType::ParentPos, "Effects", true, {10, 0, 0}, nullptr},
        {game::SpawnPositionType::OwnerPos, "", false, buttonAt, &spawn.gameObject()},
    };
    for (const Case& c : cases) {
        spawn.positionType = c.type;
        spawn.parentTag = c.parentTag;
        spawn.dontBeChild = c.dontBeChild;
        // The pool does not exist before the first tap, so a missing one counts as 0. The loop
        // gives no copy back, so the count climbs by one per row, from 0 to 5.
        const std::size_t before =
            game::PoolUtility::Find("fx") ? game::PoolUtility::Find("fx")->spawnedCount() : 0;
        tap({100, 50});
        game::ObjectPool* pool = game::PoolUtility::Find("fx");
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->spawnedCount(), before + 1);
        ASSERT_TRUE(NotePanel::lastMade);
        GameObject* made = &NotePanel::lastMade->gameObject();
        SCOPED_TRACE(static_cast<int>(c.type));
        // World positions under a scaled parent are worked out in floats, so they are compared
        // with a small tolerance.
        EXPECT_NEAR(glm::distance(made->transform().position(), c.position), 0.0f, 1e-4f);
        // This is the local scale, so the template's 3 is replaced by 1 even for a root, and a
        // copy under the parent scaled 2 still appears at twice its size.
        EXPECT_EQ(made->transform().localScale(), glm::vec3(1));
        eng::Transform* up = made->transform().parent();
        EXPECT_EQ(up ? &up->gameObject() : nullptr, c.parent);
    }
}

TEST_F(ButtonActions, SoundPopAndTabSelectDoTheirOneThing) {
    frames(12);  // past the quiet start of one-shots
    // This button and the tab button below stand 400 units apart, so each tap lands on one of them
    // only.
    auto& sound = button<game::VelaButtonToSoundPop>("Sound", {-200, 0});
    sound.soundName = "pop";
    tap({-200, 0});
    EXPECT_EQ(null->playing(), (std::vector<std::string>{"pop"}));

    auto& tabs = GameObject::Create("Tabs").AddComponent<game::VelaTabSelect>();
    for (const char* name : {"a", "b", "c"})
        tabs.tabs.emplace_back(&GameObject::Create(name, tabs.transform()));
    auto& select = button<game::VelaButtonToTabSelect>("Tab", {200, 0});
    select.tabSelect = &tabs;
    // Tabs count from 0, so 2 picks "c". All three objects are created active, so finding the
    // first one inactive shows that the selection switched it off.
    select.selectNum = 2;
    tap({200, 0});
    EXPECT_EQ(tabs.GetCurrentTab(), 2);
    EXPECT_FALSE(tabs.tabs[0]->activeSelf());
    EXPECT_TRUE(tabs.tabs[2]->activeSelf());
}

TEST_F(ButtonActions, APressReachesTheActionOnceAndNotAfterItIsGone) {
    auto& dlg = panel("dlg");
    auto& send = button<game::VelaButtonToMessage>("Send");
    send.targetObject = &dlg.gameObject();
    send.message = "Poke";
    tap();
    EXPECT_EQ(takeCalls(), (Lines{"dlg.Poke"}));
    // Only the action component is destroyed, and the frame lets that finish. The button stays and
    // takes the second tap, but send must not be used from here on.
    eng::Destroy(send);
    frames(1);
    tap();
    EXPECT_TRUE(takeCalls().empty());
    // A lone action says it has no button to join.
    GameObject::Create("Lonely").AddComponent<game::VelaButtonToMessage>();
    EXPECT_TRUE(log.saw("without a button"));
}

}  // namespace
}  // namespace ui_test
