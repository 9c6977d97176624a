#pragma once

#include "Core/Preview/QOXCCBPreviewObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/layout/NodeLoader.h"

#include <map>
#include <string>
#include <vector>

class QOXCCBPreview;

namespace engine {
class Node;
}

namespace CCCB {

// A menu page that plays layout files side by side, one preview per file, in a container that
// fills the page. While it is on stage the loaders of the classes such files use are registered in
// the shared loader library; when it leaves, each of those names gets back the loader it had
// before (or none). Pages derive from it and act once their previews have ended.
class Display : public QOXPageLayer, public QOXCCBPreviewObserver {
public:
    // Class name -> loader; the loaders are autoreleased, the library retains what it registers.
    using NodeLoaderMap = std::map<std::string, engine::NodeLoader*>;

    ENGINE_CREATE_FUNC(Display)

    Display() = default;
    ~Display() override;

    // The page base's.
    bool init() override;
    // The page base's entering, then the loaders of createNodeLoaderMap, then the container.
    void onEnter() override;
    // The page base's leaving, then the loader library as it was before the page entered.
    void onExit() override;

    // The decorated menu items and labels of the preview files.
    virtual void createNodeLoaderMap(NodeLoaderMap& loaders) const;
    // Whether every preview has finished; pages derived from it act on the last report.
    bool completedAllCcbi(QOXCCBPreview* preview, const std::string& lastTimelineName) override;

    // True for no preview.
    static bool isFinish(const QOXCCBPreview* preview);
    // True when every preview of the array has finished; other objects are skipped; true for none.
    static bool isFinishAll(const engine::Array* previews);

    // Replaces every preview of the container by one per path and plays path i on preview i;
    // nothing before the container exists. The paths come from server replies: a name that is no
    // plain relative resource name (a URL, an absolute path, "..") is skipped with a log line.
    void playbackOnPreview(const std::vector<std::string>& paths);
    // Path i on preview i, as far as both go; nothing for no array.
    void playbackOnPreview(engine::Array* previews, const std::vector<std::string>& paths);
    // That many new previews, watched by this page, as children of the container; they become
    // the page's previews.
    void setupPreview(int count, engine::Node* container);
    // A plain node of the page's size at (0, 0), once.
    void setupPreviewContainer();

    void setPreviews(engine::Array* previews);
    engine::Array* getPreviews() const { return _previews.get(); }
    void setPreviewContainer(engine::Node* container);
    engine::Node* getPreviewContainer() const { return _previewContainer.get(); }

    // Registers each entry with a name and a loader, remembering the loader the name had first.
    void registerUsingNodeLoader(const NodeLoaderMap& loaders);
    // Unregisters each name and gives it back the loader remembered for it, if any.
    void unregisterUsedNodeLoader(const NodeLoaderMap& loaders);

    std::string getDumpClassName() const override { return "CCCB::Display"; }

protected:
    // The texts of a reply's list of files, in order, less other elements and the converter's
    // marker; empty for no list.
    static std::vector<std::string> listedPaths(const engine::Array* listed);
    // The page plays full screen: the scene's header, footer and background go.
    void hideSceneFrame() const;

private:
    // Empties the array and forgets this page as the observer of its previews.
    void releasePreviews();

    engine::RefPtr<engine::Array> _previews;
    engine::RefPtr<engine::Node> _previewContainer;
    // What each registered name had before this page registered it (null: nothing).
    std::map<std::string, engine::RefPtr<engine::NodeLoader>> _loadersBeforeEntry;
};

} // namespace CCCB
