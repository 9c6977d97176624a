#pragma once

#include "EquipMenu/Make/Direction/EquipMakeResultLayer.h"

// The ending of a make that failed: the equipment that was not made; a skipped ending plays the
// failure sound.
class EquipMakeMissLayer : public EquipMakeResultLayer {
public:
    static constexpr const char* kLoaderName = "EquipMakeMissLayer";
    static constexpr const char* kLayoutFile = "ccbi/equipmake/EquipMakeMissLayer.ccbi";
    static constexpr int kSkipSoundNo = 209;

    ENGINE_CREATE_FUNC(EquipMakeMissLayer)

    // Null (with a log line) when the file does not load as this class.
    static EquipMakeMissLayer* createFromCcbi();

    std::string getDumpClassName() const override { return "EquipMakeMissLayer"; }

protected:
    int skipSoundNo() const override { return kSkipSoundNo; }
};
