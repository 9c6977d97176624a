/*
 * Fills the base unit's panel from a unit and the expected results of its training. The layout
 * file supplies the nodes, which onAssignMember stores in members; the drawing code checks each
 * for null before using it. update is the entry point: it redraws the icon, stats, level line,
 * remaining experience and gauge in turn, and the gauge may leave a scheduled callback running.
 * That callback shares _gaugeTarget and _gaugeAnimating with the methods that start and stop it,
 * and removes itself once the bar arrives. Taps travel the other way, to the observer if one is
 * set.
 */
#include "UnitMenu/Mix/QOXMixUnitLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "UnitMenu/Mix/QOXMixUnitLayerLoader.h"
#include "UnitMenu/Mix/QOXMixUnitLayerObserver.h"

#include <map>

namespace {

std::string decimal(int value)
{
    return std::to_string(value);
}

} // namespace

QOXMixUnitLayer::~QOXMixUnitLayer()
{
    // The observer is not owned, so the pointer is dropped and nothing is deleted.
    _observer = nullptr;
}

QOXMixUnitLayer* QOXMixUnitLayer::createFromCcbi()
{
    QOXMixUnitLayer* layer =
        QOXDialogParts::readLayoutAs<QOXMixUnitLayer>(kLayoutFile, kLoaderName, QOXMixUnitLayerLoader::create(), true);
    if (layer != nullptr) {
        layer->initAtLoaded();
    }
    return layer;
}

bool QOXMixUnitLayer::init()
{
    return CCBCustomLayer::init();
}

bool QOXMixUnitLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Names addressed to another object are refused; the panel binds only its own.
    if (target != this) {
        return false;
    }
    // Each table maps a layout name to the address of the member that holds it, one table per node
    // type. A new member needs an entry here under its exact layout name.
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {
        {"UnitNode", &_unitNode},
        {"SLvNode", &_sLvNode},
    };
    const std::map<std::string, engine::RefPtr<CCBLabelTTFSharpShadow>*> labels = {
        {"TopInfoLabel", &_topInfoLabel}, {"RestExpLabel", &_restExpLabel}, {"HpLabel", &_hpLabel},
        {"AtkLabel", &_atkLabel},         {"DefLabel", &_defLabel},         {"HealLabel", &_healLabel},
        {"SpdLabel", &_spdLabel},         {"SLvLabel", &_sLvLabel},         {"SLvMaxLabel", &_sLvMaxLabel},
    };
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {
        {"GaugeFrameSprite", &_gaugeFrameSprite},
        {"GaugeBarBeforeSprite", &_gaugeBarBeforeSprite},
        {"GaugeBarAfterSprite", &_gaugeBarAfterSprite},
    };
    return MemberBinding::bindListed(memberName, node, kLoaderName, nodes, labels, sprites);
}

engine::MenuItemHandler QOXMixUnitLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXMixUnitLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfSLvButton") {
        return {};
    }
    // The handler captures the raw this pointer and does not keep the panel alive, so it must not
    // be called after the panel is destroyed.
    return [this](engine::Ref* sender, int) { actionOfSLvButton(sender); };
}

QOXUnitIcon* QOXMixUnitLayer::unitIconToCreation()
{
    return QOXUnitIcon::create();
}

void QOXMixUnitLayer::tappedIcon(QOXUnitIcon* icon)
{
    if (_observer != nullptr) {
        _observer->tappedOfUnit(icon);
    }
}

void QOXMixUnitLayer::actionOfSLvButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->tappedOfSLvButton();
    }
}

void QOXMixUnitLayer::update(QOXUnit* unit, int afterLevel, int afterMaxLevel, int beforeExpPer, int afterExpPer,
                             bool limitBreakIntegration)
{
    if (unit == nullptr) {
        return;
    }
    updateIcon(unit);
    updateParamater(unit);
    // afterMaxLevel matters only on the limit break path; otherwise it is ignored.
    if (limitBreakIntegration) {
        updateTopInfoName(unit, afterLevel, afterMaxLevel);
    } else {
        updateTopInfo(unit, afterLevel);
    }
    updateExpRest(unit, afterLevel);
    updateExpGauge(unit, beforeExpPer, afterExpPer);
}

void QOXMixUnitLayer::updateIcon(QOXUnit* unit)
{
    if (unit == nullptr) {
        return;
    }
    // Both early exits come before the leader flag is touched, so neither can leave the unit
    // changed.
    QOXUnitIcon* icon = QOXUnitIcon::createDependingOnObserver(this);
    if (icon == nullptr) {
        return;
    }
    // The panel shows the unit being trained, not the party's leader: the mark stays off here.
    const bool leader = unit->isLeader();
    // The flag is cleared on the caller's own unit, just for the icon's update, and then restored.
    // Without the second call the unit itself would lose its leader status.
    unit->setLeaderStatus(false);
    icon->update(unit);
    unit->setLeaderStatus(leader);
    if (_unitNode) {
        // The old icon goes first, so repeated updates do not stack icons in the node.
        _unitNode->removeAllChildren();
        _unitNode->addChild(icon);
    }
}

void QOXMixUnitLayer::updateParamater(QOXUnit* unit)
{
    if (unit == nullptr) {
        return;
    }
    const QOXUnit::Parameter& owned = unit->getParameter();
    // Pairing labels with numbers lets one loop fill them and skip a label the layout did not
    // bind.
    const std::pair<CCBLabelTTFSharpShadow*, int> values[] = {
        {_hpLabel.get(), owned.hp},   {_atkLabel.get(), owned.atk}, {_defLabel.get(), owned.def},
        {_healLabel.get(), owned.re}, {_spdLabel.get(), owned.spd}, {_sLvLabel.get(), owned.skill_lv},
    };
    for (const auto& [label, value] : values) {
        if (label != nullptr) {
            label->setString(decimal(value));
        }
    }
    if (_sLvNode) {
        _sLvNode->setVisible(unit->getMaster().leader_skill_id > 0);
    }
}

QOXMixUnitLayer::Runs QOXMixUnitLayer::makeTopInfoRuns(const QOXUnit& unit, int afterLevel)
{
    const QOXUnit::Parameter& owned = unit.getParameter();
    Runs runs;
    // Below the cap an arrow follows the level only when training raises it. With level 10 and cap
    // 40, afterLevel 15 gives "Lv.10→15/40" and the name, while afterLevel 40 gives
    // "Lv.10→MAX/40". At the cap afterLevel plays no part.
    if (owned.lv < owned.lv_max) {
        runs.push_back({"Lv.", engine::Color3B::WHITE});
        runs.push_back({decimal(owned.lv), engine::Color3B::YELLOW});
        if (owned.lv < afterLevel) {
            runs.push_back({"→", engine::Color3B::WHITE});
            runs.push_back({afterLevel < owned.lv_max ? decimal(afterLevel) : "MAX", kAfterColor});
        }
    } else {
        runs.push_back({"Lv.MAX", engine::Color3B::RED});
    }
    runs.push_back({"/" + decimal(owned.lv_max), engine::Color3B::WHITE});
    runs.push_back({" " + unit.getMaster().name, engine::Color3B::WHITE});
    return runs;
}

QOXMixUnitLayer::Runs QOXMixUnitLayer::makeTopInfoNameRuns(const QOXUnit& unit, int afterLevel, int afterMaxLevel)
{
    const QOXUnit::Parameter& owned = unit.getParameter();
    // When the cap does not rise, the ordinary line is used, and that one includes the name.
    if (owned.lv_max >= afterMaxLevel) {
        return makeTopInfoRuns(unit, afterLevel);
    }
    Runs runs;
    runs.push_back({"Lv.", engine::Color3B::WHITE});
    runs.push_back({decimal(owned.lv), engine::Color3B::YELLOW});
    if (owned.lv < afterLevel) {
        runs.push_back({"→", engine::Color3B::WHITE});
        runs.push_back({afterLevel < owned.lv_max ? decimal(afterLevel) : "MAX", kAfterColor});
    }
    // With level 30, cap 40, afterLevel 35 and afterMaxLevel 45, the line reads
    // "Lv.30→35/LvMax.40→45". The new cap is written as "MAX" once it reaches the master's
    // lv_max_thr.
    runs.push_back({"/LvMax.", engine::Color3B::WHITE});
    runs.push_back({decimal(owned.lv_max), engine::Color3B::YELLOW});
    runs.push_back({"→", engine::Color3B::WHITE});
    runs.push_back({afterMaxLevel < unit.getMaster().lv_max_thr ? decimal(afterMaxLevel) : "MAX", kAfterColor});
    return runs;
}

void QOXMixUnitLayer::updateTopInfo(QOXUnit* unit, int afterLevel)
{
    if (unit != nullptr) {
        drawTopInfo(makeTopInfoRuns(*unit, afterLevel));
    }
}

void QOXMixUnitLayer::updateTopInfoName(QOXUnit* unit, int afterLevel, int afterMaxLevel)
{
    if (unit != nullptr) {
        drawTopInfo(makeTopInfoNameRuns(*unit, afterLevel, afterMaxLevel));
    }
}

void QOXMixUnitLayer::drawTopInfo(const Runs& runs)
{
    if (!_topInfoLabel) {
        return;
    }
    // The runs of an earlier reply go first, so the line is never drawn twice over itself.
    _topInfoLabel->removeAllChildren();
    KWLabelDecorator::decorate<CCBLabelTTFSharpShadow>(_topInfoLabel.get(), runs);
    // The label's own text is emptied so that only the runs show.
    _topInfoLabel->setString("");
}

void QOXMixUnitLayer::updateExpRest(QOXUnit* unit, int afterLevel)
{
    if (unit == nullptr || !_restExpLabel) {
        return;
    }
    const QOXUnit::Parameter& owned = unit->getParameter();
    // The cap is tested first, so a unit already there shows "Lv.MAX" whatever afterLevel is.
    if (owned.lv >= owned.lv_max) {
        _restExpLabel->setColor(engine::Color3B::RED);
        _restExpLabel->setString("Lv.MAX");
    } else if (owned.lv < afterLevel) {
        // The owned rest belongs to the level before training, so it is blanked when that level
        // will change.
        _restExpLabel->setString("");
    } else {
        _restExpLabel->setString(owned.restExp);
    }
}

float QOXMixUnitLayer::getGaugeFullWidth() const
{
    if (!_gaugeFrameSprite) {
        return 0.0f;
    }
    return _gaugeFrameSprite->getContentSize().width - kGaugeFrameBorder;
}

void QOXMixUnitLayer::updateExpGauge(QOXUnit* unit, int beforePer, int afterPer)
{
    if (unit == nullptr) {
        return;
    }
    // Stopping must come before the bars are reset: it moves the after bar of a running animation
    // to the old target, which would overwrite the new starting length.
    stopExpGaugeAnimation();
    const float width = getGaugeFullWidth();
    // Without a length to fill there is nothing to grow: the bars stand at their (empty) end and no
    // frame ever divides by the length.
    if (width <= 0.0f) {
        _gaugeTarget = 0.0f;
        for (engine::Sprite* bar : {_gaugeBarBeforeSprite.get(), _gaugeBarAfterSprite.get()}) {
            if (bar != nullptr) {
                bar->setScaleX(0.0f);
            }
        }
        return;
    }
    // The percentage becomes a length in points, used directly as the X scale: with a full length
    // of 200, 25 percent gives 50.
    const float before = width * static_cast<float>(beforePer) * 0.01f;
    for (engine::Sprite* bar : {_gaugeBarBeforeSprite.get(), _gaugeBarAfterSprite.get()}) {
        if (bar != nullptr) {
            bar->setScaleX(before);
        }
    }
    playExpGaugeAnimation(width * static_cast<float>(afterPer) * 0.01f);
}

void QOXMixUnitLayer::playExpGaugeAnimation(float target)
{
    // The target is stored even when there is no bar to move. Growth starts from the bar's present
    // scale, so the caller sets that first.
    _gaugeTarget = target;
    if (!_gaugeBarAfterSprite || getGaugeFullWidth() <= 0.0f) {
        if (_gaugeBarAfterSprite) {
            _gaugeBarAfterSprite->setScaleX(target);
        }
        return;
    }
    _gaugeAnimating = true;
    schedule(ENGINE_SCHEDULE_SELECTOR(QOXMixUnitLayer::updateExpGaugeAnimation), 0.0f);
}

void QOXMixUnitLayer::updateExpGaugeAnimation(float dt)
{
    const float width = getGaugeFullWidth();
    if (!_gaugeBarAfterSprite || width <= 0.0f) {
        stopExpGaugeAnimation();
        return;
    }
    // The bar's scale is the only record of progress. With a full length of 200, the bar at 50 and
    // a target of 150, the speed is 60 + 100 / 200 * 250 = 185 points a second, so a frame of 0.1
    // seconds adds 18.5.
    float s = _gaugeBarAfterSprite->getScaleX();
    // Fast while far from the target, slower as it nears it.
    s += dt * (kGaugeBaseSpeed + (_gaugeTarget - s) / width * kGaugeCatchUpSpeed);
    // The base speed carries the bar all the way to the target, and the last step is cut so that
    // it does not overshoot.
    if (s >= _gaugeTarget) {
        stopExpGaugeAnimation();
        s = _gaugeTarget;
    }
    _gaugeBarAfterSprite->setScaleX(s);
}

void QOXMixUnitLayer::stopExpGaugeAnimation()
{
    // A stop with nothing running leaves the bar's length alone.
    if (_gaugeAnimating && _gaugeBarAfterSprite) {
        _gaugeBarAfterSprite->setScaleX(_gaugeTarget);
    }
    _gaugeAnimating = false;
    unschedule(ENGINE_SCHEDULE_SELECTOR(QOXMixUnitLayer::updateExpGaugeAnimation));
}
