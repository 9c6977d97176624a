#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {
class NullAudioBackend;
}

namespace testsupport {

// Sounds go to a recording back end from now on, through a fresh audio engine and manager (which
// read the sound mapping found through the search paths then). The back end stays the audio
// engine's: stopRecordingAudio() lets go of it.
engine::NullAudioBackend* recordAudio();
// A fresh silent back end, audio engine and manager, so that nothing a test recorded or set up
// reaches the next one.
void stopRecordingAudio();

// The first argument of every recorded call of that name.
std::vector<std::string> audioCalls(const engine::NullAudioBackend* audio, const std::string& name);
// The recorded calls of that name whose first argument holds `part` (the back end is given the
// path the file was found at, so a test names its tail).
int audioCallCount(const engine::NullAudioBackend* audio, const std::string& name, const std::string& part);

// Writes root + "sounds/mapping.plist", the sound mapping that gives each sound number its file
// path (relative to a search path), making the folders it needs. With `withFiles`, each file is
// made too (a stand-in body), so that the sound is found. False when the mapping could not be written.
using SoundNumbers = std::vector<std::pair<const char*, const char*>>;
bool writeSoundMapping(const std::string& root, const SoundNumbers& sounds, bool withFiles);

} // namespace testsupport
