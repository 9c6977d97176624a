/*
 * Funnels the four public loads into readWithFreshReader; they differ only in the root path and in
 * whether registerLoader runs first. It has to run first because the reader finds its loaders in
 * that shared library.
 */
#include "Core/Layout/KWCCBuilder.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/Log.h"

#include <string>

namespace {

constexpr const char* kTag = "KWCCBuilder";

engine::Node* readWithFreshReader(const char* rootPath, const char* file)
{
    if (!file) {
        engine::Log::warning(kTag, "no layout file named");
        return nullptr;
    }
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    std::string path = file;
    if (rootPath) {
        reader->setRootPath(rootPath);
        // Joined without a separator: "ui/" and "a.ccbi" give "ui/a.ccbi", but "ui" gives
        // "uia.ccbi", so the root path must bring its own.
        path = std::string(rootPath) + file;
    }
    engine::Node* node = reader->readNodeGraphFromFile(path);
    // Gives up the reference from new, on null results as well.
    reader->release();
    return node;
}

void registerLoader(const char* className, engine::NodeLoader* loader)
{
    if (!className || !loader) {
        engine::Log::warning(kTag, "a loader needs a class name and a loader");
        return;
    }
    engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(className, loader);
}

} // namespace

engine::Node* KWCCBuilder::setCcNode(const char* file)
{
    return readWithFreshReader(nullptr, file);
}

engine::Node* KWCCBuilder::setCcNode(const char* rootPath, const char* file)
{
    return readWithFreshReader(rootPath, file);
}

engine::Node* KWCCBuilder::setCcNodeWithLoader(const char* file, const char* className, engine::NodeLoader* loader)
{
    // A refused registration only logs and the read goes on; likewise the loader stays registered
    // when the read fails.
    registerLoader(className, loader);
    return readWithFreshReader(nullptr, file);
}

engine::Node* KWCCBuilder::setCcNodeWithLoader(const char* rootPath, const char* file, const char* className,
                                               engine::NodeLoader* loader)
{
    registerLoader(className, loader);
    return readWithFreshReader(rootPath, file);
}
