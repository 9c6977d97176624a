/*
 * Draws the header bar from a QOXHeaderInfo and keeps its stamina display running between replies.
 * The layout reader first fills the members through onAssignMember and wires the profile button;
 * setup then stores the data, draws each group and schedules the countdown. Each tick computes the
 * stamina afresh from the stored data and its time measurer, and draws the result through the same
 * method setup uses. The stored data itself is not changed by the countdown.
 */
#include "QOX/HeaderFooter/QOXHeader.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/KWControlButton.h"
#include "QOX/Common/QOXPageMenu.h"
#include "QOX/HeaderFooter/QOXHeaderLoader.h"
#include "QOX/HeaderFooter/QOXHeaderObserver.h"

#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr const char* kTag = "QOXHeader";

// The bar's x-scale for a share of its background's: the share clamped to 0 .. 1, so the bar never
// runs past its background nor backwards.
void scaleBar(engine::Sprite* bar, engine::Sprite* background, float share)
{
    const float full = background->getScaleX();
    // std::clamp needs its lower bound first, hence the min and max: a mirrored background of
    // scale -2 gives the range -2 to 0, and a share of 0.5 gives -1. With scale 2, a share of 1.5
    // stops at 2.
    bar->setScaleX(std::clamp(full * share, std::min(0.0f, full), std::max(0.0f, full)));
}

} // namespace

QOXHeader::~QOXHeader() = default;

QOXHeader* QOXHeader::createFromCcbi()
{
    return readBar<QOXHeader, QOXHeaderLoader>(kLayoutFile, kLoaderName);
}

bool QOXHeader::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // The table is rebuilt on each call because its lambdas capture this call's node and name by
    // reference; they must not be kept after the return.
    struct Member {
        const char* name;
        std::function<bool()> bind;
    };
    const Member members[] = {
        {"Bg", [&] { return MemberBinding::bindOrClear(_bg, node, kTag, memberName); }},
        {"Level", [&] { return MemberBinding::bindOrClear(_level, node, kTag, memberName); }},
        {"ExpRest", [&] { return MemberBinding::bindOrClear(_expRest, node, kTag, memberName); }},
        {"Act", [&] { return MemberBinding::bindOrClear(_act, node, kTag, memberName); }},
        {"ActRest", [&] { return MemberBinding::bindOrClear(_actRest, node, kTag, memberName); }},
        {"Name", [&] { return MemberBinding::bindOrClear(_name, node, kTag, memberName); }},
        {"Coin", [&] { return MemberBinding::bindOrClear(_coin, node, kTag, memberName); }},
        {"Point", [&] { return MemberBinding::bindOrClear(_point, node, kTag, memberName); }},
        {"Mana", [&] { return MemberBinding::bindOrClear(_mana, node, kTag, memberName); }},
        {"ExpBar", [&] { return MemberBinding::bindOrClear(_expBar, node, kTag, memberName); }},
        {"ExpBarBG", [&] { return MemberBinding::bindOrClear(_expBarBG, node, kTag, memberName); }},
        {"ActBar", [&] { return MemberBinding::bindOrClear(_actBar, node, kTag, memberName); }},
        {"ActBarBG", [&] { return MemberBinding::bindOrClear(_actBarBG, node, kTag, memberName); }},
        {"ProfButton", [&] { return MemberBinding::bindOrClear(_profButton, node, kTag, memberName); }},
    };
    for (const Member& member : members) {
        // The whole name must match, so "ExpBar" and "ExpBarBG" cannot be confused. A new layout
        // member needs a row here, or the method returns false for it.
        if (memberName == member.name) {
            // A node of the wrong kind leaves the member null; the name is still the bar's.
            member.bind();
            return true;
        }
    }
    return false;
}

engine::MenuItemHandler QOXHeader::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXHeader::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this || selectorName != "ShowProfiel") {
        return {};
    }
    // The handler holds a plain pointer to this bar, so it must not be called after the bar is
    // gone.
    return [this](engine::Ref* sender, int event) {
        showProfiel(sender, static_cast<engine::Control::EventType>(event));
    };
}

void QOXHeader::setup(QOXHeaderInfo* info)
{
    if (!info) {
        return;
    }
    // Stored before the countdown is scheduled, since every tick reads its values from here.
    _dataSource = info;
    updateBg(info);
    updateLevelGroup(info);
    updateActionPointGroup(info);
    updateFortuneGroup(info);
    updateNameGroup(info);
    setSwallowTouches(true);
    updateButtonSetting(info);
    schedule(ENGINE_SCHEDULE_SELECTOR(QOXHeader::updateActionPointGroupRepeat), kCountdownInterval);
}

// An observer that returns true has handled the press and stops the page change; with false, or
// without an observer, the profile page opens. The observer is not retained, so its owner must
// clear it with setObserver(nullptr) before it is destroyed.
void QOXHeader::showProfiel(engine::Ref* sender, engine::Control::EventType event)
{
    if (_observer && _observer->onPressProfileButton(sender, event)) {
        return;
    }
    QOXPageMenu::changePageWithURL(kProfilePath);
}

// With an empty path or a picture that fails to load, the sprite keeps the texture it already has.
void QOXHeader::updateBg(QOXHeaderInfo* info)
{
    if (!_bg || info->getBgPath().empty()) {
        return;
    }
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(info->getBgPath())) {
        _bg->setTexture(texture);
    }
}

void QOXHeader::updateLevelGroup(QOXHeaderInfo* info)
{
    if (!_level || !_expRest || !_expBar || !_expBarBG) {
        return;
    }
    _level->setString(std::to_string(info->getLevel()));
    _expRest->setString(info->getExpRest());
    scaleBar(_expBar.get(), _expBarBG.get(), static_cast<float>(info->getExpPercent()) / 100.0f);
}

// Called by setup with the reply's data and by the countdown with a temporary object, so it may
// read only the current value, the maximum and the rest text: the countdown fills no others.
void QOXHeader::updateActionPointGroup(QOXHeaderInfo* info)
{
    if (!_act || !_actRest || !_actBar || !_actBarBG) {
        return;
    }
    _act->setString(std::to_string(info->getActNow()) + "/" + std::to_string(info->getActMax()));
    _actRest->setString(info->getActRest());
    // A maximum of 0 or less has no share to show: the bar stays empty.
    const float share = info->getActMax() > 0
                            ? static_cast<float>(info->getActNow()) / static_cast<float>(info->getActMax())
                            : 0.0f;
    // The casts above keep the fraction: 30 of 120 gives 0.25, where integer division would give
    // 0.
    scaleBar(_actBar.get(), _actBarBG.get(), share);
}

void QOXHeader::updateFortuneGroup(QOXHeaderInfo* info)
{
    if (!_coin || !_point || !_mana) {
        return;
    }
    _coin->setString(DataConverter::separateByDigit(info->getCoin(), 3));
    _point->setString(DataConverter::separateByDigit(info->getPoint(), 3));
    _mana->setString(DataConverter::separateByDigit(info->getMana(), 3));
}

void QOXHeader::updateNameGroup(QOXHeaderInfo* info)
{
    if (_name) {
        _name->setString(info->getName());
    }
}

void QOXHeader::updateButtonSetting(QOXHeaderInfo* info)
{
    if (!_profButton || info->getButtonPath().empty()) {
        return;
    }
    KWControlButton::setBackgroundSpriteForStates(_profButton.get(), info->getButtonPath(),
                                                  engine::Control::State::NORMAL |
                                                      engine::Control::State::HIGH_LIGHTED);
}

void QOXHeader::updateActionPointGroupRepeat(float)
{
    QOXHeaderInfo* source = _dataSource.get();
    // At or above the maximum nothing recovers, so the texts drawn by setup stay, including a
    // value over the maximum.
    if (!source || source->getActNow() >= source->getActMax()) {
        return;
    }
    // A separate object carries the counted values. Writing them into the data source would add
    // the same elapsed time again on the next tick.
    QOXHeaderInfo* shown = QOXHeaderInfo::create();
    if (!shown) {
        return;
    }
    shown->setActMax(source->getActMax());
    const int period = source->getActRecoveryTime();
    if (period <= 0) {
        // No recovery period to count by: the values as the server sent them, no countdown.
        shown->setActNow(source->getActNow());
        shown->setActRest("");
        updateActionPointGroup(shown);
        return;
    }
    // Seconds run before the reply plus whole seconds measured since. With a period of 180, 50
    // elapsed and 200 measured, the total is 250: one point gained and 110 seconds left, shown as
    // "Left: 1:50".
    long total = source->getActElapsed();
    if (TimeMeasurer* measurer = source->getTimeMeasurer()) {
        total += static_cast<long>(std::floor(measurer->measureElapsed(TimeMeasurer::Unit::Seconds)));
    }
    // Runs from the full period down to 1 and is never 0: on an exact multiple the next point has
    // just begun. The check above keeps the period from being 0 here.
    const long left = period - total % period;
    const long now = source->getActNow() + total / period;
    if (now < source->getActMax()) {
        shown->setActNow(static_cast<int>(now));
        shown->setActRest(getActRestText(static_cast<int>(left)));
    } else {
        // Long waits can count past the maximum, so the value is capped, and 0 seconds clears the
        // countdown text. Later ticks arrive here again, as the source still holds the reply's
        // lower value.
        shown->setActNow(source->getActMax());
        shown->setActRest(getActRestText(0));
    }
    updateActionPointGroup(shown);
}

std::string QOXHeader::getActRestText(int left)
{
    if (left <= 0) {
        return "";
    }
    char text[48];
    if (left < 60) {
        std::snprintf(text, sizeof text, "Left: %dsec", left);
    } else {
        // Seconds are padded to two digits, so 65 gives "Left: 1:05". Minutes do not roll over
        // into hours: 3600 gives "Left: 60:00".
        std::snprintf(text, sizeof text, "Left: %d:%02d", left / 60, left % 60);
    }
    return text;
}
