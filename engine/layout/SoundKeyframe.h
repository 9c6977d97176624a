#pragma once

#include <string>

namespace engine {

// A sound keyframe of a timeline. When the timeline reaches it, the animation manager raises the
// custom event "PlayCCBSoundEffect" with a pointer to this record as user data (valid while the
// listeners run); the game's listener plays the file.
struct SoundKeyframe {
    // Seconds from the start of the timeline.
    float time = 0.0f;
    // The sound file, as the layout file names it (not prefixed with the reader's root path).
    std::string file;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
};

} // namespace engine
