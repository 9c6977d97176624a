#pragma once

#include "Core/Layout/QOXCCBPlistCustomLayer.h"
#include "Core/Layout/QOXCCBPlistCustomLayerObserver.h"
#include "Core/Layout/QOXPageLayoutPlist.h"
#include "Core/Scene/KWLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Ref.h"

#include <memory>
#include <string>

class QOXMenuTopLayerDelegate;

namespace engine {
class Dictionary;
class Event;
class Touch;
} // namespace engine

// A panel a menu scene can lay over its menu: a layout file filled from a page-layout list and
// from the creator's data (texts, pictures, menu items, URLs and badges that override the list),
// with a hint strip above the footer. A pressed page button hands its URL to the delegate, the
// back key asks the delegate to close the panel. Touches on the panel's layout stop there.
//
// Made with create(), given its delegate, then setup() once with the creator's data. It takes
// touches and keys only while on the stage. The variants only name their own list, layout file
// and hint.
class QOXMenuTopLayer : public KWLayer, public QOXCCBPlistCustomLayerObserver, public KeyEventHandleLayerObserver {
public:
    ENGINE_CREATE_FUNC(QOXMenuTopLayer)

    QOXMenuTopLayer() = default;
    ~QOXMenuTopLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Claims a touch on the top custom layer's bounding box.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // makeLayoutPlist, initSubLayers, initHintDisplay.
    void setup(engine::Dictionary* data);
    // The list named by the data's "plist" (the default list when that is empty), with the data's
    // "custom" dictionary merged in. Nothing without data.
    void makeLayoutPlist(engine::Dictionary* data);
    // The hint strip (the layer's width, 30 high) just above the menu scene's footer, showing the
    // list's "hint" text (or the default hint).
    void initHintDisplay();

    // The URL the list gives for the tag, to the delegate (also when empty); nothing without a list.
    void actionOfPageButton(engine::Ref* sender, int tag) override;
    // The back key asks the delegate to close the panel; the other keys do nothing.
    void keyClick(int key) override;
    // Reads the layout file the list names and fills it from the list and the data; nothing
    // without a list or when the file cannot be read.
    virtual void initSubLayers(engine::Dictionary* data);
    virtual std::string getDefaultPlist() const { return ""; }
    virtual std::string getDefaultCcbi() const { return ""; }
    virtual std::string getDefaultHint() const { return ""; }
    virtual QOXCCBPlistCustomLayer* getTopCustomLayer() const { return _topCustomLayer.get(); }
    // Retained.
    virtual void setTopCustomLayer(QOXCCBPlistCustomLayer* layer) { _topCustomLayer = layer; }
    virtual QOXPageLayoutPlist* getPageLayoutPlist() const { return _pageLayoutPlist.get(); }
    virtual QOXMenuTopLayerDelegate* getDelegate() const { return _delegate; }
    // Not owned.
    virtual void setDelegate(QOXMenuTopLayerDelegate* delegate) { _delegate = delegate; }

    std::string getDumpClassName() const override { return "QOXMenuTopLayer"; }

private:
    // The data's overrides of the list's entries (step by step, as initSubLayers applies them).
    static void overrideText(QOXPageLayoutPlist::ConfigPlistParam& text, engine::Ref* value);
    static void overrideMenu(QOXPageLayoutPlist::ConfigPlistParam& menu, engine::Ref* value);
    static void overrideUrl(QOXPageLayoutPlist::ConfigPlistParam& url, engine::Ref* value);

    engine::RefPtr<QOXCCBPlistCustomLayer> _topCustomLayer;
    std::unique_ptr<QOXPageLayoutPlist> _pageLayoutPlist;
    QOXMenuTopLayerDelegate* _delegate = nullptr;
    // The key layer this panel registered with on entering, so it leaves the same one even when
    // the running scene has changed meanwhile.
    engine::RefPtr<KeyEventHandleLayer> _keyLayer;
};
