// Buttons: a tap calls the named operation on the target through the registry and the code
// listeners; the graphic is tinted while pressed and while not interactable.

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestSupport.h"

namespace button_test {

// A finger touch on a tinted image is driven through to a component that lives on a different
// object. Counter stands at the far end: its two operations are registered by name, and its fields
// show which one ran and with what argument. The fixture builds the image, the button on it and
// the Counter, then points the button at the Counter's object. The tests tap the screen centre,
// run frames and read either the Counter or the colour of the first quad drawn.
class Counter : public eng::Component {
public:
    void Clicked() { ++clicks; }
    void Named(std::string what) { last = std::move(what); }
    int clicks = 0;
    std::string last;
};

// The strings given to method() are what the tests put in onClickMethod, so the two must stay the
// same.
void describe(eng::TypeBuilder<Counter>& t) {
    t.name("ButtonTestCounter").base<eng::Component>();
    t.method("Clicked", &Counter::Clicked);
    t.method("Named", &Counter::Named);
}

using ui_test::UiTest;

class Buttons : public UiTest {
protected:
    void SetUp() override {
        eng::registerType<Counter>();
        auto& root = canvas();
        face = &image("Play", root, {200, 80});
        face->color = {0.2f, 0.4f, 1, 1};
        button = &face->gameObject().AddComponent<eng::Button>();
        counter = &eng::GameObject::Create("Menu").AddComponent<Counter>();
        button->onClickTarget = &counter->gameObject();
        button->onClickMethod = "Clicked";
    }
    // The qualified call is needed because this overload hides the base class's tap.
    void tap() { UiTest::tap({640, 360}); }

    eng::UIImage* face = nullptr;
    eng::Button* button = nullptr;
    Counter* counter = nullptr;
};

TEST_F(Buttons, ATapCallsTheOperationByNameAndTheListeners) {
    int heard = 0;
    button->addListener([&] { ++heard; });
    tap();
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(heard, 1);
    button->onClickMethod = "Named";
    button->onClickArgument = "settings";
    tap();
    EXPECT_EQ(counter->last, "settings");
    // A name nothing answers to is logged, not silently dropped.
    button->onClickMethod = "NoSuchOperation";
    tap();
    EXPECT_TRUE(log.saw("NoSuchOperation"));
}

TEST_F(Buttons, PressingTintsTheGraphicAndANonInteractableButtonTakesNoClicks) {
    input.touchBegin(0, {640, 360});
    const auto& pressed = frame();
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(pressed.quads().at(0)[0].color, face->color * button->pressedColor);
    input.touchEnd(0, {640, 360});
    EXPECT_EQ(frame().quads().at(0)[0].color, face->color);
    // The touch begun and ended by hand above counts as one click, the base for the counts below.
    EXPECT_EQ(counter->clicks, 1);

    button->setInteractable(false);
    EXPECT_EQ(frame().quads().at(0)[0].color, face->color * button->disabledColor);
    tap();
    EXPECT_EQ(counter->clicks, 1);
    button->setInteractable(true);
    tap();
    EXPECT_EQ(counter->clicks, 2);
}

}  // namespace button_test
