#pragma once

#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitIconObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

#include <string>

class QOXProfileStatusNodeObserver;
class QOXUnit;

namespace engine {
class AnimationManager;
} // namespace engine

// The unit a profile shows: its icon (level below it), name, cost and five stats with equipment
// included, a stat that equipment raises in yellow. An equipped unit also shows what its equipment
// adds to each stat ("+12", "0", "-5" in red) under the "fade" timeline; an unequipped one runs
// "Default Timeline" and leaves those labels as they were. Taps on the icon go to the observer.
class QOXProfileStatusNode : public engine::Node,
                             public engine::MemberVariableAssigner,
                             public engine::SelectorResolver,
                             public QOXUnitIconObserver {
public:
    static constexpr const char* kLoaderName = "QOXProfileStatusNode";
    static constexpr const char* kLayoutFile = "ccbi/qox/profile/QOXProfileStatusNode.ccbi";
    static constexpr const char* kDefaultTimeline = "Default Timeline";
    static constexpr const char* kEquippedTimeline = "fade";
    // The icon's bottom text: the level.
    static constexpr int kIconSortType = 4;

    ENGINE_CREATE_FUNC(QOXProfileStatusNode)

    QOXProfileStatusNode() = default;
    ~QOXProfileStatusNode() override;

    // The node read from its own layout file; null (with a log line) when it does not build.
    static QOXProfileStatusNode* createFromCcbi();

    bool init() override;
    // Makes the icon (once) and takes the node's timelines from any delegate.
    void onEnter() override;

    // "UnitName", "Hp", "Atk", "Re", "Cost", "Def", "Spd", the five "…EQ" labels and "IconNode".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // None.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    QOXUnitIcon* unitIconToCreation() override;
    void tappedIcon(QOXUnitIcon* icon) override;
    void longTappedIcon(QOXUnitIcon* icon) override;

    using engine::Node::update;
    // Name, cost, stats, icon, equipment bonus and timeline of the unit; nothing for null.
    void update(QOXUnit* unit);

    // "+n" above 0, "0", "-n" below.
    static std::string signedText(int value);

    // Not retained.
    virtual QOXProfileStatusNodeObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXProfileStatusNodeObserver* observer) { _observer = observer; }
    virtual engine::Label* getUnitName() const { return _unitName.get(); }
    virtual engine::Label* getHp() const { return _hp.get(); }
    virtual engine::Label* getAtk() const { return _atk.get(); }
    virtual engine::Label* getRe() const { return _re.get(); }
    virtual engine::Label* getCost() const { return _cost.get(); }
    virtual engine::Label* getDef() const { return _def.get(); }
    virtual engine::Label* getSpd() const { return _spd.get(); }
    virtual engine::Label* getHpEQ() const { return _hpEQ.get(); }
    virtual engine::Label* getAtkEQ() const { return _atkEQ.get(); }
    virtual engine::Label* getReEQ() const { return _reEQ.get(); }
    virtual engine::Label* getDefEQ() const { return _defEQ.get(); }
    virtual engine::Label* getSpdEQ() const { return _spdEQ.get(); }
    virtual engine::Node* getIconNode() const { return _iconNode.get(); }
    virtual QOXUnitIcon* getIcon() const;
    // The manager of the node's own layout document; null for a node not read from one.
    virtual engine::AnimationManager* getCCBAnimationManager() const;

    std::string getDumpClassName() const override { return "QOXProfileStatusNode"; }

private:
    QOXProfileStatusNodeObserver* _observer = nullptr;
    engine::RefPtr<engine::Label> _unitName;
    engine::RefPtr<engine::Label> _hp;
    engine::RefPtr<engine::Label> _atk;
    engine::RefPtr<engine::Label> _re;
    engine::RefPtr<engine::Label> _cost;
    engine::RefPtr<engine::Label> _def;
    engine::RefPtr<engine::Label> _spd;
    engine::RefPtr<engine::Label> _hpEQ;
    engine::RefPtr<engine::Label> _atkEQ;
    engine::RefPtr<engine::Label> _reEQ;
    engine::RefPtr<engine::Label> _defEQ;
    engine::RefPtr<engine::Label> _spdEQ;
    engine::RefPtr<engine::Node> _iconNode;
    engine::RefPtr<QOXUnitIcon> _icon;
};
