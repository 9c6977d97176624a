#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Layout/QOXPageLayoutPlist.h"

#include "engine/layout/SelectorResolver.h"

#include <string>

class QOXCCBPlistCustomLayerObserver;

namespace engine {
class Dictionary;
class Node;
class Ref;
} // namespace engine

// A layout-backed panel filled from a page-layout list: each entry gives its data to the child
// node of the entry's tag (a label's text, a sprite's picture, a button's or menu item's images,
// a menu's items), badges go on tagged children, and the layout's page buttons (selector
// "actionOfPageButton") report their tag to the observer.
class QOXCCBPlistCustomLayer : public CCBCustomLayer, public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXCCBPlistCustomLayer";
    static constexpr const char* kPageButtonSelector = "actionOfPageButton";

    ENGINE_CREATE_FUNC(QOXCCBPlistCustomLayer)

    // The layer read from the layout file the entry's data names (a non-empty text); null, with a
    // log line, when the data is no such text, the file cannot be read or its root is no
    // QOXCCBPlistCustomLayer.
    static QOXCCBPlistCustomLayer* createFromCcbi(const QOXPageLayoutPlist::ConfigPlistParam& entry);

    QOXCCBPlistCustomLayer() = default;
    ~QOXCCBPlistCustomLayer() override;

    // "actionOfPageButton" for the layer itself as target, in both forms; nothing else.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // Called once the file is read; the layer needs nothing more.
    virtual void initAtLoaded();

    virtual QOXCCBPlistCustomLayerObserver* getObserver() const { return _observer; }
    // Not owned.
    virtual void setObserver(QOXCCBPlistCustomLayerObserver* observer) { _observer = observer; }

    // Tells the observer the sender's tag; nothing without an observer or for a sender that is no node.
    void actionOfPageButton(engine::Ref* sender);
    void actionOfPageButton(engine::Ref* sender, int controlEvent);

    // Fills the layer's child of the entry's tag.
    void setupPlistParam(const QOXPageLayoutPlist::ConfigPlistParam& entry);
    // Fills the node's child of the entry's tag by its kind; nothing for tag -1, a missing child,
    // data of the wrong kind or a picture that does not load.
    void setupPlistParam(engine::Node* node, const QOXPageLayoutPlist::ConfigPlistParam& entry);

    // Puts a badge with each non-empty text on the layer's child of the text's key as tag.
    void setupBadge(engine::Dictionary* badges);
    // The same, each badge placed by the placements' dictionary under its key ("x", "y", "blue",
    // "w", "h", each optional).
    void setupBadge(engine::Dictionary* badges, engine::Dictionary* placements);

    std::string getDumpClassName() const override { return "QOXCCBPlistCustomLayer"; }

private:
    // The kinds of node an entry fills.
    static void fillSprite(engine::Node* child, const std::string& image);
    static void fillControlButton(engine::Node* child, const std::string& image);
    static void fillMenuItemImage(engine::Node* child, const std::string& image);
    void fillMenu(engine::Node* menu, engine::Ref* items);

    QOXCCBPlistCustomLayerObserver* _observer = nullptr;
};
