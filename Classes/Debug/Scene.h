#pragma once

#include "QOX/PageMenu/QOXScene.h"

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

#include <string>

namespace Debug {

// The debug page scene (scene 22): a menu scene on black, without header and footer, that shows
// one debug page at a time, made by the debug page creator. A square "X" in the lower right corner,
// above every page, leads back to the title scene.
class Scene : public QOXScene {
public:
    static constexpr float kTitleButtonMargin = 14.0f;
    static constexpr float kTitleButtonFontSize = 46.0f;

    // Shows the debug page of the id: in the running debug scene from its next update (asking for
    // the page it shows changes nothing), or in a new debug scene that replaces the running scene
    // without a transition and builds the page once it has entered. Returns the debug scene, or
    // null (nothing changes) when none could be made.
    static Scene* changePageById(int pageId);

    ~Scene() override;

    // The menu scene's entering, then the bars hidden and the "X" button added.
    void onEnter() override;
    bool init() override;
    // The visible rectangle in opaque black.
    void initFrameBG() override;
    // The debug page of the id; null (the shown page stays) for an id of no page.
    QOXPageLayer* createPageLayer(int pageId) override;

    // The "X" button's handler: the title scene replaces this one.
    void onPressButtonToTitle(engine::Ref* sender, engine::Control::EventType event);
    // The "X" button, 14 points from the right and bottom edges; nothing (with a log line) when it
    // cannot be made.
    void setupTitleButton();

    std::string getDumpClassName() const override { return "Debug::Scene"; }

private:
    // A child of the scene, so not retained here.
    engine::ControlButton* _titleButton = nullptr;
};

} // namespace Debug
