#pragma once

#include "Core/Timer/TimeMeasurer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <string>

// The player's state a page reply reports in its "HEADER" object: level and experience, stamina
// ("act") with its recovery period, the three amounts, the name and the bar's pictures. The time
// measurer starts when the data is read, so the bar can count stamina recovery on from there.
class QOXHeaderInfo : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QOXHeaderInfo)

    QOXHeaderInfo() = default;
    ~QOXHeaderInfo() override;

    // Makes the time measurer (not started); always succeeds.
    virtual bool init();
    // Reads the reply's "HEADER" dictionary key by key, each with its default, and starts the
    // time measurer; nothing for null.
    virtual void setParameter(engine::Dictionary* header);

    virtual int getLevel() const { return _level; }
    virtual void setLevel(int value) { _level = value; }
    virtual int getExpPercent() const { return _expPercent; }
    virtual void setExpPercent(int value) { _expPercent = value; }
    virtual int getActMax() const { return _actMax; }
    virtual void setActMax(int value) { _actMax = value; }
    virtual int getActNow() const { return _actNow; }
    virtual void setActNow(int value) { _actNow = value; }
    virtual int getActPercent() const { return _actPercent; }
    virtual void setActPercent(int value) { _actPercent = value; }
    // Seconds per stamina point.
    virtual int getActRecoveryTime() const { return _actRecoveryTime; }
    virtual void setActRecoveryTime(int value) { _actRecoveryTime = value; }
    // Seconds of the current recovery period already run when the server answered.
    virtual int getActElapsed() const { return _actElapsed; }
    virtual void setActElapsed(int value) { _actElapsed = value; }
    virtual int getCoin() const { return _coin; }
    virtual void setCoin(int value) { _coin = value; }
    // The player's "Silver".
    virtual int getPoint() const { return _point; }
    virtual void setPoint(int value) { _point = value; }
    virtual int getMana() const { return _mana; }
    virtual void setMana(int value) { _mana = value; }
    virtual const std::string& getExpRest() const { return _expRest; }
    virtual void setExpRest(const std::string& value) { _expRest = value; }
    virtual const std::string& getActRest() const { return _actRest; }
    virtual void setActRest(const std::string& value) { _actRest = value; }
    virtual const std::string& getName() const { return _name; }
    virtual void setName(const std::string& value) { _name = value; }
    virtual const std::string& getBgPath() const { return _bgPath; }
    virtual void setBgPath(const std::string& value) { _bgPath = value; }
    virtual const std::string& getButtonPath() const { return _buttonPath; }
    virtual void setButtonPath(const std::string& value) { _buttonPath = value; }
    virtual TimeMeasurer* getTimeMeasurer() const { return _timeMeasurer.get(); }
    virtual void setTimeMeasurer(TimeMeasurer* measurer) { _timeMeasurer = measurer; }

#if DH_DEBUG_TOOLS
    // A sample "HEADER" dictionary of random values (decimal texts) for the test screens.
    static engine::Dictionary* getDummySource();
#endif

private:
    int _level = 0;
    int _expPercent = 0;
    int _actMax = 0;
    int _actNow = 0;
    int _actPercent = 0;
    int _actRecoveryTime = 0;
    int _actElapsed = 0;
    int _coin = 0;
    int _point = 0;
    int _mana = 0;
    std::string _expRest;
    std::string _actRest;
    std::string _name;
    std::string _bgPath;
    std::string _buttonPath;
    engine::RefPtr<TimeMeasurer> _timeMeasurer;
};
