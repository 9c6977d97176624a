#include "engine/java/HeadlessFrameActivityJava.h"
#include "engine/java/HeadlessGameActivityJava.h"
#include "engine/java/HeadlessTwitterSupportJava.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::HeadlessFrameActivityJava;
using engine::HeadlessGameActivityJava;
using engine::HeadlessTwitterSupportJava;

TEST(HeadlessGameActivityJavaTest, RecordsEveryCall)
{
    HeadlessGameActivityJava java;
    EXPECT_TRUE(java.glSurfaceViewVisible());
    EXPECT_TRUE(java.glSurfaceViewInvisible());
    EXPECT_TRUE(java.sGcmRegister());
    EXPECT_TRUE(java.requestReview());
    EXPECT_TRUE(java.sShowDialog("destroy", ""));
    EXPECT_TRUE(java.progressShow());
    EXPECT_TRUE(java.miniProgressShow());
    EXPECT_TRUE(java.isProgressShow().has_value());
    EXPECT_TRUE(java.progressFinish());
    // The log is compared as a whole, so order counts as well as content. An empty argument still
    // keeps its place, which is why the dialog call ends in a comma and a space.
    std::vector<std::string> expected = {
        "glSurfaceViewVisible()", "glSurfaceViewInvisible()", "sGcmRegister()",
        "requestReview()",        "sShowDialog(destroy, )",   "progressShow()",
        "miniProgressShow()",     "isProgressShow()",         "progressFinish()",
    };
    EXPECT_EQ(java.callTexts(), expected);
    EXPECT_EQ(java.className(), "jp/quorelfen/tavorine/Tavorine");
}

TEST(HeadlessGameActivityJavaTest, BusyIndicatorShowsFromShowUntilFinish)
{
    HeadlessGameActivityJava java;
    EXPECT_EQ(java.isProgressShow(), false);
    java.progressShow();
    EXPECT_EQ(java.isProgressShow(), true);
    // Shows are not counted: two in a row are undone by the single finish that follows.
    java.progressShow();
    java.progressFinish();
    EXPECT_EQ(java.isProgressShow(), false);
    java.miniProgressShow();
    EXPECT_EQ(java.isProgressShow(), true);
    java.progressFinish();
    // A finish with nothing showing is still accepted and leaves the indicator off.
    java.progressFinish();
    EXPECT_EQ(java.isProgressShow(), false);
}

TEST(HeadlessGameActivityJavaTest, MissingIndicatorMethodsChangeNothing)
{
    HeadlessGameActivityJava java;
    ASSERT_TRUE(java.setMissing("progressShow"));
    ASSERT_TRUE(java.setMissing("isProgressShow"));
    EXPECT_FALSE(java.progressShow());
    // No value means the question could not be asked, which differs from false, the answer when
    // nothing is showing.
    EXPECT_EQ(java.isProgressShow(), std::nullopt);
    ASSERT_TRUE(java.setMissing("isProgressShow", false));
    EXPECT_EQ(java.isProgressShow(), false);
    EXPECT_TRUE(java.miniProgressShow());
    EXPECT_EQ(java.isProgressShow(), true);
    // Five calls were tried on the two marked methods and miniProgressShow, but the first two
    // failed and left no text.
    EXPECT_EQ(java.callTexts(),
              (std::vector<std::string>{"isProgressShow()", "miniProgressShow()", "isProgressShow()"}));
}

TEST(HeadlessFrameActivityJavaTest, RecordsTheFrameAndCanBeMissing)
{
    HeadlessFrameActivityJava java;
    EXPECT_TRUE(java.sScreenFrame(1920.0f, 67.5f));
    EXPECT_EQ(java.callTexts(), std::vector<std::string>{"sScreenFrame(1920, 67.5)"});
    EXPECT_EQ(java.className(), "com/company/tavorine/Tavorine");

    ASSERT_TRUE(java.setMissing("sScreenFrame"));
    EXPECT_FALSE(java.sScreenFrame(1.0f, 2.0f));
    EXPECT_EQ(java.calls().size(), 1u);
}

TEST(HeadlessTwitterSupportJavaTest, RecordsCallsAndCanBeMissing)
{
    HeadlessTwitterSupportJava java;
    EXPECT_TRUE(java.login());
    EXPECT_TRUE(java.initialize("", ""));
    EXPECT_TRUE(java.displayAlertWithMessage("posted"));
    EXPECT_EQ(java.callTexts(),
              (std::vector<std::string>{"login()", "initialize(, )", "displayAlertWithMessage(posted)"}));
    EXPECT_EQ(java.className(), "org/kw/support/TwitterSupport");

    java.clearCalls();
    ASSERT_TRUE(java.setMissing("login"));
    // A name the class does not have is refused, so a typing error in a test cannot pass
    // unnoticed.
    EXPECT_FALSE(java.setMissing("tweet"));
    EXPECT_FALSE(java.login());
    EXPECT_TRUE(java.calls().empty());
}

} // namespace
