#pragma once

#include "Core/Widget/ScrollNavigator.h"
#include "QOX/Common/QOXContents.h"
#include "QOX/Common/QOXIncentiveNode.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <string>
#include <vector>

class KWJSON;
class KWScene;
class QOXInfoTextNode;

namespace engine {
class Dictionary;
class ScrollViewDelegate;
}

// The steps the pages built as one tall vertical scroll (a header picture button, the featured
// units and equipment, a framed text, an indicator beside the scroll) take alike: sizing the
// scroll with the top of its contents shown, the indicator, the header button's pictures, the
// framed text and the featured entries read from a reply.
class QOXScrollPageParts {
public:
    // The featured entry's kinds of contents.
    static constexpr int kIncentiveTypeUnit = 1;
    static constexpr int kIncentiveTypeEquipment = 2;
    // The indicator's pointer is a fifth of the dot's width.
    static constexpr float kNavigatorScaleX = 0.2f;
    // The indicator stands this far in from the page's right edge.
    static constexpr float kNavigatorInset = 2.0f;

    // A vertical scroll view without bounce, heard by the delegate, added to the page; null (logged
    // under the tag) when it cannot be made.
    static engine::ScrollView* addVerticalScroll(engine::Node* page, engine::ScrollViewDelegate* delegate,
                                                 const char* tag);
    // A plain node made the view's container (when there is a view).
    static engine::Node* attachContainer(engine::ScrollView* view);
    // The view shows `viewSize`; the contents are `contentsSize`, or the view's size when they are
    // lower than the view. The container and the view take the contents size, the view shows the
    // top of the contents and the layer (laid out downwards from its own top) rises by the part
    // that does not fit, which is returned (0 when all fits). Null arguments are skipped.
    static float fitScroll(engine::ScrollView* view, engine::Node* container, engine::Node* layer,
                           const engine::Size& viewSize, engine::Size contentsSize);
    // A fresh indicator for the container's height, standing on the menu scene's footer at the
    // page's right edge, added to the page; null (nothing added) when it cannot be made.
    static ScrollNavigator* addNavigator(engine::Node* page, const engine::Node* container);
    // The indicator held replaced by a fresh one (addNavigator); none when it cannot be made.
    static void renewNavigator(engine::Node* page, const engine::Node* container,
                               engine::RefPtr<ScrollNavigator>& navigator);
    // True when the key should take the page back: the back key while the scene shows no modal
    // layer. A shown modal layer is dismissed (with the cancel sound) instead.
    static bool backKeyLeaves(int key, KWScene* scene);
    // Follows the page's back URL; nothing for an empty one.
    static void followBackUrl(const std::string& url);
    // The picture as the button's background when normal, selected and highlighted. False, with
    // the button unchanged, for a null button, an empty path, a path the resource check refuses or
    // finds nowhere (one warning under the tag) or a picture that does not load.
    static bool setHeaderPicture(engine::ControlButton* button, const std::string& path, const char* tag);
    // The holder emptied and back at its origin, then the framed text in it; null (holder left
    // empty) for a null holder, an empty text or a frame that cannot be made.
    static QOXInfoTextNode* fillInfoText(engine::Node* holder, const std::string& text);
    // A unit (type 1) or an equipment (type 2) with the master record of the id; null for another
    // type or an id the master table does not hold.
    static engine::RefPtr<QOXContents> createIncentiveContents(long masterId, int type);
    // The featured entries of the reply's object, in its order: "master_id", "type", "bg_path",
    // "belt_path" and "desc" each. Non-objects are skipped; entries without contents stay only when
    // asked to. Empty for null.
    static std::vector<QOXIncentiveNode::Config> readIncentives(KWJSON* entries, bool keepWithoutContents);
    // One of the page link's integer parameters; 0 for null parameters or a missing key.
    static int urlIntParameter(engine::Dictionary* parameters, const char* key);
};
