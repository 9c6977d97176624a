#pragma once

#include "Core/Scene/HeaderLayer.h"
#include "Core/Scene/SceneDef.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

#include <sys/time.h>

#include <string>

class BackgroundLayer;
class FooterLayer;
class KWJSON;
class KWLayer;
class KeyEventHandleLayer;
class ModalLayer;

namespace engine {
class Array;
class Layer;
class Node;
} // namespace engine

// The base of every scene. Each scene gets the same frame, five layers stacked in this order: a
// background, a container for the contents layers, a header, a footer and the key-event layer.
// On the container lies a stack of contents layers, one of which is the running layer (it gets
// the scene's update); over everything lies a stack of modal layers, one of which is displayed.
// Scenes with numbered contents states (see KWSceneChangeLayerInterface) change state by
// requesting a running layer id; the request is applied on the scene's next update, so the state
// changes at most once per frame and the last request of a frame wins.
class KWScene : public engine::Scene {
public:
    KWScene();
    ~KWScene() override;

    // The engine scene's init, then the five frame layers (a layer whose init fails leaves its
    // slot empty) and the two stacks. False only when the engine scene's init fails.
    bool init() override;
    // The running layer's update, then the pending running layer id. Subclasses schedule it.
    void update(float dt) override;

    // ---- the global reactions -----------------------------------------------------------------
    // Forwards to every contents layer on the container, in child order.
    virtual void suspend();
    virtual void handleOpenURL(std::string url);
    virtual bool isEmptyContentsLayerStack();

    // ---- header and footer --------------------------------------------------------------------
    // Hides the header (visibility off, scale 0); with `save` that state becomes the restore data.
    virtual void hideHeader();
    virtual void hideHeader(bool save);
    // Shows the header at the default scale; with `save` that state becomes the restore data.
    virtual void displayHeader();
    virtual void displayHeader(bool save);
    // Applies the restore data to the header.
    virtual void restoreHeader();
    virtual void hideFooter();
    virtual void displayFooter();

    // ---- the three global exits ---------------------------------------------------------------
    // Keeps the server's maintenance reply for the maintenance scene and switches to it.
    virtual void toMaintenance(KWJSON* reply);
    // Switches to the title scene.
    virtual void toTitle(engine::Node* sender);
    // Opens the game's store page, stops all sound and switches to the notice scene.
    virtual void toStore(engine::Node* sender);

    // ---- contents states ----------------------------------------------------------------------
    // When a new id was requested, takes it over and runs changeContentsLayerWithId().
    virtual void updateRunningLayerId();
    // Asks the scene's KWSceneChangeLayerInterface (when it is one) for the state's work; a
    // layer it returns becomes the running layer. Returns the running layer.
    virtual KWLayer* changeContentsLayerWithId();

    // ---- the frame ----------------------------------------------------------------------------
    // Lays out the frame layers; the base init does not call it, subclasses do.
    virtual void initFrameLayers();
    virtual void initFrameBG();
    virtual void initContainer();
    virtual void initFrameHeader();
    virtual void initFrameFooter();

    virtual BackgroundLayer* getBackgroundLayer();
    virtual engine::Layer* getContainerLayer();
    virtual HeaderLayer* getHeaderLayer();
    virtual FooterLayer* getFooterLayer();
    virtual scene_def::SceneId getSceneId();
    virtual void setSceneId(scene_def::SceneId id);
    virtual KeyEventHandleLayer* getHandleLayer();

    // Add a layer to a frame layer; nothing when either is missing.
    void addToBackgroundLayer(engine::Node* layer);
    void addToHeaderLayer(engine::Node* layer);
    void addToFooterLayer(engine::Node* layer);

    // ---- geometry of the visible area ---------------------------------------------------------
    static engine::Size getVisibleSize();
    static engine::Vec2 getVisibleOrigin();
    // Half the visible width and height, without the origin.
    static engine::Vec2 getVisibleCenter();
    static engine::Rect getVisibleRect();
    static engine::Rect getBackgroundLayerRect();
    static engine::Rect getContentsLayerRect();
    // The top 50 points of the visible area.
    static engine::Rect getHeaderLayerRect();
    // The bottom 50 points.
    static engine::Rect getFooterLayerRect();
    // The visible area between the footer's top and the header's bottom.
    static engine::Rect getSpaceOfBetweenHeaderAndFooter();

    // ---- contents stack -----------------------------------------------------------------------
    // Puts the layer on top of the stack and on the container; the running layer stays.
    void pushContentsLayer(KWLayer* layer);
    // With two layers or more: takes the top one away and makes the new top the running layer.
    // With one layer or none: nothing.
    void popContentsLayer();
    // Nothing on an empty stack; else popContentsLayer() then pushContentsLayer(layer), so on a
    // stack of one layer the new layer goes above the old one.
    void replaceCurrentContentsLayer(KWLayer* layer);
    // Stores the id; the change happens on the next update.
    void changeRunningLayerId(int id);
    int getRunningLayerId() const { return _runningLayerId; }
    int getRequestedRunningLayerId() const { return _requestedRunningLayerId; }
    KWLayer* getRunningLayer() const { return _runningLayer; }
    void setRunningLayer(KWLayer* layer) { _runningLayer = layer; }
    engine::Array* getContentsLayerStack() const { return _contentsLayerStack; }

    // ---- modal stack --------------------------------------------------------------------------
    // Shows the layer above everything; the one displayed so far stays on screen under it and
    // comes back when the new one is dismissed. Nothing for null.
    void displayModalLayer(ModalLayer* layer);
    ModalLayer* getDisplayedModalLayer() const { return _displayedModalLayer; }
    // Closes the displayed layer. The layer below it is displayed again before the closing layer
    // runs its close callback, so a callback that opens the next dialog puts it on top of a
    // consistent stack. Nothing when none is displayed.
    void dismissModalLayer();
    // dismissModalLayer(), then displayModalLayer(layer); nothing for null.
    void dismissAndDisplayModalLayer(ModalLayer* layer);
    engine::Array* getModalLayerStack() const { return _modalLayerStack; }

    // ---- header restore data ------------------------------------------------------------------
    // Stores the header's visibility and scale as restore data; nothing for null.
    void setHeaderDataForRestore(HeaderLayer* header);
    bool getHeaderRestoreVisible() const { return _headerRestoreVisible; }
    float getHeaderRestoreScale() const { return _headerRestoreScale; }

    // ---- touch time ---------------------------------------------------------------------------
    void updateTouchTimeval();
    // Milliseconds since the last touch time (or construction).
    int diffTouchTimeval();

    // The store page toStore() opens.
    static const std::string& getStorePackageId();
    static void setStorePackageId(const std::string& packageId);

    std::string getDumpClassName() const override;

protected:
    // Gives a frame layer the rectangle: its size, its position, anchor (0, 0).
    static void placeFrameLayer(engine::Node* layer, const engine::Rect& rect);
    // Adds an opaque white colour layer of the visible size as a child, for the start-up scenes
    // that show their picture on white; nothing when the layer cannot be made.
    void addWhiteBackdrop();
    // Pushes a plain layer of the visible size at the visible origin as a contents layer, for the
    // scenes that build their real contents on a later update; null when it cannot be made.
    KWLayer* pushPlaceholderLayer();

private:
    ModalLayer* _displayedModalLayer = nullptr;
    engine::Array* _modalLayerStack = nullptr;
    engine::Array* _contentsLayerStack = nullptr;
    int _runningLayerId = 0;
    int _requestedRunningLayerId = 0;
    KWLayer* _runningLayer = nullptr;
    timeval _lastTouchTimeval{};
    bool _headerRestoreVisible = true;
    float _headerRestoreScale = HeaderLayer::DEFAULT_SCALE;
    BackgroundLayer* _backgroundLayer = nullptr;
    engine::Layer* _containerLayer = nullptr;
    HeaderLayer* _headerLayer = nullptr;
    FooterLayer* _footerLayer = nullptr;
    scene_def::SceneId _sceneId = scene_def::SCENE_NONE;
    KeyEventHandleLayer* _handleLayer = nullptr;
};
