/*
 * Feeds faulty templates, scenes and files to the loaders and checks the text of the error, mostly
 * word for word. Tables pair a JSON text with its message; failure() runs one load and turns its
 * outcome into a string, so a load that wrongly succeeds shows up as a plain mismatch. The
 * messages go from the outside in: file, path of the object, component field, fault. The component
 * types have to be registered first, because fields are checked against them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "SceneTestSupport.h"
#include "TestComponents.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Template.h"

namespace {

struct Row {
    // Parsed by the test itself, so it must be valid JSON: the fault lies in the content, not in
    // the syntax.
    const char* json;
    const char* error;
};

// Only DataError is turned into text; an exception of another type escapes and fails the test.
// "(loaded)" matches none of the expected messages, so a fault that goes unnoticed cannot pass.
std::string failure(const std::function<void()>& load) {
    try {
        load();
    } catch (const eng::DataError& e) {
        return e.what();
    }
    return "(loaded)";
}

class LoadErrors : public ::testing::Test {
protected:
    // Runs for each test, so both registrations have to bear being repeated. Without them Gear
    // would be reported as an unknown component before its fields were looked at.
    LoadErrors() {
        eng::registerSceneTypes();
        scene_test::registerTestComponents();
    }
    scene_test::LogCapture log;
};

// A template under the root "Root": the object at fault, then what is wrong.
TEST_F(LoadErrors, TemplateFaultsNameTheFileTheObjectPathAndTheFault) {
    // The path is made of names from the root down. An object whose own name is unreadable is
    // called just "object", and one without a name counts as GameObject. Two number rows go past
    // the range of their type: 3000000000 is above the int limit of 2147483647, and 1e300 is above
    // the float limit of about 3.4e38. In the reference rows, /Root/Empty is found but has no Gear
    // for partner to point to, while /Root/Gone is not found at all.
    const Row rows[] = {
        {R"({"name": "Root", "children": [{"name": "GameControl", "components": [{"type": "Foo"}]}]})",
         "t.json: /Root/GameControl: unknown component 'Foo'"},
        {R"({"name": "Root", "colour": 1})", "t.json: /Root: unknown key 'colour'"},
        {R"({"name": "Root", "layer": 40})",
         "t.json: /Root: \"layer\" must be a whole number from 0 to 31, got 40"},
        {R"({"name": "Root", "active": "yes"})",
         "t.json: /Root: \"active\" must be true or false, got \"yes\""},
        {R"({"name": 3})", "t.json: object: \"name\" must be text, got 3"},
        {R"({"name": "Root", "children": [{"id": "a"}, {"id": "a"}]})",
         "t.json: /Root/GameObject: the id 'a' is used twice"},
        {R"({"name": "Root", "transform": {"position": [0, 0, 0]}})",
         "t.json: /Root: unknown transform key 'position'"},
        {R"({"name": "Root", "transform": {"localScale": [1, 1]}})",
         "t.json: /Root: transform.localScale: expected vec3 ([x, y, z]), got [1,1]"},
        {R"({"name": "Root", "transform": {"localEulerAngles": [0, 0, 0], "localRotation": {"w": 1, "x": 0, "y": 0, "z": 0}}})",
         "t.json: /Root: the transform gives its rotation twice"},
        {R"({"name": "Root", "components": [{"type": "Transform"}]})",
         "t.json: /Root: every object has its Transform: set it with \"transform\""},
        {R"({"name": "Root", "components": [{"type": "GameObject"}]})",
         "t.json: /Root: 'GameObject' is not a component"},
        {R"({"name": "Root", "components": [{"type": "Gear", "colour": 1}]})",
         "t.json: /Root: Gear: unknown key 'colour'"},
        {R"({"name": "Root", "components": [{"type": "Gear", "fields": {"powr": 1}}]})",
         "t.json: /Root: Gear has no field 'powr'"},
        {R"({"name": "Root", "components": [{"type": "Gear", "fields": {"total": 1}}]})",
         "t.json: /Root: int Gear.total is read-only"},
        {R"({"name": "Root", "components": [{"type": "Gear", "fields": {"count": 1.5}}]})",
         "t.json: /Root: int Gear.count: expected int (a whole number), got 1.5"},
        {R"({"name": "Root", "components": [{"type": "Gear", "fields": {"count": 3000000000}}]})",
         "t.json: /Root: int Gear.count: expected int (a whole number), got 3000000000"},
        {R"({"name": "Root", "components": [{"type": "Gear", "fields": {"power": 1e300}}]})",
         "t.json: /Root: float Gear.power: expected float, got 1e+300"},
        {R"({"name": "Root", "components": [{"type": "Gear", "fields": {"spin": {"w": 1}}}]})",
         "t.json: /Root: quat Gear.spin: expected quat ({\"w\", \"x\", \"y\", \"z\"}), got {\"w\":1}"},
        {R"({"name": "Root", "components": [{"type": "Gear", "fields": {"curve": [1, "x"]}}]})",
         "t.json: /Root: list of float Gear.curve: entry 1: expected float, got \"x\""},
        {R"({"name": "Root", "components": [{"type": "Gear", "fields": {"target": "Root"}}]})",
         "t.json: /Root: Ref<GameObject> Gear.target: a reference is written {\"ref\": \"id or /path\"} or "
         "null, "
         "got \"Root\""},
        {R"({"name": "Root", "components": [{"type": "Gear", "fields": {"target": {"ref": "nowhere"}}}]})",
         "t.json: /Root: Ref<GameObject> Gear.target: unknown reference 'nowhere'"},
        {R"({"name": "Root", "components": [{"type": "Gear", "fields": {"waypoints": [{"ref": "/Root/Gone"}]}}]})",
         "t.json: /Root: list of Ref<GameObject> Gear.waypoints: unknown reference '/Root/Gone'"},
        {R"({"name": "Root", "components": [{"type": "Gear", "fields": {"partner": {"ref": "/Root/Empty"}}}],
             "children": [{"name": "Empty"}]})",
         "t.json: /Root: Ref<Gear> Gear.partner: '/Root/Empty' has nothing it can refer to"},
        {R"({"name": "Root", "components": [{"type": "Gear", "fields": {"anchor": {"ref": "/Root", "component": "Listener"}}}]})",
         "t.json: /Root: Ref<Transform> Gear.anchor: '/Root' has no Listener"},
        {R"({"name": "Root", "components": [{"type": "Gear", "fields": {"partner": {"ref": "/Root", "component": "Nope"}}}]})",
         "t.json: /Root: Ref<Gear> Gear.partner: unknown component 'Nope'"},
        {R"({"name": "Root", "components": [{"type": "Gear", "fields": {"target": {"ref": "/Root", "to": 1}}}]})",
         "t.json: /Root: Ref<GameObject> Gear.target: unknown reference key 'to'"},
        {R"([1, 2])", "t.json: a template is one object {...}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        EXPECT_EQ(failure([&] { eng::Template::fromJson(nlohmann::json::parse(row.json), "t.json"); }),
                  row.error);
    }
    std::string deep = "{}";
    // Wraps {} a hundred times, which gives 101 objects inside one another, well past the limit of
    // 64.
    for (int i = 0; i < 100; ++i)
        deep = R"({"name": "N", "children": [)" + deep + "]}";
    EXPECT_NE(failure([&] {
                  eng::Template::fromJson(nlohmann::json::parse(deep), "t.json");
              }).find("children nest deeper than 64"),
              std::string::npos);
}

TEST_F(LoadErrors, SceneFaults) {
    // A scene has no single root, so paths begin at the entries of "objects": the second object is
    // /B. That list is required, while settings may be left out. A reference is looked up among
    // the objects of the file, and none here is called C.
    const Row rows[] = {
        {R"({"objects": {}})", "s.json: the objects must be a list"},
        {R"({"settings": {}})", "s.json: a scene without \"objects\""},
        {R"({"objects": [], "music": 1})", "s.json: unknown key 'music'"},
        {R"({"objects": [], "settings": {"fog": {"on": true}}})",
         "s.json: settings.fog: expected a value, got {\"on\":true}"},
        {R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Gear", "fields": {"target": {"ref": "/C"}}}]}]})",
         "s.json: /B: Ref<GameObject> Gear.target: unknown reference '/C'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        EXPECT_EQ(failure([&] { eng::SceneFile::fromJson(nlohmann::json::parse(row.json), "s.json"); }),
                  row.error);
    }
}

TEST_F(LoadErrors, FilesThatCannotBeReadAreDataErrorsAndAreNotCached) {
    eng::Resources fixtures(std::filesystem::path(__FILE__).parent_path() / "fixtures");
    EXPECT_EQ(failure([&] { eng::Template::load("templates/none.json", fixtures); }),
              "templates/none.json: not found, unreadable or outside the data folder (see the log)");
    // This path climbs out of the data folder and comes back into it; it is refused all the same,
    // with the text used for a missing file.
    EXPECT_EQ(
        failure([&] { eng::Template::load("../fixtures/templates/quiver.json", fixtures); }),
        "../fixtures/templates/quiver.json: not found, unreadable or outside the data folder (see the log)");
    // rfind with position 0 tests for a prefix; what follows is the JSON parser's own wording and
    // is left open.
    EXPECT_EQ(failure([&] {
                  eng::Template::load("templates/broken.json", fixtures);
              }).rfind("templates/broken.json: not valid JSON: ", 0),
              0u);
    // None of the three failed loads left an entry behind.
    EXPECT_EQ(fixtures.cachedCount(), 0u);
}

}  // namespace
