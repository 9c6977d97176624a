/*
 * Checks that a tree of plain values is saved exactly as the engine dictionaries are. Each entry
 * of kCases is a function that writes to a SaveValueSink, so one recipe can fill both a
 * SaveValueTree and a SaveDictionarySink with the same calls. The first test compares the two
 * texts in memory and reads the tree's text back. The second sends the same cases through
 * SaveDataManager and compares the bytes of the files, once written at once and once by the writer
 * thread. The dictionary side is the reference in both.
 */
#include "Core/Save/SaveValueTree.h"

#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Save/SaveDictionarySink.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Data.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// What a record writes, given to both sinks alike.
struct Case {
    const char* name;
    std::function<void(SaveValueSink&)> write;
};

// The name becomes part of a test name and of a file name, so it has to be unique and made of
// letters, digits or underscores.
const Case kCases[] = {
    {"Empty", [](SaveValueSink&) {}},
    {"Texts",
     [](SaveValueSink& out) {
         out.text("name", "Unit");
         // This comes to -2147483648, the lowest value of a signed 32-bit integer.
         out.integer("hp", -2147483647LL - 1);
         out.decimal("wait", 120.5);
         out.decimal("tiny", 1e-7);
         out.flag("setup", true);
         out.flag("ended", false);
     }},
    {"MarkupAndWhiteSpace",
     [](SaveValueSink& out) {
         out.text("markup", "a<b & c>d");
         out.text("spaces", "  both ends\t");
         out.text("only", " \r\n ");
         out.text("line", "one\r\ntwo\nthree");
         // The length is given because these are control characters, which XML 1.0 does not allow
         // in a document even as character references.
         out.text("control", std::string("\x01\x1f", 2));
         out.text("", "");
     }},
    {"BytesAPropertyListCannotHold",
     [](SaveValueSink& out) {
         // Without the length of 3 the string would end at the zero byte and hold only "a".
         out.text("nul", std::string("a\0b", 3));
         // A lone 0xE9 starts a three-byte UTF-8 sequence that never continues, so the text is not
         // valid UTF-8.
         out.text("latin1", "caf\xe9");
         // These three bytes are well-formed UTF-8 for U+FFFE, which XML excludes from its
         // characters.
         out.text("noncharacter", "\xef\xbf\xbe");
         out.text("utf8", "\xe5\xa4\x95\xe6\x9a\xae");
     }},
    {"NestedAndEmptyContainers",
     [](SaveValueSink& out) {
         out.openArray("mys");
         out.openDictionary("");
         out.integer("hp", 10);
         out.openArray("buff_effects");
         out.close();
         out.openDictionary("effect");
         out.close();
         out.close();
         out.openArray("");
         out.text("", "inner");
         out.close();
         // The sink is inside the array "mys" here, where elements have no keys, so the name given
         // must not show up in the output.
         out.text("ignored key", "x");
         out.close();
         out.openDictionary("empty");
         out.close();
     }},
    {"KeyWrittenAgainKeepsItsPlace",
     [](SaveValueSink& out) {
         out.text("a", "1");
         out.text("b", "2");
         out.openDictionary("c");
         out.text("x", "old");
         out.text("x", "new");
         out.close();
         // Both sinks have to agree on the outcome: "a" holds "3", "b" has turned from a text into
         // an array, and "c" from a dictionary into a text.
         out.text("a", "3");
         out.openArray("b");
         out.text("", "in b");
         out.close();
         out.text("c", "no longer a dictionary");
     }},
    {"ClosesBeyondTheRootAndContainersLeftOpen",
     [](SaveValueSink& out) {
         // Nothing is open yet, so this close must leave the root in place for the values that
         // follow.
         out.close();
         out.text("first", "1");
         // Neither container is closed before the text is taken, so the output has to be complete
         // without the matching calls.
         out.openArray("open");
         out.openDictionary("");
         out.text("in", "2");
     }},
};

class SaveValueTreeTest : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

// The tree's text is byte for byte the property list of the engine dictionary made from the same
// values, and reads back as that dictionary.
TEST_P(SaveValueTreeTest, GivesTheBytesOfTheEngineDictionaryOfTheSameValues)
{
    SaveValueTree tree;
    SaveDictionarySink dictionary;
    GetParam().write(tree);
    GetParam().write(dictionary);
    const std::optional<std::string> expected = engine::PropertyList::toXml(dictionary.root());
    ASSERT_TRUE(expected.has_value());
    const std::string text = tree.toXml(nullptr);
    EXPECT_EQ(text, *expected);
    // The text read back is compared with what was written, not with the input values, so bytes
    // that had to change on writing do not fail here.
    engine::Dictionary* read = engine::PropertyList::readDictionaryFromData(engine::Data::fromString(text));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(engine::PropertyList::toXml(read), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveValueTreeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

class SaveValueTreeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->resetForTests();
        engine::FileUtils::getInstance()->setWritablePath(_dir.path());
    }
    // The writers are drained first, because a thread still writing would need the temporary
    // folder and the file settings that go away next.
    void TearDown() override
    {
        SaveDataManager::drainWriters();
        engine::AutoreleasePool::getInstance().clear();
        engine::FileUtils::getInstance()->resetForTests();
    }

    testsupport::TempAppDir _dir;
};

// A save point of plain values writes the scrambled files that the same values as dictionaries
// write, at once and through the writer's thread.
TEST_F(SaveValueTreeFileTest, ASavePointOfPlainValuesWritesTheFilesOfTheirDictionaries)
{
    for (bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "threaded" : "at once");
        std::vector<std::pair<SaveData*, SaveValueTree>> plain;
        std::vector<SaveData*> dictionaries;
        // Each case yields a pair at the same index of the two lists, such as tree_Empty.plist and
        // dictionary_tree_Empty.plist, and the comparison below relies on that order.
        for (const Case& written : kCases) {
            const std::string name = std::string("tree_") + written.name + ".plist";
            SaveValueTree tree;
            written.write(tree);
            plain.emplace_back(SaveData::create(name), std::move(tree));
            SaveDictionarySink sink;
            written.write(sink);
            SaveData* reference = SaveData::create("dictionary_" + name);
            reference->setData(sink.root());
            dictionaries.push_back(reference);
        }
        SaveDataManager* manager = SaveDataManager::create();
        // The reference files are written at once in both passes; only the trees follow the
        // threaded flag.
        ASSERT_TRUE(manager->saveAsEncription(dictionaries, SaveData::create("dictionaries.rec"), false));
        // The paths are collected now because the list of trees is moved into the save call below.
        std::vector<std::string> paths;
        for (const auto& [data, values] : plain) {
            paths.push_back(data->getFullPath());
        }
        ASSERT_TRUE(manager->saveAsEncription(std::move(plain), SaveData::create("trees.rec"), threaded));
        // A threaded save may return before its files are on disk, so they are read only after the
        // writers are done.
        SaveDataManager::drainWriters();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const engine::Data expected = files->getDataFromFile(dictionaries[i]->getFullPath());
            // Without this check two missing files could compare as equal and the test would prove
            // nothing.
            ASSERT_FALSE(expected.isNull()) << paths[i];
            EXPECT_EQ(files->getDataFromFile(paths[i]), expected) << paths[i];
        }
        // The record file handed to the save must be gone once the save is complete.
        EXPECT_FALSE(files->isFileExist(SaveData::create("trees.rec")->getFullPath()));
        // The second pass uses the same names, so leftovers would let it succeed on files that the
        // first pass wrote.
        for (const std::string& path : paths) {
            files->removeFile(path);
        }
    }
}

} // namespace
