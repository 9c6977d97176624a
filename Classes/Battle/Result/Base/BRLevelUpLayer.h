#pragma once

#include "Battle/Result/Base/BattleResultData.h"
#include "Battle/Result/Base/BattleResultPageLayer.h"

#include "engine/ui/Control.h"

#include <string>

namespace engine {
class Label;
class Node;
class Ref;
} // namespace engine

// One level gained, shown by the start page over itself while its gauge waits: the new level and
// how much stamina, cost limit and friend limit grew. Rows of no growth are hidden and the others
// close up from the stamina row's place down. Its "end" tells the start page to go on.
class BRLevelUpLayer : public BattleResultPageLayer {
public:
    static constexpr const char* kLoaderName = "BRLevelUpLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRLevelUpLayer.ccbi";

    ENGINE_CREATE_FUNC(BRLevelUpLayer)

    ~BRLevelUpLayer() override;

    // The page read from its layout, showing the record; null (with a log line) when the file
    // cannot be read.
    static BRLevelUpLayer* createFromCcbiWithData(const BattleResultData::levelupData& data);

    // "onPressButtonToLevelUp".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "level", "plusActValue", "plusCostValue", "plusFrinedValue" and the four row nodes.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    void onEnter() override;

    // The decide sound, then "taskEnd" (once).
    void onPressButtonToLevelUp(engine::Ref* sender, engine::Control::EventType event);

    const BattleResultData::levelupData& getData() const { return _data; }
    void setData(const BattleResultData::levelupData& data) { _data = data; }

    engine::Node* getTextLevelNode() const { return _textLevelNode; }
    engine::Node* getTextActNode() const { return _textActNode; }
    engine::Node* getTextCostNode() const { return _textCostNode; }
    engine::Node* getTextFriendNode() const { return _textFriendNode; }

protected:
    // Its own "start" arms "taskEnd" for the button or the auto cycle.
    void handleCompletion(const std::string& name, engine::Node* node) override;

private:
    void packRows();

    BattleResultData::levelupData _data;
    engine::Label* _level = nullptr;
    engine::Label* _plusActValue = nullptr;
    engine::Label* _plusCostValue = nullptr;
    engine::Label* _plusFriendValue = nullptr;
    engine::Node* _textLevelNode = nullptr;
    engine::Node* _textActNode = nullptr;
    engine::Node* _textCostNode = nullptr;
    engine::Node* _textFriendNode = nullptr;
};
