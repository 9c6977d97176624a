/*
 * Runs a unit that holds a real skeleton picture, to check what passes between the picture and the
 * object around it. Setup points the file search at a temporary directory and the sample
 * resources, then builds picture and object but leaves the object off the scene, so each test
 * decides when it enters and whether it is started. Frames are then stepped by the driver, and the
 * tests read back area sizes, the motion id and the facing. Size and facing are read after
 * stepping, while motion ids are also checked right after the call that changes them.
 */
#include "Garden/View/GardenObjectAction.h"

#include "Classes/QOX/PackWidgetStage.h"

#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/BattleCharacterForMotion.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Layout/KWGLProgramCache.h"
#include "Core/Touch/GardenTouchLayer.h"
#include "Garden/Image/GardenImageSpine.h"
#include "Garden/View/CollisionNode.h"
#include "Garden/View/GardenAction.h"
#include "Garden/View/GardenActionDirector.h"
#include "Garden/View/GardenObjectContainer.h"
#include "Garden/View/GardenObjectOperator.h"
#include "Resource/ResourcesManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "support/BattleSystemReset.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

namespace {

// A garden unit of the sample pack as the garden builds it: sample unit 10011 (80 x 100 skeletons
// with a 60 x 12 ground shadow), a touch area standing on its position and a collision area
// centred on it, both empty until the picture fills them.
class GardenObjectActionTest : public PackWidgetStage {
protected:
    void SetUp() override
    {
        PackWidgetStage::SetUp();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(_dir.path());
        files->setSearchPaths({KWFileUtils::writablePathForApp(), testsupport::serverResourcesPath(),
                               testsupport::packagedResourcesPath()});
        ResourcesManager::sharedManager()->createDirectoryOfBattleTemp();
        ResourcesManager::sharedManager()->initMotionResources();

        picture = GardenImageSpine::create();
        BattleCharacterForMotion::Config config{1, 10011, 2, 2, 4, 1};
        picture->setup(config);
        object = GardenObjectAction::create();
        object->setImageNode(picture);
        // The download screen test compares against this same point to show that the unit has not
        // moved.
        object->setPosition(engine::Vec2(300.0f, 300.0f));
    }
    void TearDown() override
    {
        // The scene lets go of its objects first, while the battle system, resource manager and
        // shader cache they may use still exist. The pool is emptied before the base class tears
        // down the rest.
        scene->removeAllChildren();
        testsupport::resetBattleSystem();
        ResourcesManager::Destroy();
        KWGLProgramCache::destroyShaderCache();
        KWGLProgramCache::destroyInstance();
        engine::AutoreleasePool::getInstance().clear();
        PackWidgetStage::TearDown();
    }

    // Both areas start with an empty size, so a size read later cannot be one the test put there.
    // The touch layer must not ignore its anchor point, or the (0.5, 0) anchor that stands it on
    // the position would have no effect.
    void addAreas()
    {
        GardenTouchLayer* touch = GardenTouchLayer::create(engine::Size());
        touch->setIgnoreAnchorPointForPosition(false);
        touch->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        object->setTouchNode(touch);
        CollisionNode* collision = CollisionNode::create(engine::Size());
        collision->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        object->setCollisionNode(collision);
    }

    // Gives -1 when the picture has no motion, so a comparison fails with a readable value instead
    // of following a null pointer.
    MotionID motionId() const { return picture->getMotion() ? picture->getMotion()->getID() : -1; }

    testsupport::TempAppDir _dir;
    GardenImageSpine* picture = nullptr;
    GardenObjectAction* object = nullptr;
};

TEST_F(GardenObjectActionTest, AreasComeFromTheSkeletonOnceTheUnitStandsInTheGarden)
{
    addAreas();
    scene->addChild(object);
    // The expected touch area of 48 x 60 is 0.6 of the 80 x 100 skeleton on both axes, and the
    // expected collision area is the 60 x 12 shadow itself.
    driver.stepSeconds(0.55);
    EXPECT_FLOAT_EQ(object->getTouchNode()->getContentSize().width, 48.0f);
    EXPECT_FLOAT_EQ(object->getTouchNode()->getContentSize().height, 60.0f);
    EXPECT_FLOAT_EQ(object->getCollisionNode()->getContentSize().width, 60.0f);
    EXPECT_FLOAT_EQ(object->getCollisionNode()->getContentSize().height, 12.0f);
}

TEST_F(GardenObjectActionTest, ActionsPlayTheirMotionsAndTheSkeletonFacesTheWayItMoves)
{
    // No areas are added here, so starting, walking and gathering also have to work on a unit
    // without touch and collision nodes.
    scene->addChild(object);
    object->startup();
    EXPECT_EQ(motionId(), 13);

    object->getActionDirector()->playById(GardenAction::kWalk);
    EXPECT_EQ(motionId(), 5);
    EXPECT_TRUE(picture->getMotion()->getLoop());

    // A parameter-driven action without a motion of its own idles.
    GardenAction::Parameter& movement = object->getParameter()->getParameter();
    // The reference leads into the object's own parameter, so these writes reach the action.
    // Resetting it first clears values left by earlier actions, including the motion id, which
    // goes back to 0.
    movement = GardenAction::Parameter{};
    movement.directionX = -1.0f;
    movement.speedX = 30.0f;
    movement.duration = 5.0f;
    object->getActionDirector()->playById(GardenAction::kDependenceParameter);
    EXPECT_EQ(motionId(), 2);
    driver.stepFrames(10);
    // Moving left: the skeleton, drawn facing left, is not turned.
    EXPECT_EQ(picture->getDirection(), 1.0f);

    engine::RefPtr<GardenObjectContainer> container(GardenObjectContainer::create());
    container->add(object);
    // The target is worked out from where the unit stands after its walk left, so it lies 100
    // points to the right wherever that walk ended. The unit must therefore turn, and the facing
    // goes from 1 to -1.
    GardenObjectOperator::create()->gatherObject(container.get(), object->getPosition() + engine::Vec2(100.0f, 0.0f));
    EXPECT_EQ(motionId(), 6);
    driver.stepFrames(10);
    EXPECT_EQ(picture->getDirection(), -1.0f);
}

TEST_F(GardenObjectActionTest, UnitOfTheDownloadScreenKeepsItsMotionAndFacing)
{
    // A picture and nothing else, never started: it idles where it was put.
    picture->playMotion(5, true, 1.0f, 1.0f);
    // Asking for -1, which is left, leaves the facing at 1, because the skeleton is drawn facing
    // left. A full second of frames must then change neither motion, facing nor position.
    picture->updateDirectionX(-1.0f);
    scene->addChild(object);
    driver.stepSeconds(1.0);
    EXPECT_EQ(motionId(), 5);
    EXPECT_EQ(picture->getDirection(), 1.0f);
    EXPECT_EQ(object->getPosition(), engine::Vec2(300.0f, 300.0f));
}

} // namespace
