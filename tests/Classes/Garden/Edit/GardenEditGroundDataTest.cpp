/*
 * Reads whole ground records from the sample documents: the shared item fields, the ground's
 * picture, its optional effect, its outer frames and its placed objects. The effect is a record of
 * its own inside the ground, while the frames and objects are engine arrays compared as JSON text.
 * Further cases read a second document over the first and read names that are refused.
 */
#include "Garden/Edit/GardenEditGroundData.h"

#include "Classes/Garden/Edit/GardenEditDataStage.h"

#include "engine/base/Array.h"

#include <gtest/gtest.h>

namespace {

using GardenEditGroundDataTest = GardenEditDataStage;

// Writes an engine object as JSON text, so a nested array can be compared in one step. A string
// keeps its quotes, which is why the expected values below carry them.
std::string textOf(const engine::Ref* object)
{
    return KWJSON::convertObjectToString(object);
}

TEST_F(GardenEditGroundDataTest, TheGroundDocumentGivesItsPictureEffectFramesAndObjects)
{
    auto* ground = GardenEditGroundData::create();
    ground->setup(element("grounds.json", "grounds", 0));

    EXPECT_EQ(ground->getType(), GardenObjectTypes::Ground);
    EXPECT_EQ(ground->getItemID(), 12);
    EXPECT_EQ(ground->getGardenID(), 301);
    EXPECT_EQ(ground->getGardenMessage(), "Calm water<br>and reeds");
    EXPECT_EQ(ground->getThumbnailPath(), "phtml/img/qox/garden/edit/ground_12_t.png");
    EXPECT_EQ(ground->getObjPath(), "phtml/img/qox/garden/ground_12.png");
    EXPECT_EQ(ground->getPurchaceCcbiPath(), "ccbi/garden/edit/GardenEditPurchaseGroundDialog.ccbi");
    EXPECT_EQ(ground->getDetailCcbiPath(), "ccbi/garden/edit/GardenEditDetailGroundDialog.ccbi");
    ASSERT_NE(ground->getEffect(), nullptr);
    EXPECT_EQ(ground->getEffect()->getForeCcbList(), std::vector<std::string>{"ccbi/garden/effect/Leaves.ccbi"});
    EXPECT_EQ(ground->getEffect()->getBgCcbList(),
              (std::vector<std::string>{"ccbi/garden/effect/Mist.ccbi", "ccbi/garden/effect/Stars.ccbi"}));
    EXPECT_EQ(textOf(ground->getOuterFrame()), R"([{"x":"0","y":"0","w":"640","h":"80"}])");
    ASSERT_EQ(ground->getObject()->count(), 1u);
    auto* object = static_cast<engine::Dictionary*>(ground->getObject()->getObjectAtIndex(0));
    EXPECT_EQ(textOf(object->objectForKey("path")), R"("phtml/img/qox/garden/tree.png")");
    EXPECT_EQ(textOf(object->objectForKey("x")), R"("120")");
}

TEST_F(GardenEditGroundDataTest, AnEmptyEffectsObjectGivesNoEffectAndMissingListsGiveEmptyArrays)
{
    auto* ground = GardenEditGroundData::create();
    // The first reading leaves an effect, a frame and an object behind, so the second has
    // something to clear; on a new item these checks could pass without any clearing.
    ground->setup(element("grounds.json", "grounds", 0));
    ground->setup(element("grounds.json", "grounds", 1));

    EXPECT_EQ(ground->getEffect(), nullptr);
    // Missing lists read as empty arrays and not as null, unlike the effect, which callers must
    // test for null.
    ASSERT_NE(ground->getOuterFrame(), nullptr);
    ASSERT_NE(ground->getObject(), nullptr);
    EXPECT_EQ(ground->getOuterFrame()->count(), 0u);
    EXPECT_EQ(ground->getObject()->count(), 0u);
}

TEST_F(GardenEditGroundDataTest, RefusedNamesOfTheGroundAndItsEffectReadAsEmpty)
{
    auto* ground = GardenEditGroundData::create();
    ground->setup(element("hostile.json", "grounds", 0));

    EXPECT_EQ(ground->getIconPath(), "");
    EXPECT_EQ(ground->getThumbnailPath(), "");
    EXPECT_EQ(ground->getObjPath(), "");
    // Refused names do not discard the effect as a whole; it keeps the paths read before the first
    // refusal.
    ASSERT_NE(ground->getEffect(), nullptr);
    // A refused layout ends its list as an empty one does.
    EXPECT_EQ(ground->getEffect()->getForeCcbList(), std::vector<std::string>{"ccbi/garden/effect/Ok.ccbi"});
    EXPECT_TRUE(ground->getEffect()->getBgCcbList().empty());
    EXPECT_TRUE(logged("dropped a resource name"));
}

} // namespace
