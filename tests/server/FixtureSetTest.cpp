/*
 * Checks the fixture manifest loader and then the repository's own set of server replies. The
 * first test feeds the loader small faulty manifests. The others load the real set and follow its
 * contents: API bodies are decoded from Base64 to JSON, and the ids, pictures and URLs in them are
 * looked up in the set's master tables, the resource pack and the route list. One test instead
 * walks the HTML pages through a loopback server and a web view. The shared helpers decode the
 * replies once into a map by route path, which the cross-checks then search.
 */
#include "server/FixtureSet.h"

#include "Core/Json/KWJSON.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "QOX/Equipment/QOXEquipment.h"

#include "engine/base/Base64.h"
#include "engine/base/Dictionary.h"
#include "engine/json/JsonParser.h"
#include "engine/network/HttpClient.h"
#include "engine/network/WebView.h"
#include "engine/platform/MainThread.h"
#include "server/LoopbackGameServer.h"
#include "support/PumpUntil.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using server::FixtureSet;
using testsupport::pumpUntil;

// The macro gives the root of the source tree, so the tests read the checked-in set whatever
// folder they are run from.
const std::string kRepositorySet = std::string(DH_SOURCE_DIR) + "/server/fixtures/routes.txt";

TEST(FixtureSetTest, AManifestWithAFaultIsRefusedNamingItsLine)
{
    testsupport::TempAppDir dir;
    std::ofstream(dir.file("a.txt")) << "a";
    // One byte above the limit, the smallest size that must be refused. The message in the table
    // below gives the limit itself, 4194304 bytes.
    std::ofstream(dir.file("big.txt")) << std::string(FixtureSet::kMaxFileBytes + 1, 'x');
    struct Case {
        const char* manifest;
        std::string error; // after "routes.txt:LINE: "
    };
    const std::vector<Case> cases = {
        {"# a comment\n\nPUT a a.txt text/plain", "3: the method must be GET, POST or *, not \"PUT\""},
        {"GET a a.txt", "1: a route is \"METHOD PATH FILE TYPE\""},
        {"GET a?x=1 a.txt text/plain", "1: the path holds a query, a fragment or a control character"},
        {"GET a#b a.txt text/plain", "1: the path holds a query, a fragment or a control character"},
        {"GET a*b a.txt text/plain", "1: \"*\" may only end the path"},
        {"GET / a.txt text/plain", "1: the path is empty"},
        {"GET a ../a.txt text/plain", "1: the file must be a relative name below the manifest's folder"},
        {"GET a /etc/passwd text/plain", "1: the file must be a relative name below the manifest's folder"},
        {"GET a x\\a.txt text/plain", "1: the file must be a relative name below the manifest's folder"},
        {"GET a missing.txt text/plain", "1: no file " + dir.file("missing.txt")},
        {"GET a big.txt text/plain", "1: the file " + dir.file("big.txt") + " is larger than 4194304 bytes"},
        {"GET a a.txt text/plain\nGET /a a.txt text/html", "2: a second route for GET a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manifest);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file. Each case overwrites the manifest of the one before.
        std::ofstream(dir.file("routes.txt"), std::ios::trunc) << c.manifest;
        std::string error;
        EXPECT_FALSE(FixtureSet::load(dir.file("routes.txt"), error).has_value());
        // The expected text starts with the manifest's full path, then the line number and the
        // reason, so a fault can be found from the message alone.
        EXPECT_EQ(error, dir.file("routes.txt") + ":" + c.error);
    }
    std::string error;
    EXPECT_FALSE(FixtureSet::load(dir.file("none.txt"), error).has_value());
    // With no manifest there is no line to name, so this message has its own form.
    EXPECT_EQ(error, "fixture manifest: no file " + dir.file("none.txt"));
}

// The set the host serves: every API reply is the Base64 of a JSON object with the error_cd its
// reader takes as success (0, as for the unit lists' requests; 100000 for the battle's stamina use
// and continue and the result scenes' requests: quest, PvP, training and evolution), and the
// registration carries the fields the title stores.
TEST(FixtureSetTest, TheRepositorySetsApiRepliesAreWhatTheTitleReads)
{
    std::string error;
    auto set = FixtureSet::load(kRepositorySet, error);
    ASSERT_TRUE(set.has_value()) << error;
    std::set<std::string> apiPaths;
    for (const FixtureSet::Route& route : set->routes()) {
        // Routes of another type, such as the HTML pages, have no JSON body and are left to the
        // page test below.
        if (route.contentType != FixtureSet::kApiContentType) {
            continue;
        }
        SCOPED_TRACE(route.path);
        apiPaths.insert(route.path);
        // The body is still the Base64 text as it is sent, so it takes two steps to read: decode
        // to bytes, then parse those bytes as JSON.
        auto bytes = engine::Base64::decode(route.body);
        ASSERT_TRUE(bytes.has_value());
        auto json = engine::JsonParser::parse(std::string(bytes->begin(), bytes->end()));
        ASSERT_NE(json, nullptr);
        // rfind(prefix, 0) == 0 means "starts with". So "questj/result/auto" is expected to carry
        // 100000, while "mixj/base" is not below "mixj/result/" and must carry 0. A new route
        // whose reader wants 100000 has to be added to this list.
        const bool resultCode = route.path == "battle/onset" || route.path == "vvv/con" ||
                                route.path.rfind("questj/", 0) == 0 || route.path.rfind("pvpj/", 0) == 0 ||
                                route.path.rfind("mixj/result/", 0) == 0 || route.path.rfind("evoj/result/", 0) == 0 ||
                                route.path.rfind("eqmakej/result/", 0) == 0 ||
                                route.path.rfind("eqrefinej/result/", 0) == 0 ||
                                route.path.rfind("bmj/result/", 0) == 0 ||
                                route.path.rfind("gachaj/draw/", 0) == 0 ||
                                route.path.rfind("speakj/index/", 0) == 0 || route.path.rfind("eventopj/index/", 0) == 0 ||
                                route.path.rfind("storyj/story/", 0) == 0;
        // The default of -1 matches neither success code, so a reply without error_cd fails too.
        EXPECT_EQ(json->getInt("error_cd", -1), resultCode ? 100000 : 0);
        // An absent field and an empty one both read as "", so this one comparison refuses either.
        if (route.path == "entry/pre_entry") {
            for (const char* field : {"member_id", "user_data", "num_key", "str_key"}) {
                EXPECT_NE(json->getString(field, ""), "") << field;
            }
        }
    }
    // The comparison is exact in both directions: adding or removing an API route means editing
    // this list. A trailing "*" belongs to the path as the manifest writes it. Order does not
    // matter, and a path served for two methods appears once.
    EXPECT_EQ(apiPaths,
              (std::set<std::string>{"entry/pre_entry",    "ver/cf",           "elinej/isnew/*",      "native/bdel",
                                     "dlj/state/*",        "ver/cdvCard",      "ver/cdvCommand",      "ver/cdvEq",
                                     "battle/onset",       "battle/start",     "battle/tutobattle",   "questj/result/1",
                                     "questj/result/auto", "questj/autoStart", "pvpj/result/1",       "vvv/con",
                                     "mixj/result/1",      "evoj/result/1",    "mycardj/getCardData", "mycardj/lock",
                                     "mycardj/sort",       "mixj/base",        "mixj/mates",          "mixj/conf/",
                                     "mycardj/getCardDataWithDeckAll/", "mycardj/setAll", "evoj/base",
                                     "breakthroughj/base", "breakthroughj/mates",
                                     "mycardj/getCardDataWithSell", "mycardj/sell",
                                     "mycardj/getCardDataWithEquipCard/", "mycardj/releasAllEquip/*",
                                     "mycardj/getCardDataWithEquip/*", "eqj/eqd/",
                                     "mypagej/getData", "gardeneditj/getData", "gardeneditj/buyGardenItem",
                                     "gardeneditj/buyGardenUnitNum", "gardeneditj/updateGardenItems",
                                     "mycardj/setLeader",
                                     "eqmakej/result/1", "eqrefinej/result/1", "bmj/result/3",
                                     "mycardj/getDeckData/*", "mycardj/setDeck", "mycardj/setBench",
                                     "mycardj/setHomeDeck", "mycardj/setDefenseDeck",
                                     "mycardj/setDisplayUnitOfDeck/", "mycardj/setAll/",
                                     "gachaj/draw/1", "gachaj/draw/3", "gachaj/draw/retry",
                                     "gardeningj/getData", "gardeningj/save",
                                     "eqj/set/*", "eqj/set/5000000101", "eqj/eqd", "eqj/extension", "eqj/sort",
                                     "eqj/getList", "gachaj/index/", "gachaj/detail/*",
                                     "eventj/reward/*", "eventj/pointReward/*", "eventj/boxReward/*",
                                     "eventj/boxOpen/1/2", "eventj/pvpRankingReward/*", "profj/getData",
                                     "profj/like/*", "profj/addFriend/7", "manybattlej/index",
                                     "manybattlej/battleCheck", "manybattlej/actRecoveryCoin",
                                     "manybattlej/actRecoveryItem", "speakj/index/1", "speakj/index/2",
                                     "eventopj/index/1", "moviej/playback", "collej/cards",
                                     "battle/out_datalist/1", "battle/out_datalist/2", "instant_battlej/normal",
                                     "devj/infoText", "testj/qoxConnection", "mycardj/index", "storyj/story/*",
                                     "instant_battle_menuj/standard", "instant_battlej/situation/*",
                                     "instant_battle_result_menuj/standard", "instant_battle_resultj/situation/*",
                                     "instant_towerj/situations", "instant_towerj/situation/*",
                                     "devj/battleErrorLatestId", "devj/battleErrorSearchById/57",
                                     "devj/battleErrorSearchById/*", "devj/battleErrorStart/*"}));
}

// Each page of the set, as the web view shows it from the loopback server, has native links and
// ordinary links, and every ordinary link leads to another page of the set.
TEST(FixtureSetTest, TheRepositorySetsPagesLinkToEachOtherAndToNativeActions)
{
    engine::MainThread::clear();
    // The test's own thread takes the part of the main thread, and this is settled before the
    // server, the client and the view are created.
    engine::MainThread::markCurrentAsMain();
    server::LoopbackGameServer server;
    std::string error;
    ASSERT_TRUE(server.loadFixtures(kRepositorySet, error)) << error;
    engine::HttpClient client;
    // The CA bundle and the host name come from the running server, and the client must have both
    // before the view makes its first request.
    client.setCaBundlePath(server.caBundlePath());
    client.setGameServerHost(server.host());
    engine::WebView view(0, 0, 640, 960);
    // The view keeps working through this client, so the client is declared first: locals are
    // destroyed in reverse order and the view goes before it.
    view.setHttpClient(&client);

    // The first page is POSTed, as the web scene opens it.
    ASSERT_TRUE(view.loadUrlWithPost(server.url() + "mypage/index?ncollabo", "ldata=x&ver=0.0.0"));
    // The load goes on after the call returns, so the test pumps until the view reports that it is
    // done. A load that never ends fails here instead of hanging the run.
    ASSERT_TRUE(pumpUntil([&view] { return !view.isLoading(); }));
    ASSERT_EQ(view.currentUrl(), server.url() + "mypage/index?ncollabo");

    // The battle's result page is reached by the result's POST, and the page after the result
    // scene by the document's RESULT_URL, not by a link.
    std::vector<std::string> toVisit = {"/mypage/index", "/battleend/start", "/quest/after"};
    std::set<std::string> visited;
    // A walk over the link graph with the vector as a stack. The order of the visits has no
    // meaning, because the result is compared as a set.
    while (!toVisit.empty()) {
        std::string page = toVisit.back();
        toVisit.pop_back();
        // Cuts the leading slash and the query: in "/quest/index?x=1" the "?" is at 12, so 11
        // characters from position 1 give "quest/index". Without a query find() gives npos, and
        // the huge count takes the rest of the text.
        std::string path = page.substr(1, page.find('?') - 1);
        // Pages link back to each other, so without this check the walk would not end. The query
        // is not part of the key, so a page linked with several queries is loaded once, with the
        // first one taken from the stack.
        if (!visited.insert(path).second) {
            continue;
        }
        SCOPED_TRACE(page);
        // The server's URL already ends in a slash, hence substr(1). The query is kept for the
        // request, although the visited set ignores it.
        ASSERT_TRUE(view.loadUrl(server.url() + page.substr(1)));
        ASSERT_TRUE(pumpUntil([&view] { return !view.isLoading(); }));
        ASSERT_EQ(view.currentUrl(), server.url() + page.substr(1)) << "the page did not load";
        int native = 0;
        int ordinary = 0;
        for (const engine::WebView::Link& link : view.pageLinks()) {
            EXPECT_FALSE(link.text.empty()) << link.href;
            // A native link asks the app for an action, so there is no page to load behind it. It
            // is counted and not followed.
            if (link.href.rfind("native://", 0) == 0) {
                ++native;
                continue;
            }
            // An ASSERT, because the link goes on the stack and substr(1) above would cut a real
            // letter from one without the slash.
            ASSERT_EQ(link.href.rfind('/', 0), 0u) << link.href << ": links are given from the server root";
            ++ordinary;
            toVisit.push_back(link.href);
        }
        // Each page needs at least one link of both kinds, so that a player, or a script that
        // follows links, can leave it either way.
        EXPECT_GT(native, 0);
        EXPECT_GT(ordinary, 0);
    }
    // An exact list again. A new page that is linked from one of these must be added here, and a
    // page that loses its last link drops out of the set and fails the test.
    EXPECT_EQ(visited,
              (std::set<std::string>{"mypage/index", "quest/index", "gacha/index", "battleend/start", "quest/after",
                                     "unit/results", "equipment/detail/7000000001", "direction/results",
                                     "party/index"}));
    // The view is ended before the client it sends its requests through is shut down.
    view.destroy();
    client.shutdown();
}

// The equipment table the resource update fetches: records of every slot, each named and with a
// level cap, read as the table reads them, one of them dedicated to a unit of the unit list.
TEST(FixtureSetTest, TheEquipmentTableHoldsEverySlotAndAnEquipmentDedicatedToAListedUnit)
{
    std::string error;
    auto set = FixtureSet::load(kRepositorySet, error);
    ASSERT_TRUE(set.has_value()) << error;
    std::string reply;
    for (const FixtureSet::Route& route : set->routes()) {
        // Takes the table's reply straight from the set, with no server involved. If the route is
        // missing, `reply` stays empty and the check after the loop stops the test.
        if (route.path == "ver/cdvEq") {
            auto bytes = engine::Base64::decode(route.body);
            ASSERT_TRUE(bytes.has_value());
            reply.assign(bytes->begin(), bytes->end());
        }
    }
    ASSERT_FALSE(reply.empty());
    EquipmentMasterData* table = EquipmentMasterData::create();
    // The reply goes through the game's own table class, so the test fails if the fixture's shape
    // and the reader drift apart.
    ASSERT_TRUE(table->updateIndividual(KWJSON::createWithJSONString(reply.c_str()), false));
    EXPECT_EQ(table->getLastModified(), "2026-12-20 09:00:00");

    std::map<int, int> perSlot;
    std::vector<int> dedicatedTo;
    for (const auto& entry : *table->getRecords()) {
        const std::string& id = entry.first;
        SCOPED_TRACE(id);
        QOXEquipment* equipment = QOXEquipment::create(1);
        // The raw record is turned into typed fields by the equipment class itself, so the checks
        // below see what the game would see.
        equipment->setMaster(table->getRecordByMasterId(id));
        const QOXEquipment::Master& master = equipment->getMaster();
        // The id is held twice, as the record's key and as a column. Turning the number back into
        // text must give the key, so a mismatch or a leading zero fails.
        EXPECT_EQ(std::to_string(master.m_eq_id), id);
        EXPECT_FALSE(master.name.empty());
        EXPECT_GT(master.lv_max, 0);
        // operator[] starts a category not seen before at 0, so the map needs no setup.
        ++perSlot[master.category];
        dedicatedTo.insert(dedicatedTo.end(), master.m_card_ids.begin(), master.m_card_ids.end());
    }
    // Must come before the loop below, because perSlot[category] would insert a missing category
    // and change the size. Together the two checks allow the categories 1, 2 and 3 and no others.
    EXPECT_EQ(perSlot.size(), 3u);
    for (int category : {1, 2, 3}) {
        EXPECT_GE(perSlot[category], 2) << category;
    }
    // Ember Lancer, the master of the list's first unit (member card id 3000000042).
    EXPECT_EQ(dedicatedTo, std::vector<int>{10011});
}

// The set's JSON replies by route path, decoded; one that does not decode fails the test.
using Replies = std::map<std::string, std::shared_ptr<const engine::JsonNode>>;
// Returns nothing because the ASSERT macros need a void function. A failed one leaves this
// function alone and the caller goes on with the replies read so far. The path is the whole key,
// so if two methods share a path the later route's reply is kept.
void readReplies(const FixtureSet& set, Replies& replies)
{
    for (const FixtureSet::Route& route : set.routes()) {
        if (route.contentType == FixtureSet::kApiContentType) {
            auto bytes = engine::Base64::decode(route.body);
            ASSERT_TRUE(bytes.has_value()) << route.path;
            // Stored before it is checked, so a body that does not parse leaves a null entry in
            // the map and a failure that names the path.
            replies[route.path] = engine::JsonParser::parse(std::string(bytes->begin(), bytes->end()));
            ASSERT_NE(replies[route.path], nullptr) << route.path;
        }
    }
}

// The master ids (column "1") of the records of a master table's reply.
std::set<std::string> masterIds(const Replies& replies, const char* path, const char* list)
{
    std::set<std::string> ids;
    const engine::JsonNode* records = replies.at(path)->getItem(list);
    // A reply without the list gives an empty set, not a crash, and the tests that look ids up in
    // it then fail on each id. A path that is not in the map makes at() throw.
    for (const engine::JsonNode* record = records ? records->child() : nullptr; record; record = record->next()) {
        ids.insert(std::string(record->getString("1", "")));
    }
    return ids;
}

// A route of the set answers the path (no leading "/", no query): exactly, or by a prefix route.
bool servedBy(const FixtureSet& set, const std::string& path)
{
    // Neither the method nor the content type is looked at, just the path.
    for (const FixtureSet::Route& route : set.routes()) {
        const bool prefix = !route.path.empty() && route.path.back() == '*';
        if (prefix ? path.rfind(route.path.substr(0, route.path.size() - 1), 0) == 0 : path == route.path) {
            return true;
        }
    }
    return false;
}

// Every "..._path" and "path" text below the node, and every "..._url" and "url".
void collectPathsAndUrls(const engine::JsonNode* node, std::vector<std::string>& paths, std::vector<std::string>& urls)
{
    // The results are added to the two vectors in document order, so one pair of vectors serves
    // the whole recursion. Empty texts are collected as well, and the caller decides whether they
    // are allowed.
    for (const engine::JsonNode* child = node->child(); child; child = child->next()) {
        const std::string name(child->name());
        // A node with children is entered and its own name is not tested. An object called
        // "icon_path" is therefore not taken as a path, and its members count only if their own
        // names fit.
        if (child->child() != nullptr) {
            collectPathsAndUrls(child, paths, urls);
        } else if (name == "path" || (name.size() > 5 && name.substr(name.size() - 5) == "_path")) {
            paths.emplace_back(child->text());
        } else if (name == "url" || (name.size() > 4 && name.substr(name.size() - 4) == "_url")) {
            urls.emplace_back(child->text());
        }
    }
}

// The replies of the two equipment pages name only what the resource update and the pack bring:
// every piece of equipment's master record and icon, every unit's master record and icon (the
// shown unit, its neighbours, the wearers), the extension materials' pictures; the units' worn
// ids are pieces of the reply's own list, and the next unit's path is answered by that unit's page.
TEST(FixtureSetTest, TheEquipmentPagesRepliesNameRecordsAndPicturesOfThePack)
{
    std::string error;
    auto set = FixtureSet::load(kRepositorySet, error);
    ASSERT_TRUE(set.has_value()) << error;
    Replies replies;
    // Decodes the whole set first, because the checks compare the equipment replies with the
    // master tables in other replies.
    readReplies(*set, replies);
    const std::set<std::string> units = masterIds(replies, "ver/cdvCard", "M_CARDS");
    const std::set<std::string> equipmentTable = masterIds(replies, "ver/cdvEq", "M_EQS");
    const std::string pack = std::string(DH_SOURCE_DIR) + "/resources/server/";
    // The id is copied into a string because the set is keyed by strings and is not searched with
    // a view. Both checks are EXPECTs, so a unit lacking its record and its icon reports both.
    auto expectUnit = [&](std::string_view id) {
        EXPECT_TRUE(units.count(std::string(id))) << "unit " << id;
        EXPECT_TRUE(std::filesystem::is_regular_file(pack + "phtml/sp/image/card/ss/" + std::string(id) + ".png"))
            << "unit icon " << id;
    };

    // The two unit pages and the plain list share the checks on the header, the footer and the
    // equipment list. The parts that belong to a shown unit follow after the list has been left
    // out.
    for (const char* path : {"eqj/set/*", "eqj/set/5000000101", "eqj/getList"}) {
        SCOPED_TRACE(path);
        const engine::JsonNode& reply = *replies.at(path);
        EXPECT_NE(reply.getItem("HEADER"), nullptr);
        EXPECT_NE(reply.getItem("FOOTER"), nullptr);
        EXPECT_EQ(reply.getString("back_url", ""), "/mypage/index");
        EXPECT_EQ(reply.getString("filter_category", ""), "1");
        // Filled from the reply's equipment list and used further down to check the worn slots, so
        // the list has to be read first.
        std::set<std::string> owned;
        std::set<std::string> categories;
        const engine::JsonNode* list = reply.getItem("equipments");
        ASSERT_NE(list, nullptr);
        for (const engine::JsonNode* item = list->child(); item; item = item->next()) {
            const std::string master(item->getString("m_eq_id", ""));
            EXPECT_TRUE(equipmentTable.count(master)) << "equipment " << master;
            EXPECT_TRUE(std::filesystem::is_regular_file(pack + "phtml/sp/image/eq/ss/" + master + ".png"))
                << "equipment icon " << master;
            // The first two digits of the master id give the kind: 4002 falls under "40". The set
            // is compared after the loop, so each reply must hold all three kinds and no fourth.
            categories.insert(master.substr(0, 2));
            // insert() reports false for an id already present, so two pieces with the same owned
            // id fail, and so do two pieces that lack one.
            EXPECT_TRUE(owned.insert(std::string(item->getString("t_member_eq_id", ""))).second) << "owned ids once";
            // A value of "0", or no value at all, means that no unit wears the piece, so there is
            // nothing to look up.
            if (item->getString("m_card_id", "0") != "0") {
                expectUnit(item->getString("m_card_id", ""));
            }
        }
        EXPECT_EQ(categories, (std::set<std::string>{"40", "41", "42"})) << "weapons, armour and accessories";
        // `path` is a plain character pointer, and wrapping one side in a string makes this
        // compare the text and not two addresses. The list reply is not checked for a shown unit,
        // slots or materials.
        if (path == std::string("eqj/getList")) {
            continue;
        }
        const engine::JsonNode* card = reply.getItem("card");
        ASSERT_NE(card, nullptr);
        expectUnit(card->getString("m_card_id", ""));
        expectUnit(reply.getString("prev_card_id", ""));
        expectUnit(reply.getString("next_card_id", ""));
        const engine::JsonNode* worn = card->getItem("equipment");
        ASSERT_NE(worn, nullptr);
        for (const engine::JsonNode* slot = worn->child(); slot; slot = slot->next()) {
            // An empty slot is allowed. A filled one must name a piece by its owned id, not its
            // master id, and that piece must be in this same reply.
            EXPECT_TRUE(slot->text().empty() || owned.count(std::string(slot->text()))) << "slot " << slot->name();
        }
        const engine::JsonNode* extensions = reply.getItem("extensions");
        ASSERT_NE(extensions, nullptr);
        for (const engine::JsonNode* material = extensions->child(); material; material = material->next()) {
            const std::string mate(material->getString("mate_id", ""));
            EXPECT_TRUE(std::filesystem::is_regular_file(pack + "phtml/sp/image/mate/ss/" + mate + ".png")) << mate;
        }
    }

    // The first unit's next button asks for the Tide Archer's own page.
    const std::string next(replies.at("eqj/set/*")->getString("next_url", ""));
    // Drops the leading slash and any query, which leaves a route path that can be looked up in
    // the map.
    const std::string nextPath = next.substr(1, next.find('?') - 1);
    ASSERT_TRUE(replies.count(nextPath)) << next;
    // The part after the last slash is the unit's member card id, so for "eqj/set/5000000101" the
    // reply must show the card 5000000101.
    EXPECT_EQ(replies.at(nextPath)->getItem("card")->getString("t_member_card_id", ""),
              nextPath.substr(nextPath.rfind('/') + 1));
    // The two replies fit together: the page shows 2 open slots and the extension's answer 3, so
    // the game sees the number rise by one.
    EXPECT_EQ(replies.at("eqj/set/*")->getItem("card")->getString("eq_open_num", ""), "2");
    EXPECT_EQ(replies.at("eqj/extension")->getString("eq_open_num", ""), "3");
    EXPECT_NE(replies.at("eqj/eqd")->getString("return_url", ""), "");
}

// The gacha pages' replies name only what the pack and the set hold: every picture path is a file of
// the pack, every URL a route of the set (or, for "native://gacha/", the draw it posts for), the
// exchange unit has its standing picture; the detail's featured entries and added units are records
// of the master tables with their pictures, except the one unknown equipment the page drops.
TEST(FixtureSetTest, TheGachaPagesRepliesNamePicturesRoutesAndRecordsOfThePack)
{
    std::string error;
    auto set = FixtureSet::load(kRepositorySet, error);
    ASSERT_TRUE(set.has_value()) << error;
    Replies replies;
    readReplies(*set, replies);
    auto served = [&](const std::string& path) { return servedBy(*set, path); };
    const std::string pack = std::string(DH_SOURCE_DIR) + "/resources/server/";
    // False for a missing file and also for a folder, so an empty name, which leads to the pack's
    // own folder, does not pass.
    auto inPack = [&](const std::string& name) { return std::filesystem::is_regular_file(pack + name); };
    std::vector<std::string> paths;
    std::vector<std::string> urls;
    const engine::JsonNode& top = *replies.at("gachaj/index/");
    collectPathsAndUrls(&top, paths, urls);
    // The sum is 47. The loop below checks only the paths it is given, so this count is what
    // notices a picture key that was dropped or misspelt.
    EXPECT_EQ(paths.size(), 2u + 3u * 9u + 5u + 13u) << "friend buttons, gacha pictures, exec and dialog buttons";
    for (const std::string& path : paths) {
        EXPECT_TRUE(path.rfind("phtml/", 0) == 0 && inPack(path)) << path;
    }
    EXPECT_TRUE(inPack("phtml/sp/image/card/char/" + std::to_string(top.getInt("exchange_unit_id", 0)) + ".png"));
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        // A draw link carries the path it posts to with its slashes escaped: "gachaj%2Fdraw%2F1"
        // becomes "gachaj/draw/1". Each pass removes one escape, so the loop ends. The result must
        // be the exact path of an API reply.
        if (url.rfind("native://gacha/", 0) == 0) {
            std::string document = url.substr(std::string("native://gacha/").size());
            for (std::size_t at; (at = document.find("%2F")) != std::string::npos;) {
                document.replace(at, 3, "/");
            }
            EXPECT_TRUE(replies.count(document));
        } else if (url.rfind("native://page/", 0) != 0) {
            // What is left is an ordinary URL from the server root. The ASSERT guards the
            // substr(1) below, which drops the slash to match the way route paths are written.
            // Native page links match neither branch and are not looked up.
            ASSERT_EQ(url.rfind('/', 0), 0u);
            EXPECT_TRUE(served(url.substr(1, url.find('?') - 1)));
        }
    }
    const engine::JsonNode* gachas = top.getItem("gacha");
    ASSERT_NE(gachas, nullptr);
    ASSERT_EQ(gachas->size(), 3);
    const engine::JsonNode* first = gachas->child();
    EXPECT_EQ(first->getString("detail_url", ""), "native://page/gachadetail/?gacha_type=1&gacha_id=2");
    const engine::JsonNode* firstDialog = first->getItem("button")->child()->getItem("dialog");
    EXPECT_EQ(firstDialog->getItem("button")->child()->getString("url", ""), "native://gacha/gachaj%2Fdraw%2F1");
    // The second button has no url key at all, which is not the same as an empty text: getItem()
    // gives null.
    EXPECT_EQ(firstDialog->getItem("button")->getItemAt(1)->getItem("url"), nullptr);
    EXPECT_NE(top.getItem("dialog")->getString("text", ""), "");
    EXPECT_EQ(top.getItem("dialog")->getItem("button")->size(), 1);
    EXPECT_EQ(top.getString("back_url", ""), "/mypage/index");
    EXPECT_EQ(top.getInt("first_view_key", 0), 1);

    const std::set<std::string> units = masterIds(replies, "ver/cdvCard", "M_CARDS");
    const std::set<std::string> equipmentTable = masterIds(replies, "ver/cdvEq", "M_EQS");
    const engine::JsonNode& detail = *replies.at("gachaj/detail/*");
    EXPECT_TRUE(inPack(std::string(detail.getString("header_path", ""))));
    std::vector<std::string> featured;
    for (const engine::JsonNode* entry = detail.getItem("incentive")->child(); entry; entry = entry->next()) {
        const std::string id(entry->getString("master_id", ""));
        const std::string type(entry->getString("type", ""));
        // An entry counts as a unit or a piece of equipment when its type, its master record and
        // its picture all agree. If one of them is missing it is listed as dropped, together with
        // its type and id.
        if (type == "1" && units.count(id) && inPack("phtml/sp/image/card/char/" + id + ".png")) {
            featured.push_back("unit " + id);
        } else if (type == "2" && equipmentTable.count(id) && inPack("phtml/sp/image/eq/origin/" + id + ".png")) {
            featured.push_back("equipment " + id);
        } else {
            featured.push_back("dropped " + type + " " + id);
        }
        for (const char* picture : {"bg_path", "belt_path"}) {
            const std::string path(entry->getString(picture, ""));
            // The background and the belt are optional, but a path that is given must lead to a
            // file.
            EXPECT_TRUE(path.empty() || inPack(path)) << path;
        }
    }
    // The vector fixes the order as well as the contents. Equipment 4999 is there on purpose, so
    // the page's handling of an unknown entry has something to work on.
    EXPECT_EQ(featured, (std::vector<std::string>{"unit 10013", "equipment 4002", "dropped 2 4999"}));
    std::vector<std::string> rarities;
    for (const engine::JsonNode* list = detail.getItem("add_list")->child(); list; list = list->next()) {
        // The rarity is the name of each list, not a value inside it, and the lists must come with
        // "5" before "4".
        rarities.emplace_back(list->name());
        for (const engine::JsonNode* unit = list->child(); unit; unit = unit->next()) {
            const std::string id(unit->text());
            EXPECT_TRUE(units.count(id) && inPack("phtml/sp/image/card/ss/" + id + ".png")) << "added unit " << id;
        }
    }
    EXPECT_EQ(rarities, (std::vector<std::string>{"5", "4"}));
}

} // namespace

namespace {

// The event reward and profile replies name only what the pack and the set hold: every picture path
// is a file of the pack under "phtml/", every URL a route of the set (or a native page link), every
// incentive, box content and profile unit a record of the master tables with its picture, except
// the one incentive of no known kind that the pages keep but do not show. The box page's open
// request answers the same page with that box opened and the message saying so; the friend button's
// request answers a whole profile.
TEST(FixtureSetTest, TheRewardAndProfileRepliesNamePicturesRoutesAndRecordsOfThePack)
{
    std::string error;
    auto set = FixtureSet::load(kRepositorySet, error);
    ASSERT_TRUE(set.has_value()) << error;
    Replies replies;
    readReplies(*set, replies);
    const std::string pack = std::string(DH_SOURCE_DIR) + "/resources/server/";
    auto inPack = [&](const std::string& name) { return std::filesystem::is_regular_file(pack + name); };
    auto servedUrl = [&](const std::string& url) {
        if (url.rfind("native://page/", 0) == 0) {
            // Native page links are accepted as they are, since they name a page of the app and
            // not a route of the set.
            return true;
        }
        // The leading slash is optional here, because these replies also hold URLs such as
        // "eventj/boxOpen/1/2" without one. If there is no query, find() gives npos and the whole
        // path is kept.
        const std::string path = url.rfind('/', 0) == 0 ? url.substr(1) : url;
        return servedBy(*set, path.substr(0, path.find('?')));
    };
    const std::set<std::string> units = masterIds(replies, "ver/cdvCard", "M_CARDS");
    const std::set<std::string> equipmentTable = masterIds(replies, "ver/cdvEq", "M_EQS");
    // What a "master_id" and "type" pair brings: a unit or equipment with its picture, or nothing.
    auto contentsOf = [&](const engine::JsonNode* entry) {
        const std::string id(entry->getString("master_id", ""));
        const std::string type(entry->getString("type", ""));
        if (type == "1" && units.count(id) && inPack("phtml/sp/image/card/char/" + id + ".png")) {
            return "unit " + id;
        }
        if (type == "2" && equipmentTable.count(id) && inPack("phtml/sp/image/eq/origin/" + id + ".png")) {
            return "equipment " + id;
        }
        // The id is left out, so an entry of type 3 reads "none 3". A unit or equipment whose
        // record or picture is missing also ends here, as "none 1" or "none 2".
        return "none " + type;
    };

    // The reply to opening a box is in the list because it replaces the whole page, so it must
    // pass the same checks as the page it came from.
    for (const char* route : {"eventj/reward/*", "eventj/pointReward/*", "eventj/boxReward/*", "eventj/boxOpen/1/2",
                              "eventj/pvpRankingReward/*"}) {
        SCOPED_TRACE(route);
        // Stops with the route's name if the reply is missing, where at() on the next line would
        // throw.
        ASSERT_TRUE(replies.count(route));
        const engine::JsonNode& reply = *replies.at(route);
        EXPECT_EQ(reply.getInt("error_cd", -1), 0);
        EXPECT_NE(reply.getItem("HEADER"), nullptr);
        EXPECT_NE(reply.getItem("FOOTER"), nullptr);
        EXPECT_EQ(reply.getString("back_url", ""), std::string("/mypage/index"));
        EXPECT_NE(reply.getString("term_text", ""), std::string());
        std::vector<std::string> paths;
        std::vector<std::string> urls;
        collectPathsAndUrls(&reply, paths, urls);
        EXPECT_GE(paths.size(), 2u) << "the background and the header at least";
        for (const std::string& path : paths) {
            // Unlike on the gacha page, an empty path is allowed here, and an empty URL below as
            // well. A text that is given must still lead to a file or a route.
            EXPECT_TRUE(path.empty() || (path.rfind("phtml/", 0) == 0 && inPack(path))) << path;
        }
        for (const std::string& url : urls) {
            EXPECT_TRUE(url.empty() || servedUrl(url)) << url;
        }
        std::vector<std::string> incentives;
        for (const engine::JsonNode* entry = reply.getItem("incentive")->child(); entry; entry = entry->next()) {
            incentives.push_back(contentsOf(entry));
        }
        // The same three incentives are expected on all five pages, in this order.
        EXPECT_EQ(incentives, (std::vector<std::string>{"unit 10013", "equipment 4002", "none 3"}));
    }

    // The boxes: what each holds, whether it opens, and by which request.
    auto boxes = [&](const char* route) {
        std::vector<std::string> rows;
        for (const engine::JsonNode* box = replies.at(route)->getItem("reward")->child(); box; box = box->next()) {
            // Each row puts a box into one line: its name, its contents, the open flag and the URL
            // of the request. "2 equipment 4002 open 1 eventj/boxOpen/1/2" is box 2, which can be
            // opened. A box without a URL leaves the line ending in a space, and the expected
            // texts keep it.
            rows.push_back(std::string(box->name()) + " " + contentsOf(box) + " open " +
                           std::string(box->getString("open_enabled", "")) + " " +
                           std::string(box->getString("open_url", "")));
        }
        return rows;
    };
    EXPECT_EQ(boxes("eventj/boxReward/*"),
              (std::vector<std::string>{"2 equipment 4002 open 1 eventj/boxOpen/1/2", "1 unit 10011 open 0 ",
                                        "999 none 0 open 0 "}));
    // Compared with the rows above, box 2 alone has changed: its flag went from 1 to 0 and its URL
    // is gone, so it cannot be opened twice. The order stays the same.
    EXPECT_EQ(boxes("eventj/boxOpen/1/2"),
              (std::vector<std::string>{"2 equipment 4002 open 0 ", "1 unit 10011 open 0 ", "999 none 0 open 0 "}));
    // The message key must be absent before the opening, not just empty, and must hold a text
    // afterwards.
    EXPECT_EQ(replies.at("eventj/boxReward/*")->getItem("opened_text"), nullptr);
    EXPECT_NE(replies.at("eventj/boxOpen/1/2")->getString("opened_text", ""), std::string());

    // The ranking rows' icons: an object of pictures of the pack, or (the last row) a plain text.
    std::vector<std::size_t> icons;
    for (const engine::JsonNode* row = replies.at("eventj/pvpRankingReward/*")->getItem("reward")->child(); row;
         row = row->next()) {
        const engine::JsonNode* list = row->getItem("icon_path");
        ASSERT_NE(list, nullptr);
        // A plain text has no children and counts as 0 icons, while an object counts its members.
        icons.push_back(list->child() == nullptr ? 0u : static_cast<std::size_t>(list->size()));
        for (const engine::JsonNode* icon = list->child(); icon; icon = icon->next()) {
            // Checked here because collectPathsAndUrls() enters an icon_path object and judges its
            // members by their own names, so the loop over the pages may not have seen these
            // pictures.
            EXPECT_TRUE(inPack(std::string(icon->text()))) << std::string(icon->text());
        }
    }
    EXPECT_EQ(icons, (std::vector<std::size_t>{2u, 1u, 0u}));

    // The profile and the friend button's profile: their units are records of the unit table, the
    // button pictures pictures of the pack, the like and button URLs routes of the set.
    ASSERT_TRUE(replies.count("profj/getData"));
    ASSERT_TRUE(replies.count("profj/addFriend/7"));
    const engine::JsonNode* profile = replies.at("profj/getData")->getItem("PROFILE");
    ASSERT_NE(profile, nullptr);
    // The garden's units are named by the key "id", while the profile's own unit below uses
    // "m_card_id". Both are looked up in the same unit table.
    const engine::JsonNode* party = replies.at("profj/getData")->getItem("GARDEN")->getItem("unit")->getItem("party");
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->size(), 3);
    for (const engine::JsonNode* unit = party->child(); unit; unit = unit->next()) {
        EXPECT_TRUE(units.count(std::string(unit->getString("id", "")))) << unit->getString("id", "");
    }
    std::vector<std::string> shown;
    // The two replies have different shapes: getData holds the profile under "PROFILE", while
    // addFriend is itself the profile. The pointers stay good because `replies` owns the nodes
    // until the test ends.
    for (const engine::JsonNode* shownProfile : {profile, replies.at("profj/addFriend/7").get()}) {
        shown.emplace_back(shownProfile->getItem("unit")->getString("m_card_id", ""));
        EXPECT_TRUE(units.count(shown.back()));
        EXPECT_TRUE(servedUrl(std::string(shownProfile->getString("like_url", ""))));
        for (const engine::JsonNode* button = shownProfile->getItem("buttons")->child(); button;
             button = button->next()) {
            const std::string picture(button->getString("path", ""));
            // Button pictures are written without the "phtml/" folder, unlike the event pages'
            // paths, so it is added before the lookup. A button may have no picture, but its URL
            // must be served.
            EXPECT_TRUE(picture.empty() || inPack("phtml/" + picture)) << picture;
            EXPECT_TRUE(servedUrl(std::string(button->getString("url", "")))) << button->getString("url", "");
        }
    }
    // The profile comes first and the friend's second. Two different units show that the friend
    // button's reply is not a copy of the first profile.
    EXPECT_EQ(shown, (std::vector<std::string>{"10011", "10012"}));
    // Ties the two together: the first button of the profile asks for the very route whose reply
    // was checked as the second profile.
    EXPECT_EQ(profile->getItem("buttons")->child()->getString("url", ""), std::string("profj/addFriend/7"));
}

} // namespace
