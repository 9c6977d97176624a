#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture2D.h"

#include <random>
#include <string>
#include <vector>

namespace engine {

// An emitter of particles, kept to its properties and its life time: nothing moves or is drawn,
// but particles are born at the emission rate (up to the total) while the system is active, each
// lives its life span, and the system stops when its duration has passed. A system that removes
// itself on finish leaves its parent in the frame its last particle dies after it stopped (or the
// frame it stops, when it has none left then).
//
// Particle files are property lists as particle editors write them: "duration" (-1 for an endless
// emitter), "maxParticles", "particleLifespan"(+"Variance"), "angle"(+"Variance"),
// "startColorRed/Green/Blue/Alpha" and "finishColor...", each with a "...Variance..." twin
// ("startColorVarianceRed" ...), "startParticleSize", "finishParticleSize"(+"Variance"),
// "emitterType" (0 gravity, 1 radius), "gravityx"/"gravityy", "speed"(+"Variance"),
// "sourcePositionx"/"y" (the node's position), "sourcePositionVariancex"/"y", "blendFuncSource" and
// "blendFuncDestination" (premultiplied alpha blending without them), "positionType" (0 free,
// 1 relative, 2 grouped; free when absent) and "textureFileName", relative to the file's folder,
// or "textureImageData", the picture itself (base64, optionally gzipped). The emission rate is
// maxParticles / particleLifespan. A picture that cannot be found leaves the system without a
// texture (one log line); it works on all the same.
class ParticleSystem : public Node {
public:
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };
    enum class Mode { GRAVITY = 0, RADIUS = 1 };
    static constexpr float DURATION_INFINITY = -1.0f;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.0f;

    // nullptr, with a log line, when the file is missing or malformed or has no particles.
    static ParticleSystem* create(const std::string& plistFile);
    // An endless, empty-looking emitter of that many particles; nullptr for a count below 1.
    static ParticleSystem* createWithTotalParticles(int numberOfParticles);

    virtual bool initWithFile(const std::string& plistFile);
    // dirname is the folder relative texture names are taken from ("" for the search paths).
    virtual bool initWithDictionary(const ValueMap& dictionary, const std::string& dirname);
    virtual bool initWithTotalParticles(int numberOfParticles);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Active again from the start, with no particles left.
    virtual void resetSystem();
    // Stops emitting; the living particles live out their lives.
    virtual void stopSystem();
    bool isActive() const { return _active; }
    bool isFull() const { return getParticleCount() >= _totalParticles; }
    int getParticleCount() const { return static_cast<int>(_particleLives.size()); }
    float getElapsed() const { return static_cast<float>(_elapsed); }

    void setAutoRemoveOnFinish(bool autoRemove) { _autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }

    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    PositionType getPositionType() const { return _positionType; }
    void setPositionType(PositionType type) { _positionType = type; }
    Mode getEmitterMode() const { return _emitterMode; }
    void setEmitterMode(Mode mode) { _emitterMode = mode; }

    int getTotalParticles() const { return _totalParticles; }
    // Particles beyond a lower total are dropped at once.
    void setTotalParticles(int total);
    float getEmissionRate() const { return _emissionRate; }
    void setEmissionRate(float rate) { _emissionRate = rate; }
    float getLife() const { return _life; }
    void setLife(float life) { _life = life; }
    float getLifeVar() const { return _lifeVar; }
    void setLifeVar(float lifeVar) { _lifeVar = lifeVar; }

    float getAngle() const { return _angle; }
    void setAngle(float angle) { _angle = angle; }
    float getAngleVar() const { return _angleVar; }
    void setAngleVar(float angleVar) { _angleVar = angleVar; }
    const Color4F& getStartColor() const { return _startColor; }
    void setStartColor(const Color4F& color) { _startColor = color; }
    const Color4F& getStartColorVar() const { return _startColorVar; }
    void setStartColorVar(const Color4F& color) { _startColorVar = color; }
    const Color4F& getEndColor() const { return _endColor; }
    void setEndColor(const Color4F& color) { _endColor = color; }
    const Color4F& getEndColorVar() const { return _endColorVar; }
    void setEndColorVar(const Color4F& color) { _endColorVar = color; }
    float getStartSize() const { return _startSize; }
    void setStartSize(float size) { _startSize = size; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setStartSizeVar(float size) { _startSizeVar = size; }
    float getEndSize() const { return _endSize; }
    void setEndSize(float size) { _endSize = size; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setEndSizeVar(float size) { _endSizeVar = size; }
    const Vec2& getGravity() const { return _gravity; }
    void setGravity(const Vec2& gravity) { _gravity = gravity; }
    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeedVar() const { return _speedVar; }
    void setSpeedVar(float speed) { _speedVar = speed; }
    const Vec2& getPosVar() const { return _posVar; }
    void setPosVar(const Vec2& posVar) { _posVar = posVar; }

    Texture2D* getTexture() const { return _texture.get(); }
    void setTexture(Texture2D* texture) { _texture = texture; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }

    std::string getDumpClassName() const override { return "ParticleSystem"; }
    // " active=<0|1> duration=<value>".
    std::string getDumpExtra() const override;

protected:
    ParticleSystem() = default;

private:
    template <typename Init> static ParticleSystem* make(Init&& init);
    void loadTexture(const ValueMap& dictionary, const std::string& dirname);
    void emit(float dt);
    // Ages the particles; true when at least one died.
    bool age(float dt);

    bool _active = true;
    // Times are summed in double so that sixty steps of 1/60 s make a full second.
    double _elapsed = 0.0;
    double _emitCounter = 0.0;
    bool _autoRemoveOnFinish = false;
    // The time each living particle has left.
    std::vector<double> _particleLives;
    // Particle life spans vary; a fixed seed keeps a run repeatable.
    std::minstd_rand _random{1u};

    float _duration = DURATION_INFINITY;
    PositionType _positionType = PositionType::FREE;
    Mode _emitterMode = Mode::GRAVITY;
    int _totalParticles = 0;
    float _emissionRate = 0.0f;
    float _life = 0.0f;
    float _lifeVar = 0.0f;
    float _angle = 0.0f;
    float _angleVar = 0.0f;
    Color4F _startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color4F _startColorVar{0.0f, 0.0f, 0.0f, 0.0f};
    Color4F _endColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color4F _endColorVar{0.0f, 0.0f, 0.0f, 0.0f};
    float _startSize = 0.0f;
    float _startSizeVar = 0.0f;
    float _endSize = 0.0f;
    float _endSizeVar = 0.0f;
    Vec2 _gravity;
    float _speed = 0.0f;
    float _speedVar = 0.0f;
    Vec2 _posVar;
    RefPtr<Texture2D> _texture;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
