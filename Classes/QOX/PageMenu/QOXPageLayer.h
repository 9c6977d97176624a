#pragma once

#include "Connection/ConnectableLayer.h"
#include "engine/base/Ref.h"

#include <string>

class KWJSON;
class KWScene;
class QOXBaseScene;
class QOXUnit;
class Url;

namespace engine {
class Dictionary;
}

// The base of the native menu pages: a connectable layer (its own connector, polled while on
// stage) with the page id under which the page was made. It hands the header and footer data of
// its replies to the menu scene's bars, plays the two sounds of menu buttons and knows the number
// under which the server keeps each page's sort setting. Leaving a page drops the textures nothing
// uses any more.
class QOXPageLayer : public ConnectableLayer {
public:
    static constexpr const char* kClickSound = "sounds/web/se/dec.mp3";
    static constexpr const char* kCancelSound = "sounds/app/se/cancel.mp3";

    ENGINE_CREATE_FUNC(QOXPageLayer)

    QOXPageLayer() = default;
    ~QOXPageLayer() override;

    // Fills the header bar of the menu scene from a reply's "HEADER" (every member as text); the
    // bar's visibility stays as it is. Nothing for null, outside a menu scene or when the scene
    // has no header bar.
    virtual void setupHeader(engine::Dictionary* header);
    // Fills the footer bar from a reply's "FOOTER" (nested objects as nested dictionaries) and
    // shows the footer. Nothing for null or outside a menu scene; a scene without a footer bar
    // still shows its footer frame.
    virtual void setupFooter(engine::Dictionary* footer);
    // The reply's "HEADER" (every member as text) to setupHeader and its "FOOTER" to setupFooter,
    // each only when the reply has it as an object. Nothing for null.
    void setupHeaderAndFooter(KWJSON* reply);

    // The link to the equipment page for one equipment slot of the unit (1 weapon, 2 armour,
    // 3 accessory); null for a material unit, which wears none, and for null.
    static Url* makeEquipmentSetUrl(QOXUnit* unit, int category);
    // The link to the unit's entry in the collection; null for a unit the collection hides.
    static Url* makeCollectionUrl(QOXUnit* unit);

    // 0 until the page creator sets it, after init().
    virtual int getPageId() const { return _pageId; }
    virtual void setPageId(int pageId) { _pageId = pageId; }

    // The connectable layer's leaving, then the resources no page uses any more are dropped.
    void onExit() override;

    // The decide click of every ordinary menu button.
    static void playSEClick();
    // The sound of back and cancel buttons.
    static void playSECancel();

    // The number under which the server keeps the page's sort and filter setting (the post field
    // "share_number"); 0 for pages without one.
    static int getSortShareNumber(int pageId);

    std::string getDumpClassName() const override { return "QOXPageLayer"; }

protected:
    // The scene that manages the page, or the one it sits in; null off the stage.
    KWScene* pageScene() const;
    // The page's scene dismisses its shown modal layer; nothing without a scene.
    void dismissModalLayer() const;
    // The page hears the device's keys (as the newest observer of its scene's key-event layer), or
    // stops hearing them; nothing outside a scene with one. A page left behind must neither keep
    // the keys nor be kept alive by the layer.
    void observeKeyEvents(bool observe);
    // The unit card request of the path and tag ("mycardj/lock", "mycardj/setLeader") with the
    // unit's owned id as "cardId", waiting for its reply (bothWays) or sent one way; false, with
    // nothing sent, for null or a unit without an owned id.
    bool sendUnitCardRequest(const QOXUnit* unit, const char* path, const char* tag, bool bothWays);
    // The menu scene that stacked the page; null for a page elsewhere.
    QOXBaseScene* menuScene() const;
    // The parameters of the link that opened the page; null outside a menu scene.
    engine::Dictionary* urlParameters() const;

private:

    int _pageId = 0;
};
