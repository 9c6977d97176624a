#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class AnimationManager;
class NodeLoader;
} // namespace engine

// The layer a scene-layout file is read into. It keeps the timeline player the layout reader made
// for the file, so the screen can run the file's timelines by name and hear when one completes.
// Screens derive from it, bind their own members and buttons, and load their file through
// createFromCcbi with their own class name and loader.
class CCBCustomLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(CCBCustomLayer)

    CCBCustomLayer() = default;
    ~CCBCustomLayer() override;

    // Reads the layout file with the given loaders (by custom class name), the owner for what the
    // file binds to "owner" and the parent size for relative positions (zero: the window size).
    // The loaders are registered in the shared loader library for the read only: afterwards each
    // of those names has again the loader it had before the call, or none. Null (with a log line)
    // for an empty path, a missing or unreadable file, or a root that is not a CCBCustomLayer;
    // the library is not touched for an empty path or a missing file.
    static CCBCustomLayer* createFromCcbi(const std::string& path,
                                          const std::map<std::string, engine::NodeLoader*>& loaders, engine::Ref* owner,
                                          const engine::Size& parentSize);
    // The same with one class and loader, no owner and the window size. Null for an empty path or
    // class name or a null loader.
    static CCBCustomLayer* createFromCcbi(const std::string& path, const std::string& className,
                                          engine::NodeLoader* loader);

    bool init() override;
    // Detaches the delegate from the manager (which stays), so a screen off the stage hears of no
    // more completed timelines.
    void onExit() override;

    // Runs the named timeline; nothing without a manager.
    virtual void playTimeline(const std::string& name);
    virtual engine::AnimationManager* getCCBAnimationManager() const { return _animationManager; }

    // Not retained: the manager lives on the root of the tree the reader built.
    void setAnimationManager(engine::AnimationManager* manager);
    // Takes the delegate off the manager and forgets the manager.
    void clearAnimationManager();
    // Appends the manager's timeline names, in the file's order, to the list.
    void extractTimeLineName(std::vector<std::string>& names) const;

    std::string getDumpClassName() const override { return "CCBCustomLayer"; }

private:
    engine::AnimationManager* _animationManager = nullptr;
};
