/*
 * Loads the poison particles and places them at the feet of the character being hit.
 */
#include "Battle/Action/ParticlePoison.h"

#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"

void ParticlePoison::setup(engine::Dictionary* data)
{
    _id = 37;
    _filepath = "particles/poison.plist";
    // Stands only while the particle file gives no positive duration of its own.
    _duration = 1.5f;
    _waitFinish = false;
    ParticleSystemEffect::setup(data);
    const int target = data != nullptr ? DataConverter::toInt(data->objectForKey("target_number"), 0) : 0;
    // Comes after the base set-up so that this place is the final one; a missing target means
    // character 0.
    setPosition(getPositionCharacterUnderFoot(static_cast<unsigned int>(target > 0 ? target : 0)));
}
