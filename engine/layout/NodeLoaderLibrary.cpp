/*
 * Maps the class names used in layout files to the loaders that build them. One loader object
 * serves all nodes of its name, so a loader should hold no state of a single node. There is a
 * shared library, made on first use with the built-in loaders, and separate ones from create().
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/layout/ControlButtonLoader.h"
#include "engine/layout/LabelLoader.h"
#include "engine/layout/LayerColorLoader.h"
#include "engine/layout/LayerGradientLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutFileLoader.h"
#include "engine/layout/MenuItemImageLoader.h"
#include "engine/layout/MenuItemLoader.h"
#include "engine/layout/MenuItemToggleLoader.h"
#include "engine/layout/MenuLoader.h"
#include "engine/layout/ParticleSystemLoader.h"
#include "engine/layout/Scale9SpriteLoader.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
NodeLoaderLibrary* sharedLibrary = nullptr;
} // namespace

// The shared library is not autoreleased: the reference from new belongs to sharedLibrary until
// destroyInstance gives it up.
NodeLoaderLibrary* NodeLoaderLibrary::getInstance()
{
    if (sharedLibrary == nullptr) {
        sharedLibrary = new NodeLoaderLibrary();
        sharedLibrary->registerDefaultNodeLoaders();
    }
    return sharedLibrary;
}

// Drops only this reference, so a LayoutReader holding the library keeps it alive. The next
// getInstance builds a new one with the defaults alone; loaders registered by the game must be
// registered again.
void NodeLoaderLibrary::destroyInstance()
{
    if (sharedLibrary != nullptr) {
        sharedLibrary->release();
        sharedLibrary = nullptr;
    }
}

// The new library is empty: without registerDefaultNodeLoaders even "Node" is unknown to it.
NodeLoaderLibrary* NodeLoaderLibrary::create()
{
    auto* library = new NodeLoaderLibrary();
    library->autorelease();
    return library;
}

// Replaces loaders already registered under these names, so a game's own replacements must be
// registered after this call.
void NodeLoaderLibrary::registerDefaultNodeLoaders()
{
    registerNodeLoader("Node", NodeLoader::create());
    registerNodeLoader("Layer", LayerLoader::create());
    registerNodeLoader("LayerColor", LayerColorLoader::create());
    registerNodeLoader("LayerGradient", LayerGradientLoader::create());
    registerNodeLoader("Sprite", SpriteLoader::create());
    registerNodeLoader("Scale9Sprite", Scale9SpriteLoader::create());
    registerNodeLoader("Label", LabelLoader::create());
    registerNodeLoader("ParticleSystem", ParticleSystemLoader::create());
    registerNodeLoader("LayoutFile", LayoutFileLoader::create());
    registerNodeLoader("Menu", MenuLoader::create());
    registerNodeLoader("MenuItem", MenuItemLoader::create());
    registerNodeLoader("MenuItemImage", MenuItemImageLoader::create());
    registerNodeLoader("MenuItemToggle", MenuItemToggleLoader::create());
    registerNodeLoader("ControlButton", ControlButtonLoader::create());
    registerNodeLoader("ScrollView", ScrollViewLoader::create());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader)
{
    if (className.empty() || loader == nullptr) {
        Log::error("NodeLoaderLibrary", "registerNodeLoader needs a class name and a loader");
        return;
    }
    // A second registration of a name replaces the first. The map's reference keeps the
    // autoreleased loader alive.
    _loaders[className] = RefPtr<NodeLoader>(loader);
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className)
{
    _loaders.erase(className);
}

// Null for an unknown name. The pointer is borrowed from the map, so a caller that may unregister
// or replace the name while using the loader must retain it.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const
{
    auto it = _loaders.find(className);
    return it == _loaders.end() ? nullptr : it->second.get();
}

bool NodeLoaderLibrary::isRegistered(const std::string& className) const
{
    return _loaders.count(className) != 0;
}

} // namespace engine
