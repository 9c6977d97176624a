/*
 * Loads a particle emitter from a property list and runs its population over time. Loading goes
 * from file to dictionary to fields, with the texture resolved last. From then on, update drives
 * everything once per frame while the node is on stage: it emits, advances the clock, ages the
 * particles and possibly removes the node. A particle is held here only as its remaining lifetime
 * in one shared list, so emission, ageing and resets all work on that list and on the active flag.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/base/Base64.h"
#include "engine/base/Data.h"
#include "engine/base/TimeTolerance.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/PropertyList.h"
#include "engine/scene/DumpText.h"
#include "engine/scene/Image.h"
#include "engine/scene/TextureCache.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <optional>

namespace engine {
namespace {

constexpr const char* kTag = "ParticleSystem";
// An embedded particle picture is tiny; anything that inflates beyond this is refused.
constexpr std::size_t kMaxInflatedBytes = 16u * 1024u * 1024u;

// The result refers either to the map's own entry or to the shared null value, so it must not
// outlive the map.
const Value& valueAt(const ValueMap& map, const char* key)
{
    auto found = map.find(key);
    return found == map.end() ? Value::Null : found->second;
}

float floatAt(const ValueMap& map, const char* key)
{
    return valueAt(map, key).asFloat();
}

// The prefix is joined with each channel name: "startColor" reads startColorRed, startColorGreen,
// startColorBlue and startColorAlpha.
Color4F colorAt(const ValueMap& map, const std::string& prefix)
{
    return Color4F(floatAt(map, (prefix + "Red").c_str()), floatAt(map, (prefix + "Green").c_str()),
                   floatAt(map, (prefix + "Blue").c_str()), floatAt(map, (prefix + "Alpha").c_str()));
}

// Inflates gzip or zlib data; nothing when it is damaged or too large.
std::optional<std::vector<unsigned char>> inflateBytes(const std::vector<unsigned char>& input)
{
    z_stream stream{};
    // 15 is the largest window size, and adding 32 makes zlib detect a gzip or zlib header by
    // itself, so one path serves both formats.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        return std::nullopt;
    }
    std::vector<unsigned char> output;
    unsigned char chunk[16384];
    stream.next_in = const_cast<unsigned char*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof(chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            break;
        }
        output.insert(output.end(), chunk, chunk + (sizeof(chunk) - stream.avail_out));
        // Checked after each chunk, so the output passes the limit by at most one chunk before the
        // data is refused. Overwriting the status matters: a stream that ended in this very chunk
        // would otherwise count as a success.
        if (output.size() > kMaxInflatedBytes) {
            status = Z_MEM_ERROR;
            break;
        }
        // Input used up with room left in the chunk, yet no end of stream, means the data was cut
        // short. A completely filled chunk may still have output pending inside zlib, so that case
        // goes round again.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_DATA_ERROR;
        }
    }
    inflateEnd(&stream);
    // Only a stream that reached its end marker counts; partial output is dropped.
    if (status != Z_STREAM_END) {
        return std::nullopt;
    }
    return output;
}

// The picture of "textureImageData": base64 text of the image file's bytes, gzipped or not.
bool readEmbeddedImage(const std::string& text, Image& image)
{
    std::optional<std::vector<unsigned char>> bytes = Base64::decode(text);
    // Both header bytes are read below, so shorter data is turned away first.
    if (!bytes || bytes->size() < 2) {
        return false;
    }
    const bool gzip = (*bytes)[0] == 0x1F && (*bytes)[1] == 0x8B;
    const bool zlibStream = (*bytes)[0] == 0x78;
    if (gzip || zlibStream) {
        bytes = inflateBytes(*bytes);
        if (!bytes) {
            Log::error(kTag, "embedded texture does not inflate");
            return false;
        }
    }
    return image.initWithImageData(Data(std::move(*bytes)));
}

} // namespace

// Shared by the create functions: init is a callable that runs the chosen initialiser and reports
// success. A failed object is deleted directly because it has not been autoreleased yet; a
// successful one is returned autoreleased, so the caller must retain it or add it to a parent to
// keep it.
template <typename Init> ParticleSystem* ParticleSystem::make(Init&& init)
{
    ParticleSystem* system = new (std::nothrow) ParticleSystem();
    if (system == nullptr) {
        return nullptr;
    }
    if (!init(system)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile)
{
    return make([&](ParticleSystem* s) { return s->initWithFile(plistFile); });
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int numberOfParticles)
{
    return make([&](ParticleSystem* s) { return s->initWithTotalParticles(numberOfParticles); });
}

bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plistFile);
    if (fullPath.empty()) {
        Log::writef(LogLevel::Error, kTag, "particle file not found: %s", plistFile.c_str());
        return false;
    }
    const std::optional<ValueMap> dictionary = PropertyList::readValueMapFromFile(fullPath);
    if (!dictionary) {
        return false;
    }
    // The directory keeps its trailing slash, so loadTexture can append a file name directly:
    // "fx/fire.plist" gives "fx/".
    const std::size_t slash = fullPath.rfind('/');
    return initWithDictionary(*dictionary, slash == std::string::npos ? std::string() : fullPath.substr(0, slash + 1));
}

bool ParticleSystem::initWithTotalParticles(int numberOfParticles)
{
    if (numberOfParticles < 1) {
        Log::writef(LogLevel::Error, kTag, "a particle system needs particles, got %d", numberOfParticles);
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    _totalParticles = numberOfParticles;
    _particleLives.reserve(static_cast<std::size_t>(numberOfParticles));
    return true;
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& dirname)
{
    // Must come first: it sets the particle total that the emission rate is computed from.
    if (!initWithTotalParticles(valueAt(dictionary, "maxParticles").asInt())) {
        return false;
    }
    _duration = floatAt(dictionary, "duration");
    // The two factors are taken as a pair; with only one present, the existing blend function
    // stays.
    if (dictionary.count("blendFuncSource") != 0 && dictionary.count("blendFuncDestination") != 0) {
        _blendFunc = BlendFunc{static_cast<unsigned int>(valueAt(dictionary, "blendFuncSource").asInt()),
                               static_cast<unsigned int>(valueAt(dictionary, "blendFuncDestination").asInt())};
    }
    _startColor = colorAt(dictionary, "startColor");
    _startColorVar = colorAt(dictionary, "startColorVariance");
    _endColor = colorAt(dictionary, "finishColor");
    _endColorVar = colorAt(dictionary, "finishColorVariance");
    _startSize = floatAt(dictionary, "startParticleSize");
    _startSizeVar = floatAt(dictionary, "startParticleSizeVariance");
    _endSize = floatAt(dictionary, "finishParticleSize");
    _endSizeVar = floatAt(dictionary, "finishParticleSizeVariance");
    setPosition(floatAt(dictionary, "sourcePositionx"), floatAt(dictionary, "sourcePositiony"));
    _posVar = Vec2(floatAt(dictionary, "sourcePositionVariancex"), floatAt(dictionary, "sourcePositionVariancey"));
    _angle = floatAt(dictionary, "angle");
    _angleVar = floatAt(dictionary, "angleVariance");
    _emitterMode = valueAt(dictionary, "emitterType").asInt() == 1 ? Mode::RADIUS : Mode::GRAVITY;
    _gravity = Vec2(floatAt(dictionary, "gravityx"), floatAt(dictionary, "gravityy"));
    _speed = floatAt(dictionary, "speed");
    _speedVar = floatAt(dictionary, "speedVariance");
    const int positionType = valueAt(dictionary, "positionType").asInt();
    _positionType =
        positionType == 1 ? PositionType::RELATIVE : (positionType == 2 ? PositionType::GROUPED : PositionType::FREE);
    _life = floatAt(dictionary, "particleLifespan");
    _lifeVar = floatAt(dictionary, "particleLifespanVariance");
    // At this rate the system stays about full in steady state: 100 particles living 2 seconds
    // give 50 per second. A lifespan of zero or less gives rate 0, which makes emit do nothing.
    _emissionRate = _life > 0.0f ? static_cast<float>(_totalParticles) / _life : 0.0f;
    loadTexture(dictionary, dirname);
    return true;
}

// A file named next to the particle file comes first, then the name through the search paths,
// then the embedded picture. Without any, the system works on without a texture.
void ParticleSystem::loadTexture(const ValueMap& dictionary, const std::string& dirname)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string name = valueAt(dictionary, "textureFileName").asString();
    if (!name.empty()) {
        const std::string besideFile = FileUtils::isAbsolutePath(name) ? name : dirname + name;
        if (!files->fullPathForFilename(besideFile).empty()) {
            _texture = TextureCache::getInstance()->addImage(besideFile);
        } else if (!files->fullPathForFilename(name).empty()) {
            _texture = TextureCache::getInstance()->addImage(name);
        }
    }
    // Still null when no file was found or the load gave nothing; both fall through to the
    // embedded picture.
    if (_texture) {
        return;
    }
    const std::string embedded = valueAt(dictionary, "textureImageData").asString();
    Image image;
    if (!embedded.empty() && readEmbeddedImage(embedded, image)) {
        if (!name.empty()) {
            // With a name, the picture goes through the texture cache under that name; an unnamed
            // one becomes a texture held by this system alone.
            _texture = TextureCache::getInstance()->addImage(&image, name);
            return;
        }
        RefPtr<Texture2D> texture(new (std::nothrow) Texture2D());
        if (texture) {
            // Gives up the reference that came with new, leaving the RefPtr as sole owner, so a
            // failed initWithImage frees the texture at the end of the scope.
            texture->release();
            if (texture->initWithImage(&image)) {
                _texture = texture;
                return;
            }
        }
    }
    Log::writef(LogLevel::Warning, kTag, "particle texture \"%s\" not found", name.c_str());
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    // Lower priorities run first, so this update follows those scheduled at 0 in the same frame.
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit()
{
    // Removed rather than left paused, since onEnter schedules it afresh.
    unscheduleUpdate();
    Node::onExit();
}

// Particles emitted in this frame are also aged by the whole dt. When the duration runs out, only
// emission ends; the living particles go on ageing in later frames.
void ParticleSystem::update(float dt)
{
    bool endedNow = false;
    if (_active) {
        emit(dt);
        _elapsed += dt;
        if (_duration != DURATION_INFINITY && TimeTolerance::reached(_elapsed, _duration)) {
            stopSystem();
            endedNow = true;
        }
    }
    const bool died = age(dt);
    // Two events can finish the system: the last particle dying after emission has stopped, or the
    // duration ending with nothing left alive.
    if (!_active && _autoRemoveOnFinish && _particleLives.empty() && (died || endedNow)) {
        unscheduleUpdate();
        // The parent may hold the last reference: nothing may touch this after the removal.
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::emit(float dt)
{
    if (_emissionRate <= 0.0f) {
        return;
    }
    const float interval = 1.0f / _emissionRate;
    // Time spent at full capacity is not banked; otherwise, a long full stretch would be followed
    // by a burst as soon as places came free.
    if (getParticleCount() < _totalParticles) {
        _emitCounter += dt;
    }
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    // The remainder carries over, keeping the average rate independent of frame length. At 50 per
    // second the interval is 0.02, so a dt of 0.05 emits two and leaves 0.01.
    while (getParticleCount() < _totalParticles && _emitCounter > interval) {
        // The variance spreads the lifetime both ways: life 2 with variance 0.5 gives 1.5 to 2.5.
        // A negative result is clamped to 0 and expires in this frame's ageing.
        _particleLives.push_back(std::max(0.0f, _life + _lifeVar * spread(_random)));
        _emitCounter -= interval;
    }
}

// Returns whether any particle died in this step, which update needs to tell a system that has
// just emptied from one that was already empty.
bool ParticleSystem::age(float dt)
{
    const std::size_t before = _particleLives.size();
    for (double& life : _particleLives) {
        life -= dt;
    }
    _particleLives.erase(std::remove_if(_particleLives.begin(), _particleLives.end(),
                                        [](double life) { return TimeTolerance::reached(0.0, life); }),
                         _particleLives.end());
    return _particleLives.size() < before;
}

void ParticleSystem::resetSystem()
{
    _active = true;
    _elapsed = 0.0;
    _emitCounter = 0.0;
    _particleLives.clear();
}

// Living particles are kept, unlike in resetSystem, and run out their remaining time.
void ParticleSystem::stopSystem()
{
    _active = false;
    _elapsed = _duration;
    _emitCounter = 0.0;
}

void ParticleSystem::setTotalParticles(int total)
{
    _totalParticles = std::max(total, 0);
    if (getParticleCount() > _totalParticles) {
        // Cuts from the end of the list. Emission appends and ageing preserves order, so the
        // newest particles go first.
        _particleLives.resize(static_cast<std::size_t>(_totalParticles));
    }
}

std::string ParticleSystem::getDumpExtra() const
{
    // Each field starts with a space because the text is appended to the node's dump line.
    return " active=" + DumpText::flag(_active) + " duration=" + DumpText::number(_duration);
}

} // namespace engine
