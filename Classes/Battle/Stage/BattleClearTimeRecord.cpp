/*
 * Works out how this battle's play time stands against the saved best and shows the result on
 * request. onEnter fills _record and only then changes the battle step; startDisplay reads that
 * record, so before onEnter it finds the default one and shows nothing.
 */
#include "Battle/Stage/BattleClearTimeRecord.h"

#include "Battle/AT/ATManager.h"
#include "Battle/BattleClearTimeSource.h"
#include "Battle/Stage/BattleTimeNode.h"
#include "Battle/Step/BStepID.h"
#include "Battle/System.h"
#include "Core/Timer/StopWatch.h"

BattleClearTimeRecord* BattleClearTimeRecord::create(const engine::Size& size)
{
    return engine::finishCreate(new (std::nothrow) BattleClearTimeRecord(),
                                [&](BattleClearTimeRecord* record) { return record->initWithSize(size); });
}

bool BattleClearTimeRecord::initWithSize(const engine::Size& size)
{
    if (!ConnectableLayer::init()) {
        return false;
    }
    setContentSize(size);
    return true;
}

void BattleClearTimeRecord::onEnter()
{
    ConnectableLayer::onEnter();
    loadRecordData(_record);
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->changeStep(BStepID::CLEAR_DIRECTION);
    }
}

float BattleClearTimeRecord::getPlayTime()
{
    Battle::System* system = Battle::System::sharedSystem();
    ATManager* at = system != nullptr ? system->getATManager() : nullptr;
    StopWatch* watch = at != nullptr ? at->getStopWatch() : nullptr;
    // A missing system, manager or watch counts as the longest time, so it cannot beat an earlier
    // best. A watch at 4000 seconds also gives 3599.
    if (watch == nullptr || watch->getSecondByFloor() > static_cast<int>(kMaxPlayTime)) {
        return kMaxPlayTime;
    }
    return static_cast<float>(watch->getSecondByFloor());
}

void BattleClearTimeRecord::loadRecordData(Record& record)
{
    // Cleared before the early returns, so that a failed load leaves no values from an earlier
    // entry.
    record = Record();
    BattleClearTimeSource source;
    if (!source.load()) {
        return;
    }
    const engine::Value& best = source.get("best");
    const engine::Value& enable = source.get("enable");
    if (best.isNull() && enable.isNull()) {
        return;
    }
    // last keeps the old best while best may change below. With a saved 95 and a play time of 80,
    // last stays 95, best becomes 80 and update is set; a play time of 95 changes nothing.
    record.last = record.best = best.asFloat();
    record.enable = enable.asInt() == 1;
    const float played = getPlayTime();
    // A saved best of 0 or less means no earlier record, so this battle's time fills both fields.
    if (record.best <= 0.0f) {
        record.last = record.best = played;
        record.first = true;
    } else if (played < record.best) {
        record.best = played;
        record.update = true;
    }
}

std::string BattleClearTimeRecord::choiceTimeLine(const Record& record)
{
    if (record.first) {
        return "new";
    }
    return record.update ? "update" : "stay";
}

void BattleClearTimeRecord::startDisplay(const engine::Vec2& position)
{
    // Kept even when the record is not shown; _displayStarted turns true only once the display
    // node exists.
    _displayPosition = position;
    if (!_record.enable) {
        return;
    }
    BattleTimeNode* display = BattleTimeNode::createFromCcbi();
    if (display == nullptr) {
        return;
    }
    _displayStarted = true;
    display->setPosition(position);
    addChild(display);
    // The watch is read again because the record does not hold the played time itself.
    display->setTime(StopWatch::getTimeString(getPlayTime()));
    display->setBest(StopWatch::getTimeString(_record.best));
    display->setLast(StopWatch::getTimeString(_record.last));
    display->playTimeline(choiceTimeLine(_record));
}
