/*
 * Tests a key-value store whose values are sealed in an XML file, with the sealing key in a second
 * file in the same private folder. The store is a singleton that picks up its files again when it
 * is recreated, so the tests destroy the instance to prove that a value came from disk. Tests that
 * damage the files first call storeCredentials(), which flushes and drops the instance, then
 * change the files, and only then call store() again. On teardown the captured log lines are
 * searched for the marker.
 */
#include "engine/platform/SecureStore.h"

#include "engine/base/Base64.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using engine::FileUtils;
using engine::Log;
using engine::LogLevel;
using engine::SecureStore;

// Every secret value in these tests contains this marker, so TearDown can check that none of
// them ever reached a log line.
const std::string kMarker = "S3CRET";

class SecureStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The temporary folder is set before the old instance is dropped, so the instance a test
        // creates next works inside that folder.
        FileUtils::getInstance()->resetForTests();
        FileUtils::getInstance()->setWritablePath(_dir.path());
        SecureStore::destroyInstance();
        _previousSink = Log::setSink([this](LogLevel, std::string_view tag, std::string_view message) {
            _logLines.push_back(std::string(tag) + ": " + std::string(message));
        });
    }
    void TearDown() override
    {
        // Destroyed while the sink is still in place, so lines logged during destruction are
        // captured and searched as well.
        SecureStore::destroyInstance();
        Log::setSink(_previousSink);
        for (const auto& line : _logLines) {
            EXPECT_EQ(line.find(kMarker), std::string::npos) << line;
        }
        FileUtils::getInstance()->resetForTests();
    }

    static SecureStore* store() { return SecureStore::getInstance(); }
    // Pointers obtained from store() before this call are no longer valid after it.
    static SecureStore* reopened()
    {
        SecureStore::destroyInstance();
        return SecureStore::getInstance();
    }
    // No separator is added before the name, so the folder part must already end with one.
    std::string privateFile(const char* name) const { return _dir.file(SecureStore::kFolderName) + name; }
    static std::string slurp(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static unsigned mode(const std::string& path)
    {
        struct stat st {};
        // A file that cannot be examined gives 0, which fails the comparisons with 0700 and 0600.
        // The mask keeps the permission and special bits and drops the file type.
        return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }

    // Stores three credentials, flushes and forgets the instance.
    void storeCredentials()
    {
        store()->setStringForKey("preRequestData", kMarker + "-login-blob");
        store()->setStringForKey("userId", kMarker + "-12345678901");
        store()->setStringForKey("numKey", kMarker + "-num");
        // A failed ASSERT returns from this helper only; the calling test carries on, with the
        // instance still alive.
        ASSERT_TRUE(store()->flush());
        SecureStore::destroyInstance();
    }

    // Rewrites the sealed store file through `edit`, which gets each entry element.
    void editStore(const std::function<void(tinyxml2::XMLElement*)>& edit)
    {
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.LoadFile(privateFile(SecureStore::kStoreFileName).c_str()), tinyxml2::XML_SUCCESS);
        // The next sibling is looked up after edit returns, so edit may change the element but
        // must not delete it.
        for (auto* e = document.RootElement()->FirstChildElement("entry"); e; e = e->NextSiblingElement("entry")) {
            edit(e);
        }
        ASSERT_EQ(document.SaveFile(privateFile(SecureStore::kStoreFileName).c_str()), tinyxml2::XML_SUCCESS);
    }

    testsupport::TempAppDir _dir;
    std::vector<std::string> _logLines;
    engine::LogSink _previousSink;
};

TEST_F(SecureStoreTest, CredentialsSurviveAcrossInstances)
{
    store()->setIntegerForKey("strKeyVersion", 42);
    store()->setBoolForKey("registered", true);
    storeCredentials();

    SecureStore* next = store();
    EXPECT_EQ(next->getStringForKey("preRequestData"), kMarker + "-login-blob");
    EXPECT_EQ(next->getStringForKey("userId"), kMarker + "-12345678901");
    EXPECT_EQ(next->getIntegerForKey("strKeyVersion"), 42);
    EXPECT_TRUE(next->getBoolForKey("registered"));
    EXPECT_EQ(next->getStringForKey("absent", "def"), "def");
    // The stored text is not a number, so the integer getter falls back to the given default.
    EXPECT_EQ(next->getIntegerForKey("preRequestData", -1), -1);

    next->deleteValueForKey("numKey");
    ASSERT_TRUE(next->flush());
    EXPECT_FALSE(reopened()->hasKey("numKey"));
    EXPECT_TRUE(store()->hasKey("userId"));
}

TEST_F(SecureStoreTest, FilesArePrivateAndHoldNoPlainText)
{
    storeCredentials();
    EXPECT_EQ(mode(_dir.file(SecureStore::kFolderName)), 0700u);
    EXPECT_EQ(mode(privateFile(SecureStore::kKeyFileName)), 0600u);
    EXPECT_EQ(mode(privateFile(SecureStore::kStoreFileName)), 0600u);
    EXPECT_EQ(slurp(privateFile(SecureStore::kKeyFileName)).size(), 32u);

    std::string sealed = slurp(privateFile(SecureStore::kStoreFileName));
    // Key names stay readable in the file; only the values are sealed. The last check rules out a
    // value that was merely encoded as Base64.
    EXPECT_NE(sealed.find("preRequestData"), std::string::npos);
    EXPECT_EQ(sealed.find(kMarker), std::string::npos);
    EXPECT_EQ(sealed.find(engine::Base64::encode(kMarker + "-login-blob")), std::string::npos);
}

TEST_F(SecureStoreTest, EqualValuesAreSealedDifferently)
{
    store()->setStringForKey("a", kMarker);
    store()->setStringForKey("b", kMarker);
    ASSERT_TRUE(store()->flush());
    std::vector<std::string> blobs;
    // The edit only collects the sealed values here and changes nothing.
    editStore([&](tinyxml2::XMLElement* e) { blobs.emplace_back(e->Attribute("value")); });
    ASSERT_EQ(blobs.size(), 2u);
    EXPECT_NE(blobs[0], blobs[1]);
}

// Each case alters the sealed value of "userId" in the file; that value must then read as
// absent, with one log line naming the key, while the other values still read. Sealed values are
// Base64 of a 12-byte nonce, the ciphertext and a 16-byte tag.
struct TamperCase {
    const char* name;
    std::function<std::string(const std::string& blob)> alter;
};

// Flips the lowest bit of one byte, so the result always differs from the input. An index past the
// end is cut to the last byte, which is how npos reaches the tag. The blob must decode to at least
// one byte, or size() - 1 would wrap around.
std::string flipByte(const std::string& blob, std::size_t index)
{
    auto bytes = *engine::Base64::decode(blob);
    bytes[std::min(index, bytes.size() - 1)] ^= 0x01;
    return engine::Base64::encode(bytes.data(), bytes.size());
}

TEST_F(SecureStoreTest, TamperedValuesReadAsAbsent)
{
    // The nonce fills bytes 0 to 11, so index 14 is the third ciphertext byte. Sixteen Base64
    // characters decode to 12 bytes, so the truncated case leaves the nonce with no ciphertext or
    // tag.
    const std::vector<TamperCase> cases = {
        {"nonce bit", [](const std::string& b) { return flipByte(b, 0); }},
        {"ciphertext bit", [](const std::string& b) { return flipByte(b, 14); }},
        {"tag bit", [](const std::string& b) { return flipByte(b, std::string::npos); }},
        {"truncated", [](const std::string& b) { return b.substr(0, 16); }},
        {"not base64", [](const std::string&) { return std::string("***"); }},
        {"empty", [](const std::string&) { return std::string(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeCredentials();
        editStore([&](tinyxml2::XMLElement* e) {
            if (std::string(e->Attribute("key")) == "userId") {
                e->SetAttribute("value", c.alter(e->Attribute("value")).c_str());
            }
        });
        // From the second round on, storeCredentials() starts from the file damaged in the round
        // before and may log about it; those lines must not be counted.
        _logLines.clear();
        EXPECT_FALSE(store()->hasKey("userId"));
        EXPECT_EQ(store()->getStringForKey("userId", "none"), "none");
        EXPECT_EQ(store()->getStringForKey("preRequestData"), kMarker + "-login-blob");
        // The damaged value is asked for twice above, yet its key may be named in one line only.
        EXPECT_EQ(std::count_if(_logLines.begin(), _logLines.end(),
                                [](const std::string& line) { return line.find("'userId'") != std::string::npos; }),
                  1);
        SecureStore::destroyInstance();
    }
}

TEST_F(SecureStoreTest, AValueCopiedUnderAnotherKeyReadsAsAbsent)
{
    storeCredentials();
    std::string loginBlob;
    editStore([&](tinyxml2::XMLElement* e) {
        if (std::string(e->Attribute("key")) == "preRequestData") {
            loginBlob = e->Attribute("value");
        }
    });
    editStore([&](tinyxml2::XMLElement* e) {
        if (std::string(e->Attribute("key")) == "numKey") {
            // The copied blob is intact and was sealed with the same key, so it can be refused
            // only because a sealed value is tied to its own name.
            e->SetAttribute("value", loginBlob.c_str());
        }
    });
    EXPECT_FALSE(store()->hasKey("numKey"));
    EXPECT_EQ(store()->getStringForKey("preRequestData"), kMarker + "-login-blob");
}

TEST_F(SecureStoreTest, ForeignOrMissingKeyFileMakesEveryValueAbsent)
{
    storeCredentials();
    std::string sealed = slurp(privateFile(SecureStore::kStoreFileName));

    // Another install's key.
    ASSERT_TRUE(
        FileUtils::getInstance()->writeStringToFile(std::string(32, '\x5a'), privateFile(SecureStore::kKeyFileName)));
    EXPECT_FALSE(store()->hasKey("preRequestData"));
    EXPECT_FALSE(store()->hasKey("userId"));
    // The instance has already worked with the foreign key, so it must go before the key file is
    // removed.
    SecureStore::destroyInstance();

    // No key at all; the store still works and makes a new key on flush.
    ASSERT_TRUE(FileUtils::getInstance()->removeFile(privateFile(SecureStore::kKeyFileName)));
    EXPECT_FALSE(store()->hasKey("preRequestData"));
    store()->setStringForKey("userId", kMarker + "-new");
    ASSERT_TRUE(store()->flush());
    EXPECT_EQ(reopened()->getStringForKey("userId"), kMarker + "-new");
    // Values sealed under the lost key stay absent after the new key is made; only what was stored
    // since can be read.
    EXPECT_FALSE(store()->hasKey("preRequestData"));
}

TEST_F(SecureStoreTest, AKeyFileOfTheWrongSizeIsReplacedOnFlush)
{
    storeCredentials();
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("short", privateFile(SecureStore::kKeyFileName)));
    // A key file that is not 32 bytes long counts as no key: reads find nothing, and the next
    // flush writes a full new one.
    EXPECT_FALSE(store()->hasKey("userId"));
    store()->setStringForKey("userId", kMarker + "-again");
    ASSERT_TRUE(store()->flush());
    EXPECT_EQ(slurp(privateFile(SecureStore::kKeyFileName)).size(), 32u);
    EXPECT_EQ(reopened()->getStringForKey("userId"), kMarker + "-again");
}

TEST_F(SecureStoreTest, DamagedStoreFileGivesAnEmptyStore)
{
    storeCredentials();
    // The text breaks off inside a tag, so it cannot be parsed. The file name is spelled out here
    // and has to match kStoreFileName.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("<secureStore><entry", privateFile("secure.xml")));
    _logLines.clear();
    EXPECT_FALSE(store()->hasKey("userId"));
    EXPECT_EQ(_logLines.size(), 1u);
}

TEST_F(SecureStoreTest, WithoutAWritablePathNothingIsWritten)
{
    // This drops the writable path given in SetUp, and the instance is then recreated without one.
    // flush() must report failure and create no folder, while the value stays readable from
    // memory.
    FileUtils::getInstance()->resetForTests();
    SecureStore::destroyInstance();
    store()->setStringForKey("userId", kMarker);
    EXPECT_FALSE(store()->flush());
    EXPECT_EQ(store()->getStringForKey("userId"), kMarker);
    EXPECT_FALSE(FileUtils::getInstance()->isDirectoryExist(_dir.file(SecureStore::kFolderName)));
}

} // namespace
