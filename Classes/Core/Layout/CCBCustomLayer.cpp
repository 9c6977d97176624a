/*
 * Builds a layer from a layout file and links it to the animation manager that plays the file's
 * timelines. createFromCcbi swaps the caller's loaders into the shared library, reads the file,
 * hands the reader's manager to the new layer and then puts the library back. From then on
 * playTimeline, extractTimeLineName and the delegate clean-up work through that manager, and do
 * nothing while there is none.
 */
#include "Core/Layout/CCBCustomLayer.h"

#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <new>
#include <utility>

namespace {

constexpr const char* kTag = "CCBCustomLayer";

} // namespace

CCBCustomLayer::~CCBCustomLayer()
{
    clearAnimationManager();
}

CCBCustomLayer* CCBCustomLayer::createFromCcbi(const std::string& path,
                                               const std::map<std::string, engine::NodeLoader*>& loaders,
                                               engine::Ref* owner, const engine::Size& parentSize)
{
    if (path.empty()) {
        engine::Log::warning(kTag, "createFromCcbi: empty path");
        return nullptr;
    }
    if (!engine::FileUtils::getInstance()->isFileExist(path)) {
        engine::Log::warning(kTag, "createFromCcbi: no layout file " + path);
        return nullptr;
    }

    // A page may have registered one of these names for its own reads (a nested class, say);
    // keep what was there so it can be put back once this read is done.
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    // The RefPtr keeps a replaced loader alive even if the library drops its own reference on
    // registration.
    std::vector<std::pair<std::string, engine::RefPtr<engine::NodeLoader>>> previous;
    for (const auto& [className, loader] : loaders) {
        previous.emplace_back(className, library->getNodeLoader(className));
        library->registerNodeLoader(className, loader);
    }

    engine::Size size = parentSize;
    if (size == engine::Size::ZERO) {
        size = engine::Director::getInstance()->getWinSize();
    }

    // Declared outside the block so that it outlives the reader, which is gone before the loaders
    // are put back.
    CCBCustomLayer* layer = nullptr;
    {
        engine::RefPtr<engine::LayoutReader> reader(new (std::nothrow) engine::LayoutReader(library));
        if (reader) {
            // The RefPtr took a second reference; the one from new goes now.
            reader->release();
            engine::Node* root = reader->readNodeGraphFromFile(path, owner, size);
            layer = dynamic_cast<CCBCustomLayer*>(root);
            if (layer) {
                // Must happen while the reader still exists, as the manager is fetched from it.
                layer->setAnimationManager(reader->getAnimationManager());
            } else if (root) {
                engine::Log::warning(kTag, "createFromCcbi: the root of " + path + " is not a CCBCustomLayer");
            }
        }
    }

    // Runs after failed reads too. Each name is unregistered first, so one that had no loader
    // before ends with none: if "A" had a loader and "B" had not, "A" gets its old one back and
    // "B" is simply removed.
    for (const auto& [className, loader] : previous) {
        library->unregisterNodeLoader(className);
        if (loader) {
            library->registerNodeLoader(className, loader.get());
        }
    }
    return layer;
}

CCBCustomLayer* CCBCustomLayer::createFromCcbi(const std::string& path, const std::string& className,
                                               engine::NodeLoader* loader)
{
    if (!loader || path.empty() || className.empty()) {
        engine::Log::warning(kTag, "createFromCcbi: a path, a class name and a loader are needed");
        return nullptr;
    }
    return createFromCcbi(path, {{className, loader}}, nullptr, engine::Size::ZERO);
}

bool CCBCustomLayer::init()
{
    return engine::Layer::init();
}

void CCBCustomLayer::onExit()
{
    engine::Layer::onExit();
    // Only the delegate goes; playTimeline still works afterwards. A layer that enters the stage
    // again needs its delegate set anew, since this class does not do that.
    if (_animationManager) {
        _animationManager->setDelegate(nullptr);
    }
}

void CCBCustomLayer::playTimeline(const std::string& name)
{
    // Goes through the virtual getter, so a derived class that overrides it decides which manager
    // plays. The clean-up and extractTimeLineName use the field directly.
    engine::AnimationManager* manager = getCCBAnimationManager();
    if (!manager) {
        return;
    }
    manager->runAnimationsForSequenceNamed(name);
}

void CCBCustomLayer::setAnimationManager(engine::AnimationManager* manager)
{
    // Setting the same manager again also takes its delegate off, so a delegate must be set after
    // this call, not before.
    clearAnimationManager();
    _animationManager = manager;
}

void CCBCustomLayer::clearAnimationManager()
{
    if (!_animationManager) {
        return;
    }
    // The delegate is taken off while the pointer is still known; the manager can live on and
    // would otherwise keep calling it.
    _animationManager->setDelegate(nullptr);
    _animationManager = nullptr;
}

void CCBCustomLayer::extractTimeLineName(std::vector<std::string>& names) const
{
    if (!_animationManager) {
        return;
    }
    for (const engine::AnimationSequence& sequence : _animationManager->getSequences()) {
        names.push_back(sequence.getName());
    }
}
