#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

class SEPreloader;

// A sound asked for by number: start after `delay` seconds, play for `duration` seconds (0 or
// less: to its end).
struct AUDIO_MAPPING_DATA {
    float delay = 0.0f;
    int no = 0;
    bool loop = false;
    float duration = 0.0f;
};

// A sound asked for by file.
struct AUDIO_DATA {
    float delay = 0.0f;
    std::string filePath;
    bool loop = false;
    float duration = 0.0f;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
};

// One entry of the delayed-sound queue.
struct AUDIO_DATA_PRIVATE {
    static constexpr int KIND_BGM = 1;
    static constexpr int KIND_EFFECT = 2;

    AUDIO_DATA data;
    int kind = KIND_EFFECT;
    float elapsed = 0.0f;
    // The entry's first update adds no time, so a sound pushed mid-frame does not count that frame.
    bool fresh = true;
    bool started = false;
    unsigned int soundId = 0;
};

// Sounds by number. "sounds/mapping.plist" maps sound numbers to files (an effect's path holds
// "/se/", music's "/bgm/") and "sounds/mapping_url.plist" maps the web pages' sound URLs to numbers;
// both are downloaded resources, read once when the manager is made. Sounds can be queued to start
// after a delay and effects to stop after a duration; the queue advances only when update() runs
// (the battle calls it every frame). Also applies the stored volume sets and preloads effects at
// start-up and battle start. Plays through KWAudioEngine. Main thread only.
class AudioManager {
public:
    // Made and initialised on first use (reset, then both mapping files read; either may be missing).
    static AudioManager* sharedManager();
    // Drops the shared manager (stopping its looping effects and its preloader); the next
    // sharedManager() makes a fresh one, which reads the mapping files again. For tests.
    static void resetForTests();

    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    bool init();

    // The file of the number; empty when it is not listed or the mapping is missing.
    std::string getFilenameWithMappingNo(int number) const;
    // The file of the number that the URL mapping gives; empty when the URL is not listed.
    std::string getFilenameWithUri(const std::string& url) const;

    // Queues the numbered sound (an effect when its path holds "/se/", music otherwise), then
    // runs update(0), so a sound without delay starts during this call.
    void pushWithAudioMappingData(const AUDIO_MAPPING_DATA& mapping);
    // Queues an effect; a positive duration makes it loop until the duration ends.
    void pushEffectWithAudioData(const AUDIO_DATA& data);
    // Queues a music change; music always loops.
    void pushBgmWithAudioData(const AUDIO_DATA& data);
    void update(float dt);
    std::size_t getQueuedCount() const { return _queue.size(); }

    void stopBgm();
    // Stops all effects and forgets the looping ids (queued entries stay).
    void stopEffect();
    void stopAll();
    // Stops the looping effects the queue started and forgets their ids.
    void stopLoopEffect();
    // Removes every queued effect, stopping its sound; queued music stays.
    void clearEffectList();

    // The stored "bgmVolume" and "seVolume" (1.0 by default), applied and saved.
    void setupVolumesInBattle();
    // The same with "bgmVolumeWeb" and "seVolumeWeb".
    void setupVolumesInWebView();

    void preloadForBattleStart();
    // Three effects at once, the 46 others one per 0.3 seconds through the preloader.
    void preloadForGameStartup();
    SEPreloader* getPreloader() const;

    // Forgets both mappings, stops the looping effects and empties the queue.
    void resetManager();

    static bool isEffectFile(const std::string& path);
    static bool isBGMFile(const std::string& path);

private:
    AudioManager();

    AUDIO_DATA audioDataWithMapping(const AUDIO_MAPPING_DATA& mapping) const;
    void queue(const AUDIO_DATA& data, int kind);
    void start(AUDIO_DATA_PRIVATE& entry);
    void forgetLoopingId(unsigned int soundId);
    void applyVolumes(const char* bgmKey, const char* effectKey);
    void loadMappings();

    std::deque<AUDIO_DATA_PRIVATE> _queue;
    std::vector<unsigned int> _loopingIds;
    engine::RefPtr<engine::Dictionary> _fileByNumber;
    engine::RefPtr<engine::Dictionary> _numberByUrl;
    engine::RefPtr<SEPreloader> _preloader;
};
