#include "engine/platform/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonPose.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
// Plays what was read, so that the animation state and the pose see every value the reader lets
// through: each of the first animations set, queued and stepped, then posed and measured.
void play(const std::shared_ptr<const engine::SkeletonData>& data)
{
    engine::AnimationState state(data);
    engine::SkeletonPose pose(data);
    int events = 0;
    state.setEventListener([&events](int, engine::TrackEntry*, const engine::SkeletonEvent&) { ++events; });
    state.setCompleteListener([&state](int track, engine::TrackEntry*) { state.clearTrack(track + 1); });
    int count = 0;
    for (const engine::AnimationData& animation : data->getAnimations()) {
        if (count == 4) {
            break;
        }
        state.setAnimation(count % 2, animation.getName(), count % 2 == 0);
        state.addAnimation(count % 2, animation.getName(), false, -0.1f);
        ++count;
    }
    for (int step = 0; step < 6; ++step) {
        state.update(0.3f);
        state.apply(pose);
        (void)pose.getBounds();
    }
    for (int slot = 0; slot < static_cast<int>(data->getSlots().size()) && slot < 16; ++slot) {
        (void)pose.getRegionCorners(slot);
    }
    state.clearTracks();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static bool quiet = (engine::Log::setLevel(engine::LogLevel::Error), true);
    (void)quiet;
    engine::SkeletonJson reader;
    reader.setScale(0.5f);
    auto skeleton = reader.readSkeletonData(std::string_view(reinterpret_cast<const char*>(data), size));
    if (skeleton) {
        play(skeleton);
    }
    return 0;
}
