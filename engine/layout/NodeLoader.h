#pragma once

#include "engine/base/Ref.h"

namespace engine {

class LayoutProperties;
class LayoutReader;
class Node;

// Builds the nodes of one class name of a layout file. createNode makes the node; loadProperties
// sets what the file says of it. This base loader makes plain nodes and sets the properties every
// node has (size, anchor, position, scale, rotation, visible, colour, opacity, tag); each built-in
// loader of a node kind derives from it and adds the properties of its kind.
//
// A game class is loaded by a subclass of the loader of its engine kind that overrides createNode
// only, constructing the class, initialising it and handing it back autoreleased
// (createWithInit<MyLayer>()); the kind's properties then apply to it as to the engine's node.
class NodeLoader : public Ref {
public:
    static NodeLoader* create();
    NodeLoader() = default;

    // A new, initialised, autoreleased node, or null when that fails (the read then fails).
    // reader->getLoadingProperties() holds the node's description while this runs.
    virtual Node* createNode(Node* parent, LayoutReader* reader);

    // False when a property is malformed or the node is not of this loader's kind; the
    // properties object has recorded why.
    virtual bool loadProperties(Node* node, LayoutProperties& properties);

    // The node the file's children of `node` are added to, and whose size their percentages and
    // corners refer to: the node itself, except for kinds that hold their content in a node of
    // their own (a scroll view's container).
    virtual Node* getChildParent(Node* node);

    // Called once the file's children of `node` have been built and added (before any node is
    // bound), for kinds that take their children over as parts of their own; false, with the
    // reason recorded in the properties, fails the read. This base loader accepts any children.
    virtual bool onChildrenLoaded(Node* node, LayoutProperties& properties);
};

} // namespace engine
