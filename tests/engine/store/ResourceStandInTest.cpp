#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "LogCapture.h"
#include "support/TempDir.h"
#include "engine/store/Resources.h"

namespace {

namespace fs = std::filesystem;
using testing_store::LogCapture;
using testing_store::TempDir;

// A kind of resource of its own, so stand-ins of other kinds cannot answer for it.
struct Shape {
    std::string made;
};

class ResourceStandInTest : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& bytes) {
        fs::path file = dir / ("root/" + name);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::shared_ptr<const Shape> load(const std::string& path) {
        return res.load<Shape>(path, [](std::string bytes) {
            if (bytes == "broken") throw std::runtime_error("not a shape");
            return Shape{"file " + bytes};
        });
    }
    void provide(const std::string& path) {
        // The path is captured by value because the maker runs in a later load, when the argument
        // is gone.
        res.provide<Shape>(path, [this, path] {
            ++made;
            return Shape{"stand-in " + path};
        });
    }
    TempDir dir;
    // Built from dir, so it must be declared after it.
    eng::Resources res{dir / "root"};
    int made = 0;
};

TEST_F(ResourceStandInTest, AStandInIsMadeOnDemandAndAgainAfterUnloading) {
    provide("shapes/bow");
    EXPECT_EQ(made, 0) << "nothing is made before it is asked for";
    // The "." step is dropped from the path, so both spellings find the same maker and the same
    // cache entry.
    auto first = load("shapes/./bow");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->made, "stand-in shapes/bow");
    EXPECT_EQ(load("shapes/bow"), first) << "cached like a file";
    EXPECT_EQ(made, 1);

    // While a holder remains the object counts as used. Letting go of it makes this one entry free
    // to unload.
    first.reset();
    EXPECT_EQ(res.unloadUnusedAssets(), 1u);
    ASSERT_TRUE(load("shapes/bow"));
    res.unloadAll();
    EXPECT_EQ(res.cachedCount(), 0u);
    ASSERT_TRUE(load("shapes/bow")) << "the maker outlives both unloads";
    // Made once at first, once after unloadUnusedAssets and once after unloadAll.
    EXPECT_EQ(made, 3);
}

TEST_F(ResourceStandInTest, ARealFileWinsAndABrokenOneIsNotHiddenByTheStandIn) {
    provide("shapes/bow");
    provide("shapes/arrow");
    write("shapes/bow", "yew");
    write("shapes/arrow", "broken");
    auto bow = load("shapes/bow");
    ASSERT_TRUE(bow);
    EXPECT_EQ(bow->made, "file yew");
    LogCapture log;
    EXPECT_FALSE(load("shapes/arrow")) << "a bad file is a fault to see, not a reason to show the stand-in";
    EXPECT_TRUE(log.saw("shapes/arrow cannot be loaded: not a shape"));
    EXPECT_EQ(made, 0);
}

TEST_F(ResourceStandInTest, AvailableAnswersPerKindWithoutLoading) {
    provide("shapes/bow");
    write("shapes/file", "ash");
    EXPECT_TRUE(res.available<Shape>("shapes/bow"));
    EXPECT_TRUE(res.available<Shape>("shapes/file"));
    EXPECT_TRUE(res.available<std::string>("shapes/file")) << "a file serves every kind";
    EXPECT_FALSE(res.available<std::string>("shapes/bow")) << "a stand-in serves only its own kind";
    EXPECT_FALSE(res.available<Shape>("shapes/missing"));
    EXPECT_FALSE(res.available<Shape>("../shapes/bow"));
    EXPECT_EQ(res.cachedCount(), 0u);
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(res.hasFile("shapes/file"));
    EXPECT_FALSE(res.hasFile("shapes/bow"));
}

TEST_F(ResourceStandInTest, AFailingMakerOrARefusedPathGivesNothingAndALogLine) {
    res.provide<Shape>("shapes/bad", []() -> Shape { throw std::runtime_error("no wood"); });
    LogCapture log;
    EXPECT_FALSE(load("shapes/bad"));
    EXPECT_TRUE(log.saw("stand-in for resource shapes/bad cannot be made: no wood"));
    EXPECT_EQ(res.cachedCount(), 0u) << "a failure is not cached";

    provide("/etc/shape");
    EXPECT_TRUE(log.saw("refused"));
    // The one counted is the failing maker from above. The absolute path was refused when it was
    // provided, so no maker was stored for it.
    EXPECT_EQ(res.standInCount(), 1u);
}

TEST_F(ResourceStandInTest, ProvidingAgainReplacesTheMakerForTheNextLoad) {
    provide("shapes/bow");
    auto old = load("shapes/bow");
    res.provide<Shape>("shapes/bow", [] { return Shape{"second"}; });
    EXPECT_EQ(res.standInCount(), 1u);
    EXPECT_EQ(load("shapes/bow"), old) << "what is cached stays until unloaded";
    // The old object must be released and unloaded before the new maker gets its turn.
    old.reset();
    res.unloadUnusedAssets();
    EXPECT_EQ(load("shapes/bow")->made, "second");
}

}  // namespace
