#include "Core/Preview/Display.h"

#include "Core/Json/KWJSONConverter.h"
#include "Core/Preview/QOXCCBPreview.h"
#include "Core/Scene/BackgroundLayer.h"
#include "Core/Scene/KWScene.h"
#include "Core/Widget/CCBLabelTTFSharpShadowLoader.h"
#include "Core/Widget/MenuItemAnimationImageLoader.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/base/ValueObjects.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace CCCB {

Display::~Display()
{
    releasePreviews();
    _previewContainer.reset();
}

bool Display::init()
{
    return QOXPageLayer::init();
}

void Display::onEnter()
{
    QOXPageLayer::onEnter();
    NodeLoaderMap loaders;
    createNodeLoaderMap(loaders);
    registerUsingNodeLoader(loaders);
    setupPreviewContainer();
}

void Display::onExit()
{
    QOXPageLayer::onExit();
    NodeLoaderMap loaders;
    createNodeLoaderMap(loaders);
    unregisterUsedNodeLoader(loaders);
}

void Display::createNodeLoaderMap(NodeLoaderMap& loaders) const
{
    loaders["MenuItemAnimationImage"] = MenuItemAnimationImageLoader::create();
    loaders["CCBLabelTTFSharpShadow"] = CCBLabelTTFSharpShadowLoader::create();
}

bool Display::completedAllCcbi(QOXCCBPreview* preview, const std::string& lastTimelineName)
{
    (void)preview;
    (void)lastTimelineName;
    return isFinishAll(_previews.get());
}

bool Display::isFinish(const QOXCCBPreview* preview)
{
    return preview == nullptr || preview->isFinished();
}

bool Display::isFinishAll(const engine::Array* previews)
{
    if (previews == nullptr) {
        return true;
    }
    return std::all_of(previews->begin(), previews->end(), [](const engine::Ref* object) {
        auto* preview = dynamic_cast<const QOXCCBPreview*>(object);
        return preview == nullptr || isFinish(preview);
    });
}

void Display::playbackOnPreview(const std::vector<std::string>& paths)
{
    if (!_previewContainer) {
        return;
    }
    std::vector<std::string> playable;
    for (const std::string& path : paths) {
        // A scheme (a URL, a drive) is no name inside the search paths either.
        if (ResourceNameCheck::isSafeName(path) && path.find(':') == std::string::npos) {
            playable.push_back(path);
        } else {
            engine::Log::warning("CCCB::Display", "skipped a preview file that is no plain resource name");
        }
    }
    _previewContainer->removeAllChildren();
    setupPreview(static_cast<int>(playable.size()), _previewContainer.get());
    playbackOnPreview(_previews.get(), playable);
}

void Display::playbackOnPreview(engine::Array* previews, const std::vector<std::string>& paths)
{
    if (previews == nullptr) {
        return;
    }
    // A preview that ends at once (a file that cannot be read) reports while the others are still
    // to be played; the array is held so that the report cannot take it away.
    engine::RefPtr<engine::Array> keep(previews);
    const std::size_t count = std::min(previews->count(), paths.size());
    for (std::size_t index = 0; index < count; ++index) {
        if (auto* preview = dynamic_cast<QOXCCBPreview*>(previews->getObjectAtIndex(index))) {
            preview->play(paths[index]);
        }
    }
}

void Display::setupPreview(int count, engine::Node* container)
{
    engine::Array* previews = engine::Array::create();
    if (previews == nullptr) {
        return;
    }
    for (int index = 0; index < count; ++index) {
        QOXCCBPreview* preview = QOXCCBPreview::create();
        if (preview == nullptr) {
            continue;
        }
        preview->setObserver(this);
        if (container != nullptr) {
            container->addChild(preview);
        }
        previews->addObject(preview);
    }
    setPreviews(previews);
}

void Display::setupPreviewContainer()
{
    if (_previewContainer) {
        return;
    }
    engine::Node* container = engine::Node::create();
    if (container == nullptr) {
        return;
    }
    container->setContentSize(getContentSize());
    container->setPosition(engine::Vec2(0.0f, 0.0f));
    addChild(container);
    setPreviewContainer(container);
}

std::vector<std::string> Display::listedPaths(const engine::Array* listed)
{
    std::vector<std::string> paths;
    KWJSONConverter* converter = KWJSONConverter::create();
    if (listed == nullptr || converter == nullptr) {
        return paths;
    }
    for (const engine::Ref* object : *listed) {
        auto* path = dynamic_cast<const engine::String*>(object);
        if (path != nullptr && !converter->isDefault(path)) {
            paths.push_back(path->getString());
        }
    }
    return paths;
}

void Display::hideSceneFrame() const
{
    KWScene* scene = pageScene();
    if (scene == nullptr) {
        return;
    }
    scene->hideHeader();
    scene->hideFooter();
    if (BackgroundLayer* background = scene->getBackgroundLayer()) {
        background->setVisible(false);
    }
}

void Display::setPreviews(engine::Array* previews)
{
    if (_previews == previews) {
        return;
    }
    releasePreviews();
    _previews = previews;
}

void Display::setPreviewContainer(engine::Node* container)
{
    _previewContainer = container;
}

void Display::releasePreviews()
{
    if (!_previews) {
        return;
    }
    // A preview kept elsewhere must not report to a page that let go of it.
    for (engine::Ref* object : *_previews) {
        if (auto* preview = dynamic_cast<QOXCCBPreview*>(object);
            preview != nullptr && preview->getObserver() == this) {
            preview->setObserver(nullptr);
        }
    }
    _previews->removeAllObjects();
    _previews.reset();
}

void Display::registerUsingNodeLoader(const NodeLoaderMap& loaders)
{
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    for (const auto& [className, loader] : loaders) {
        if (className.empty() || loader == nullptr) {
            continue;
        }
        // try_emplace keeps the first remembered loader when the page registers a name again.
        _loadersBeforeEntry.try_emplace(className, library->getNodeLoader(className));
        library->registerNodeLoader(className, loader);
    }
}

void Display::unregisterUsedNodeLoader(const NodeLoaderMap& loaders)
{
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    for (const auto& entry : loaders) {
        const std::string& className = entry.first;
        if (className.empty()) {
            continue;
        }
        library->unregisterNodeLoader(className);
        auto remembered = _loadersBeforeEntry.find(className);
        if (remembered == _loadersBeforeEntry.end()) {
            continue;
        }
        if (remembered->second) {
            library->registerNodeLoader(className, remembered->second.get());
        }
        _loadersBeforeEntry.erase(remembered);
    }
}

} // namespace CCCB
