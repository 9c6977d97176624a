/*
 * Turns sound numbers and page URLs into files and plays them through a queue of timed entries. A
 * pushed sound is copied into the queue with its kind; update() then adds up time, starts entries
 * whose delay has passed and removes those that are done. The id of a started looping effect goes
 * into _loopingIds and also into its queue entry, so it can be stopped together with the other
 * loops or by its own end time. Volumes and preloading bypass the queue.
 */
#include "Core/Audio/AudioManager.h"

#include "Core/Audio/KWAudioEngine.h"
#include "Core/Audio/SEPreloader.h"
#include "Core/Json/DataConverter.h"
#include "Resource/ResourcesManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace {

constexpr const char* kMappingFile = "sounds/mapping.plist";
constexpr const char* kUrlMappingFile = "sounds/mapping_url.plist";

constexpr int kBattleStartSounds[] = {1220, 1213, 1221, 1211, 1210, 1219, 1225, 1215,
                                      1214, 1236, 1237, 1238, 1239, 1240, 1241};
constexpr int kStartupSoundsAtOnce[] = {207, 201, 1202};
constexpr int kStartupSoundsSpread[] = {1232, 580, 572, 1226, 540, 1233, 536, 587, 556, 535, 533, 1229,
                                        539,  517, 537, 529,  595, 554,  1228, 515, 567, 573, 534, 1230,
                                        550,  1227, 586, 1234, 1239, 568, 563, 566, 1238, 528, 530, 531,
                                        511,  1231, 1237, 544, 590, 504,  541,  510, 542, 1241};
// With all 46 files listed, the spread preload takes at least 13.8 seconds (46 times 0.3).
constexpr float kSpreadInterval = 0.3f;

// Never deleted at exit, like the audio engine it plays through.
AudioManager* sharedInstance = nullptr;

// The dictionary of a packaged or downloaded property list, retained by the caller's RefPtr; none
// when the file is missing.
engine::Dictionary* loadMapping(const char* relative)
{
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(relative);
    if (path.empty()) {
        return nullptr;
    }
    ResourcesManager* resources = ResourcesManager::sharedManager();
    return resources ? resources->loadPlist(path) : nullptr;
}

// Preloads the files of the numbers now; a number the mapping does not list is passed over.
void preloadAtOnce(const AudioManager& manager, std::span<const int> numbers)
{
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    for (int number : numbers) {
        std::string path = manager.getFilenameWithMappingNo(number);
        if (!path.empty()) {
            audio->preloadEffect(path);
        }
    }
}

} // namespace

AudioManager::AudioManager() : _preloader(SEPreloader::create()) {}

AudioManager::~AudioManager()
{
    // The loops play in the audio engine, which outlives this object, so they have to be stopped
    // while their ids are still known.
    stopLoopEffect();
    if (_preloader) {
        // Takes the preloader off the scheduler even if another reference keeps it alive.
        _preloader->reset();
    }
}

AudioManager* AudioManager::sharedManager()
{
    if (!sharedInstance) {
        // The pointer is set before init() runs, so a call to sharedManager() from within init()
        // would get this same object and not make a second one.
        sharedInstance = new AudioManager();
        sharedInstance->init();
    }
    return sharedInstance;
}

void AudioManager::resetForTests()
{
    delete sharedInstance;
    sharedInstance = nullptr;
}

bool AudioManager::init()
{
    // The reset has to come first, because it also drops both mappings. Calling init() again
    // therefore stops the loops, empties the queue and reads the files anew.
    resetManager();
    loadMappings();
    return true;
}

void AudioManager::loadMappings()
{
    _fileByNumber = loadMapping(kMappingFile);
    _numberByUrl = loadMapping(kUrlMappingFile);
}

std::string AudioManager::getFilenameWithMappingNo(int number) const
{
    if (!_fileByNumber) {
        return "";
    }
    // The property list's keys are the numbers as decimal text, so 1220 is looked up as "1220".
    return DataConverter::toString(_fileByNumber->objectForKey(std::to_string(number)), "");
}

std::string AudioManager::getFilenameWithUri(const std::string& url) const
{
    if (!_numberByUrl) {
        return "";
    }
    // The cast gives null both for an unlisted URL and for a value that is not a text, so both end
    // in an empty path.
    auto* number = dynamic_cast<engine::String*>(_numberByUrl->objectForKey(url));
    if (!number) {
        return "";
    }
    // atoi gives 0 for a text that does not begin with a number, and then the file of number 0 is
    // looked up.
    return getFilenameWithMappingNo(std::atoi(number->getCString()));
}

AUDIO_DATA AudioManager::audioDataWithMapping(const AUDIO_MAPPING_DATA& mapping) const
{
    AUDIO_DATA data;
    // Without the mapping the defaults go back: an empty path and no delay, whatever the request
    // asked for.
    if (!_fileByNumber) {
        return data;
    }
    data.filePath = getFilenameWithMappingNo(mapping.no);
    data.loop = isBGMFile(data.filePath) || mapping.loop;
    data.delay = mapping.delay;
    data.duration = mapping.duration;
    return data;
}

void AudioManager::pushWithAudioMappingData(const AUDIO_MAPPING_DATA& mapping)
{
    AUDIO_DATA data = audioDataWithMapping(mapping);
    // A number that is not listed has an empty path and so takes the music branch. When that entry
    // starts, playSetBgm() returns on the empty pending path, and the current music plays on.
    if (isEffectFile(data.filePath)) {
        pushEffectWithAudioData(data);
    } else {
        pushBgmWithAudioData(data);
    }
    update(0.0f);
}

void AudioManager::pushEffectWithAudioData(const AUDIO_DATA& data)
{
    AUDIO_DATA effect = data;
    // Looping lets a short sound fill a longer duration, and it is also what makes start() keep
    // the sound id, without which update() could not stop the effect at its end.
    if (effect.duration > 0.0f) {
        effect.loop = true;
    }
    queue(effect, AUDIO_DATA_PRIVATE::KIND_EFFECT);
}

void AudioManager::pushBgmWithAudioData(const AUDIO_DATA& data)
{
    AUDIO_DATA music = data;
    music.loop = true;
    queue(music, AUDIO_DATA_PRIVATE::KIND_BGM);
}

void AudioManager::queue(const AUDIO_DATA& data, int kind)
{
    AUDIO_DATA_PRIVATE entry;
    entry.data = data;
    entry.kind = kind;
    _queue.push_back(std::move(entry));
}

// Advances the queue by dt seconds. An entry with delay 1 and duration 2, first seen by update(0)
// and then updated in steps of 0.5, starts on the second step (elapsed 1.0) and is stopped on the
// sixth (elapsed 3.0). Erasing ends the work on an entry at once, since the reference to it is no
// longer valid.
void AudioManager::update(float dt)
{
    for (auto it = _queue.begin(); it != _queue.end();) {
        AUDIO_DATA_PRIVATE& entry = *it;
        float elapsed = entry.elapsed;
        if (entry.fresh) {
            entry.fresh = false;
        } else {
            elapsed += dt;
        }
        if (!entry.started && elapsed >= entry.data.delay) {
            start(entry);
            // With no duration there is nothing left to time, so the entry goes as soon as it has
            // started. A looping effect is then known only by its id in _loopingIds.
            if (entry.data.duration <= 0.0f) {
                it = _queue.erase(it);
                continue;
            }
        }
        // One long step can pass both the delay and the end; the entry is then started and stopped
        // within the same call.
        if (entry.started && elapsed >= entry.data.delay + entry.data.duration) {
            // Only looping effects carry an id here. A music entry with a duration just leaves the
            // queue, and the music plays on.
            if (entry.soundId != 0) {
                KWAudioEngine::sharedInstance()->stopEffectWithSoundId(entry.soundId);
                forgetLoopingId(entry.soundId);
            }
            it = _queue.erase(it);
            continue;
        }
        entry.elapsed = elapsed;
        ++it;
    }
}

void AudioManager::start(AUDIO_DATA_PRIVATE& entry)
{
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    const AUDIO_DATA& data = entry.data;
    if (entry.kind == AUDIO_DATA_PRIVATE::KIND_BGM) {
        // playSetBgm() reads the pending path, so the path must be set before it. If this file is
        // already playing, it is not restarted.
        audio->setBgmChangeFilePath(data.filePath);
        audio->playSetBgm();
    } else {
        unsigned int soundId = audio->playEffect(data.filePath, data.loop, data.pitch, data.pan, data.gain);
        // A one-shot effect ends by itself. Its entry keeps id 0, so neither update() nor
        // clearEffectList() tries to stop it.
        if (data.loop) {
            entry.soundId = soundId;
            _loopingIds.push_back(soundId);
        }
    }
    entry.started = true;
}

void AudioManager::forgetLoopingId(unsigned int soundId)
{
    auto found = std::find(_loopingIds.begin(), _loopingIds.end(), soundId);
    // The id can be gone already: stopEffect() and stopLoopEffect() clear the list while timed
    // entries stay queued until their end.
    if (found != _loopingIds.end()) {
        _loopingIds.erase(found);
    }
}

void AudioManager::stopBgm()
{
    KWAudioEngine::sharedInstance()->stopBgm();
}

void AudioManager::stopEffect()
{
    KWAudioEngine::sharedInstance()->stopEffect();
    _loopingIds.clear();
}

void AudioManager::stopAll()
{
    stopBgm();
    stopEffect();
}

void AudioManager::stopLoopEffect()
{
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    for (unsigned int soundId : _loopingIds) {
        audio->stopEffectWithSoundId(soundId);
    }
    _loopingIds.clear();
}

void AudioManager::clearEffectList()
{
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    for (auto it = _queue.begin(); it != _queue.end();) {
        if (it->kind != AUDIO_DATA_PRIVATE::KIND_EFFECT) {
            ++it;
            continue;
        }
        // Id 0 means that the entry is still waiting for its delay, so there is no sound to stop.
        if (it->soundId != 0) {
            audio->stopEffectWithSoundId(it->soundId);
        }
        it = _queue.erase(it);
    }
}

void AudioManager::setupVolumesInBattle()
{
    applyVolumes("bgmVolume", "seVolume");
}

void AudioManager::setupVolumesInWebView()
{
    applyVolumes("bgmVolumeWeb", "seVolumeWeb");
}

void AudioManager::applyVolumes(const char* bgmKey, const char* effectKey)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    // The flag true also saves the volume in the audio engine, so its resume() brings back the set
    // applied last.
    audio->setBgmVolume(store->getFloatForKey(bgmKey, 1.0f), true);
    audio->setEffectVolume(store->getFloatForKey(effectKey, 1.0f), true);
}

void AudioManager::preloadForBattleStart()
{
    preloadAtOnce(*this, kBattleStartSounds);
}

void AudioManager::preloadForGameStartup()
{
    preloadAtOnce(*this, kStartupSoundsAtOnce);
    if (!_preloader) {
        return;
    }
    // Unlisted numbers give an empty path, which addPreloadFile() ignores, so they take no
    // interval of their own.
    for (int number : kStartupSoundsSpread) {
        _preloader->addPreloadFile(getFilenameWithMappingNo(number));
    }
    _preloader->setInterval(kSpreadInterval);
    _preloader->schedulePreload();
}

SEPreloader* AudioManager::getPreloader() const
{
    return _preloader.get();
}

void AudioManager::resetManager()
{
    // From here on lookups by number or URL give an empty path until loadMappings() has run again.
    _fileByNumber.reset();
    _numberByUrl.reset();
    stopLoopEffect();
    _queue.clear();
}

bool AudioManager::isEffectFile(const std::string& path)
{
    // The slash on both sides counts: "sounds/se/a.mp3" is an effect, "se/a.mp3" is not.
    return path.find("/se/") != std::string::npos;
}

bool AudioManager::isBGMFile(const std::string& path)
{
    return path.find("/bgm/") != std::string::npos;
}
