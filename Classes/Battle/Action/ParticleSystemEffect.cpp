/*
 * Shows one particle file as a battle effect. A subclass fills in the path and a fallback duration
 * and then calls this set-up, which loads the system and keeps it stopped as a child. Play
 * restarts it and applies colours from the data, while the base class handles the effect's course.
 */
#include "Battle/Action/ParticleSystemEffect.h"

#include "Core/Json/DataConverter.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/ParticleSystem.h"

ParticleSystemEffect::~ParticleSystemEffect() = default;

bool ParticleSystemEffect::init()
{
    return BattleLayerEffect::init();
}

void ParticleSystemEffect::setup(engine::Dictionary* data)
{
    BattleLayerEffect::setup(data);
    _filepathSE.clear();
    // Cleared on each set-up, so a subclass that wants to be waited for has to set the flag after
    // this call.
    _waitFinish = false;
    // A repeated set-up takes the old system off first, so two never show together.
    if (_particleSystem) {
        _particleSystem->removeFromParent();
        _particleSystem.reset();
    }
    // A file that does not load is logged by the engine; the effect then only takes its time.
    _particleSystem = _filepath.empty() ? nullptr : engine::ParticleSystem::create(_filepath);
    if (_particleSystem) {
        _particleSystem->setPosition(0.0f, 0.0f);
        // Free particles stay where they were emitted when the emitter moves, which gives a flying
        // ball its trail.
        _particleSystem->setPositionType(engine::ParticleSystem::PositionType::FREE);
        // The file's positive duration replaces the subclass's: 2 in the file beats a preset 5. An
        // endless file, with a negative duration, leaves the preset alone.
        if (_particleSystem->getDuration() > 0.0f) {
            _duration = _particleSystem->getDuration();
        }
        _particleSystem->setAutoRemoveOnFinish(true);
        // Nothing is emitted until play resets the system.
        _particleSystem->stopSystem();
        addChild(_particleSystem.get());
    }
    // Applied to this layer as a whole, after the system has become its child.
    if (data != nullptr && data->objectForKey("ParticlePositionType") != nullptr) {
        setParticlePositionTypeOfLayer(DataConverter::toString(data->objectForKey("ParticlePositionType"), ""), this);
    }
}

void ParticleSystemEffect::execute(engine::Node* node)
{
    BattleLayerEffect::execute(node);
}

void ParticleSystemEffect::play(engine::Node* node)
{
    if (_particleSystem) {
        _particleSystem->resetSystem();
        if (_setupData) {
            // Set at play time, so these win over colours chosen in a subclass's set-up; a value
            // that is not an array is ignored.
            if (auto* start = dynamic_cast<engine::Array*>(_setupData->objectForKey("StartColorRGBA"))) {
                _particleSystem->setStartColor(convertColorRGBA(start));
            }
            if (auto* end = dynamic_cast<engine::Array*>(_setupData->objectForKey("EndColorRGBA"))) {
                _particleSystem->setEndColor(convertColorRGBA(end));
            }
        }
    }
    // Also runs without a particle system, so the effect still takes its time.
    BattleLayerEffect::play(node);
}

void ParticleSystemEffect::finish()
{
    BattleLayerEffect::finish();
}
