#pragma once

#include "Garden/Edit/GardenEditData.h"

#include <string>
#include <vector>

// An effect: the layouts the garden plays in front of ("effect_fore") and behind ("effect_bg")
// its units. A ground carries one of its own for when no effect is chosen.
class GardenEditEffectData : public GardenEditData {
public:
    ENGINE_CREATE_FUNC(GardenEditEffectData)

    GardenEditEffectData();

    // Besides the shared fields, each list is replaced by the texts of its array up to the first
    // missing, empty or refused one.
    void setup(KWJSON* json) override;

    virtual const std::vector<std::string>& getForeCcbList() const { return _foreCcbList; }
    virtual const std::vector<std::string>& getBgCcbList() const { return _bgCcbList; }

private:
    std::vector<std::string> _foreCcbList;
    std::vector<std::string> _bgCcbList;
};
