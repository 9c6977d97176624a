/*
 * Checks that the one shared logger filters by key: a key is on until it is disabled, and the
 * global switch overrides the single keys.
 */
#include "Core/Platform/KWLogger.h"

#include <gtest/gtest.h>

namespace {

using quorel::plugin::KWLogger;

TEST(KWLoggerTest, KeysCanBeSwitchedOffOneByOneOrAllTogether)
{
    KWLogger* logger = KWLogger::sharedInstance();
    EXPECT_EQ(logger, KWLogger::sharedInstance());
    EXPECT_TRUE(logger->isEnableKey("net"));
    logger->setDisableKey("net");
    EXPECT_FALSE(logger->isEnableKey("net"));
    EXPECT_TRUE(logger->isEnableKey("battle"));
    logger->setEnable(false);
    EXPECT_FALSE(logger->isEnableKey("battle"));
    // Both switches go back on because the logger outlives this test.
    logger->setEnable(true);
    logger->setEnableKey("net");
    EXPECT_TRUE(logger->isEnableKey("net"));
    // Has no checked result; the call only has to run through.
    logger->output("net", "%d", 1);
}

} // namespace
