#pragma once

#include <functional>
#include <string>

namespace engine {
class AnimationManager;
class AnimationManagerDelegate;
class Layer;
class Node;
class NodeLoader;
} // namespace engine

// What the full-screen directions of a battle's end share: the layout a PvP battle plays in place
// of the normal one, the swallowing tap listener and the reading of the layout into the layer.
class BattleDirectionSupport {
public:
    // In a PvP battle the time-up layout when the time limit ran out, else the PvP one; the normal
    // layout otherwise.
    static const char* chooseLayout(const char* normal, const char* pvp, const char* pvpTimeUp);
    // Every touch goes to the layer's onTouchBegan (which takes it) and onTouchEnded, and no
    // further down.
    static void listenToTouches(engine::Layer* layer);
    // The root of the layout built with the loader under the class name for this read only, as
    // the given type; null (with a log line naming the file) when it cannot be built or its root is
    // of another type. The layout's timelines report to the root.
    template <typename T> static T* readLayout(const char* file, const char* className, engine::NodeLoader* loader)
    {
        engine::Node* root = readRoot(file, className, loader);
        auto* layer = dynamic_cast<T*>(root);
        if (layer == nullptr) {
            reportUnreadable(file);
        }
        return layer;
    }
    // The layout's timeline player reports to the delegate; null when the node has none.
    static engine::AnimationManager* takeTimelines(engine::Node* root, engine::AnimationManagerDelegate* delegate);
    // Gives the node a "task" component holding the disabled one-shot task; false without memory.
    static bool addOneShotTask(engine::Node* node, const char* name, std::function<void()> task);
    // Whole seconds of the wall clock, as the directions measure taps and pauses.
    static int nowWholeSeconds();

private:
    static engine::Node* readRoot(const char* file, const char* className, engine::NodeLoader* loader);
    static void reportUnreadable(const char* file);
};
