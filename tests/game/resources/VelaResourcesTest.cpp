/*
 * Exercises the cache that VelaResources keeps by path behind static calls. A load stores its
 * result under the path and, when a tag is given, in that group, and entries are then dropped by
 * path, by group or all at once. Dropping an entry does not yet free the file: that takes a later
 * sweep, and only once no shared pointer holds it.
 */
#include "ResourcesTestSupport.h"

namespace {

using game::VelaResources;
using game::VelaResourceType;

class Cache : public resources_test::ResourcesTest {};

TEST_F(Cache, ALoadIsCachedByPathAndAMissingOneIsCachedAsNone) {
    auto dlg = VelaResources::Load("templates/dlg", VelaResourceType::Template, "ui");
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->templ, nullptr);
    EXPECT_EQ(dlg->templ->name(), "dlg");
    EXPECT_EQ(VelaResources::Load("templates/dlg", VelaResourceType::Template), dlg);

    EXPECT_EQ(VelaResources::Load("templates/door", VelaResourceType::Image), nullptr)
        << "a template file is no picture";

    EXPECT_EQ(VelaResources::Load("templates/none", VelaResourceType::Template), nullptr);
    EXPECT_TRUE(VelaResources::IsCached("templates/none")) << "a miss is remembered";
    EXPECT_EQ(VelaResources::LoadTemporary("templates/spark", VelaResourceType::Template)->templ->name(),
              "spark");
    EXPECT_FALSE(VelaResources::IsCached("templates/spark"));
}

TEST_F(Cache, UnloadingATagSetLeavesThePathsOfOtherGroups) {
    VelaResources::Load("templates/dlg", VelaResourceType::Template, "menu");
    VelaResources::Load("templates/door", VelaResourceType::Template, "field");
    // The path now belongs to both "menu" and "field", and unloading either group is enough to
    // drop it.
    VelaResources::AddCache(
        "templates/dlg", VelaResources::LoadTemporary("templates/dlg", VelaResourceType::Template), "field");
    VelaResources::UnloadTagSet("field");
    EXPECT_FALSE(VelaResources::IsCached("templates/door"));
    EXPECT_FALSE(VelaResources::IsCached("templates/dlg")) << "it was in the group too";
    // Loaded after the group was emptied, so the second unload has nothing of "field" to remove
    // and must not reach into "menu".
    VelaResources::Load("templates/spark", VelaResourceType::Template, "menu");
    VelaResources::UnloadTagSet("field");  // empty now
    EXPECT_TRUE(VelaResources::IsCached("templates/spark"));

    VelaResources::Unload("templates/spark", true);
    // Loaded without a tag this time. If the old membership had survived, unloading "menu" would
    // drop it.
    VelaResources::Load("templates/spark", VelaResourceType::Template);
    VelaResources::UnloadTagSet("menu");
    EXPECT_TRUE(VelaResources::IsCached("templates/spark")) << "taken out of its group with the unload";
}

TEST_F(Cache, UnusedFilesAreFreedOnlyOnceNobodyHoldsThem) {
    auto held = VelaResources::Load("templates/dlg", VelaResourceType::Template);
    VelaResources::UnloadAllCache();
    // The count is of files freed by this call, and the pointer above keeps this one from being
    // among them.
    EXPECT_EQ(VelaResources::UnloadUnusedAssets(), 0u) << "still held here";
    held.reset();
    EXPECT_EQ(VelaResources::UnloadUnusedAssets(), 1u);
}

}  // namespace
