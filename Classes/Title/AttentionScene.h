#pragma once

#include "Core/Scene/KWScene.h"

#include <string>

namespace engine {
class Node;
}

// The notice (scene 2): the game's notices in black on white for more than three seconds of frame
// time, then a white fade into the title. On entering it also starts the push-token registration
// of a registered player, lets the screen sleep again and, when the app was opened through its
// recovery link, offers to reset the local state. Sound is set up on its first update.
//
// The recovery link can come from any app, so the reset is never done unasked: a two-button box
// asks the player first, and the notice waits (its time does not run) until the player answers.
// Either answer uses the link up. A battle whose end has not reached the server keeps its files.
class AttentionScene : public KWScene {
public:
    static constexpr float SHOW_SECONDS = 3.0f;
    // The host of the launch link that asks for a reset.
    static constexpr const char* kRecoveryHost = "recovery";
    // The question of the reset box (with a built-in English text when the table lacks it).
    static constexpr const char* kRecoveryQuestionKey = "AttentionScene_007";

    ~AttentionScene() override;

    // The scene base's init, then the white layer and the notice text.
    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    // The answers of the reset box: reset, or keep everything. Both forget the link.
    void onRecoveryAccepted(engine::Node* alert);
    void onRecoveryDeclined(engine::Node* alert);

    // The notice: the texts of "AttentionScene_001" to "AttentionScene_006", joined.
    static std::string noticeText();
    // Resets the tutorial flag, the download count, the collaboration parameters, the cookies, the
    // battle's temporary folders and battle files (unless a battle result is still unsent) and
    // the battle system.
    static void resetLocalState();

    int getUpdateCount() const { return _updateCount; }
    double getElapsed() const { return _elapsed; }
    bool isWaitingForRecoveryAnswer() const { return _waitingForRecoveryAnswer; }

private:
    void askForRecovery();

    int _updateCount = 0;
    // Summed in double: a float sum of 1/60 s steps drifts off the frame it should end in.
    double _elapsed = 0.0;
    bool _waitingForRecoveryAnswer = false;
};
