#pragma once

#include "Core/Touch/GardenTouchLayerObserver.h"
#include "Core/Widget/QOXBanner.h"
#include "QOX/Common/QOXPagingNavigation.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <map>
#include <string>
#include <vector>

class GardenTouchLayer;

namespace engine {
class Action;
class Dictionary;
} // namespace engine

// The home page's banner box: one banner at a time, the next one sliding in on a timer or a
// flick, a row of page markers below the box and, when asked for, arrow buttons at its sides. A
// tap follows the banner's link. Each banner and arrow carries its own touch area (a
// GardenTouchLayer of the node's tag), whose tag tells the callbacks what was touched.
class QOXBannerBoard : public engine::Node, public GardenTouchLayerObserver {
public:
    static constexpr int kTagBoard = 100;
    static constexpr int kTagPrevButton = 101;
    static constexpr int kTagNextButton = 102;
    static constexpr int kTagBanner = 103;
    static constexpr int kActionTagTouchBegan = 104;
    static constexpr int kActionTagTouchCancelled = 105;
    static constexpr const char* kPrevButtonImage = "phtml/sp/image/mypage/slider_btn_l.png";
    static constexpr const char* kNextButtonImage = "phtml/sp/image/mypage/slider_btn_r.png";
    static constexpr float kButtonScale = 0.5f;
    static constexpr float kButtonTouchAreaFactor = 1.6f;

    ENGINE_CREATE_FUNC(QOXBannerBoard)

    QOXBannerBoard() = default;
    ~QOXBannerBoard() override;

    bool init() override;
    // Anchored at its middle, with the board's tag.
    void onEnter() override;
    // The slides stop with the board.
    void onExit() override;

    // Reads the banners of the definitions and, when there is one, sizes and scales the board,
    // takes the interval, makes the markers, shows the banner of the showing index and starts the
    // slides. Nothing for no definitions; without banners only the old ones are forgotten.
    void setup(const engine::Dictionary* definitions);
    // Content size ("width", "height").
    void updateSize(const engine::Dictionary* definitions);
    // Both scales multiplied by "scale".
    void updateScale(const engine::Dictionary* definitions);

    // The board's visibility; an inactive board ignores every touch.
    void setActive(bool active);
    bool isActive() const;

    int getBannerCount() const { return static_cast<int>(_parameters.size()); }
    // A copy, or a default parameter for an index outside the list.
    QOXBanner::Parameter getParameterByIndex(int index) const;
    int getShowingIndex() const { return _showingIndex; }
    bool isLoop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    float getInterval() const { return _interval; }
    // The seconds between slides of a board whose definitions give no usable interval.
    static constexpr float kDefaultInterval = 1.0f;
    QOXPagingNavigation* getNavigation() const { return _navigation.get(); }

    // The banner of the parameter with the banner tag; null when it cannot be made.
    QOXBanner* createBanner(QOXBanner::Parameter& parameter);
    // Puts the banner of the index at the parent's middle with its touch area and plays its entry
    // (from small with reverse, else from large). Nothing without parent or banner.
    void show(int index, engine::Node* parent, bool reverse);
    // Plays the banner's exit, after which it leaves its parent.
    void remove(QOXBanner* banner, bool reverse);
    // The same for every banner among the parent's children.
    void removeAll(engine::Node* parent, bool reverse);
    // Moves the showing index by delta, wrapping with loop and stopping at the ends without;
    // a board of one banner or none keeps its index.
    void updateShowingIndex(int delta, bool loop);
    void showNext();
    void showPrev();
    void showNextByScheduler(float dt);
    // With two banners or more, showNext every interval, the first time one interval from now.
    void startAutomaticUpdate();
    void stopAutomaticUpdate();
    bool isAutomaticUpdateRunning() const;

    // A swallowing touch area of the size, placed by its middle, reporting to the observer; null
    // without observer.
    static GardenTouchLayer* createTouchLayer(GardenTouchLayerObserver* observer, const engine::Size& size);
    // Such an area on the node's middle with the node's tag, above the node's own children, added
    // to the node. Swallowing as asked; null without node or observer.
    static GardenTouchLayer* attachTouchLayer(engine::Node* node, const engine::Size& size,
                                              GardenTouchLayerObserver* observer, bool swallow);
    // A swallowing area reporting to this board.
    void addTouchLayer(engine::Node* node, const engine::Size& size);
    void updateTouchArea(GardenTouchLayer* layer, const engine::Size& size);
    // The node's touch area: its child of its own tag; null without one.
    GardenTouchLayer* getTouchLayer(engine::Node* node) const;

    // Replaces the markers by a row of `pages` below the parent, centred, sized and scaled by
    // "navi_width", "navi_height" and "navi_scale".
    void setupNavigation(engine::Node* parent, int pages, const engine::Dictionary* definitions);
    void updateNavigation(int index);
    // The two arrow buttons at the parent's sides; nothing unless both pictures and the parent
    // exist.
    void setupControlButton(engine::Node* parent);

    void addDefaultScale(float scale, int tag);
    // 1.0 for a tag without one.
    float getDefaultScale(int tag) const;
    engine::Action* createActionOfTouchBegan(float scale);
    engine::Action* createActionOfTouchCancelled(float scale);
    void playAction(engine::Node* node, engine::Action* action);

    void touchBegan(GardenTouchLayer* layer) override;
    void touchMoved(GardenTouchLayer* layer) override;
    void touchEnded(GardenTouchLayer* layer) override;
    void touchCancelled(GardenTouchLayer* layer) override;
    void tapped(GardenTouchLayer* layer) override;

    std::string getDumpClassName() const override { return "QOXBannerBoard"; }

private:
    static bool isArrow(int tag) { return tag == kTagPrevButton || tag == kTagNextButton; }
    // The shown banner, the first child of the banner tag.
    QOXBanner* shownBanner() const;
    void addControlButton(engine::Node* parent, const char* image, int tag, float x);

    std::vector<QOXBanner::Parameter> _parameters;
    int _showingIndex = 0;
    bool _loop = true;
    float _interval = kDefaultInterval;
    std::map<int, float> _defaultScales;
    engine::RefPtr<QOXPagingNavigation> _navigation;
};
