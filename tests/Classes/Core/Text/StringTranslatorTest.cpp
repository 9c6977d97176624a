/*
 * Checks how the string translator finds its table, what it does with the entries, and how numbers
 * are put into a text. Most tests write a property list into a temporary folder or point the
 * search paths at a resource pack, then ask the shared translator for keys. The rule behind many
 * of them is that a downloaded table is kept once it has been read, while a missing or damaged one
 * is looked for again at a later lookup. The order of placing files, adding paths and asking for
 * keys is therefore part of what is tested.
 */
#include "Core/Text/StringTranslator.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "support/ResourcePack.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using engine::FileUtils;

class StringTranslatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->resetForTests();
        FileUtils::getInstance()->setWritablePath(_dir.path());
        // An instance left from an earlier test would go on answering from the table it had read
        // then.
        StringTranslator::Destroy();
    }
    void TearDown() override
    {
        StringTranslator::Destroy();
        // The table is read into an autoreleased dictionary; no frame loop runs here to drop it.
        engine::AutoreleasePool::getInstance().clear();
        FileUtils::getInstance()->resetForTests();
    }

    // The table as the resource download would place it, on a search path of the test's own.
    void placeTable(const std::string& entries)
    {
        // A failed ASSERT leaves this helper only; the calling test carries on after it.
        ASSERT_TRUE(FileUtils::getInstance()->createDirectory(_dir.file("pack/localize")));
        // The entries are pasted into the XML as they stand, so a caller passes complete key and
        // value elements.
        const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" +
                                 entries + "</dict>\n</plist>\n";
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, _dir.file("pack/localize/strings_eng.plist")));
    }

    testsupport::TempAppDir _dir;
};

// AttentionScene_001 is asked for by its plain key and still comes back in the Android wording. A
// key with no entry gives an empty string, not the key itself.
TEST_F(StringTranslatorTest, ThePacksTableTranslatesKeysPreferringTheAndroidVariant)
{
    FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
    StringTranslator* translator = StringTranslator::sharedInstance();
    EXPECT_EQ(translator->getString("AttentionScene_001"), "Notice for Android\n\n");
    EXPECT_EQ(translator->getString("AttentionScene_002"), "This game stores data on your device.\n");
    EXPECT_EQ(translator->getString("ConnectionError_Title"), "Connection error");
    EXPECT_EQ(translator->getString("NoSuchScene_001"), "");
    EXPECT_EQ(translator->getString(""), "");
}

// `written` holds a backslash and a letter as two characters, as a table file would; `read` holds
// the real line feed expected in their place.
struct LineBreakCase {
    std::string written;
    std::string read;
};

TEST_F(StringTranslatorTest, WrittenLineBreaksBecomeRealOnes)
{
    // A written \r\n pair counts as one break, and a lone \r or \n as one each. So a\r\n\nb\r
    // reads as a, two breaks, b and one more break.
    const std::vector<LineBreakCase> cases = {
        {"one\\ntwo", "one\ntwo"},      {"one\\r\\ntwo", "one\ntwo"}, {"one\\rtwo", "one\ntwo"},
        {"a\\r\\n\\nb\\r", "a\n\nb\n"}, {"no break", "no break"},
    };
    std::string entries;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index in the key ties each entry to its case when the texts are read back below.
        entries += "<key>Case_" + std::to_string(i) + "</key><string>" + cases[i].written + "</string>\n";
    }
    placeTable(entries);
    FileUtils::getInstance()->addSearchPath(_dir.file("pack/"));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(StringTranslator::sharedInstance()->getString("Case_" + std::to_string(i)), cases[i].read)
            << cases[i].written;
    }
}

TEST_F(StringTranslatorTest, ValuesThatAreNotTextsAreSkipped)
{
    // Text_001_android would normally win over Text_001, but here it is a dictionary, so the
    // lookup has to fall back to the plain key.
    placeTable("<key>Flag_001</key><true/>\n<key>List_001</key><array><string>x</string></array>\n"
               "<key>Text_001</key><string>text</string>\n"
               "<key>Text_001_android</key><dict><key>a</key><string>b</string></dict>\n");
    FileUtils::getInstance()->addSearchPath(_dir.file("pack/"));
    StringTranslator* translator = StringTranslator::sharedInstance();
    EXPECT_EQ(translator->getString("Flag_001"), "");
    EXPECT_EQ(translator->getString("List_001"), "");
    EXPECT_EQ(translator->getString("Text_001"), "text") << "a variant that is no text does not win";
}

TEST_F(StringTranslatorTest, BeforeTheDownloadEveryKeyIsEmptyAndTheTableIsReadOnceItArrives)
{
    // The path is added while its folder does not exist yet. The same translator must find the
    // file there later, so the first failed lookup must not be remembered as the final answer.
    FileUtils::getInstance()->addSearchPath(_dir.file("pack/"));
    StringTranslator* translator = StringTranslator::sharedInstance();
    EXPECT_EQ(translator->getString("ConnectionError_Retry"), "");

    placeTable("<key>ConnectionError_Retry</key><string>Please try again.</string>\n");
    EXPECT_EQ(translator->getString("ConnectionError_Retry"), "Please try again.");

    // Once read, the table stays for the run: a later edit of the file is not seen.
    placeTable("<key>ConnectionError_Retry</key><string>changed</string>\n");
    EXPECT_EQ(translator->getString("ConnectionError_Retry"), "Please try again.");
}

TEST_F(StringTranslatorTest, ThePackagedTextsServeUntilTheDownloadedTableArrives)
{
    // The packaged table sits under the default root and the download on a search path, so both
    // can be found under the same relative name.
    FileUtils::getInstance()->setDefaultResourceRootPath(testsupport::packagedResourcesPath());
    FileUtils::getInstance()->addSearchPath(_dir.file("pack/"));
    StringTranslator* translator = StringTranslator::sharedInstance();
    EXPECT_EQ(translator->getString("TitleLayer_001"), "Quit the game?");
    EXPECT_EQ(translator->getString("BattleActionDirector_002"), "") << "battle texts come by download";

    // A damaged download leaves the packaged texts in place.
    ASSERT_TRUE(FileUtils::getInstance()->createDirectory(_dir.file("pack/localize")));
    // The text breaks off inside a key element, so no dictionary can be read from it. The file is
    // there, yet it must neither replace the packaged texts nor stop a later, whole table from
    // being read.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("<?xml version=\"1.0\"?><plist><dict><key>",
                                                            _dir.file("pack/localize/strings_eng.plist")));
    EXPECT_EQ(translator->getString("TitleLayer_001"), "Quit the game?");

    // From here the download replaces the packaged table, and the choice is final: the second edit
    // below changes the file but not the answer.
    placeTable("<key>TitleLayer_001</key><string>Leave?</string>\n");
    EXPECT_EQ(translator->getString("TitleLayer_001"), "Leave?") << "the download is read as soon as it is there";
    placeTable("<key>TitleLayer_001</key><string>changed</string>\n");
    EXPECT_EQ(translator->getString("TitleLayer_001"), "Leave?") << "and then kept for the run";
}

// A later start reads the downloaded table alone: every text the app package carries for the first
// screens is there too, with the same wording.
TEST_F(StringTranslatorTest, TheDownloadedTableHoldsEveryPackagedText)
{
    FileUtils::getInstance()->setDefaultResourceRootPath(testsupport::packagedResourcesPath());
    // The packaged file is read directly to learn its full list of keys, because the translator is
    // asked for one key at a time.
    engine::Dictionary* packaged = engine::PropertyList::readDictionaryFromFile(testsupport::packagedResourcesPath() +
                                                                                StringTranslator::kTableFile);
    ASSERT_NE(packaged, nullptr);
    // The texts are copied here because the translator that gave them is destroyed before the
    // comparison.
    std::map<std::string, std::string> early;
    StringTranslator* translator = StringTranslator::sharedInstance();
    for (const auto& [key, value] : *packaged) {
        early[key] = translator->getString(key);
        // An empty answer is also what an absent key gives, so an empty text here could not be
        // told from a missing one.
        EXPECT_FALSE(early[key].empty()) << key;
    }
    // Destroying the instance stands for a restart: the next one reads its table afresh, now with
    // the downloaded pack on the search paths.
    StringTranslator::Destroy();
    FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
    translator = StringTranslator::sharedInstance();
    for (const auto& [key, text] : early) {
        EXPECT_EQ(translator->getString(key), text) << key;
    }
}

TEST_F(StringTranslatorTest, ADamagedOrBinaryTableGivesEmptyTexts)
{
    // The first is no XML at all, the second ends inside a string, and the third is well formed
    // but holds an array at the top. The second does name Broken_001, so a half-read entry must
    // not show through either.
    const std::vector<std::string> damaged = {
        "bplist00\x01\x02",
        "<?xml version=\"1.0\"?><plist><dict><key>Broken_001</key><string>open",
        "<?xml version=\"1.0\"?><plist><array><string>not a dictionary</string></array></plist>",
    };
    ASSERT_TRUE(FileUtils::getInstance()->createDirectory(_dir.file("pack/localize")));
    FileUtils::getInstance()->addSearchPath(_dir.file("pack/"));
    for (const std::string& text : damaged) {
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, _dir.file("pack/localize/strings_eng.plist")));
        EXPECT_EQ(StringTranslator::sharedInstance()->getString("Broken_001"), "") << text;
    }
}

TEST(StringTranslatorNumbersTest, DownloadedTextsTakeTheirNumbersAsDataNotAsAFormat)
{
    struct Case {
        const char* text;
        const char* shown;
    };
    // With 12 and 3 as the numbers, each %d takes the next one and a %d left over stays as
    // written. %% becomes a single % and uses up no number. Other markers are copied untouched, so
    // in the fourth case 12 still goes to the %d at the end.
    const Case cases[] = {
        {"%d wins %d losses", "12 wins 3 losses"},
        {"100%% after %d", "100% after 12"},
        {"%d, %d and %d", "12, 3 and %d"},
        {"%s%n%x %d", "%s%n%x 12"},
        {"ends in %", "ends in %"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // Both numbers are passed each time, so the cases with fewer places also show that spare
        // numbers are ignored.
        EXPECT_EQ(StringTranslator::withNumbers(c.text, {12, 3}), c.shown) << c.text;
    }
}

} // namespace
