#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
class Array;
class Menu;
class MenuItem;
class Node;
class NodeLoader;
class Touch;
} // namespace engine

class KWScene;
class QOXInfoDialog;
class QOXInfoDialogObserver;

// What the menus' dialogs share of their layouts: the node their buttons go in ("MenuNode"), the
// dimming colour layer ("BGColor") and the frame ("BGFrame"), each held while bound; the number
// of buttons in a row; and whether the dialog takes touches only on its frame. The dialogs hold
// one of these and hand it their layout's members, button lists and touches.
class QOXDialogParts {
public:
    static constexpr const char* kMenuNodeName = "MenuNode";
    static constexpr const char* kBGColorName = "BGColor";
    static constexpr const char* kBGFrameName = "BGFrame";
    static constexpr const char* kSharpShadowLabelName = "CCBLabelTTFSharpShadow";
    // The menu's tag inside the menu node.
    static constexpr int kMenuTag = 100;
    static constexpr float kDefaultPadding = 40.0f;
    static constexpr int kDefaultColumnCount = 2;

    // The root of the dialog's layout file when it is a T, read with T's loader registered under
    // its class name (and, when asked, the sharp-shadow label's loader) for the read only. Null,
    // with one log line, without the file or when the root is of another class.
    // The loaders of other classes the file holds (a nested card, say) are registered for the read
    // too.
    template <typename T>
    static T* readLayoutAs(const std::string& path, const char* className, engine::NodeLoader* loader,
                           bool withSharpShadowLabel,
                           const std::map<std::string, engine::NodeLoader*>& otherLoaders = {})
    {
        CCBCustomLayer* root = readLayout(path, className, loader, withSharpShadowLabel, otherLoaders);
        auto* dialog = dynamic_cast<T*>(root);
        if (root != nullptr && dialog == nullptr) {
            logRootOfOtherClass(path, className);
        }
        return dialog;
    }

    using PressHandler = std::function<void(engine::MenuItem*)>;
    using Hook = std::function<void()>;

    // Binds "MenuNode", "BGColor" or "BGFrame"; false for another name. A node of the wrong kind is
    // refused with a log line under the dialog's tag (the name counts as handled).
    bool assign(const std::string& name, engine::Node* node, const char* logTag);

    engine::Node* getMenuNode() const { return _menuNode.get(); }
    void setMenuNode(engine::Node* node) { _menuNode = node; }
    engine::LayerColor* getBGColor() const { return _bgColor.get(); }
    void setBGColor(engine::LayerColor* layer) { _bgColor = layer; }
    engine::Scale9Sprite* getBGFrame() const { return _bgFrame.get(); }
    void setBGFrame(engine::Scale9Sprite* frame) { _bgFrame = frame; }
    int getMenuColumnCount() const { return _columnCount; }
    void setMenuColumnCount(int count) { _columnCount = count; }
    bool isHandleTouchOnlyOnFrame() const { return _onlyOnFrame; }
    void setToHandleTouchOnlyOnFrame(bool onlyOnFrame) { _onlyOnFrame = onlyOnFrame; }

    // For a non-empty list and a bound menu node: the menu node's children give way to a menu
    // (tag kMenuTag) of the list's menu items, each pressing into `onPress` (other elements are
    // skipped); `afterFilling` runs; the menu goes to the centre of the menu node; more items than
    // the column count are set in rows of that many from the top (the last row the rest), else in
    // one row with the padding between them. Returns the menu, or null when nothing changed.
    engine::Menu* setupMenuItems(engine::Array* items, float padding, const PressHandler& onPress,
                                 const Hook& afterFilling) const;
    // The same, always in one row.
    engine::Menu* setupMenuItemsInOneRow(engine::Array* items, float padding, const PressHandler& onPress) const;
    // The menu tagged kMenuTag in the menu node, or null.
    engine::Menu* getMenu() const;
    // The menu node's content size; nothing without one.
    void setMenuContentsArea(const engine::Size& size) const;

    // Every touch while the dialog takes them anywhere; else only those on the frame.
    bool acceptsTouch(const engine::Touch* touch) const;
    // Whether the touch lies inside the node's bounding box, in the node's parent's space; false
    // without node or touch.
    static bool isOnNode(const engine::Node* node, const engine::Touch* touch);

    // A swallowing one-by-one listener on the node, taking the touches `accepts` says yes to.
    static void listenForTouches(engine::Node* owner, std::function<bool(const engine::Touch*)> accepts);
    // Every listener of the node goes.
    static void stopListening(engine::Node* owner);
    // The dialog body `container` dh taller around its middle: the frame's preferred height grows
    // by dh, the container's other children above its half height move up by dh / 2, those below
    // it down by dh / 2 (those on it stay), then the container grows by dh and moves up by dh / 2.
    // Nothing without a container; a null frame only skips the frame.
    static void expandAroundMiddle(engine::Node* container, engine::Scale9Sprite* frame, float dh);
    // The running scene's shown modal layer is dismissed; nothing when the running scene is not an
    // in-house scene.
    static void dismissRunningModal();
    // The info dialog of `layout` answering `observer`, with the text and the buttons, taking
    // touches on its frame only; a menu height above 0 sets its menu area's height first. Null
    // when the layout does not load (autoreleased otherwise).
    static QOXInfoDialog* makeInfoDialog(const std::string& layout, QOXInfoDialogObserver* observer,
                                         const std::string& text, engine::Array* items, float menuHeight = 0.0f);
    // `content` in a modal layer over black at `opacity`, without its close button, in place of the
    // scene's shown modal layer.
    static void showInPlaceOfModal(KWScene* scene, engine::Node* content, unsigned char opacity);

private:
    static CCBCustomLayer* readLayout(const std::string& path, const char* className, engine::NodeLoader* loader,
                                      bool withSharpShadowLabel,
                                      const std::map<std::string, engine::NodeLoader*>& otherLoaders);
    static void logRootOfOtherClass(const std::string& path, const char* className);
    // Fills the menu node as setupMenuItems does, up to (not including) the alignment.
    engine::Menu* fillMenu(engine::Array* items, const PressHandler& onPress, const Hook& afterFilling,
                           int& itemCount) const;

    engine::RefPtr<engine::Node> _menuNode;
    engine::RefPtr<engine::LayerColor> _bgColor;
    engine::RefPtr<engine::Scale9Sprite> _bgFrame;
    int _columnCount = kDefaultColumnCount;
    bool _onlyOnFrame = false;
};
