#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <string>

class KWJSON;

// The result document of a beginner mission: which of the nine missions was cleared now, which
// are cleared in all, whether this one was the last, and the page to go back to. Every key has a
// default, so a reply missing any of them still gives a whole record.
class BeginnerMissionData : public engine::Ref {
public:
    static constexpr int kMissionCount = 9;

    ENGINE_CREATE_FUNC(BeginnerMissionData)

    ~BeginnerMissionData() override;

    bool init() { return true; }
    // Reads the document's top level; a null document reads as one without any key.
    virtual void setup(KWJSON* json);

    virtual std::string getResultUrl() const { return _resultUrl; }
    virtual bool getAllClear() const { return _allClear; }
    virtual int getClearNo() const { return _clearNo; }
    virtual bool getState1() const { return isClearStateWithIndex(1); }
    virtual bool getState2() const { return isClearStateWithIndex(2); }
    virtual bool getState3() const { return isClearStateWithIndex(3); }
    virtual bool getState4() const { return isClearStateWithIndex(4); }
    virtual bool getState5() const { return isClearStateWithIndex(5); }
    virtual bool getState6() const { return isClearStateWithIndex(6); }
    virtual bool getState7() const { return isClearStateWithIndex(7); }
    virtual bool getState8() const { return isClearStateWithIndex(8); }
    virtual bool getState9() const { return isClearStateWithIndex(9); }

    // Whether mission 1 to 9 is cleared; false for any other number.
    bool isClearStateWithIndex(int index) const;
    // Whether the number names one of the nine missions.
    static bool isMissionNo(int number) { return number >= 1 && number <= kMissionCount; }
    // The picture of a mission: the folder's prefix, the number, ".png".
    static std::string pictureOf(const char* prefix, int missionNo);

private:
    std::string _resultUrl;
    int _clearNo = 0;
    bool _allClear = false;
    std::array<bool, kMissionCount> _states{};
};
