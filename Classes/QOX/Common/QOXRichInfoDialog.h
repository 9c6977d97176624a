#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/Common/QOXDialogParts.h"

#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/ControlButton.h"

#include <string>

class KWRichText;
class QOXRichInfoDialogObserver;

namespace engine {
class Array;
class MenuItem;
} // namespace engine

// A dialog of marked-up text (rich text) with a row of buttons and a close button, whose frame
// takes the height of what it holds; it has an entrance animation. Its layout binds the container
// ("ContainerNode"), the node the text goes in ("TextNode"), the node for the buttons
// ("MenuNode"), the frame ("BGFrame") and the close button ("CloseButton", selector
// "actionOfCloseButton"). Presses and the close button go to the observer; the dialog swallows
// touches while shown, anywhere or only on its frame.
class QOXRichInfoDialog : public CCBCustomLayer,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "QOXRichInfoDialog";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXRichInfoDialog.ccbi";
    // The room above and below the text, and the height of an empty button row.
    static constexpr float kTextMargin = 40.0f;
    static constexpr float kEmptyMenuHeight = 40.0f;

    ENGINE_CREATE_FUNC(QOXRichInfoDialog)

    QOXRichInfoDialog() = default;
    ~QOXRichInfoDialog() override;

    // The dialog read from its layout file; null (with one log line) without the file or when its
    // root is another class.
    static QOXRichInfoDialog* createFromCcbi();

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Resolves nothing.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfCloseButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // The text, the buttons in one row with the padding between them, then the frame around them.
    void setup(const std::string& markup, engine::Array* items, float padding);
    void setup(const std::string& markup) { setup(markup, nullptr, QOXDialogParts::kDefaultPadding); }
    // The text node's children give way to the rich text of the mark-up (none for an empty text);
    // nothing without text node.
    void setupText(const std::string& markup);
    // The menu node's children give way to a menu of the list's items (none for an empty list);
    // nothing without menu node.
    void setupMenuItems(engine::Array* items, float padding);
    // Sizes the frame to the text and the buttons and moves them and the close button into place;
    // nothing without frame.
    void setupView();

    void setVisibleCloseButton(bool visible);
    // Runs the layout's timeline of that name; nothing when the layout has none of it.
    void playAnimation(const std::string& name);
    void playAnimationStop() { playAnimation("stop"); }
    void playAnimationScale() { playAnimation("scale"); }
    // Tells the observer.
    void actionOfCloseButton(engine::Ref* sender, int controlEvent);

    // Not retained.
    virtual QOXRichInfoDialogObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXRichInfoDialogObserver* observer) { _observer = observer; }
    // The text shown (a child of the text node), or null.
    virtual KWRichText* getRichText() const { return _richText; }
    virtual void setRichText(KWRichText* richText) { _richText = richText; }
    virtual engine::Node* getContainerNode() const { return _containerNode.get(); }
    virtual void setContainerNode(engine::Node* node) { _containerNode = node; }
    virtual engine::Node* getTextNode() const { return _textNode.get(); }
    virtual void setTextNode(engine::Node* node) { _textNode = node; }
    virtual engine::Node* getMenuNode() const { return _parts.getMenuNode(); }
    virtual void setMenuNode(engine::Node* node) { _parts.setMenuNode(node); }
    virtual engine::Scale9Sprite* getBGFrame() const { return _parts.getBGFrame(); }
    virtual void setBGFrame(engine::Scale9Sprite* frame) { _parts.setBGFrame(frame); }
    virtual engine::ControlButton* getCloseButton() const { return _closeButton.get(); }
    virtual void setCloseButton(engine::ControlButton* button) { _closeButton = button; }
    virtual bool isHandleTouchOnlyOnFrame() const { return _parts.isHandleTouchOnlyOnFrame(); }
    virtual void setToHandleTouchOnlyOnFrame(bool onlyOnFrame) { _parts.setToHandleTouchOnlyOnFrame(onlyOnFrame); }

    // Swallows touches while on the stage.
    void onEnter() override;
    void onExit() override;

    std::string getDumpClassName() const override { return "QOXRichInfoDialog"; }

private:
    void onPressed(engine::MenuItem* item);

    QOXDialogParts _parts;
    QOXRichInfoDialogObserver* _observer = nullptr;
    // A child of the text node, which keeps it.
    KWRichText* _richText = nullptr;
    engine::RefPtr<engine::Node> _containerNode;
    engine::RefPtr<engine::Node> _textNode;
    engine::RefPtr<engine::ControlButton> _closeButton;
};
