#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Ref.h"
#include "engine/text/Label.h"

#include <array>
#include <string>

class BeginnerMissionData;
class BeginnerMissionGetItemLayer;
class BeginnerMissionPanelLayer;

namespace engine {
class Array;
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

// The board of the nine beginner missions. Squares of missions cleared earlier are gone, the
// square of the mission cleared now lights up; the first tap takes its panel off, which brings
// the reward; once the reward has played, a tap leads back to the web scene with the record's
// result URL, or, when this was the last mission, plays the board's "end" first and waits for one
// more tap. A mission number that names no square lights nothing: the first tap leads back.
// The back key does nothing here.
class BeginnerMissionLayer : public BattleResultLayoutLayer, public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "BeginnerMissionLayer";
    static constexpr const char* kLayoutFile = "ccbi/beginnermission/BeginnerMissionLayer.ccbi";
    static constexpr const char* kGaugeLoaderName = "KWSpriteGaugeOfTesselBuilder";
    static constexpr int kPanelTag = 0;
    static constexpr int kGetItemTag = 111;
    static constexpr int kSquareCount = 9;

    ENGINE_CREATE_FUNC(BeginnerMissionLayer)

    ~BeginnerMissionLayer() override;

    // The board read from its layout, with the in-house gauge sprite's loader registered for the
    // read only; null (with a log line) when the file does not load as this class.
    static BeginnerMissionLayer* createFromCcbi();

    // "itemNode1" to "itemNode9" and "itemGetNode" (nodes), "naviText" (a label).
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The back and menu keys do nothing.
    void keyClick(int key) override;

    // The panels, the squares shown, the text, the keys, the touches and the light.
    void onEnter() override;
    // Lets go of notices, touches, arrays and keys.
    void onExit() override;

    // Claims every touch; the work is done when it ends.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    bool getIsStarted() const { return _isStarted; }
    bool getIsGetItem() const { return _isGetItem; }
    bool getIsLast() const { return _isLast; }

    engine::Array* getItemNodeArray() const { return _itemNodeArray; }
    void setItemNodeArray(engine::Array* array);
    // Item node 1 to 9; null when unbound or outside.
    engine::Node* getItemNode(int missionNo) const;
    void setItemNode(int missionNo, engine::Node* node);
    engine::Array* getPanelLayerArray() const { return _panelLayerArray; }
    void setPanelLayerArray(engine::Array* array);
    engine::Node* getItemGetNode() const { return _itemGetNode.get(); }
    void setItemGetNode(engine::Node* node) { _itemGetNode = node; }
    BeginnerMissionGetItemLayer* getGetItemLayer() const { return _getItemLayer; }
    void setGetItemLayer(BeginnerMissionGetItemLayer* layer) { _getItemLayer = layer; }
    engine::Label* getNaviText() const { return _naviText.get(); }
    void setNaviText(engine::Label* label) { _naviText = label; }

    // The text of the square shown and of the reward, for missions 1 to 9; empty for any other number.
    static std::string clearTextOf(int missionNo);
    static std::string rewardTextOf(int missionNo);
    static std::string lastText();

    std::string getDumpClassName() const override { return "BeginnerMissionLayer"; }

protected:
    void handleCompletion(const std::string& name, engine::Node* node) override;

private:
    static BeginnerMissionData* runningData();
    void addPanels(const BeginnerMissionData* data);
    // The panel on the square of the mission cleared now; null when none.
    BeginnerMissionPanelLayer* currentPanel() const;
    void showReward();
    void startEnd();
    void setNavi(const std::string& text);
    void leave();

    bool _isStarted = false;
    bool _isGetItem = false;
    bool _isLast = false;
    bool _left = false;
    std::array<engine::RefPtr<engine::Node>, kSquareCount> _itemNodes;
    engine::RefPtr<engine::Node> _itemGetNode;
    engine::RefPtr<engine::Label> _naviText;
    engine::Array* _itemNodeArray = nullptr;
    engine::Array* _panelLayerArray = nullptr;
    // Owned by its parent node.
    BeginnerMissionGetItemLayer* _getItemLayer = nullptr;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
};
