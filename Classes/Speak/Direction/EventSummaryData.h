#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

class KWJSON;

// The event summary script: which event's opening to play, its music, where to go after it, and
// one record per numbered scene (the key "TEXT" of scene 1 is TEXT1), read like the story script
// and bounded the same way (SpeakData::kMaxRecordCount). The opening itself plays the event's
// layout timelines; the scene records are kept for it. Every getter answers a default record
// outside the records. Main thread only.
class EventSummaryData : public engine::Ref {
public:
    static constexpr int kDefaultSpeakNum = 30;
    // The event id of a script without an opening.
    static constexpr int kNoEvent = -1;
    static constexpr int kDefaultBgmNo = 7;

    struct scenarioData {
        int backNo = -1;
        int backEffectNo = -1;
        int effectNo = 0;
        int naviNo = 0;
        int naviPosition = 0;
        int naviEffectNo = 0;
        int naviLookAt = 0;
        int subNo = -1;
        int sub2No = 0;
        int subEffectNo = 0;
        int glanceNo = -1;
        int glanceEffectNo = 0;
        int blowingNo = -1;
        int blowingEffectNo = 0;
        // With its line breaks, as the story's message text.
        std::string text;
        // 0 (the story's SpeakData::kKeepFontSize) keeps the current size; never below it.
        int textSize = 0;
    };
    struct backgroundData {
        int number = -1;
        int effectNo = -1;
    };
    struct naviData {
        int number = 0;
        int position = 0;
        int effectNo = 0;
        int lookAt = 0;
    };
    struct posterData {
        int number = -1;
        int secondNumber = 0;
        int effectNo = 0;
    };
    // A glance or a speech balloon: a picture number and its effect.
    struct pictureData {
        int number = -1;
        int effectNo = 0;
    };
    struct textData {
        std::string text;
        int size = 0;
    };

    ENGINE_CREATE_FUNC(EventSummaryData)

    ~EventSummaryData() override;

    bool init() { return true; }
    // Reads the top-level keys, then appends one record per scene 1 .. SCENE_NUM (none when it is
    // 0 or less, at most SpeakData::kMaxRecordCount). A null document reads as one without any key.
    virtual void setup(KWJSON* json);
    virtual std::string getResultUrl() const { return _resultUrl; }
    // SCENE_NUM as read, bounded to 0 .. SpeakData::kMaxRecordCount.
    virtual int getSpeakNum() const { return _speakNum; }
    virtual void setSpeakNum(int speakNum) { _speakNum = speakNum; }
    virtual int getEventId() const { return _eventId; }
    virtual void setEventId(int eventId) { _eventId = eventId; }
    virtual int getBgmNo() const { return _bgmNo; }
    virtual void setBgmNo(int bgmNo) { _bgmNo = bgmNo; }

    bool hasRecords() const { return !_records.empty(); }
    int getRecordCount() const { return static_cast<int>(_records.size()); }

    // The parts of scene i (0-based); a default record's parts outside the records.
    backgroundData getBackgroundDataWithIndex(int i) const;
    int getEffectDataWithIndex(int i) const { return recordAt(i).effectNo; }
    naviData getNaviDataWithIndex(int i) const;
    // The second argument is not used: the navigator has one slot.
    naviData getNaviDataWithIndex(int i, int /*position*/) const { return getNaviDataWithIndex(i); }
    posterData getPosterDataWithIndex(int i) const;
    pictureData getGlanceDataWithIndex(int i) const;
    pictureData getBlowingDataWithIndex(int i) const;
    textData getTextDataWithIndex(int i) const;
    // True at or beyond the scene count or the records held.
    bool isTalkEnd(int i) const;

private:
    const scenarioData& recordAt(int i) const;
    static scenarioData readRecord(const KWJSON& json, int number);

    std::vector<scenarioData> _records;
    std::string _resultUrl;
    int _speakNum = 0;
    int _eventId = kNoEvent;
    int _bgmNo = kDefaultBgmNo;
};
