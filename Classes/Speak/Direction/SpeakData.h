#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <string>
#include <vector>

class KWJSON;

// The story script: the server's flat document of numbered messages (the key "BODY" of message 1
// is BODY1) turned into one record per message, and the player's questions about one message at a
// time. Every key has a default, so a message whose keys are all missing still gives a whole record.
// The message count is bounded (kMaxRecordCount), so a hostile count never makes millions of
// records, and every record getter answers a default record outside the records instead of reading
// past them. Main thread only.
class SpeakData : public engine::Ref {
public:
    // The message count of a document that names none.
    static constexpr int kDefaultSpeakNum = 30;
    // The most records one document makes; larger counts read as this. Also bounds the event
    // summary's scene count: both are scripts the player walks one item per tap.
    static constexpr int kMaxRecordCount = 1000;
    // A font size of this or less keeps the text window's current size.
    static constexpr int kKeepFontSize = 0;

    // Background picture and the drawing order of the three character anchors.
    struct backgroundData {
        int backgroundNo = -1;
        int zOrderLeft = 0;
        int zOrderCenter = 0;
        int zOrderRight = 0;
    };
    // Screen effect; the jump flag is the player's (the message was reached by a step back, a skip
    // or a replay), never the script's.
    struct effectData {
        int effectNo = 0;
        bool jumpFlg = false;
    };
    // One character entry. Facing 1 shows the picture as drawn, 0 mirrored.
    struct characterData {
        int characterNo = 0;
        int facing = 1;
        int effectNo = 0;
        int faceNo = -1;
    };
    // Speaker name and side (1 left, 2 right, 3 centre; other values show the plate in the centre).
    struct nameData {
        std::string name;
        int side = 0;
    };
    // The message text and its window. A font size of kKeepFontSize or less keeps the size the
    // window shows (see keepsFontSize); a default record (no message) has size and position -1. The
    // four flags are the text window's, never the script's.
    struct textData {
        std::string text;
        int fontSize = -1;
        int windowType = -1;
        bool closeFirstFlg = false;
        bool openingFlg = false;
        int windowPosition = -1;
        bool positionChangedFlg = false;
        bool jumpFlg = false;

        bool keepsFontSize() const { return fontSize <= kKeepFontSize; }
    };
    // Music: 0 keeps it, -1 stops it, a positive number plays it. Sound: a positive number plays once.
    struct soundData {
        int bgmNo = 0;
        int seNo = 0;
    };
    // One message. The four character entries are in the order left, centre-left, centre-right,
    // right; the right-hand two face mirrored.
    struct scenarioData {
        backgroundData background;
        effectData effect;
        characterData characterLeft;
        characterData characterCenterLeft;
        characterData characterCenterRight{0, 0, 0, -1};
        characterData characterRight{0, 0, 0, -1};
        nameData name;
        textData text;
        soundData sound;
    };

    ENGINE_CREATE_FUNC(SpeakData)

    ~SpeakData() override;

    bool init() { return true; }
    // Reads the top-level keys, then appends one record per message 1 .. MESSAGE_NUM (none when it
    // is 0 or less, at most kMaxRecordCount). A null document reads as one without any key.
    virtual void setup(KWJSON* json);
    virtual std::string getTitleText() const { return _titleText; }
    virtual std::string getResultUrl() const { return _resultUrl; }
    virtual std::string getPrevUrl() const { return _prevUrl; }
    virtual std::string getNextUrl() const { return _nextUrl; }
    // MESSAGE_NUM as read, bounded to 0 .. kMaxRecordCount.
    virtual int getSpeakNum() const { return _speakNum; }
    virtual void setSpeakNum(int speakNum) { _speakNum = speakNum; }
    virtual bool getDispEndFlg() const { return _dispEndFlg; }
    virtual void setDispEndFlg(bool dispEndFlg) { _dispEndFlg = dispEndFlg; }

    // Whether the script has any message: one without refuses to play (the player starts at
    // message 0).
    bool hasRecords() const { return !_records.empty(); }
    int getRecordCount() const { return static_cast<int>(_records.size()); }
    // The message a skip shows: the last one, 0 when there is none.
    int getSkipIndex() const;

    // The parts of message i (0-based); a default record's parts outside the records.
    backgroundData getBackgroundDataWithIndex(int i) const { return recordAt(i).background; }
    // Position 1 the left entry, 2 the right one, 3 the centre slot: centre-right when it holds a
    // character, else centre-left. Nobody for any other position.
    characterData getCharacterDataWithIndex(int i, int position) const;
    nameData getNameDataWithIndex(int i) const { return recordAt(i).name; }
    textData getTextDataWithIndex(int i) const { return recordAt(i).text; }
    effectData getEffectDataWithIndex(int i) const { return recordAt(i).effect; }
    soundData getSoundDataWithIndex(int i) const { return recordAt(i).sound; }
    // True at or beyond the message count or the records held.
    bool isTalkEnd(int i) const;

    // A count read from a document, bounded to 0 .. kMaxRecordCount.
    static int boundedRecordCount(int count);
    // The key of item `number`: the base name followed by the number, no separator.
    static std::string itemKey(const char* base, int number);
    // Appends read(number) for each item 1 .. count, the count bounded as boundedRecordCount.
    template <typename Record, typename Read>
    static void appendItems(std::vector<Record>& records, int count, Read read)
    {
        const int bounded = boundedRecordCount(count);
        records.reserve(records.size() + static_cast<std::size_t>(bounded));
        for (int number = 1; number <= bounded; ++number) {
            records.push_back(read(number));
        }
    }
    // Record i, or a default-made one outside the records.
    template <typename Record> static const Record& itemAt(const std::vector<Record>& records, int i)
    {
        static const Record none{};
        return i >= 0 && static_cast<std::size_t>(i) < records.size() ? records[static_cast<std::size_t>(i)] : none;
    }

private:
    const scenarioData& recordAt(int i) const { return itemAt(_records, i); }
    static scenarioData readRecord(const KWJSON& json, int number);

    std::vector<scenarioData> _records;
    std::string _titleText;
    std::string _resultUrl;
    std::string _prevUrl;
    std::string _nextUrl;
    int _speakNum = 0;
    bool _dispEndFlg = false;
};
