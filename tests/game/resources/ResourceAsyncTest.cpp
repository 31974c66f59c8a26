// Background loads over the real data folder: answered on a later frame, one at a time in the
// order asked, each path read once, failures answered with none and logged.

#include <algorithm>

#include "ResourcesTestSupport.h"
#include "engine/scene/Template.h"
#include "game/resources/VelaResourceObject.h"

namespace {

using game::VelaResourceAsync;
using game::VelaResourcePtr;
using game::VelaResources;
using game::VelaResourceType;

// What one callback received and the frame it ran on, so tests can compare order and timing. The
// resource is null when the load failed.
struct Answer {
    std::string path;
    VelaResourcePtr resource;
    std::uint64_t frame;
};

class Background : public resources_test::RealDataTest {
protected:
    // The callback keeps the fixture's address, so it may run only while the fixture is alive.
    game::ResourceCallback note() {
        return [this](const std::string& path, const VelaResourcePtr& resource) {
            answers.push_back({path, resource, engine.time().frameCount()});
        };
    }
    // Paths in the order they were answered, repeats included.
    std::vector<std::string> answeredPaths() const {
        std::vector<std::string> out;
        for (const auto& a : answers)
            out.push_back(a.path);
        return out;
    }
    std::vector<Answer> answers;
};

TEST_F(Background, ALoadIsAnsweredOnALaterFrameAndTheCallbackCanUseIt) {
    frames(1);
    // Taken before the request, so that the answer's frame can be shown to be a later one.
    const auto asked = engine.time().frameCount();
    eng::GameObject* made = nullptr;
    game::VelaResourceObject hit{VelaResourceType::Template, "data/templates/shooting/hitPtc.json",
                                 "templates/shooting/hitPtc"};
    // The callback writes to locals of this test by reference, so it has to run before the test
    // ends. A failed ASSERT inside it leaves only the callback; the missing answer then fails the
    // size check further down.
    hit.LoadAsync(
        [&](const std::string& path, const VelaResourcePtr& resource) {
            EXPECT_EQ(path, "templates/shooting/hitPtc");
            ASSERT_NE(resource, nullptr);
            ASSERT_NE(resource->templ, nullptr);
            EXPECT_TRUE(VelaResources::IsCached(path)) << "cached before the answer";
            made = &resource->templ->Instantiate();
            answers.push_back({path, resource, engine.time().frameCount()});
        },
        "field");
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    ASSERT_NE(VelaResourceAsync::Instance(), nullptr) << "the first request makes the loader";
    // The loader sits in the scene that survives loads, so changing the scene does not take it
    // away.
    EXPECT_EQ(VelaResourceAsync::Instance()->gameObject().scene().name(), "DontDestroyOnLoad");

    // Only a limit of five frames is set, not the exact frame of the answer; a load that never
    // finishes fails below instead of hanging.
    for (int i = 0; i < 5 && answers.empty(); ++i)
        frames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_GT(answers[0].frame, asked);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->activeInHierarchy());
    // The tag is the last argument of the request above; unloading that tag has to drop the cached
    // template.
    VelaResources::UnloadTagSet("field");
    EXPECT_FALSE(VelaResources::IsCached("templates/shooting/hitPtc")) << "cached with the request's tag";
    EXPECT_TRUE(VelaResourceAsync::asyncList().empty());
}

TEST_F(Background, RequestsRunInTurnAndAPathAskedTwiceIsReadOnce) {
    frames(1);
    VelaResourceAsync::LoadAsync("templates/items/bw01", VelaResourceType::Template, note());
    VelaResourceAsync::LoadAsync("sprites/item-bw01", VelaResourceType::Image, note());
    VelaResourceAsync::LoadAsync("templates/items/bw01", VelaResourceType::Template, note());
    // The repeated path is not merged while queuing: each request keeps its own place and gets its
    // own answer.
    EXPECT_EQ(VelaResourceAsync::asyncList().size(), 3u);

    bool sawLoading = false;
    for (int i = 0; i < 20 && answers.size() < 3; ++i) {
        frames(1);
        if (auto* current = VelaResourceAsync::currentLoading()) {
            sawLoading = true;
            // A request stays at the front of the list while it is being loaded, so the current
            // one and the front must agree.
            EXPECT_EQ(current->_path, VelaResourceAsync::asyncList().front()._path);
        }
    }
    EXPECT_TRUE(sawLoading);
    ASSERT_EQ(answeredPaths(),
              (std::vector<std::string>{"templates/items/bw01", "sprites/item-bw01", "templates/items/bw01"}));
    // Strictly rising frames show that no two requests are answered in the same frame, not even
    // the one served from the cache.
    EXPECT_LT(answers[0].frame, answers[1].frame);
    EXPECT_LT(answers[1].frame, answers[2].frame);
    ASSERT_NE(answers[1].resource, nullptr);
    EXPECT_NE(answers[1].resource->sprite, nullptr);
    // The pointers themselves are compared, so an equal resource read a second time would not
    // pass.
    EXPECT_EQ(answers[2].resource, answers[0].resource) << "the second answer comes from the cache";
}

TEST_F(Background, AMissingPathIsAnsweredWithNoneAndTheQueueGoesOn) {
    frames(1);
    // Emptied so that the messages looked for below can only come from these requests.
    log.lines.clear();
    VelaResourceAsync::LoadAsync("templates/none", VelaResourceType::Template, note());
    // The callback throws after a good load. The error must be caught and logged, and the next
    // request still served.
    VelaResourceAsync::LoadAsync("materials/bs01", VelaResourceType::Material,
                                 [](const std::string&, const VelaResourcePtr&) { throw std::runtime_error("boom"); });
    VelaResourceAsync::LoadAsync("materials/bs02", VelaResourceType::Material, note());
    VelaResourceAsync::LoadAsync("", VelaResourceType::Material, note());
    frames(12);
    // Four requests give two recorded answers: the throwing callback records nothing, and the
    // request without a path is never answered.
    ASSERT_EQ(answeredPaths(), (std::vector<std::string>{"templates/none", "materials/bs02"}));
    EXPECT_EQ(answers[0].resource, nullptr);
    ASSERT_NE(answers[1].resource, nullptr);
    EXPECT_NE(answers[1].resource->material, nullptr);
    for (const char* said : {"no template \"templates/none\"", "the callback of \"materials/bs01\" failed: boom",
                             "a background load without a path"})
        EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(),
                                [&](const std::string& line) { return line.find(said) != std::string::npos; }))
            << said;
}

TEST_F(Background, ALoaderSwitchedOffAndOnPicksUpWhereItWas) {
    frames(1);
    VelaResourceAsync::LoadAsync("templates/items/qv01", VelaResourceType::Template, note());
    // One frame is not enough for the answer, so the loader is switched off with the request still
    // in its list.
    frames(1);
    eng::GameObject& loader = VelaResourceAsync::Instance()->gameObject();
    loader.SetActive(false);
    frames(5);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(VelaResourceAsync::asyncList().size(), 1u) << "the request waits";
    // The request is not made again: switching the loader on has to be enough to finish it.
    loader.SetActive(true);
    frames(5);
    ASSERT_EQ(answeredPaths(), (std::vector<std::string>{"templates/items/qv01"}));
    EXPECT_NE(answers[0].resource, nullptr);
}

}  // namespace
