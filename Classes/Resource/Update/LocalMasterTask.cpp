/*
 * Refreshes one master table across several frames. start loads the saved table and posts its
 * last-modified mark, run idles until onConnectionSuccess has stored the reply's records, and each
 * later run applies one record until the last, when the table is saved. The updater's progress
 * object is also the loop state: its current and maximum decide when run is done, so nothing else
 * may change them in between.
 */
#include "Resource/Update/LocalMasterTask.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/LocalMasterData.h"
#include "Resource/ResourcesManager.h"
#include "Resource/Update/Updater.h"

#include "engine/base/Dictionary.h"

#include <algorithm>

namespace Resource {

LocalMasterTask::LocalMasterTask(LocalMasterData* table, LocalMasterConfig config)
    : _table(table), _config(std::move(config))
{
}

LocalMasterTask::~LocalMasterTask() = default;

void LocalMasterTask::start(Updater* updater)
{
    updater->getProgress()->set("Data checking", 0, 0);
    _connecting = true;
    if (_table != nullptr) {
        // Loaded before the request is built, since the mark posted below is read from this table.
        _table->loadFromPlist(_table->getDefaultPath());
    }
    QOXHttpConnection::RequestParam param;
    param.path = _config.getApiPath();
    param.tag = _config.getApiPath();
    // An empty mark on a first run asks for every record.
    param.appendPostData(_config.getPostKey(), _table != nullptr ? _table->getLastModified() : std::string());
    if (updater->getConnector() != nullptr) {
        updater->getConnector()->startBothDirection(param);
    }
}

void LocalMasterTask::finish(Updater*)
{
}

bool LocalMasterTask::onConnectionSuccess(Updater* updater, HttpConnector* connector)
{
    QOXHttpConnectionSubject* subject = connector != nullptr ? connector->getSubject() : nullptr;
    KWJSON* reply = subject != nullptr ? subject->getJson() : nullptr;
    if (reply == nullptr) {
        // A success without a readable document cannot refresh anything: keep waiting, as for an
        // error, and let the page react.
        return false;
    }
    _connecting = false;
    _replied = true;
    KWJSON* records = reply->getArrayByKey(_config.getReplyKey().c_str());
    // A reply without the array counts as an empty one: the maximum becomes 0, so the next run
    // applies nothing and goes straight to the save.
    _records = records != nullptr ? records : KWJSON::createWithJSONString("[]");
    _lastModified = reply->getStringByKey("MODIFIED", "");
    // A reply that names no version falls back to the stored one, which the version task treats as
    // no change.
    _masterVersion = reply->getStringByKey("ver", ResourcesManager::sharedManager()->getMasterVersion().c_str());
    _nextIndex = 0;
    updater->getProgress()->set("Data update", 0, _records ? _records->getDataSize() : 0);
    return true;
}

bool LocalMasterTask::onConnectionError(Updater*, HttpConnector*)
{
    // Still waiting: the page's reaction resends the request.
    return false;
}

bool LocalMasterTask::run(Updater* updater)
{
    if (_connecting) {
        return true;
    }
    UpdateProgress* progress = updater->getProgress();
    const int count = _records ? _records->getDataSize() : 0;
    // With 3 records, three calls apply indexes 0, 1 and 2 and raise current to 1, 2 and 3; the
    // third call then saves and returns false in the same frame.
    if (count > 0 && progress->getCurrent() < progress->getMaximum()) {
        const int index = std::min(_nextIndex, count - 1);
        KWJSON* record = _records->getJSONByIndex(index);
        engine::Dictionary* dictionary = record != nullptr ? record->convertStringDictionary("-1", false) : nullptr;
        if (dictionary != nullptr && _table != nullptr) {
            _table->updateOnce(dictionary);
        }
        // A record that could not be converted is counted as well, so the loop still reaches its
        // maximum.
        _nextIndex = index + 1;
        progress->setCurrent(index + 1);
    }
    if (progress->getCurrent() < progress->getMaximum()) {
        return true;
    }
    save();
    return false;
}

void LocalMasterTask::save()
{
    if (_table == nullptr) {
        return;
    }
    // The new mark is set before the save so that it is written together with the records it
    // belongs to.
    _table->updateLastModified(_lastModified);
    _table->saveToPlist(_table->getDefaultPath());
}

} // namespace Resource
