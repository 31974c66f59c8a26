// The help pages from their real template, paged by taps: the first page on opening, next and
// previous wrapping around, and each turn popping the page in again.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/screens/HelpPage.h"
#include "game/ui/VelaTab.h"

namespace menu_test {
namespace {

// The help panel is opened through the scene object provider and paged by taps at the fixed places
// of its three buttons. Tests compare the panel's page number with the one page object that is
// active, and follow the scale of the pages' parent to see the pop.
constexpr glm::vec2 kPrev{-500, 20};
constexpr glm::vec2 kNext{500, 20};
constexpr glm::vec2 kClose{0, -280};

class HelpPageTest : public Menus {
protected:
    // Ten frames let the opening pop finish, so every test starts with the pages at full scale.
    HelpPageTest() {
        game::SceneObjectProvider::Instance()->StartupObject("helpPage");
        frames(10);
    }
    game::HelpPage& help() { return *panel("helpPage")->GetComponent<game::HelpPage>(); }
    // The page on screen, by its title.
    std::string shownTitle() {
        std::vector<std::string> shown;
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* page = child(panel("helpPage"), "Page" + std::to_string(i));
            if (page->activeSelf()) shown.push_back(textOf(page, "Title"));
        }
        // Anything but exactly one active page gives a text such as "<2 pages shown>", which
        // matches no title and says in the failure what was wrong.
        return shown.size() == 1 ? shown.front() : "<" + std::to_string(shown.size()) + " pages shown>";
    }
    float pageScale() { return child(panel("helpPage"), "Pages")->transform().localScale().x; }
};

TEST_F(HelpPageTest, NextAndPreviousWrapAroundThePages) {
    EXPECT_EQ(help().currentPage, 0);
    EXPECT_EQ(shownTitle(), loc("helpTitle1"));
    // Pages count from 0 and the sheet's keys from 1, so page 3 has "helpTitle4". The last tap
    // goes from page 3 back to 0.
    for (int expected : {1, 2, 3, 0}) {
        tap(kNext);
        EXPECT_EQ(help().currentPage, expected);
        EXPECT_EQ(shownTitle(), loc("helpTitle" + std::to_string(expected + 1)));
        // The page's text is the sheet's.
        const std::string key = "helpText" + std::to_string(expected + 1);
        // A key that comes back unchanged would mean there is no real text, and the comparison
        // below could then pass on the bare key.
        EXPECT_NE(loc(key), key);
        EXPECT_EQ(textOf(child(panel("helpPage"), "Page" + std::to_string(expected)), "Body"), loc(key));
    }
    tap(kPrev);
    EXPECT_EQ(help().currentPage, 3);
    EXPECT_EQ(shownTitle(), loc("helpTitle4"));
    tap(kPrev);
    EXPECT_EQ(help().currentPage, 2);
}

TEST_F(HelpPageTest, EachTurnPopsThePageInAgainEvenWithTheGameStopped) {
    // With the time scale at 0 scaled time stands still, so the pop must run on unscaled time to
    // reach full size.
    engine.time().setTimeScale(0);
    ASSERT_FLOAT_EQ(pageScale(), 1);
    tap(kNext);
    frames(1);
    EXPECT_LT(pageScale(), 1);
    frames(10);
    EXPECT_FLOAT_EQ(pageScale(), 1);
}

TEST_F(HelpPageTest, OpeningAgainStartsOnTheFirstPage) {
    // Two taps leave page 2 open, so starting on page 0 again shows that opening resets the page.
    tap(kNext);
    tap(kNext);
    tap(kClose);
    frames(2);
    EXPECT_FALSE(panel("helpPage")->activeSelf());
    game::SceneObjectProvider::Instance()->StartupObject("helpPage");
    frames(1);
    EXPECT_EQ(help().currentPage, 0);
    EXPECT_EQ(shownTitle(), loc("helpTitle1"));
}

}  // namespace
}  // namespace menu_test
