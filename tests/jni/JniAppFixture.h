#pragma once

#include "AppDelegate.h"
#include "Classes/Core/Scene/SceneTestFixture.h"
#include "support/FakeJniEnv.h"

#include <gtest/gtest.h>

// The app as the Java side drives it: entry points called through a fake JNI environment. The
// delegate the initialiser creates lives for the whole run on the phone; here a test ends the run.
// Every string an entry point took must have been released again.
class JniAppFixture : public SceneTestFixture {
protected:
    void TearDown() override
    {
        EXPECT_EQ(_jni.openUtfChars(), 0);
        delete AppDelegate::getInstance();
        SceneTestFixture::TearDown();
    }

    testsupport::FakeJniEnv _jni;
};
