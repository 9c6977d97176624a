#pragma once

#include "engine/base/Ref.h"

#include <string>

class KWJSON;

// One skill level of the base unit as the training confirmation gives it: the skill's name and
// message at that level and the chance of reaching it by this training (empty when the server
// names none).
class QOXSLvData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QOXSLvData)

    QOXSLvData() = default;
    ~QOXSLvData() override;

    virtual bool init() { return true; }
    // Reads "name", "message", "rate" and "level"; a null view changes nothing.
    void setupWithJson(KWJSON* view);

    virtual std::string getSkillName() const { return _skillName; }
    virtual std::string getSkillMessage() const { return _skillMessage; }
    virtual std::string getRiseRate() const { return _riseRate; }
    virtual int getSkillLevel() const { return _skillLevel; }

private:
    std::string _skillName;
    std::string _skillMessage;
    std::string _riseRate;
    int _skillLevel = 0;
};
