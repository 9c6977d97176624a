#pragma once

#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class Action;
class Dictionary;
class Node;
} // namespace engine

// One server-defined banner: a picture under "phtml" with a link, an optional caption below it,
// and its own entry, exit and press animations. The banner board shows one at a time, the banner
// list all of them.
class QOXBanner : public engine::Sprite {
public:
    // One banner definition as the board and the list keep it.
    struct Parameter {
        std::string path;
        std::string url;
        std::string text;
        float scale = 1.0f;
        bool showText = false;
    };

    static constexpr float TEXT_FONT_SIZE = 22.0f;
    static constexpr const char* kTextFont = "Helvetica-Bold";
    static constexpr const char* kDefaultImage = "phtml/sp/image/banner/no-image.png";

    // Action tags; an animation does not start while one of its own tag runs.
    static constexpr int kActionTagEntry = 100;
    static constexpr int kActionTagExit = 101;
    static constexpr int kActionTagTouchBegan = 102;
    static constexpr int kActionTagTouchCancelled = 103;

    // Appends a parameter for each dictionary of the definitions' "list", in order: the picture
    // path under "phtml" of its "path", its "url" and "text" (missing ones empty), the top-level
    // "scale_img" (0 when missing) and no caption. Nothing for no definitions, no "list" or a
    // "list" that is no array; elements that are no dictionaries are skipped.
    static void setupParameterList(const engine::Dictionary* definitions, std::vector<Parameter>& out);

    // The banner of the picture, or of the no-image picture when that one does not load; null
    // when neither loads.
    static QOXBanner* create(Parameter& parameter);

    QOXBanner() = default;
    ~QOXBanner() override;

    using engine::Sprite::init;
    // initByParameter, else initByDefaultImage.
    virtual bool init(Parameter& parameter);
    // The sprite of the picture at the parameter's path (false when it does not load) with, when
    // the parameter asks for it, the caption just below the picture. Keeps a copy of the parameter.
    virtual bool initByParameter(Parameter& parameter);
    // The same with the no-image picture as the path.
    virtual bool initByDefaultImage(Parameter& parameter);

    // The sprite's entering, then the parameter's scale.
    void onEnter() override;

    const Parameter& getParameter() const { return _parameter; }

    // Follows the banner's link. A "native://" link runs its native action and a game-server page
    // opens in the web scene, each behind the busy indicator; another web page opens in the system
    // browser; any other link is refused with a log line.
    void connectURL();

    void playEntry();
    void playEntryReverse();
    void playExit();
    void playExitReverse();
    void playTouchBegan();
    void playTouchCancelled();

    // Runs the action on the node unless an action of the same tag runs there already; false
    // (and the action is dropped) then, or for a null node or action.
    static bool playAction(engine::Node* node, engine::Action* action);
    // The action with the tag; null stays null.
    static engine::Action* tagged(engine::Action* action, int tag);

    std::string getDumpClassName() const override { return "QOXBanner"; }

private:
    // The start state, then a fade to 255 and a scale to the parameter's scale, together.
    void playEntryFrom(float startScale);
    // A fade to 0 and a scale to the end scale, together, then the banner leaves its parent.
    void playExitTo(float endScale);

    Parameter _parameter;
};
