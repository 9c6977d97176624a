/*
 * Reads the input as a layout and plays its timelines on one running scene that is shared by all
 * inputs. The scene is set up on the first call; each later call adds the layout's root, steps the
 * director through some frames and takes the root off again.
 */
#include "engine/base/Data.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <cstddef>
#include <cstdint>

namespace {
// A running scene, so that a layout that reads plays its timelines too.
engine::Scene* stage()
{
    static engine::Scene* scene = [] {
        engine::Scene* created = engine::Scene::create();
        // The static pointer owns nothing by itself, so this reference keeps the scene alive
        // between inputs.
        created->retain();
        engine::Director::getInstance()->runWithScene(created);
        engine::Director::getInstance()->mainLoop(0.0f);
        return created;
    }();
    return scene;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static bool quiet = (engine::Log::setLevel(engine::LogLevel::Error), true);
    (void)quiet;
    engine::Scene* scene = stage();
    engine::LayoutReader reader;
    engine::Node* root = reader.readNodeGraphFromData(engine::Data(data, size));
    if (root != nullptr) {
        scene->addChild(root);
        // Every timeline, plain, tweened in and skipped to its end, for a few frames each.
        engine::RefPtr<engine::AnimationManager> manager(reader.getAnimationManager());
        const std::size_t count = manager ? manager->getSequences().size() : 0;
        // The cap bounds the time one input can take: at most 8 timelines, 3 tweens and 3 frames
        // each, so 72 frames.
        for (std::size_t i = 0; i < count && i < 8; ++i) {
            const engine::AnimationSequence& sequence = manager->getSequences()[i];
            const int id = sequence.getSequenceId();
            const float duration = sequence.getDuration();
            for (float tween : {0.0f, 0.25f, -duration}) {
                manager->runAnimationsForSequenceIdTweenDuration(id, tween);
                for (int frame = 0; frame < 3; ++frame) {
                    engine::Director::getInstance()->mainLoop(0.2f);
                }
            }
        }
        // The scene outlives this input; a root left on it would go on running under the next
        // ones.
        root->removeFromParent();
    }
    engine::Director::getInstance()->mainLoop(0.0f);
    return 0;
}
