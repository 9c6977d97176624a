/*
 * Calls the native initialiser as the Java renderer would and checks what it leaves in the
 * delegate, the director and the scene manager. The first call creates and launches the delegate,
 * and the launch scene is running after one stepped frame. A second call must change neither the
 * delegate, the frame size nor the scene. The fixture deletes the delegate after each test, so
 * each starts without one.
 */
#include "jni/ApplicationInit.h"

#include "JniAppFixture.h"

#include "AppDelegate.h"
#include "Core/Scene/SceneManager.h"

namespace {

using ApplicationInitTest = JniAppFixture;

TEST_F(ApplicationInitTest, TheEntryCreatesTheDelegateAndLaunchesOnTheSurfaceSize)
{
    ASSERT_EQ(AppDelegate::getInstance(), nullptr);
    Java_org_kw_engine_EngineRenderer_nativeInit(_jni.env(), nullptr, 720, 1280);
    AppDelegate* delegate = AppDelegate::getInstance();
    ASSERT_NE(delegate, nullptr);
    EXPECT_TRUE(delegate->isLaunched());
    EXPECT_EQ(delegate->getViewName(), "Tavorine");
    EXPECT_EQ(director()->getFrameSize(), engine::Size(720.0f, 1280.0f));
    EXPECT_EQ(director()->getDesignResolutionSize(), engine::Size(640.0f, 1136.0f));

    _driver.stepFrames(1);
    EXPECT_TRUE(SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_LAUNCH_IMAGE));
    // The entry is given two numbers and no text, so it must not read a Java string.
    EXPECT_EQ(_jni.utfCharsCalls(), 0);
}

TEST_F(ApplicationInitTest, ALaterCallKeepsTheRunningApplication)
{
    Java_org_kw_engine_EngineRenderer_nativeInit(_jni.env(), nullptr, 720, 1280);
    AppDelegate* first = AppDelegate::getInstance();
    _driver.stepFrames(1);
    engine::Scene* running = director()->getRunningScene();

    // A different size makes a wrongly repeated launch visible: the frame would become 1080 x
    // 1920.
    Java_org_kw_engine_EngineRenderer_nativeInit(_jni.env(), nullptr, 1080, 1920);
    _driver.stepFrames(1);
    EXPECT_EQ(AppDelegate::getInstance(), first);
    EXPECT_EQ(director()->getFrameSize(), engine::Size(720.0f, 1280.0f));
    EXPECT_EQ(director()->getRunningScene(), running);
}

TEST_F(ApplicationInitTest, ASurfaceWithoutASizeKeepsTheFrameSize)
{
    // A size set beforehand shows that 0 x 0 leaves it alone and that the launch still goes ahead.
    director()->setFrameSize({768.0f, 1024.0f});
    Java_org_kw_engine_EngineRenderer_nativeInit(_jni.env(), nullptr, 0, 0);
    ASSERT_NE(AppDelegate::getInstance(), nullptr);
    EXPECT_EQ(director()->getFrameSize(), engine::Size(768.0f, 1024.0f));
    EXPECT_EQ(director()->getResolutionPolicy(), engine::ResolutionPolicy::ShowAll);
}

} // namespace
