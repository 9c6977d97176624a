#pragma once

namespace testsupport {

// Drops everything a battle keeps between frames and across battles (the battle system with its
// managers, the prepared random list, the resources and their caches, the cached plist files, the
// objects waiting for the end of a frame, the key-value store and the audio manager) once every
// save writer has finished, so that the next battle starts as in a freshly started process.
void resetBattleSystem();

} // namespace testsupport
