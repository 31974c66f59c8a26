// Indexed switches: one entry selected and the rest not, whatever the variant does to them;
// selections outside the entries deselect all; the selection when enabled; the markers and
// scales that move at once or over 0.1 s.

#include <nlohmann/json.hpp>

#include "WidgetFixture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/ui/VelaTab.h"
#include "game/ui/VelaTabMoveSelect.h"
#include "game/ui/VelaTabVariants.h"

namespace ui_test {
namespace {

using eng::GameObject;

class Tabs : public Widgets {
protected:
    // A switch over three child objects a, b, c.
    game::VelaTabSelect& threeTabs() {
        auto& tab = GameObject::Create("Tabs").AddComponent<game::VelaTabSelect>();
        // The entries are children of the switch's object, so hiding them leaves the switch itself
        // active.
        for (const char* name : {"a", "b", "c"})
            tab.tabs.emplace_back(&GameObject::Create(name, tab.transform()));
        return tab;
    }
    // Every entry is dereferenced, so this must not be called once one of them has been destroyed.
    static std::vector<bool> shown(const game::VelaTabSelect& tab) {
        std::vector<bool> out;
        for (const auto& t : tab.tabs)
            out.push_back(t->activeSelf());
        return out;
    }
};

TEST_F(Tabs, OneEntryIsShownAndASelectionOutsideTheEntriesHidesAll) {
    auto& tab = threeTabs();
    struct Case {
        int select;
        std::vector<bool> shown;
        bool hasObject;
    };
    // Valid and outside selections alternate, so an entry has to come back after all were hidden,
    // and all have to hide after one was shown. The current tab reports the number asked for, even
    // -1 or 5, while the current object is null for those.
    const Case cases[] = {
        {1, {false, true, false}, true}, {-1, {false, false, false}, false},
        {0, {true, false, false}, true}, {5, {false, false, false}, false},
        {2, {false, false, true}, true},
    };
    for (const Case& c : cases) {
        tab.TabSelect(c.select);
        SCOPED_TRACE(c.select);
        EXPECT_EQ(shown(tab), c.shown);
        EXPECT_EQ(tab.GetCurrentTab(), c.select);
        EXPECT_EQ(tab.GetCurrentTabObject() != nullptr, c.hasObject);
    }
    EXPECT_EQ(tab.GetCurrentTabObject(), tab.tabs[2].get());
    tab.TabAllActive();
    EXPECT_EQ(shown(tab), (std::vector<bool>{true, true, true}));
    // Showing all is recorded as a marker value of its own, not as the index of an entry.
    EXPECT_EQ(tab.GetCurrentTab(), game::VelaTab::kAll);
    // An entry destroyed since is passed over.
    eng::Destroy(*tab.tabs[0]);
    frames(1);
    tab.TabSelect(0);
    EXPECT_FALSE(tab.tabs[1]->activeSelf());
}

// Enabling with dontInit at its default keeps the entries as authored; otherwise the first
// entry (or none with startWithHide) is selected. Read from a template, as screens carry them.
TEST_F(Tabs, EnablingSelectsTheFirstEntryOnlyWhenAskedTo) {
    struct Case {
        const char* fields;
        std::vector<bool> shown;
    };
    // The template has a and b active and c inactive, a pattern no single selection could make, so
    // the first row proves that nothing was selected. In the last row startWithHide wins over
    // firstTabs.
    const Case cases[] = {
        {R"({})", {true, true, false}},
        {R"({"dontInit": false, "firstTabs": 2})", {false, false, true}},
        {R"({"dontInit": false, "firstTabs": 2, "startWithHide": true})", {false, false, false}},
    };
    for (const Case& c : cases) {
        auto fields = nlohmann::json::parse(c.fields);
        // A braced list of a name and a value becomes a JSON object, so this is an array of three
        // objects. Each ref names the id of a child in the tree below.
        fields["tabs"] = {{{"ref", "a"}}, {{"ref", "b"}}, {{"ref", "c"}}};
        const nlohmann::json tree = {
            {"name", "Tabs"},
            {"components", {{{"type", "VelaTabSelect"}, {"fields", fields}}}},
            {"children",
             {{{"id", "a"}, {"name", "a"}},
              {{"id", "b"}, {"name", "b"}},
              {{"id", "c"}, {"name", "c"}, {"active", false}}}},
        };
        GameObject& made = eng::Template::fromJson(tree, "tabs").Instantiate();
        auto* tab = made.GetComponent<game::VelaTabSelect>();
        // An ASSERT, because the pointer is dereferenced right after.
        ASSERT_NE(tab, nullptr);
        SCOPED_TRACE(c.fields);
        // The length is filled in on enabling in every case, including the one that selects
        // nothing.
        EXPECT_EQ(tab->tabLength, 3);
        EXPECT_EQ(shown(*tab), c.shown);
    }
}

TEST_F(Tabs, TheLookOfTheVariantsFollowsTheSelection) {
    auto& images = GameObject::Create("Colors").AddComponent<game::VelaTabColorSelect>();
    auto& labels = GameObject::Create("Labels").AddComponent<game::VelaTabTextColorSelect>();
    auto& pictures = GameObject::Create("Pictures").AddComponent<game::VelaTabImageSelect>();
    for (int i = 0; i < 3; ++i) {
        images.tabs.emplace_back(&GameObject::Create("i", canvas->transform()).AddComponent<eng::UIImage>());
        labels.tabs.emplace_back(&GameObject::Create("l", canvas->transform()).AddComponent<eng::Text>());
        pictures.tabs.emplace_back(
            &GameObject::Create("p", canvas->transform()).AddComponent<eng::UIImage>());
    }
    const glm::vec4 on{1, 0.8f, 0, 1}, off{0.2f, 0.2f, 0.2f, 1};
    images.activeColor = labels.activeColor = on;
    images.deactieColor = labels.deactieColor = off;
    pictures.activeSprite = "builtin/white";
    pictures.deactieSprite = "builtin/checker";
    // One entry is picked first, then none, so the second pass has to turn the chosen entry back
    // to the inactive look instead of finding it that way.
    for (int select : {1, -1}) {
        images.TabSelect(select);
        labels.TabSelect(select);
        pictures.TabSelect(select);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::to_string(select) + " " + std::to_string(i));
            // With -1 this is false for all three, so every entry must have the inactive look.
            const bool chosen = i == select;
            EXPECT_EQ(images.tabs[i]->color, chosen ? on : off);
            EXPECT_EQ(labels.tabs[i]->color, chosen ? on : off);
            EXPECT_EQ(pictures.tabs[i]->texture, chosen ? "builtin/white" : "builtin/checker");
        }
    }
    // The last selection was -1, so there is no current object. The entries of this variant are
    // images, and once one is selected the switch returns the object that carries it.
    EXPECT_EQ(pictures.GetCurrentTabObject(), nullptr);
    pictures.TabSelect(0);
    EXPECT_EQ(pictures.GetCurrentTabObject(), &pictures.tabs[0]->gameObject());

    // One image showing the picture of the selected entry, kept when none is selected.
    auto& sprite = GameObject::Create("Sprite").AddComponent<game::VelaTabSpriteSelect>();
    // Here the entries are texture names instead of objects, and the selected one is written to a
    // single image.
    sprite.tabs = {"builtin/white", "builtin/grass"};
    sprite.targetSprite = &GameObject::Create("Shown", canvas->transform()).AddComponent<eng::UIImage>();
    sprite.TabSelect(1);
    EXPECT_EQ(sprite.targetSprite->texture, "builtin/grass");
    sprite.TabSelect(-1);
    // Both -1 and an index past the end leave the picture alone, unlike the variants above, which
    // put every entry in its inactive look.
    sprite.TabSelect(7);
    EXPECT_EQ(sprite.targetSprite->texture, "builtin/grass");
}

TEST_F(Tabs, TheMarkerAndTheScalesMoveAtOnceOrOverATenthOfASecond) {
    auto& pos = GameObject::Create("Pos").AddComponent<game::VelaTabPosSelect>();
    auto& scale = GameObject::Create("Scale").AddComponent<game::VelaTabScaleSelect>();
    for (int i = 0; i < 3; ++i) {
        auto& mark = GameObject::Create("m", pos.transform());
        mark.transform().setLocalPosition({100.0f * i, 0, 0});
        pos.tabs.emplace_back(&mark);
        scale.tabs.emplace_back(&GameObject::Create("s", scale.transform()));
    }
    // The marker shares its parent with the marks, so their local positions compare directly: 0,
    // 100 and 200.
    pos.selectObj = &GameObject::Create("Marker", pos.transform());
    scale.activateScle = glm::vec3(1.5f);
    scale.deactivateScale = glm::vec3(1);

    // animateSelect has not been switched on yet, so the results are checked without running a
    // frame.
    pos.TabSelect(2);
    scale.TabSelect(2);
    EXPECT_EQ(pos.selectObj->transform().localPosition(), glm::vec3(200, 0, 0));
    EXPECT_EQ(scale.tabs[2]->transform().localScale(), glm::vec3(1.5f));
    EXPECT_EQ(scale.tabs[0]->transform().localScale(), glm::vec3(1));

    pos.animateSelect = scale.animateSelect = true;
    pos.TabSelect(0);
    scale.TabSelect(0);
    // Half of the 0.1 s: the marker must be strictly between 200 and 0, and the newly chosen entry
    // strictly between scale 1 and 1.5.
    frames(1, 0.05f);
    const float x = pos.selectObj->transform().localPosition().x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 200) << "on its way";
    EXPECT_GT(scale.tabs[0]->transform().localScale().x, 1);
    EXPECT_LT(scale.tabs[0]->transform().localScale().x, 1.5f);
    // A new selection mid-way wins over the one under way.
    pos.TabSelect(1);
    frames(4, 0.05f);
    EXPECT_NEAR(pos.selectObj->transform().localPosition().x, 100, 1e-3f);
    EXPECT_NEAR(scale.tabs[0]->transform().localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(scale.tabs[2]->transform().localScale().x, 1, 1e-4f);
}

}  // namespace
}  // namespace ui_test
