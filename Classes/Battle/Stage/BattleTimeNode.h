#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/text/Label.h"

#include <string>

// The clear-time display: this battle's time, the best time and the best before it, with the
// timelines "new", "update" and "stay".
class BattleTimeNode : public CCBCustomLayer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "BattleTimeNode";
    static constexpr const char* kLayoutFile = "ccbi/battle/BattleTimeNode.ccbi";

    ENGINE_CREATE_FUNC(BattleTimeNode)

    // The node read from its layout file; null (with a log line) when it cannot be read.
    static BattleTimeNode* createFromCcbi();

    ~BattleTimeNode() override;

    bool init() override;
    // "timeLabel", "bestLabel" and "lastLabel"; a node that is not a label is refused with a log line.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Nothing for a label the layout did not give.
    void setTime(const std::string& text);
    void setBest(const std::string& text);
    void setLast(const std::string& text);

    engine::Label* getTimeLabel() const { return _timeLabel.get(); }
    engine::Label* getBestLabel() const { return _bestLabel.get(); }
    engine::Label* getLastLabel() const { return _lastLabel.get(); }

    std::string getDumpClassName() const override { return "BattleTimeNode"; }

private:
    engine::RefPtr<engine::Label> _timeLabel;
    engine::RefPtr<engine::Label> _bestLabel;
    engine::RefPtr<engine::Label> _lastLabel;
};
