#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

#include <string>

class QOXPageMenuForDebug;
class QOXPageMenuObserver;

namespace engine {
class ActionInterval;
class NodeLoader;
} // namespace engine

// The panel the footer's menu button opens over the page: links to the server's other pages
// (profile, friends, collection, hand-over, help, settings, other, item list), a link back to
// the title and a close item, each a menu item known by its tag. It takes the back key while it
// is shown and only the touches that begin on its background picture, so a tap beside it reaches
// the modal layer it sits in.
class QOXPageMenu : public CCBCustomLayer,
                    public engine::SelectorResolver,
                    public engine::MemberVariableAssigner,
                    public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "QOXPageMenu";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXPageMenu.ccbi";
    static constexpr const char* kItemLoaderName = "MenuItemAnimationImage";
    static constexpr int kTagClose = 100;
    static constexpr int kTagTitle = 108;
    static constexpr int kTagDebug = 999;
    // The debug panel's tag among the panel's children, and the slide's action tag.
    static constexpr int kTagDebugMenu = 124;
    static constexpr int kTagSlideAction = 123;
    static constexpr float kDebugSlideSeconds = 0.3f;

    ENGINE_CREATE_FUNC(QOXPageMenu)

    QOXPageMenu() = default;
    ~QOXPageMenu() override;

    // The panel read from its layout file; null (with a log line) without the file.
    static QOXPageMenu* createFromCcbi();

    // Takes the touches on its background and, in a menu scene, the back key.
    void onEnter() override;
    // The layer's leaving; lets go of the back key and of the touches.
    void onExit() override;

    // "actionOfMenuItem": the item's tag says what it does.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "Menu" and "Background".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The back key (1) closes the panel; other keys do nothing.
    void keyClick(int key) override;
    // What the item of the sender's tag does; nothing for another sender or an unknown tag.
    virtual void actionOfMenuItem(engine::Ref* sender);
    // Asks the observer, when there is one, to close the panel.
    virtual void close();

    // The server page in the web scene: the path becomes its access URL and the web scene
    // replaces the running scene.
    static void changePageWithURL(const std::string& path);

    // The debug panel is never attached from here: nothing happens.
    void showDebugItems();
    // The child of the debug panel's tag when it is the debug panel; null otherwise.
    QOXPageMenuForDebug* getDebugMenu() const;
    // Slides the debug panel out and removes it; nothing without one.
    void hideDebugItems();
    // A back-in eased move by the offset, of the slide's tag.
    static engine::ActionInterval* createSlideAction(const engine::Vec2& offset, float duration);
    // Moves the panel one width left, unless a slide runs.
    void slideLeft(float duration);
    // Moves the panel one width right and then removes the debug panel, unless a slide runs or
    // there is no debug panel.
    void slideRight(float duration);

    engine::Menu* getMenu() const { return _menu.get(); }
    void setMenu(engine::Menu* menu) { _menu = menu; }
    engine::Sprite* getBackground() const { return _background.get(); }
    void setBackground(engine::Sprite* background) { _background = background; }
    QOXPageMenuObserver* getObserver() const { return _observer; }
    void setObserver(QOXPageMenuObserver* observer) { _observer = observer; }

    std::string getDumpClassName() const override { return "QOXPageMenu"; }

protected:
    // A page menu of the class read from its layout file with the class's own loader and the
    // item loader; null without the file (the reader logs it) or for a root of another class
    // (logged under the class name).
    template <typename Panel, typename Loader> static Panel* readPanel(const char* path, const char* className)
    {
        CCBCustomLayer* root = readLayout(path, className, Loader::create());
        auto* panel = dynamic_cast<Panel*>(root);
        if (!panel && root) {
            logWrongRoot(path, className);
        }
        return panel;
    }
    static CCBCustomLayer* readLayout(const std::string& path, const std::string& className,
                                      engine::NodeLoader* loader);
    static void logWrongRoot(const std::string& path, const std::string& className);
    // Whether the touch begins on the background picture; false without one.
    bool isOnBackground(engine::Touch* touch) const;

private:
    engine::RefPtr<engine::Menu> _menu;
    engine::RefPtr<engine::Sprite> _background;
    QOXPageMenuObserver* _observer = nullptr;
    // The key layer the panel registered with, held until the panel lets go of it.
    engine::RefPtr<KeyEventHandleLayer> _keys;
};
