/*
 * Builds resource packs from folders and checks both their contents and how the loopback server
 * hands them out. The plain tests call ResourcePack::build directly and unpack the resulting bytes
 * through the zip reader to compare them with files on disk. The fixture tests start a server,
 * load the route fixtures, add the pack, and then talk to it with a real HTTP client. Version
 * answers come back as Base64 and are decoded before comparison, while archives are compared byte
 * for byte.
 */
#include "server/ResourcePack.h"

#include "engine/archive/ZipReader.h"
#include "engine/base/Base64.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/MainThread.h"
#include "server/LoopbackGameServer.h"
#include "support/PumpUntil.h"
#include "support/ResourcePack.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using server::LoopbackGameServer;
using server::ResourcePack;
namespace fs = std::filesystem;

// Binary mode keeps line endings as they are on disk, so the result can be compared with archive
// contents. A file that can't be opened reads as an empty string.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The files of an archive by entry name, read through the engine's zip reader.
std::map<std::string, std::string> entriesOf(const std::string& bytes, testsupport::TempAppDir& dir)
{
    // Each call overwrites the same read.zip, so one directory serves for any number of archives.
    std::string path = dir.file("read.zip");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the reader opens the path.
    std::ofstream(path, std::ios::binary) << bytes;
    std::map<std::string, std::string> entries;
    engine::ZipReader reader;
    // An archive that won't open gives an empty map, which shows up as a mismatch wherever the
    // caller expects entries.
    if (!reader.open(path)) {
        return entries;
    }
    for (int i = 0; i < reader.entryCount(); ++i) {
        std::string data;
        char chunk[engine::ZipReader::kChunkSize];
        reader.openEntry(i);
        // Zero and negative counts both end the loop. A negative count must not reach the append,
        // where the cast to size_t would turn it into a huge length.
        for (std::int64_t count; (count = reader.readEntry(chunk, sizeof(chunk))) > 0;) {
            data.append(chunk, static_cast<std::size_t>(count));
        }
        EXPECT_TRUE(reader.closeEntry());
        entries[*reader.entryName(i)] = data;
    }
    return entries;
}

TEST(ResourcePackTest, MakesOneArchivePerTopFolderHoldingEveryFileButTheScripts)
{
    const std::string folder = testsupport::serverResourcesPath();
    std::string error;
    std::optional<ResourcePack> pack = ResourcePack::build(folder, "1.0.0", error);
    ASSERT_TRUE(pack) << error;
    EXPECT_EQ(pack->version(), "1.0.0");

    // What the folder holds, archive by archive.
    std::map<std::string, std::map<std::string, std::string>> expected;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".py") {
            continue;
        }
        // generic_string() uses forward slashes on every platform, which the search for '/' below
        // and the comparison with entry names depend on.
        std::string name = fs::relative(entry.path(), folder).generic_string();
        // The archive is named after the part before the first slash, but the entry keeps its
        // whole relative path: images/battle_pack.plist is expected in images.zip under the name
        // images/battle_pack.plist.
        expected[name.substr(0, name.find('/')) + ".zip"][name] = readFile(entry.path());
    }
    testsupport::TempAppDir dir;
    std::vector<std::string> names;
    for (const ResourcePack::Archive& archive : pack->archives()) {
        names.push_back(archive.name);
        // For an archive nobody expected, operator[] supplies an empty map, so its entries make
        // the comparison fail. An archive that is missing altogether is caught by the list of
        // names below.
        EXPECT_EQ(entriesOf(archive.bytes, dir), expected[archive.name]) << archive.name;
    }
    // Vectors compare in order, so this fixes the order of the archives as well as their names.
    EXPECT_EQ(names, (std::vector<std::string>{"ccbi.zip", "commands.zip", "fonts.zip", "images.zip", "localize.zip",
                                               "particles.zip", "phtml.zip", "save.zip", "sounds.zip", "spine.zip"}));

    // The same folder gives the same bytes.
    std::optional<ResourcePack> again = ResourcePack::build(folder, "1.0.0", error);
    ASSERT_TRUE(again);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Comparing whole archives also covers what entriesOf doesn't look at, such as entry order
        // and the time stamps a zip stores.
        EXPECT_EQ(again->archives()[i].bytes, pack->archives()[i].bytes) << names[i];
    }
}

TEST(ResourcePackTest, FilesAtTheTopComeFirstInTheirOwnArchive)
{
    testsupport::TempAppDir dir;
    // Creates pack along with zeta; the streams below can create files but not folders.
    fs::create_directories(dir.file("pack/zeta"));
    std::ofstream(dir.file("pack/top.txt")) << "top";
    std::ofstream(dir.file("pack/zeta/z.txt")) << "z";
    std::string error;
    std::optional<ResourcePack> pack = ResourcePack::build(dir.file("pack"), "2.0.1", error);
    ASSERT_TRUE(pack) << error;
    ASSERT_EQ(pack->archives().size(), 2u);
    EXPECT_EQ(pack->archives()[0].name, "base.zip");
    EXPECT_EQ(entriesOf(pack->archives()[0].bytes, dir), (std::map<std::string, std::string>{{"top.txt", "top"}}));
    EXPECT_EQ(pack->archives()[1].name, "zeta.zip");
    // A client on another version gets error_cd 1, the host exactly as passed in, and the archive
    // names under the pack's version. A client already on 2.0.1 gets error_cd 0 alone.
    EXPECT_EQ(pack->listJson("0.0.0", "https://h/data/"),
              R"({"error_cd":1,"host":"https://h/data/","versions":{"2.0.1":["base.zip","zeta.zip"]}})");
    EXPECT_EQ(pack->listJson("2.0.1", "https://h/data/"), R"({"error_cd":0})");
}

TEST(ResourcePackTest, RefusesWhatIsNoPack)
{
    testsupport::TempAppDir dir;
    fs::create_directories(dir.file("empty"));
    struct Case {
        std::string folder;
        std::string version;
    };
    // The first two cases pair a good version with a bad folder, and the rest pair a good folder
    // with a bad version, so each refusal has one cause: no files, no folder, two parts instead of
    // three, a part that isn't a number, or no version at all.
    for (const Case& c : std::vector<Case>{{dir.file("empty"), "1.0.0"},
                                           {dir.file("missing"), "1.0.0"},
                                           {testsupport::serverResourcesPath(), "1.0"},
                                           {testsupport::serverResourcesPath(), "1.a.0"},
                                           {testsupport::serverResourcesPath(), ""}}) {
        // Declared inside the loop so that a message left by one case can't satisfy the check of
        // the next.
        std::string error;
        EXPECT_FALSE(ResourcePack::build(c.folder, c.version, error)) << c.folder << " " << c.version;
        EXPECT_FALSE(error.empty());
    }
}

class ServedResourcePackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::MainThread::clear();
        engine::MainThread::markCurrentAsMain();
        // A fatal failure in SetUp keeps the test body from running, so no test sends requests to
        // a server that isn't up.
        ASSERT_TRUE(_server.isRunning());
        // Must come before the first request, as the client needs this bundle to verify the
        // server's certificate.
        _client.setCaBundlePath(_server.caBundlePath());
        std::string error;
        ASSERT_TRUE(_server.loadFixtures(std::string(DH_SOURCE_DIR) + "/server/fixtures/routes.txt", error)) << error;
        // The pack works beside the fixture routes: ver/cf answers with the pack's list for an old
        // version and with the fixture file for the current one.
        ASSERT_TRUE(_server.serveResourcePack(testsupport::serverResourcesPath(), "1.0.0", error)) << error;
    }

    struct Answer {
        // Zero means that no response has arrived yet; send() waits for it to change.
        long status = 0;
        std::string body;
    };
    // Turns the asynchronous client into a blocking call by pumping until the callback has filled
    // in the answer. If the wait gives up, the test is marked as failed and the caller gets status
    // 0 with an empty body.
    Answer send(HttpRequest::Type type, const std::string& path, const std::string& body = "")
    {
        // Shared with the callback, which may still run after a wait that gave up and would
        // otherwise write into a dead stack frame.
        auto answer = std::make_shared<Answer>();
        HttpRequest request;
        request.setRequestType(type);
        // The server's url ends in a slash, so paths are given without a leading one.
        request.setUrl(_server.url() + path);
        request.setRequestData(body);
        request.setHeaders({"Content-Type: application/x-www-form-urlencoded"});
        request.setResponseCallback([answer](HttpClient&, const HttpResponse& response) {
            answer->status = response.getResponseCode();
            answer->body = response.getResponseDataString();
        });
        _client.send(std::move(request));
        EXPECT_TRUE(testsupport::pumpUntil([answer] { return answer->status != 0; }));
        return *answer;
    }
    // The JSON text of a game-API answer.
    std::string json(const std::string& path, const std::string& body)
    {
        Answer answer = send(HttpRequest::Type::Post, path, body);
        EXPECT_EQ(answer.status, 200) << path;
        auto decoded = engine::Base64::decode(answer.body);
        // The marker equals none of the expected texts, so a body that doesn't decode fails the
        // caller's comparison and is visible in the message.
        return decoded ? std::string(decoded->begin(), decoded->end()) : "(not Base64)";
    }

    // Declared before the client and therefore destroyed after it, so the server is still there
    // while the client shuts down.
    LoopbackGameServer _server;
    HttpClient _client;
};

TEST_F(ServedResourcePackTest, ServesTheArchivesForEverySizeFolder)
{
    std::string error;
    // A second build stands in for the server's own pack, which works only because equal folders
    // and versions give equal bytes.
    std::optional<ResourcePack> pack = ResourcePack::build(testsupport::serverResourcesPath(), "1.0.0", error);
    ASSERT_TRUE(pack);
    for (const char* size : {"s", "l", "xl"}) {
        for (const ResourcePack::Archive& archive : pack->archives()) {
            Answer answer = send(HttpRequest::Type::Get, std::string("data/1.0.0/") + size + "/" + archive.name);
            EXPECT_EQ(answer.status, 200) << size << " " << archive.name;
            EXPECT_EQ(answer.body, archive.bytes) << size << " " << archive.name;
        }
    }
    // A version other than the served one and an unknown size folder are both refused, even though
    // fonts.zip itself exists.
    EXPECT_EQ(send(HttpRequest::Type::Get, "data/1.0.1/l/fonts.zip").status, 404);
    EXPECT_EQ(send(HttpRequest::Type::Get, "data/1.0.0/m/fonts.zip").status, 404);
}

TEST_F(ServedResourcePackTest, AnswersTheVersionRequestsFromThePostedVersion)
{
    // The host is the running server's url plus data/, the same prefix the archives are fetched
    // under, so host, version, size and archive name join into a working address.
    const std::string list =
        R"({"error_cd":1,"host":")" + _server.url() + R"(data/","versions":{"1.0.0":[)" +
        R"("ccbi.zip","commands.zip","fonts.zip","images.zip","localize.zip","particles.zip","phtml.zip",)" +
        R"("save.zip","sounds.zip","spine.zip"]}})";
    struct Case {
        std::string path;
        std::string body;
        std::string json;
    };
    std::string fixtureVersionCheck = readFile(std::string(DH_SOURCE_DIR) + "/server/fixtures/api/ver_cf.json");
    // Any version but 1.0.0 gets the list from ver/dup and ver/cf. The field ver stands first in
    // some bodies and after ver_app in others, so it has to be matched by its whole name and not
    // by position or prefix. ver/vdu answers by code alone, with a different one for an empty
    // version.
    std::vector<Case> cases = {
        {"ver/dup", "ver=0.0.0&ver_app=2.3.4&uid=dev-1", list},
        {"ver/dup", "ver=0.9.0&ver_app=2.3.4", list},
        {"ver/dup", "ver=1.0.0&ver_app=2.3.4", R"({"error_cd":0})"},
        {"ver/cf", "ldata=x&ver_app=2.3.4&ver=0.0.0", list},
        {"ver/cf", "ldata=x&ver_app=2.3.4&ver=1.0.0", fixtureVersionCheck},
        {"ver/vdu", "ldata=x&ver_app=2.3.4&ver=1.0.0", R"({"error_cd":100000})"},
        {"ver/vdu", "ldata=x&ver_app=2.3.4&ver=", R"({"error_cd":999992})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(json(c.path, c.body), c.json) << c.path << " " << c.body;
    }
}

TEST_F(ServedResourcePackTest, TheProgressReportIsAnswered)
{
    // The request has an empty body, and the decoded answer must equal the fixture file byte for
    // byte.
    EXPECT_EQ(json("dlj/state/100000001/0/4", ""),
              readFile(std::string(DH_SOURCE_DIR) + "/server/fixtures/api/error_cd_0.json"));
}

} // namespace
