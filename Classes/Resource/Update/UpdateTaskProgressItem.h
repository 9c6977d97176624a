#pragma once

#include "Resource/Update/UpdateTaskProgressItemSource.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

namespace Resource {

// One picture of the task row: dark grey while its task waits, pulsing while it runs, white once
// it is done.
class UpdateTaskProgressItem {
public:
    static constexpr int STATUS_WAITING = 1;
    static constexpr int STATUS_IN_PROGRESS = 2;
    static constexpr int STATUS_DONE = 3;

    static constexpr float kBaseScale = 0.4f;

    // The config's picture (an empty sprite, with a log line, when it does not load), scaled and
    // tinted, added to the row node.
    UpdateTaskProgressItem(const UpdateTaskProgressItemSource::Config& config, engine::Node* row);

    // Runs the status's effect when the status changes.
    void setStatus(int status);
    int getStatus() const { return _status; }
    engine::Sprite* getPicture() const { return _picture.get(); }
    const UpdateTaskProgressItemSource::Config& getConfig() const { return _config; }

private:
    void startPulse();
    void showDone();

    engine::RefPtr<engine::Sprite> _picture;
    int _status = STATUS_WAITING;
    UpdateTaskProgressItemSource::Config _config;
};

} // namespace Resource
