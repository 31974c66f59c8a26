/*
 * Checks the helpers that reset, clear, disable and refill the children of a transform.
 * Destruction takes effect at the end of a frame, so the tests tick the engine before they count
 * children or read the log of destroyed names. Refilling either replaces every child or, when
 * asked to keep, recognises copies of the template by name and reuses them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/core/TransformExtension.h"

namespace {

using eng::GameObject;
using game::TransformExtension;

// Writes its object's name when it is destroyed.
class Farewell : public eng::Component {
public:
    explicit Farewell(std::vector<std::string>& log) : log_(log) {}

protected:
    void onDestroy() override { log_.push_back(gameObject().name()); }

private:
    std::vector<std::string>& log_;
};

// Holds one parent object and builds children whose destruction is logged. The order of the
// members matters: the log is declared before the engine, so it still exists if objects are
// destroyed while the engine is torn down, and the holder needs a running engine to be created.
class Extension : public ::testing::Test {
protected:
    GameObject& child(const std::string& name, bool active = true) {
        auto& c = GameObject::Create(name, holder.transform());
        c.AddComponent<Farewell>(gone);
        // Position and scale start away from their defaults, so a later reset can be seen.
        c.transform().setLocalPosition({1, 2, 3});
        c.transform().setLocalScale({2, 2, 2});
        c.SetActive(active);
        return c;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < holder.transform().childCount(); ++i)
            out.push_back(holder.transform().GetChild(i).gameObject().name());
        return out;
    }
    void endFrame() { engine.tick(1.0f / 60); }
    // The comparison is exact, because a reset assigns these values and does not compute them. The
    // quaternion's first argument is w, so this is no rotation.
    static bool isReset(const eng::Transform& t) {
        return t.localPosition() == glm::vec3(0) && t.localScale() == glm::vec3(1) &&
               t.localRotation() == glm::quat(1, 0, 0, 0);
    }

    std::vector<std::string> gone;
    eng::Engine engine;
    GameObject& holder = GameObject::Create("Holder");
};

TEST_F(Extension, ResetClearAndDisable) {
    auto& a = child("A");
    child("B");
    child("C");
    TransformExtension::Reset(a.transform());
    EXPECT_TRUE(isReset(a.transform()));
    TransformExtension::DisableChild(holder.transform());
    EXPECT_FALSE(a.activeSelf());
    // All children are inactive by now, and clearing must still take them.
    TransformExtension::Clear(holder.transform());
    endFrame();
    EXPECT_EQ(gone, (std::vector<std::string>{"C", "B", "A"})) << "last to first";
    EXPECT_EQ(holder.transform().childCount(), 0u);
}

TEST_F(Extension, FillObjectReplacesEveryChildByOneResetCopy) {
    auto& templ = GameObject::Create("Arrow");
    // The template has an offset of its own, which the copy must not keep.
    templ.transform().setLocalPosition({0, 0, 9});
    // This child has the very name the copy will get, yet it is replaced as well because the last
    // argument is false.
    child("Arrow(clone)");
    child("Other");
    GameObject& copy = TransformExtension::FillObject(holder.transform(), templ, false);
    EXPECT_EQ(copy.name(), "Arrow(clone)");
    EXPECT_TRUE(isReset(copy.transform()));
    endFrame();
    EXPECT_EQ(names(), (std::vector<std::string>{"Arrow(clone)"}));
    // Names alone could not tell the new copy from the old child, so the address is compared.
    EXPECT_EQ(&holder.transform().GetChild(0).gameObject(), &copy);
}

TEST_F(Extension, FillObjectKeepsTheCopiesOfTheSameTemplate) {
    auto& templ = GameObject::Create("Arrow");
    // The first copy starts inactive to show that the returned child is switched on.
    auto& first = child("Arrow(clone)", false);
    child("Other");
    auto& second = child("Arrow(clone)(clone)");
    // A name that merely begins like the template's is no copy: "Arrows" is not "Arrow". The
    // doubled suffix above does count.
    child("Arrows(clone)");
    GameObject& kept = TransformExtension::FillObject(holder.transform(), templ, true);
    EXPECT_EQ(&kept, &first) << "the first kept child in child order";
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(isReset(first.transform()));
    EXPECT_TRUE(isReset(second.transform()));
    endFrame();
    EXPECT_EQ(gone, (std::vector<std::string>{"Arrows(clone)", "Other"})) << "walked from the last";
    EXPECT_EQ(names(), (std::vector<std::string>{"Arrow(clone)", "Arrow(clone)(clone)"}));

    // Nothing of that template: one new copy.
    auto& bolt = GameObject::Create("Bolt");
    // Neither arrow matches this template, so both go and a copy is made even though keeping was
    // asked for.
    GameObject& made = TransformExtension::FillObject(holder.transform(), bolt, true);
    EXPECT_EQ(made.name(), "Bolt(clone)");
    endFrame();
    EXPECT_EQ(names(), (std::vector<std::string>{"Bolt(clone)"}));
}

TEST_F(Extension, TemplateFileCopiesAreFoundAgainByTheirName) {
    auto templ = eng::Template::fromJson(
        nlohmann::json::parse(R"({"name": "Target", "transform": {"localPosition": [0, 0, 30]},
                                  "children": [{"name": "Face"}]})"),
        "target.json");
    GameObject& made = TransformExtension::FillObject(holder.transform(), templ, true);
    EXPECT_EQ(made.name(), "Target(clone)");
    EXPECT_TRUE(isReset(made.transform()));
    made.SetActive(false);
    // Refilling returns the same object, found by name since a template read from JSON is no scene
    // object. No frame passes before the count, so a second copy would show up.
    EXPECT_EQ(&TransformExtension::FillObject(holder.transform(), templ, true), &made);
    EXPECT_TRUE(made.activeSelf());
    EXPECT_EQ(holder.transform().childCount(), 1u);
}

}  // namespace
