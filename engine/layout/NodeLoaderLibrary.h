#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/NodeLoader.h"

#include <map>
#include <string>

namespace engine {

// The node loaders a layout reader builds classes with, by class name. The shared instance
// starts with the engine's built-in loaders; screens register the loaders of their own classes
// around their reads. Registering a name that is taken replaces its loader, so a caller that
// wants the old one back takes it with getNodeLoader first (retaining it) and registers it again.
class NodeLoaderLibrary : public Ref {
public:
    // The shared library, made with the built-in loaders on first use.
    static NodeLoaderLibrary* getInstance();
    // Drops the shared library; the next getInstance() makes a fresh one.
    static void destroyInstance();
    // An empty, autoreleased library.
    static NodeLoaderLibrary* create();

    NodeLoaderLibrary() = default;

    // The loaders of the engine's node kinds under their class names: "Node", "Layer",
    // "LayerColor", "LayerGradient", "Sprite", "Scale9Sprite", "Label", "ParticleSystem",
    // "LayoutFile" (a nested layout file), "Menu", "MenuItem", "MenuItemImage", "ControlButton"
    // and "ScrollView".
    void registerDefaultNodeLoaders();

    // The loader is retained. An empty name or a null loader is refused with a log line.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    // Nothing for a name that is not registered.
    void unregisterNodeLoader(const std::string& className);
    // Null when the name is not registered.
    NodeLoader* getNodeLoader(const std::string& className) const;
    bool isRegistered(const std::string& className) const;

private:
    std::map<std::string, RefPtr<NodeLoader>> _loaders;
};

} // namespace engine
