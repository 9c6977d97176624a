#include "Classes/Connection/ConnectionTestFixture.h"
#include "Classes/Resource/Update/UpdateTestArchives.h"

#include "Connection/HttpConnector.h"
#include "Connection/HttpResponseHandler.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/CommandMasterData.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "Core/MasterData/UnitMasterData.h"
#include "Download/Download.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "Resource/Update/CommandMasterConfig.h"
#include "Resource/Update/DownloadListFile.h"
#include "Resource/Update/DownloadProgressReporter.h"
#include "Resource/Update/DownloadResumePoint.h"
#include "Resource/Update/DownloadTargetMakingTask.h"
#include "Resource/Update/DownloadTask.h"
#include "Resource/Update/EquipmentMasterConfig.h"
#include "Resource/Update/FinalizationTask.h"
#include "Resource/Update/LayerSetUpTask.h"
#include "Resource/Update/LocalMasterTask.h"
#include "Resource/Update/LocalMasterVersionUpdateTask.h"
#include "Resource/Update/PreLoadTask.h"
#include "Resource/Update/ResetTask.h"
#include "Resource/Update/UnitMasterConfig.h"
#include "Resource/Update/UpdateList.h"
#include "Resource/Update/UpdateProgress.h"
#include "Resource/Update/UpdateProgressLayer.h"
#include "Resource/Update/Updater.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Resource::UpdateList;
using Resource::Updater;

// Stands where the update page stands: gets the connector's finished requests, asks the updater
// first and, when the task does not take an error, counts it as the page's standard reaction.
class PageStandIn : public HttpResponseHandler {
public:
    explicit PageStandIn(Updater& updater) : _updater(updater) {}

    bool handleSuccess(HttpConnector* connector) override { return _updater.onConnectionSuccess(connector); }
    // Transfer notices are accepted and have no effect on the updater here.
    bool handleNotifyTransfer(HttpConnector*) override { return true; }
    bool handleError(HttpConnector* connector) override
    {
        // False from the updater means that the current task left the error to the page. The
        // connector gets true either way, so it sees the error as handled.
        if (!_updater.onConnectionError(connector)) {
            ++standardReactions;
        }
        return true;
    }

    int standardReactions = 0;

private:
    Updater& _updater;
};

// Holds the connector, the task list and the updater that the tests share, and frees them in an
// order that respects the raw pointers between them.
class ResourceUpdateTest : public ConnectionTestFixture {
protected:
    void SetUp() override
    {
        ConnectionTestFixture::SetUp();
        // The master tables are static data; dropping them gives each test tables without records
        // or last-modified marks from the one before.
        QOXStaticDataCollection::destroy();
        _connector = HttpConnector::create();
    }

    void TearDown() override
    {
        // The updater was given the list's raw pointer, and the list's tasks were given pointers
        // to the static tables. Hence the order: updater, list, and the tables further down.
        _updater.reset();
        _list.reset();
        _connector = nullptr;
        QOXStaticDataCollection::destroy();
        ConnectionTestFixture::TearDown();
    }

    // Runs the tasks on an updater with the page stand-in, the connector polled every frame.
    void startTasks(UpdateList::Tasks tasks)
    {
        // The tasks are moved into the list, so the caller's vector must be cleared before it is
        // filled again.
        _list = std::make_unique<UpdateList>(std::move(tasks));
        _updater = std::make_unique<Updater>(_list.get());
        _page = std::make_unique<PageStandIn>(*_updater);
        // Handler and connector are in place before start, since the first task begins there and
        // may already need them.
        _connector->setHandler(_page.get());
        _updater->setConnector(_connector.get());
        _updater->start();
    }

    // One frame of the page: the connector's poll, then the updater's step.
    void pageFrame()
    {
        _connector->watching();
        // Asked after the poll, because a reply handled there can already have ended the update.
        if (_updater->isRunning()) {
            _updater->update();
        }
    }

    bool runUpdaterUntil(const std::function<bool()>& condition)
    {
        // The condition passed on has a side effect: each time it is evaluated, one page frame
        // runs first. The test's own condition therefore sees the state after that frame.
        return runUntil([&] {
            pageFrame();
            return condition();
        });
    }

    // Builds a master reply with numbered records. An empty version leaves out "ver", and an empty
    // key leaves out the record array altogether, which is not the same as an empty array. With
    // key "M_CARDS", 2 records, no version and mark "m", the result holds the code 0, the mark,
    // and the ids 10001 and 10002.
    static std::string masterReply(const std::string& key, int records, const std::string& version,
                                   const std::string& modified)
    {
        std::string json = "{\"error_cd\":0,\"MODIFIED\":\"" + modified + "\"";
        if (!version.empty()) {
            json += ",\"ver\":\"" + version + "\"";
        }
        if (!key.empty()) {
            json += ",\"" + key + "\":[";
            for (int i = 0; i < records; ++i) {
                json += (i > 0 ? "," : "") + std::string("{\"1\":\"") + std::to_string(10001 + i) + "\",\"2\":\"n\"}";
            }
            json += "]";
        }
        return json + "}";
    }

    // The three master tasks and the version task over them, as the update list makes them.
    UpdateList::Tasks masterTasks()
    {
        QOXStaticDataCollection* tables = QOXStaticDataCollection::sharedInstance();
        UpdateList::Tasks tasks;
        // The plain pointers are kept because the version task needs the same three objects: it
        // stores a version depending on how they were answered.
        auto* unit = new Resource::LocalMasterTask(tables->getUnitMaster(), Resource::UnitMasterConfig());
        auto* command = new Resource::LocalMasterTask(tables->getCommandMaster(), Resource::CommandMasterConfig());
        auto* equipment =
            new Resource::LocalMasterTask(tables->getEquipmentMaster(), Resource::EquipmentMasterConfig());
        tasks.emplace_back(unit);
        tasks.emplace_back(command);
        tasks.emplace_back(equipment);
        tasks.emplace_back(new Resource::LocalMasterVersionUpdateTask({unit, command, equipment}));
        return tasks;
    }

    // Each pair is a path inside the archive and the text of that file.
    std::string makeArchive(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files)
    {
        return makeTestArchive(_dir, name, files);
    }

    static std::string storedString(const char* key, const char* fallback = "")
    {
        return engine::UserDefault::getInstance()->getStringForKey(key, fallback);
    }

    // The updater works on _list and _connector through raw pointers, and _page refers to the
    // updater, so these members are replaced together.
    engine::RefPtr<HttpConnector> _connector;
    std::unique_ptr<UpdateList> _list;
    std::unique_ptr<Updater> _updater;
    std::unique_ptr<PageStandIn> _page;
};

TEST_F(ResourceUpdateTest, TheListRunsItsTasksInTheUpdatesOrder)
{
    UpdateList list;
    const std::vector<const std::type_info*> expected = {
        &typeid(Resource::ResetTask),
        &typeid(Resource::LayerSetUpTask),
        &typeid(Resource::DownloadTargetMakingTask),
        &typeid(Resource::DownloadTask),
        &typeid(Resource::LocalMasterTask),
        &typeid(Resource::LocalMasterTask),
        &typeid(Resource::LocalMasterTask),
        &typeid(Resource::LocalMasterVersionUpdateTask),
        &typeid(Resource::PreLoadTask),
        &typeid(Resource::FinalizationTask),
    };
    // A fatal check, as the loop below takes one task for each expected type and must not run past
    // the list.
    ASSERT_EQ(list.getCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Resource::IUpdateTask* task = list.getTask(i);
        ASSERT_NE(task, nullptr);
        // Dereferencing gives the type of the object itself, so a class derived from the expected
        // one would not pass.
        EXPECT_EQ(typeid(*task), *expected[i]) << "task " << i + 1;
    }
    // The three master tasks refresh the unit, command and equipment tables in that order.
    const char* paths[] = {"ver/cdvCard", "ver/cdvCommand", "ver/cdvEq"};
    for (int i = 0; i < 3; ++i) {
        // The first master task has index 4, after reset, layer set-up, target making and
        // download.
        auto* task = dynamic_cast<Resource::LocalMasterTask*>(list.getTask(static_cast<std::size_t>(4 + i)));
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->getConfig().getApiPath(), paths[i]);
    }
}

TEST_F(ResourceUpdateTest, ATaskEndingInAFrameStartsTheNextInThatFrameAndTheUpdaterCountsIt)
{
    // A finalization task ends in its first step, so two of them show the change of task without
    // any network: one update gives 1 task done and still running, the second gives 2 and
    // completed.
    UpdateList::Tasks tasks;
    tasks.emplace_back(new Resource::FinalizationTask());
    tasks.emplace_back(new Resource::FinalizationTask());
    startTasks(std::move(tasks));
    EXPECT_TRUE(_updater->isRunning());
    _updater->update();
    EXPECT_TRUE(_updater->isRunning());
    EXPECT_EQ(_updater->getProgress()->getTasksDone(), 1);
    _updater->update();
    EXPECT_FALSE(_updater->isRunning());
    EXPECT_TRUE(_updater->isCompleted());
    EXPECT_EQ(_updater->getProgress()->getTasksDone(), 2);
    EXPECT_EQ(_updater->getProgress()->getText(), "Complete");
}

TEST_F(ResourceUpdateTest, TheLastDifferingMasterVersionIsStoredAfterEveryRecordIsApplied)
{
    // The first argument is the data version, the second the master version that the replies are
    // compared with.
    storeVersions("1.0.0", "0101.0000");
    // The cards bring 0102.0000, the commands no version and the equipment 0103.0000. Both
    // versions differ from the stored 0101.0000, and the later one in task order wins.
    _server.setRoute("ver/cdvCard", masterReply("M_CARDS", 3, "0102.0000", "2026-01-01"));
    _server.setRoute("ver/cdvCommand", masterReply("M_COMMANDS", 1, "", "c1"));
    _server.setRoute("ver/cdvEq", masterReply("M_EQS", 2, "0103.0000", "e1"));
    startTasks(masterTasks());

    ASSERT_TRUE(runUpdaterUntil([&] { return _updater->isCompleted(); }));
    EXPECT_EQ(ResourcesManager::sharedManager()->getMasterVersion(), "0103.0000");

    // Each table was saved once, with its records and the reply's last-modified mark.
    auto* unit = UnitMasterData::create();
    unit->loadFromPlist(unit->getDefaultPath());
    EXPECT_EQ(unit->getLastModified(), "2026-01-01");
    EXPECT_NE(unit->getRecordByMasterId(10003), nullptr);
    const std::vector<server::LoopbackGameServer::Request> seen = _server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].path, "ver/cdvCard");
    // The field must be sent, but empty, as no mark is known yet; the fallback "?" would show up
    // if it were absent. The other two tables use field names of their own.
    EXPECT_EQ(seen[0].field("modified").value_or("?"), "");
    EXPECT_EQ(seen[1].path, "ver/cdvCommand");
    EXPECT_TRUE(seen[1].field("modified_cmnd").has_value());
    EXPECT_EQ(seen[2].path, "ver/cdvEq");
    EXPECT_TRUE(seen[2].field("modified_eq").has_value());
}

TEST_F(ResourceUpdateTest, RecordsAreAppliedOnePerFrameWithTheProgressFollowing)
{
    _server.setRoute("ver/cdvCard", masterReply("M_CARDS", 4, "", "m"));
    UpdateList::Tasks tasks;
    tasks.emplace_back(new Resource::LocalMasterTask(QOXStaticDataCollection::sharedInstance()->getUnitMaster(),
                                                     Resource::UnitMasterConfig()));
    startTasks(std::move(tasks));
    // This text appears once the reply is there and its records are being applied, so the wait
    // ends in the frame that brought the reply.
    ASSERT_TRUE(runUpdaterUntil([&] { return _updater->getProgress()->getText() == "Data update"; }));
    Resource::UpdateProgress* progress = _updater->getProgress();
    EXPECT_EQ(progress->getMaximum(), 4);
    // The frame that brought the reply applied the first record.
    std::vector<int> currents{progress->getCurrent()};
    // No request is open any more, so the updater is stepped without polling. Starting from 1,
    // three steps give 2, 3 and 4, and the step that applies the last record also ends the task.
    while (_updater->isRunning()) {
        _updater->update();
        currents.push_back(progress->getCurrent());
    }
    EXPECT_EQ(currents, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ResourceUpdateTest, AReplyWithoutItsRecordsSavesTheMarkAndEndsAtOnce)
{
    // The empty key makes a reply that has a mark but no record array, which is what a table
    // without changes gets here.
    _server.setRoute("ver/cdvCard", masterReply("", 0, "", "only-mark"));
    LocalMasterData* unit = QOXStaticDataCollection::sharedInstance()->getUnitMaster();
    // The table holds one record beforehand, so the mark is taken over by a table that is not
    // empty.
    unit->updateOnce(KWJSON::createWithJSONString("{\"1\":\"10011\"}"));
    UpdateList::Tasks tasks;
    tasks.emplace_back(new Resource::LocalMasterTask(unit, Resource::UnitMasterConfig()));
    startTasks(std::move(tasks));
    ASSERT_TRUE(runUpdaterUntil([&] { return _updater->isCompleted(); }));
    EXPECT_EQ(unit->getLastModified(), "only-mark");
}

TEST_F(ResourceUpdateTest, AFailedMasterRequestKeepsItsTaskAndTheVersionWaitsForEveryTable)
{
    storeVersions("1.0.0", "0101.0000");
    _server.setRoute("ver/cdvCard", masterReply("M_CARDS", 1, "0102.0000", "m"));
    _server.setRoute("ver/cdvCommand", masterReply("M_COMMANDS", 1, "0104.0000", "c"));
    _server.setRoute("ver/cdvEq", masterReply("M_EQS", 1, "", "e"));
    // Only the second of the three requests fails, so the cards have been answered and the
    // equipment has not been asked when the list stops.
    _server.failPath("ver/cdvCommand", server::LoopbackGameServer::Fault::serverError(503));
    startTasks(masterTasks());

    // A count of 1 means the task declined the error and left it to the page.
    ASSERT_TRUE(runUpdaterUntil([&] { return _page->standardReactions == 1; }));
    // The command task still waits: the list does not go on, nothing is stored.
    _driver.stepFrames(30);
    // Frames are turned well past the failure to show that waiting alone neither moves the list
    // nor stores a version.
    for (int i = 0; i < 30; ++i) {
        pageFrame();
    }
    EXPECT_TRUE(_updater->isRunning());
    // Index 1 is the command task. The cards' 0102.0000 has arrived by now, but the stored version
    // stays, since the version task comes after all three tables.
    EXPECT_EQ(_list->getTaskOrNull(), _list->getTask(1));
    EXPECT_EQ(ResourcesManager::sharedManager()->getMasterVersion(), "0101.0000");

    // The page's retry resends the request; once it is answered the list goes on to the end.
    _server.clearFaults();
    _connector->retry(_connector->getSubject());
    ASSERT_TRUE(runUpdaterUntil([&] { return _updater->isCompleted(); }));
    // The equipment reply has no version, so the one of the commands is the last that differs from
    // the stored version.
    EXPECT_EQ(ResourcesManager::sharedManager()->getMasterVersion(), "0104.0000");
}

TEST_F(ResourceUpdateTest, TheVersionTaskStoresNothingWhenATableWasNeverAnswered)
{
    storeVersions("1.0.0", "0101.0000");
    QOXStaticDataCollection* tables = QOXStaticDataCollection::sharedInstance();
    // This task is not put on the list and never starts, so the version task finds a table without
    // a reply. It still ends in one step instead of waiting.
    Resource::LocalMasterTask unanswered(tables->getUnitMaster(), Resource::UnitMasterConfig());
    UpdateList::Tasks tasks;
    tasks.emplace_back(new Resource::LocalMasterVersionUpdateTask({&unanswered}));
    startTasks(std::move(tasks));
    _updater->update();
    EXPECT_TRUE(_updater->isCompleted());
    EXPECT_EQ(ResourcesManager::sharedManager()->getMasterVersion(), "0101.0000");
}

TEST_F(ResourceUpdateTest, TheDownloadListRequestKeepsTheListOfCodeOneAndDeletesItOnCodeZero)
{
    storeVersions("1.2.0", "0101.0000");
    // Code 1 means here that there is something to download: the reply goes to the task and does
    // not count as an error for the page.
    const std::string list =
        "{\"error_cd\":1,\"host\":\"" + _server.url() + "data/\",\"versions\":{\"1.2.1\":[\"a.zip\"]}}";
    _server.setRoute("ver/dup", list);
    UpdateList::Tasks tasks;
    tasks.emplace_back(new Resource::DownloadTargetMakingTask());
    startTasks(std::move(tasks));
    ASSERT_TRUE(runUpdaterUntil([&] { return _updater->isCompleted(); }));
    EXPECT_EQ(_page->standardReactions, 0);
    // The reply is kept word for word, so the download task later reads exactly what the server
    // sent.
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(Resource::DownloadListFile::path()), list);
    const std::vector<server::LoopbackGameServer::Request> seen = _server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].field("ver").value_or(""), "1.2.0");
    EXPECT_EQ(seen[0].field("ver_app").value_or(""), "2.3.4");
    EXPECT_EQ(seen[0].field("uid").value_or(""), "dev-1");

    // Nothing to fetch: the old list goes, and the download task ends on its first frame.
    _server.setRoute("ver/dup", "{\"error_cd\":0}");
    _server.clearRequests();
    // The vector was moved from by the first start; clearing it gives it a known state again.
    tasks.clear();
    tasks.emplace_back(new Resource::DownloadTargetMakingTask());
    tasks.emplace_back(Resource::DownloadTask::create());
    startTasks(std::move(tasks));
    // The second task being current shows that the first has ended, before the download task has
    // done anything.
    ASSERT_TRUE(runUpdaterUntil([&] { return _list->getTaskOrNull() == _list->getTask(1); }));
    EXPECT_FALSE(Resource::DownloadListFile::exists());
    _updater->update();
    EXPECT_TRUE(_updater->isCompleted());
    // The log of requests was cleared above, so the one left is the list request; the download
    // task asked for nothing.
    EXPECT_EQ(_server.requestCount(), 1u);
}

TEST_F(ResourceUpdateTest, TheDownloadListOtherErrorsGetThePagesReaction)
{
    // A code other than 0 and 1 is left to the page. The task stays current, so the updater goes
    // on running, and no list is written.
    _server.setRoute("ver/dup", "{\"error_cd\":999999}");
    UpdateList::Tasks tasks;
    tasks.emplace_back(new Resource::DownloadTargetMakingTask());
    startTasks(std::move(tasks));
    ASSERT_TRUE(runUpdaterUntil([&] { return _page->standardReactions == 1; }));
    EXPECT_TRUE(_updater->isRunning());
    EXPECT_FALSE(Resource::DownloadListFile::exists());
}

TEST_F(ResourceUpdateTest, AnEmptyDownloadListCompletesAndIsDeleted)
{
    // The list is put on disk directly, without the request. It names a version but no archives,
    // so there is nothing to fetch and the task ends in its first step.
    ASSERT_TRUE(Resource::DownloadListFile::save("{\"error_cd\":1,\"host\":\"" + _server.url() +
                                                 "\",\"versions\":{\"1.0.1\":[]}}"));
    UpdateList::Tasks tasks;
    tasks.emplace_back(Resource::DownloadTask::create());
    startTasks(std::move(tasks));
    _updater->update();
    EXPECT_TRUE(_updater->isCompleted());
    EXPECT_FALSE(Resource::DownloadListFile::exists());
    EXPECT_EQ(_server.requestCount(), 0u);
}

TEST_F(ResourceUpdateTest, ListUrlsFollowVersionsAndFilesInOrderUnderTheSizeFolder)
{
    // True selects the large resources, whose size folder is "l" in the addresses below; false is
    // used for "s" further down.
    chooseResourceDirectory(true);
    auto* list = dynamic_cast<engine::Dictionary*>(KWJSON::JSONObjectWithString(
        std::string("{\"host\":\"https://h/\",\"versions\":{\"1.0.1\":[\"a.zip\",\"b.zip\"],\"1.0.2\":[\"c.zip\"]}}")));
    // An address is host, version, size folder and file name in turn. Both files of 1.0.1 come
    // before the one of 1.0.2, an order the resume count relies on.
    EXPECT_EQ(
        Resource::DownloadListFile::makeUrls(list, Resource::DownloadListFile::currentSizeFolder("")),
        (std::vector<std::string>{"https://h/1.0.1/l/a.zip", "https://h/1.0.1/l/b.zip", "https://h/1.0.2/l/c.zip"}));
    // Without a host, the game server's "data/".
    list->removeObjectForKey("host");
    // The second argument is used as the size folder as it stands, here "s".
    EXPECT_EQ(Resource::DownloadListFile::makeUrls(list, "s").front(), _server.url() + "data/1.0.1/s/a.zip");
    EXPECT_EQ(Resource::DownloadListFile::sizeFolderFor("resources-xlarge", ""), "xl");
    // A directory name that is not known gives the second argument back; for a known one, as in
    // the line above, it plays no part.
    EXPECT_EQ(Resource::DownloadListFile::sizeFolderFor("resources-odd", ""), "");
    EXPECT_EQ(Resource::DownloadListFile::sizeFolderFor("resources-odd", "s"), "s");
}

TEST_F(ResourceUpdateTest, TheSavedFinishedCountCountsOnlyForTheListItWasSavedWith)
{
    const std::vector<std::string> list{"https://h/1.0.1/s/a.zip", "https://h/1.0.1/s/b.zip",
                                        "https://h/1.0.1/s/c.zip"};
    // Saves that two archives are finished, together with a fingerprint of the whole list.
    Resource::DownloadResumePoint::save(list, 2);
    EXPECT_EQ(Resource::DownloadResumePoint::load(list), 2);
    std::vector<std::string> changed = list;
    // The list keeps its length and just one address changes, which is enough to make the count
    // void: the two finished archives might not be the first two of the new list.
    changed[1] = "https://h/1.0.2/s/b.zip";
    EXPECT_EQ(Resource::DownloadResumePoint::load(changed), 0);
    EXPECT_EQ(Resource::DownloadResumePoint::load({"https://h/1.0.1/s/a.zipx", "https://h/1.0.1/s/b.zip"}), 0);
    // A count stored without a fingerprint (an older install) starts the list again.
    engine::UserDefault::getInstance()->deleteValueForKey(Resource::DownloadResumePoint::kFingerprintKey);
    EXPECT_EQ(Resource::DownloadResumePoint::load(list), 0);
}

TEST_F(ResourceUpdateTest, TheDownloadResumesAfterTheSavedCountAndStoresTheVersionOnlyAfterTheReport)
{
    chooseResourceDirectory(false);
    storeVersions("1.0.0", "0101.0000");
    // With this flag set, the test expects no progress reports among the requests: the first three
    // are two archives and "ver/vdu".
    engine::UserDefault::getInstance()->setBoolForKey("tutoClearFlg", true);
    // The archive already counted as finished can be fetched too, so a download that wrongly began
    // at the start would succeed and be noticed by its request and its file.
    _server.setRawRoute("data/1.0.1/s/a.zip", makeArchive("a", {{"texts/a.txt", "A"}}), "application/zip");
    _server.setRawRoute("data/1.0.1/s/b.zip", makeArchive("b", {{"texts/b.txt", "B"}}), "application/zip");
    _server.setRawRoute("data/1.0.2/s/c.zip", makeArchive("c", {{"images/c.txt", "C"}}), "application/zip");
    _server.setRoute("ver/vdu", "{\"error_cd\":0}");
    // The list names no host, so the addresses fall back to the game server's "data/", as in the
    // urls below.
    ASSERT_TRUE(Resource::DownloadListFile::save(
        "{\"error_cd\":1,\"versions\":{\"1.0.1\":[\"a.zip\",\"b.zip\"],\"1.0.2\":[\"c.zip\"]}}"));
    const std::vector<std::string> urls{_server.url() + "data/1.0.1/s/a.zip", _server.url() + "data/1.0.1/s/b.zip",
                                        _server.url() + "data/1.0.2/s/c.zip"};
    // One of three is finished, so the progress starts at 1 of 3 and the download goes on with
    // "b.zip".
    Resource::DownloadResumePoint::save(urls, 1);

    UpdateList::Tasks tasks;
    tasks.emplace_back(Resource::DownloadTask::create());
    startTasks(std::move(tasks));
    EXPECT_EQ(_updater->getProgress()->getCurrent(), 1);
    EXPECT_EQ(_updater->getProgress()->getMaximum(), 3);

    // The wait ends when the report has reached the server, which may be before its answer was
    // handled; the checks on the stored version depend on looking at this moment.
    ASSERT_TRUE(runUpdaterUntil([&] { return _server.requestCount() >= 3; }));
    // "ver/vdu" is sent, but until it is answered the stored version stays.
    const std::vector<server::LoopbackGameServer::Request> seen = _server.requests();
    // The two archives left are fetched at once, so they may arrive in either order.
    EXPECT_EQ((std::set<std::string>{seen[0].path, seen[1].path}),
              (std::set<std::string>{"data/1.0.1/s/b.zip", "data/1.0.2/s/c.zip"}));
    EXPECT_EQ(seen[2].path, "ver/vdu");
    // The report names the newest version of the list, not one for every version passed through.
    EXPECT_EQ(seen[2].field("ver").value_or(""), "1.0.2");
    EXPECT_EQ(storedString("dataVersion"), "1.0.0");
    // All three archives are counted before the report is answered, so a restart at this point
    // would not have to fetch them again.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("dataDlFinishCount"), 3);

    ASSERT_TRUE(runUpdaterUntil([&] { return _updater->isCompleted(); }));
    EXPECT_EQ(storedString("dataVersion"), "1.0.2");
    // The fallback of -1 tells a stored 0 from a key that is not there: the count must have been
    // reset.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("dataDlFinishCount", -1), 0);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The first archive was skipped, so its file was never unpacked here; the other two show that
    // the unpacked files land under the app's writable path.
    EXPECT_FALSE(files->isFileExist(KWFileUtils::writablePathForApp("texts/a.txt")));
    EXPECT_EQ(files->getStringFromFile(KWFileUtils::writablePathForApp("texts/b.txt")), "B");
    EXPECT_EQ(files->getStringFromFile(KWFileUtils::writablePathForApp("images/c.txt")), "C");
}

TEST_F(ResourceUpdateTest, AFirstDownloadReportsItsStartAndEveryFiftiethArchiveWithoutLoggingTheUser)
{
    engine::SecureStore::getInstance()->setStringForKey("userId", "member-77");
    Resource::DownloadProgressReporter reporter;
    struct Case {
        int done;
        bool sent;
    };
    // With a total of 120, reports go out at 0, 50 and 100 and not at 1 or 49; the return value
    // says whether one was sent.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{49, false}, Case{50, true}, Case{100, true}}) {
        EXPECT_EQ(reporter.report(c.done, 120), c.sent) << c.done;
    }
    // Reports are sent without waiting for the answer, so frames are run until all three have
    // arrived.
    ASSERT_TRUE(runUntil([&] { return _server.requestCount() >= 3; }));
    std::vector<std::string> paths;
    for (const auto& request : _server.requests()) {
        paths.push_back(request.path);
    }
    // Sorted because the order of arrival is not fixed. The order is that of strings, which puts
    // 100 before 50.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"dlj/state/member-77/0/120", "dlj/state/member-77/100/120",
                                               "dlj/state/member-77/50/120"}));
    // The id has to be in the request path but must not appear in any log line.
    for (const std::string& line : logLines()) {
        EXPECT_EQ(line.find("member-77"), std::string::npos) << line;
    }
}

TEST_F(ResourceUpdateTest, PathsInLogLinesShowNeitherTheUserIdNorTheDeviceId)
{
    engine::SecureStore::getInstance()->setStringForKey("userId", "member-77");
    // The segment equal to the stored user id becomes a star, and the counts after it stay
    // readable. The next line does the same for the device id.
    EXPECT_EQ(KWHttpConnection::maskIdentifiers("dlj/state/member-77/50/120"), "dlj/state/*/50/120");
    EXPECT_EQ(KWHttpConnection::maskIdentifiers("elinej/isnew/dev-1"), "elinej/isnew/*");
    // Only whole segments: a path that merely contains an id stays as it is.
    EXPECT_EQ(KWHttpConnection::maskIdentifiers("ver/dev-10/member-770"), "ver/dev-10/member-770");
}

TEST(UpdateProgressTest, TheRateIsBoundedAndZeroWithoutAMaximum)
{
    Resource::UpdateProgress progress(10);
    EXPECT_EQ(progress.computeRate(), 0.0f);
    // A maximum of 0 gives the rate 0 instead of a division by zero.
    progress.set("x", 3, 0);
    EXPECT_EQ(progress.computeRate(), 0.0f);
    progress.set("x", 1, 4);
    EXPECT_FLOAT_EQ(progress.computeRate(), 0.25f);
    // 7 of 4 would be 1.75; the rate is cut to 1, so a bar drawn from it cannot pass its end.
    progress.set("x", 7, 4);
    EXPECT_FLOAT_EQ(progress.computeRate(), 1.0f);
    // The percentage is shown with one decimal, also for whole numbers.
    EXPECT_EQ(Resource::UpdateProgressLayer::percentText(0.0f), "0.0%");
    EXPECT_EQ(Resource::UpdateProgressLayer::percentText(1.0f), "100.0%");
    EXPECT_EQ(Resource::UpdateProgressLayer::countText(3, 10), "3/10");
}

} // namespace
