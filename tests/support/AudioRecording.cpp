/*
 * Swaps the game's audio output for a back end that records calls, and offers helpers to query
 * those calls and to write a sound mapping for a test. Starting and stopping both install a new
 * back end and reset the audio engine and manager, so no state carries over between tests.
 */
#include "support/AudioRecording.h"

#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/PropertyList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

namespace testsupport {

namespace {

engine::NullAudioBackend* useFreshBackend()
{
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // Taken before the move, which leaves the unique_ptr empty. The pointer doesn't own the back
    // end.
    engine::NullAudioBackend* audio = backend.get();
    engine::SimpleAudioEngine::getInstance().setBackend(std::move(backend));
    KWAudioEngine::resetForTests();
    AudioManager::resetForTests();
    return audio;
}

} // namespace

engine::NullAudioBackend* recordAudio()
{
    return useFreshBackend();
}

void stopRecordingAudio()
{
    // Replaces the recording back end, so pointers from an earlier recordAudio() must not be used
    // afterwards.
    useFreshBackend();
}

std::vector<std::string> audioCalls(const engine::NullAudioBackend* audio, const std::string& name)
{
    std::vector<std::string> found;
    for (const engine::AudioCall& call : audio->calls()) {
        if (call.name == name) {
            // A call without arguments still adds an empty string, so the result's size equals the
            // number of calls.
            found.push_back(call.args.empty() ? std::string() : call.args.front());
        }
    }
    return found;
}

int audioCallCount(const engine::NullAudioBackend* audio, const std::string& name, const std::string& part)
{
    const std::vector<std::string> found = audioCalls(audio, name);
    // An empty part matches every call of that name.
    return static_cast<int>(std::count_if(found.begin(), found.end(),
                                          [&](const std::string& arg) { return arg.find(part) != std::string::npos; }));
}

bool writeSoundMapping(const std::string& root, const SoundNumbers& sounds, bool withFiles)
{
    // Plain concatenation, so root must end in a slash: "/a/" gives "/a/sounds", but "/a" would
    // give "/asounds".
    std::filesystem::create_directories(root + "sounds");
    engine::Dictionary* mapping = engine::Dictionary::create();
    for (const auto& [number, path] : sounds) {
        mapping->setObject(engine::String::create(path), number);
        if (withFiles) {
            const std::string file = root + path;
            // The stream doesn't create missing folders itself.
            std::filesystem::create_directories(std::filesystem::path(file).parent_path());
            std::ofstream(file) << "mp3";
        }
    }
    return engine::PropertyList::writeToFile(mapping, root + "sounds/mapping.plist");
}

} // namespace testsupport
