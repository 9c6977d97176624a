#pragma once

#include "engine/base/Data.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/json/JsonNode.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationSequence.h"
#include "engine/layout/AnimationTrack.h"
#include "engine/layout/BindingTarget.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/SelectorResolver.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Reads a layout file (the JSON format of engine/layout/FORMAT.md) into a node tree.
//
// A read goes in two passes. The first builds every node through the loader of its class name,
// with its properties and children, and reads the timelines; any fault (not JSON, not a layout,
// an unknown class, a malformed value, a nested file that cannot be read) ends the read with no
// node and one error line naming the file, the node and the fault, before anything of the game
// has been told. The second pass then, over the nodes in the order they were completed (children
// before their parent): binds each node's member on its target (owner or document root), hands
// the node its custom properties and tells it (and the reader's listener) it is loaded. Last,
// every document's timeline callbacks are resolved and its auto-play timeline started.
//
// Every document (the file and each file nested in it) gets its own AnimationManager, attached to
// its root node; getAnimationManager() gives the one of the file read last. A reader reads one
// file at a time; it may be used again for another file afterwards.
class LayoutReader : public Ref {
public:
    // Files may nest this deep (the top file counts as level 1).
    static constexpr int kMaxNestingDepth = 16;

    // A null library means the shared one. The assigner, resolver and listener are not retained;
    // they are asked after the objects the file binds to (see the interfaces).
    explicit LayoutReader(NodeLoaderLibrary* library = nullptr, MemberVariableAssigner* memberAssigner = nullptr,
                          SelectorResolver* selectorResolver = nullptr, NodeLoaderListener* listener = nullptr);
    ~LayoutReader() override;

    NodeLoaderLibrary* getNodeLoaderLibrary() const { return _library.get(); }
    MemberVariableAssigner* getMemberVariableAssigner() const { return _memberAssigner; }
    SelectorResolver* getSelectorResolver() const { return _selectorResolver; }
    NodeLoaderListener* getNodeLoaderListener() const { return _listener; }

    // Put before the names of nested files, images, sheets and particle files inside documents
    // (not before the file handed to readNodeGraphFromFile, nor before sound files).
    void setRootPath(const std::string& rootPath) { _rootPath = rootPath; }
    const std::string& getRootPath() const { return _rootPath; }

    // The root node (autoreleased), or null with one log line. The file is found through the
    // search paths. The owner receives the members and selectors the file binds to "owner"; a zero
    // parent size means the director's window size.
    Node* readNodeGraphFromFile(const std::string& file, Ref* owner = nullptr, const Size& parentSize = Size::ZERO);
    Node* readNodeGraphFromData(const Data& data, Ref* owner = nullptr, const Size& parentSize = Size::ZERO);

    // The animation manager of the last file read, null when that read failed.
    AnimationManager* getAnimationManager() const { return _animationManager.get(); }

    // ---- for node loaders, while a read runs ------------------------------------------------
    Ref* getOwner() const { return _owner; }
    // The root of the document being read; null while that root itself is being created.
    Node* getDocumentRoot() const;
    // The description of the node being created and loaded.
    LayoutProperties* getLoadingProperties() const { return _loading; }
    // The owner or the current document's root.
    Ref* getTargetObject(BindingTarget target) const;
    // The root path followed by the name.
    std::string resolvePath(const std::string& file) const { return _rootPath + file; }
    // The handler of a selector of the current document: its target's resolver first, then the
    // reader's. An empty function (and one warning) when none knows the name.
    MenuItemHandler resolveMenuItemSelector(const LayoutProperties::Selector& selector);
    ControlHandler resolveControlSelector(const LayoutProperties::Selector& selector);
    // Reads a nested layout file (found through the search paths) as a document of its own, with
    // the size its root takes percentages from; null after recording why.
    Node* readNestedFile(const std::string& file, const Size& parentSize);
    // Records why the read fails, with the document and the node being read (the first fault is
    // the one logged); returns false.
    bool fail(const std::string& message);

private:
    struct Document;
    struct PendingNode;

    Node* readTopLevel(const Data& data, const std::string& name, Ref* owner, const Size& parentSize);
    Node* readDocument(const Data& data, const std::string& name, const Size& parentSize);
    RefPtr<Node> buildDocument(const Data& data, Document& document, const Size& parentSize);
    bool readTimelines(const JsonNode* timelines, Document& document);
    bool readTimelineEvents(const JsonNode& timeline, AnimationSequence& sequence);
    RefPtr<Node> buildNode(const JsonNode& description, Node* parent, const Size& parentSize, const std::string& path);
    RefPtr<Node> createNode(NodeLoader& loader, const JsonNode& description, Node* parent, const Size& parentSize);
    bool readBindings(const JsonNode& description, PendingNode& pending);
    bool readAnimations(const JsonNode& description, Node* node, const Size& parentSize);
    bool readTrack(const JsonNode& keyframes, AnimationTrack& track, const LayoutProperties::PositionType& positionType,
                   const Size& parentSize);
    bool readChildren(const JsonNode& description, Node* node, const std::string& path);
    void finishRead();
    void addBaseTracks(std::vector<AnimationSequence>& sequences, Node* documentRoot);
    void bindNode(const PendingNode& pending);
    void resolveCallbacks(Document& document);
    Ref* targetObject(BindingTarget target, Node* documentRoot) const;

    RefPtr<NodeLoaderLibrary> _library;
    MemberVariableAssigner* _memberAssigner = nullptr;
    SelectorResolver* _selectorResolver = nullptr;
    NodeLoaderListener* _listener = nullptr;
    std::string _rootPath;

    // State of the read that runs.
    bool _reading = false;
    Ref* _owner = nullptr;
    std::string _error;
    std::string _nodePath;
    LayoutProperties* _loading = nullptr;
    std::vector<Document*> _openDocuments;
    std::vector<std::unique_ptr<Document>> _documents;
    std::vector<PendingNode> _pendingNodes;

    RefPtr<AnimationManager> _animationManager;
};

} // namespace engine
