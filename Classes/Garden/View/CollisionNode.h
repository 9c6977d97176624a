#pragma once

#include "Core/Touch/AreaDebugRectangle.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Array;
}

class CollisionNodeObserver;

// The collision area of one garden object: a child node whose content rectangle, carried into world
// coordinates, is tested against the other nodes of a CollisionNodeManager once a frame. Between
// passes the node keeps what the last pass found: the nodes it touches (targets), which of them are
// new (entered), which it already touched (stayed) and which it no longer touches (exited), and a
// count of how often each of its edges lies inside the rectangles it touches.
class CollisionNode : public engine::Node {
public:
    // How many of the current targets hold each edge of the node's world rectangle, so that an
    // object can turn away from the side that is buried most.
    struct Square {
        int top = 0;
        int left = 0;
        int right = 0;
        int bottom = 0;

        bool operator==(const Square& other) const = default;
    };

    // The tag of the translucent debug rectangle.
    static constexpr int kDebugAreaTag = AreaDebugRectangle::kTag;

    // An autoreleased node with that content size; null when the initialisation fails.
    static CollisionNode* create(const engine::Size& size);

    CollisionNode() = default;
    ~CollisionNode() override;

    // The node's initialisation, the content size and the four empty lists.
    virtual bool init(const engine::Size& size);

    // Leaving the stage forgets every contact, so that the lists never keep a removed garden alive.
    void onExit() override;

    std::string getDumpClassName() const override { return "CollisionNode"; }

    // Not retained; the owner clears it before it goes.
    void setObserver(CollisionNodeObserver* observer) { _observer = observer; }
    CollisionNodeObserver* getObserver() const { return _observer; }

    // Sets the content size and brings the debug rectangle, if shown, up to date.
    void setAreaSize(const engine::Size& size);
    // The observer's kind for this node; -1 without an observer.
    int getType();

    bool isSame(const CollisionNode* node) const { return node == this; }
    // Whether the world rectangles of the last pass meet; rectangles that only touch do. False for
    // a null node.
    bool isCollided(const CollisionNode* node) const;
    bool hasCollidedTarget() const;
    bool hasEnteredTarget() const;
    bool hasExitedTarget() const;
    bool hasStayedTarget() const;

    // Whether some CollisionNode of the array has that kind; false for a null array.
    static bool isContainedType(int type, const engine::Array* array);
    // Whether the array holds that node; false for a null array or node.
    static bool isContainedNode(const CollisionNode* node, const engine::Array* array);

    // Appends the node to the targets and counts this node's edges inside it into the square.
    // A null node is ignored.
    void addTarget(CollisionNode* node);
    void removeAllTarget();
    // The world rectangle becomes the content rectangle under the stored node-to-world transform.
    void updateArea();
    // Sorts the targets against the contacts of the last pass into entered, stayed and exited.
    void updateForEachState();
    // Tells the observer, if any, about the non-empty lists: entered, then stayed, then exited.
    void notifyCollidedToObserver();

    // (x, y), each -1, 0 or +1, pointing toward the side of the node buried most often: x from the
    // left and right counts, y from the bottom and top counts; 0 where the two counts are equal.
    static engine::Vec2 getMostCollidedVector(const Square& square);
    static void resetSquare(Square& square);
    // The square holds, from 0 to 1 each, which of this node's edges lie inside the node's world
    // rectangle (bounds included). A null node gives an empty square.
    void countCollisionOfSquare(const CollisionNode* node, Square& square) const;
    // Adds this node's edges that lie inside the node's world rectangle to the square.
    void updateSquareWithNode(const CollisionNode* node, Square& square) const;

    // Shows (a translucent green rectangle over the content) or hides the debug rectangle.
    void setVisibleOfDebugArea(bool visible);
    // Gives the debug rectangle, if shown, the content size; blue while the node has targets,
    // green otherwise.
    void setSizeOfDebugArea();

    // Captured by the manager at the start of a pass.
    void setNodeToWorldAffineTransform(const engine::AffineTransform& transform) { _nodeToWorld = transform; }
    const engine::AffineTransform& getNodeToWorldAffineTransform() const { return _nodeToWorld; }
    const engine::Rect& getWorldRect() const { return _worldRect; }
    Square& getSquare() { return _square; }
    const Square& getSquare() const { return _square; }

    engine::Array* getTargets() const { return _targets; }
    engine::Array* getEntered() const { return _entered; }
    engine::Array* getStayed() const { return _stayed; }
    engine::Array* getExited() const { return _exited; }

private:
    void emptyLists();

    CollisionNodeObserver* _observer = nullptr;
    engine::Array* _targets = nullptr;
    engine::Array* _entered = nullptr;
    engine::Array* _stayed = nullptr;
    engine::Array* _exited = nullptr;
    engine::AffineTransform _nodeToWorld;
    engine::Rect _worldRect;
    Square _square;
};
