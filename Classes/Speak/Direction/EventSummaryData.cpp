/*
 * Turns the event summary's JSON document into top-level settings and a list of scene records, and
 * hands out parts of those records by index. setup fills everything in one pass, so it has to run
 * before the getters say anything about a script. Keys count scenes from 1 while the getters count
 * from 0, so the keys ending in 1 are read back with index 0.
 */
#include "Speak/Direction/EventSummaryData.h"

#include "Core/Json/KWJSON.h"
#include "Speak/Direction/SpeakData.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionData.h"

#include <algorithm>

EventSummaryData::~EventSummaryData() = default;

void EventSummaryData::setup(KWJSON* document)
{
    // Holds the document for the length of the read, and owns the empty one made in place of a
    // null.
    const engine::RefPtr<KWJSON> held(document != nullptr ? document : KWJSON::create());
    const KWJSON* json = held.get();
    if (json == nullptr) {
        return;
    }
    _resultUrl = json->getStringByKey("RESULT_URL", "/mypage/index");
    // Bounded before it is used, so a huge or negative SCENE_NUM can't set the number of records
    // read below.
    _speakNum = SpeakData::boundedRecordCount(json->getIntegerByKey("SCENE_NUM", kDefaultSpeakNum));
    _eventId = json->getIntegerByKey("EVENT_ID", kNoEvent);
    _bgmNo = json->getIntegerByKey("BGM_NO", kDefaultBgmNo);
    SpeakData::appendItems(_records, _speakNum, [json](int number) { return readRecord(*json, number); });
}

EventSummaryData::scenarioData EventSummaryData::readRecord(const KWJSON& json, int number)
{
    const auto integer = [&](const char* base, int def) {
        // The scene number is joined to the base name: BACK_NO of scene 3 is read from BACK_NO3.
        return json.getIntegerByKey(SpeakData::itemKey(base, number).c_str(), def);
    };
    scenarioData record;
    // The numeric defaults here equal the initial values in scenarioData, so a missing key reads
    // like a scene outside the records. Change both together.
    record.backNo = integer("BACK_NO", -1);
    record.backEffectNo = integer("BACK_EFFECT_NO", -1);
    record.effectNo = integer("EFFECT_NO", 0);
    record.naviNo = integer("NAVI_NO", 0);
    record.naviEffectNo = integer("NAVI_EFFECT_NO", 0);
    record.naviPosition = integer("NAVI_POSITION", 0);
    record.naviLookAt = integer("NAVI_LOOK_AT", 0);
    record.subNo = integer("SUB_NO", -1);
    record.sub2No = integer("SUB2_NO", 0);
    record.subEffectNo = integer("SUB_EFFECT_NO", 0);
    record.glanceNo = integer("GLANCE_NO", -1);
    record.glanceEffectNo = integer("GLANCE_EFFECT_NO", 0);
    record.blowingNo = integer("BLOWING_NO", -1);
    record.blowingEffectNo = integer("BLOWING_EFFECT_NO", 0);
    record.text =
        UnitEvolutionData::withLineBreaks(json.getStringByKey(SpeakData::itemKey("TEXT", number).c_str(), ""));
    // A negative size is raised to 0, which keeps the current size: -5 becomes 0, 24 stays 24.
    record.textSize = std::max(integer("TEXT_SIZE", 0), SpeakData::kKeepFontSize);
    return record;
}

EventSummaryData::backgroundData EventSummaryData::getBackgroundDataWithIndex(int i) const
{
    const scenarioData& record = recordAt(i);
    return {record.backNo, record.backEffectNo};
}

EventSummaryData::naviData EventSummaryData::getNaviDataWithIndex(int i) const
{
    const scenarioData& record = recordAt(i);
    // The braces fill naviData by position, with the navigator's position before the effect. All
    // four are ints, so a swapped pair would still compile.
    return {record.naviNo, record.naviPosition, record.naviEffectNo, record.naviLookAt};
}

EventSummaryData::posterData EventSummaryData::getPosterDataWithIndex(int i) const
{
    const scenarioData& record = recordAt(i);
    return {record.subNo, record.sub2No, record.subEffectNo};
}

EventSummaryData::pictureData EventSummaryData::getGlanceDataWithIndex(int i) const
{
    const scenarioData& record = recordAt(i);
    return {record.glanceNo, record.glanceEffectNo};
}

EventSummaryData::pictureData EventSummaryData::getBlowingDataWithIndex(int i) const
{
    const scenarioData& record = recordAt(i);
    return {record.blowingNo, record.blowingEffectNo};
}

EventSummaryData::textData EventSummaryData::getTextDataWithIndex(int i) const
{
    const scenarioData& record = recordAt(i);
    return {record.text, record.textSize};
}

bool EventSummaryData::isTalkEnd(int i) const
{
    // Both limits are needed because setSpeakNum changes the count without touching the records:
    // 10 records end at index 10 with a count of 12, and at 5 with a count of 5. A negative index
    // is not an end.
    return i >= _speakNum || i >= getRecordCount();
}

const EventSummaryData::scenarioData& EventSummaryData::recordAt(int i) const
{
    return SpeakData::itemAt(_records, i);
}
