#pragma once

#include "Core/Touch/GardenTouchLayerObserver.h"
#include "Garden/View/CollisionNodeObserver.h"
#include "Garden/View/GardenActionActor.h"
#include "Garden/View/GardenObjectParameter.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Array;
}

class CollisionNode;
class GardenAction;
class GardenActionDirector;
class GardenImage;
class GardenObjectEditEventListener;
class GardenObjectEffectEventListener;
class GardenTouchLayer;
class QOXUnit;

// One thing standing in the garden: a walking unit, a still picture or an invisible no-entry
// frame. It carries its picture, its touch area and its collision area as children, keeps a
// movement parameter that its actions fill, and every frame turns toward where it goes, moves and
// re-sorts itself so that what stands lower on the screen is drawn in front. It reacts to its own
// touch area and collision area and passes taps on to its listeners.
class GardenObject : public engine::Node,
                     public GardenActionActor,
                     public GardenTouchLayerObserver,
                     public CollisionNodeObserver {
public:
    enum Type {
        TypeUnit = 2,
        TypeStill = 3,
        TypeOuterFrame = 4,
    };

    static constexpr int kImageZOrder = 10;
    static constexpr int kCollisionZOrder = 11;
    static constexpr int kTouchZOrder = 12;
    // The tag of the running sequence of the current action.
    static constexpr int kSequenceTag = 100;
    // How often the touch and collision areas follow the picture's size.
    static constexpr float kNodeSizeRefreshSeconds = 0.5f;

    // An autoreleased object of that type; null when the initialisation fails.
    static GardenObject* create(Type type);

    // Defined where the owned types are complete.
    GardenObject();
    ~GardenObject() override;

    std::string getDumpClassName() const override { return "GardenObject"; }

    // Entering starts the per-frame update and the size refresh; leaving stops the size refresh.
    void onEnter() override;
    void onExit() override;
    // Turns, moves and re-sorts the object.
    void update(float dt) override;

    void startAction(GardenActionDirector* director, GardenAction* action) override;
    void finishAction(GardenActionDirector* director, GardenAction* action) override;

    void tapped(GardenTouchLayer* layer) override;
    void touchMoved(GardenTouchLayer* layer) override;
    void longTapped(GardenTouchLayer* layer) override;

    void collisionEntered(CollisionNode* node, engine::Array* entered) override;
    void collisionExited(CollisionNode* node, engine::Array* exited) override;
    void collisionStayed(CollisionNode* node, engine::Array* stayed) override;
    int typeOfNode(CollisionNode* node) override;

    // Content size (1, 1), the type, a new parameter, a new director acting on this object and an
    // empty listener list.
    virtual bool init(Type type);
    // The first action once the object stands in its garden; the base only turns randomly.
    virtual void startup();
    virtual void playAction(GardenActionDirector* director, GardenAction* action);
    // The action's successor, or a random turn and a random action when it names none.
    virtual void changeToNextAction(GardenActionDirector* director, GardenAction* action);
    // What the kinds do about their collisions; the base does nothing.
    virtual void handleCollisionEntered(CollisionNode* node, engine::Array* entered);
    virtual void handleCollisionExited(CollisionNode* node, engine::Array* exited);
    virtual void handleCollisionStayed(CollisionNode* node, engine::Array* stayed);
    // The balloon texts (strings); not owned, the garden layer keeps them.
    virtual engine::Array* getSerif() const { return _serif; }
    virtual void setSerif(engine::Array* serif) { _serif = serif; }

    // Each ignores null and adds the node as a child at its z order.
    void setImageNode(engine::Node* node);
    void setTouchNode(GardenTouchLayer* node);
    void setCollisionNode(CollisionNode* node);
    engine::Node* getImageNode() const { return _imageNode; }
    // The picture node seen as a garden picture; null without one.
    GardenImage* getImage() const;
    GardenTouchLayer* getTouchNode() const { return _touchNode; }
    CollisionNode* getCollisionNode() const { return _collisionNode; }

    // Listeners are not owned; null is ignored.
    void setEditEventListener(GardenObjectEditEventListener* listener);
    void setEffectEventListener(GardenObjectEffectEventListener* listener);
    GardenObjectEditEventListener* getEditEventListener() const { return _editEventListener; }
    GardenObjectEffectEventListener* getEffectEventListener() const { return _effectEventListener; }
    // Kept by the list; only objects that are GardenObjectTouchEventListeners are added.
    void addTouchEventListener(engine::Ref* listener);
    void removeTouchEventListener(engine::Ref* listener);
    engine::Array* getTouchEventListeners() const { return _touchEventListeners.get(); }

    void setUnit(QOXUnit* unit);
    QOXUnit* getUnit() const { return _unit.get(); }
    void setRunningMode(GardenObjectParameter::Mode mode);

    void playMotion(GardenAction* action);
    void playSequence(GardenAction* action);
    void playTappedAction(GardenAction* action);
    void move(float dt, GardenObjectParameter* parameter);
    void turnAround(GardenObjectParameter* parameter);
    void updateZOrder();
    void updateNodeSizeBasedOnImage(float dt);

    Type getType() const { return _type; }
    GardenObjectParameter* getParameter() const { return _parameter.get(); }
    GardenActionDirector* getActionDirector() const { return _actionDirector.get(); }
    // The director's current action; null before the first.
    GardenAction* getCurrentAction() const;
    const engine::Vec2& getActionStartPosition() const { return _actionStartPosition; }
    int getGuestFrameNumber() const { return _guestFrameNumber; }
    void setGuestFrameNumber(int number) { _guestFrameNumber = number; }
    // What the garden document called a still object: its id and the name of the picture it
    // shows ("" for a picture that was refused or never given), so an arrangement can be sent back.
    const std::string& getRecordId() const { return _recordId; }
    void setRecordId(const std::string& id) { _recordId = id; }
    const std::string& getPicturePath() const { return _picturePath; }
    void setPicturePath(const std::string& path) { _picturePath = path; }

private:
    void keepUntilFrameEnd();
    void notifyTouchEventListeners(bool longTap);

    Type _type = TypeUnit;
    engine::RefPtr<GardenObjectParameter> _parameter;
    engine::RefPtr<GardenActionDirector> _actionDirector;
    engine::Node* _imageNode = nullptr;
    GardenTouchLayer* _touchNode = nullptr;
    CollisionNode* _collisionNode = nullptr;
    engine::Vec2 _actionStartPosition;
    GardenObjectEditEventListener* _editEventListener = nullptr;
    GardenObjectEffectEventListener* _effectEventListener = nullptr;
    engine::RefPtr<engine::Array> _touchEventListeners;
    engine::RefPtr<QOXUnit> _unit;
    int _guestFrameNumber = 0;
    engine::Array* _serif = nullptr;
    std::string _recordId;
    std::string _picturePath;
};
