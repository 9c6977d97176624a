/*
 * Reads a story script from the server's reply into numbered records and answers the player's
 * lookups on them. setup() takes the script-wide values and bounds the announced message count,
 * then readRecord() builds each record from keys ending in its number. Missing keys get defaults,
 * so an incomplete script still yields complete records. The end and skip lookups respect both the
 * announced and the stored count.
 */
#include "Speak/Direction/SpeakData.h"

#include "Core/Json/KWJSON.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionData.h"

#include <algorithm>

namespace {

// Speaking sides, as CHAR_ON gives them.
constexpr int kSideLeft = 1;
constexpr int kSideRight = 2;
constexpr int kSideCenter = 3;

// Stage slots, as the player asks for them.
constexpr int kSlotLeft = 1;
constexpr int kSlotRight = 2;
constexpr int kSlotCenter = 3;

} // namespace

SpeakData::~SpeakData() = default;

void SpeakData::setup(KWJSON* document)
{
    // A null document is replaced by a newly created one, so the same reads run and supply the
    // defaults; the pointer also keeps the document alive until the last record is read.
    const engine::RefPtr<KWJSON> held(document != nullptr ? document : KWJSON::create());
    const KWJSON* json = held.get();
    if (json == nullptr) {
        return;
    }
    _resultUrl = json->getStringByKey("RESULT_URL", "/mypage/index");
    _prevUrl = json->getStringByKey("PREV_URL", "");
    _nextUrl = json->getStringByKey("NEXT_URL", "");
    // The count comes from the server and drives the reading below: a negative one becomes 0, a
    // huge one kMaxRecordCount.
    _speakNum = boundedRecordCount(json->getIntegerByKey("MESSAGE_NUM", kDefaultSpeakNum));
    _dispEndFlg = json->getBoolByKey("DISP_END_FLG", false);
    _titleText = json->getStringByKey("TITLE_TEXT", "");
    appendItems(_records, _speakNum, [json](int number) { return readRecord(*json, number); });
}

SpeakData::scenarioData SpeakData::readRecord(const KWJSON& json, int number)
{
    // For base "CHAR_ID_L" and number 3 the key is "CHAR_ID_L3". The temporary string lives until
    // the call has returned, so its c_str() is valid throughout.
    const auto integer = [&](const char* base, int def) {
        return json.getIntegerByKey(itemKey(base, number).c_str(), def);
    };
    const auto readCharacter = [&](characterData& entry, const char* id, const char* face, const char* effect) {
        // A slot the script leaves out reads as 0, -1, 0, which the character layer takes as no
        // character, no named face and no effect.
        entry.characterNo = integer(id, 0);
        entry.faceNo = integer(face, -1);
        entry.effectNo = integer(effect, 0);
    };

    scenarioData record;
    record.background.backgroundNo = integer("BACKGROUND_NO", -1);
    record.effect.effectNo = integer("EFFECT_NO", 0);
    readCharacter(record.characterLeft, "CHAR_ID_L", "CHAR_FACE_L", "CHAR_EFFECT_L");
    readCharacter(record.characterCenterLeft, "CHAR_ID_C_L", "CHAR_FACE_C_L", "CHAR_EFFECT_C_L");
    readCharacter(record.characterCenterRight, "CHAR_ID_C_R", "CHAR_FACE_C_R", "CHAR_EFFECT_C_R");
    readCharacter(record.characterRight, "CHAR_ID_R", "CHAR_FACE_R", "CHAR_EFFECT_R");
    record.name.name = json.getStringByKey(itemKey("NAME_PLATE", number).c_str(), "");
    // One value serves three purposes: the name plate's side, the window's position and, further
    // down, the anchor brought to the front.
    const int side = integer("CHAR_ON", 0);
    record.name.side = side;
    record.text.text = UnitEvolutionData::withLineBreaks(json.getStringByKey(itemKey("BODY", number).c_str(), ""));
    // A size the window cannot show means "keep the size it has".
    record.text.fontSize = std::max(integer("BODY_SIZE", 0), kKeepFontSize);
    record.text.windowType = integer("WIN_TYPE", -1);
    record.text.windowPosition = side;
    record.sound.bgmNo = integer("BGM_NO", 0);
    record.sound.seNo = integer("SE_NO", 0);
    backgroundData& order = record.background;
    order.zOrderLeft = integer("CHAR_ZORDER_L", 0);
    order.zOrderCenter = integer("CHAR_ZORDER_C", 0);
    order.zOrderRight = integer("CHAR_ZORDER_R", 0);
    // A script that orders no anchor brings the speaker's to the front. One that orders any keeps
    // its own order: it said what it wants.
    if (order.zOrderLeft == 0 && order.zOrderCenter == 0 && order.zOrderRight == 0) {
        // CHAR_ON 2 without orders gives left 0, centre 0, right 1; with CHAR_ZORDER_L at 1 the
        // switch is not reached and left stays in front. A side outside 1 to 3 leaves all three at
        // 0.
        switch (side) {
        case kSideLeft:
            order.zOrderLeft = 1;
            break;
        case kSideRight:
            order.zOrderRight = 1;
            break;
        case kSideCenter:
            order.zOrderCenter = 1;
            break;
        default:
            break;
        }
    }
    return record;
}

int SpeakData::getSkipIndex() const
{
    // The last index that is both announced and stored: 5 announced with 3 stored gives 2. An
    // empty script gives 0, not -1, so callers must still ask isTalkEnd().
    return std::max(std::min(_speakNum, getRecordCount()) - 1, 0);
}

SpeakData::characterData SpeakData::getCharacterDataWithIndex(int i, int position) const
{
    const scenarioData& record = recordAt(i);
    switch (position) {
    case kSlotLeft:
        return record.characterLeft;
    case kSlotRight:
        return record.characterRight;
    case kSlotCenter:
        // Two centre entries share one slot. The right one wins when it names a character;
        // otherwise the left one is returned, even if it is empty too.
        return record.characterCenterRight.characterNo != 0 ? record.characterCenterRight : record.characterCenterLeft;
    default:
        return characterData{};
    }
}

bool SpeakData::isTalkEnd(int i) const
{
    // Checking both counts ends the talk at index 3 when 5 messages were announced but 3 stored.
    return i >= _speakNum || i >= getRecordCount();
}

int SpeakData::boundedRecordCount(int count)
{
    return std::clamp(count, 0, kMaxRecordCount);
}

std::string SpeakData::itemKey(const char* base, int number)
{
    // A null base counts as empty text, because building a std::string from a null pointer is
    // undefined.
    return std::string(base != nullptr ? base : "") + std::to_string(number);
}
