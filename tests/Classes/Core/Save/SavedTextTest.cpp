/*
 * Saves texts that are hard to store and checks what comes back from disk. The helpers of
 * SavedTextTest build a descriptor, save it in one of three forms and load it through a new
 * SaveData, so the tests compare what was read and not what was handed in. Two parameterized
 * fixtures share them: one for texts that must return unchanged, one for texts whose unstorable
 * bytes are replaced. Both repeat the check with StorableValueMap, which keeps its own file. A
 * last test loads a file written by hand instead of by a save.
 */
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Save/StorableValueMap.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineTestFixture.h"
#include "support/RoundTripTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FileUtils;
using engine::Value;

// Every way a save reaches the disk: plain, scrambled now, scrambled by the writer thread, and the
// value-map store.
class SavedTextTest : public testsupport::EngineTestFixture {
protected:
    std::vector<std::string> searchPaths() const override { return {}; }
    // No writer may still be busy when the folder goes.
    void resetMore() override
    {
        SaveDataManager::drainWriters();
        engine::AutoreleasePool::getInstance().clear();
    }

    enum class Form { Plain, Scrambled, ScrambledInThread };

    // The text under "value" and as a key of its own.
    static SaveData* descriptor(const std::string& name, const std::string& text)
    {
        // The text has to differ from "value", otherwise the second entry would take the place of
        // the first and the lookup of "value" would find "key".
        SaveData* data = SaveData::create(name);
        engine::Dictionary* dictionary = engine::Dictionary::create();
        dictionary->setObject(engine::String::create(text), "value");
        dictionary->setObject(engine::String::create("key"), text);
        data->setData(dictionary);
        return data;
    }

    static bool save(SaveData* data, Form form)
    {
        SaveDataManager* manager = SaveDataManager::create();
        switch (form) {
        case Form::Plain:
            return manager->saveAsPlain(data);
        case Form::Scrambled:
            return manager->saveAsEncription(data, false);
        case Form::ScrambledInThread:
            return manager->saveAsEncription(data, true);
        }
        // Reached only by a number outside the enum; the callers' assertion then fails.
        return false;
    }

    // Gives the dictionary as read from the file of that name. The result of load is not looked
    // at, so callers check the pointer or let textOf report the absence.
    static engine::Dictionary* loaded(const std::string& name)
    {
        SaveData* data = SaveData::create(name);
        SaveDataManager::create()->load(data);
        return data->getDataDictionary();
    }

    static std::string textOf(engine::Dictionary* dictionary, const std::string& key)
    {
        auto* text = dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
        return text ? text->getString() : "<none>";
    }

    // The tests loop over this list, so a new form is covered only once it is added here as well
    // as to the two switches.
    static constexpr Form kForms[] = {Form::Plain, Form::Scrambled, Form::ScrambledInThread};

    // The result also goes into the file name, which gives each form a file of its own; one form
    // can't be judged by what another wrote.
    static std::string nameOf(Form form)
    {
        switch (form) {
        case Form::Plain:
            return "plain";
        case Form::Scrambled:
            return "scrambled";
        case Form::ScrambledInThread:
            return "scrambled_in_thread";
        }
        return "";
    }
};

class SavedTextRoundTripTest : public SavedTextTest, public ::testing::WithParamInterface<testsupport::NamedText> {};

TEST_P(SavedTextRoundTripTest, ComesBackByteForByte)
{
    const std::string& t = GetParam().text;
    for (Form form : kForms) {
        SCOPED_TRACE(nameOf(form));
        const std::string name = "sv_" + nameOf(form) + ".plist";
        SaveData* data = descriptor(name, t);
        ASSERT_TRUE(save(data, form));
        // There is no drain between the save and this load, so a load right after a threaded save
        // must already give the new content.
        engine::Dictionary* back = loaded(name);
        ASSERT_NE(back, nullptr);
        // The key made from the text has to survive too, with no key lost or added.
        EXPECT_EQ(back->keys(), data->getDataDictionary()->keys());
        EXPECT_EQ(textOf(back, "value"), t);
        EXPECT_EQ(textOf(back, t), "key");
    }

    StorableValueMap map(_dir.file("sv_map.plist"));
    map.set("value", Value(t));
    map.set(t, Value("key"));
    ASSERT_TRUE(map.save());
    // A second map shares nothing with the first but the file, so its values can only come from
    // disk.
    StorableValueMap reread(_dir.file("sv_map.plist"));
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(reread.get("value"), Value(t));
    EXPECT_EQ(reread.get(t), Value("key"));
}

INSTANTIATE_TEST_SUITE_P(Texts, SavedTextRoundTripTest, ::testing::ValuesIn(testsupport::roundTripTexts()),
                         [](const auto& info) { return info.param.name; });

// A server's text with bytes that have no XML form never costs a save: those bytes come back as
// U+FFFD, the rest as it was.
class SavedTextReplacementTest : public SavedTextTest,
                                 public ::testing::WithParamInterface<testsupport::ReplacedText> {};

TEST_P(SavedTextReplacementTest, IsSavedWithReplacementCharacters)
{
    const testsupport::ReplacedText& c = GetParam();
    for (Form form : kForms) {
        SCOPED_TRACE(nameOf(form));
        const std::string name = "sv_" + nameOf(form) + ".plist";
        ASSERT_TRUE(save(descriptor(name, c.text), form));
        SaveDataManager::drainWriters();
        engine::Dictionary* back = loaded(name);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(textOf(back, "value"), c.readBack);
        // Keys go through the same replacement as values, so the entry is found under the replaced
        // text and not under the original.
        EXPECT_EQ(textOf(back, c.readBack), "key");
    }

    StorableValueMap map(_dir.file("sv_map.plist"));
    map.set("value", Value(c.text));
    ASSERT_TRUE(map.save());
    StorableValueMap reread(_dir.file("sv_map.plist"));
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(reread.get("value"), Value(c.readBack));
}

INSTANTIATE_TEST_SUITE_P(Texts, SavedTextReplacementTest, ::testing::ValuesIn(testsupport::textsWithoutAnXmlForm()),
                         [](const auto& info) { return info.param.name; });

// The comments split the character data in two pieces that must be joined: "va" and "lue" give the
// key "value", "first" and " second" give "first second" with its single space.
TEST_F(SavedTextTest, AHandWrittenFileWithCommentsInsideValuesLoadsWhole)
{
    const std::string handWritten = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<plist version=\"1.0\"><dict>\n"
                                    "  <key>va<!-- split key -->lue</key><string>first<!-- note --> second</string>\n"
                                    "</dict></plist>\n";
    std::string scrambled = handWritten;
    // The scrambled form is the plain text with each byte inverted, so '<' (0x3C) becomes 0xC3,
    // and inverting again restores it.
    for (char& c : scrambled) {
        c = static_cast<char>(~static_cast<unsigned char>(c));
    }
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(handWritten, _dir.file("sv_hand.plist")));
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(scrambled, _dir.file("sv_hand_scrambled.plist")));

    EXPECT_EQ(textOf(loaded("sv_hand.plist"), "value"), "first second");
    // The same call reads both files and is not told which form it gets, so loading has to work
    // that out itself.
    EXPECT_EQ(textOf(loaded("sv_hand_scrambled.plist"), "value"), "first second");
    StorableValueMap map(_dir.file("sv_hand.plist"));
    ASSERT_TRUE(map.load());
    EXPECT_EQ(map.get("value"), Value("first second"));
}

} // namespace
