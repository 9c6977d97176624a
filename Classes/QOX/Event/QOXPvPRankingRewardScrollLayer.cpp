/*
 * Fills the scrolled screen from outside calls and turns taps into observer calls: the back
 * control and every row report here, and this layer hands both on to one observer. The advice
 * height is the state the parts share: updateAdviceText sets it, updateRewardList shifts the rows
 * down by it and getContainerSize adds it to the base's height. So the advice has to be set before
 * the rows, and both before the size is read.
 */
#include "QOX/Event/QOXPvPRankingRewardScrollLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Event/QOXEventRewardMemberFill.h"
#include "QOX/Event/QOXPvPRankingRewardNode.h"
#include "QOX/Event/QOXPvPRankingRewardScrollLayerLoader.h"

#include <algorithm>
#include <map>

namespace {

constexpr const char* kTag = "QOXPvPRankingRewardScrollLayer";

} // namespace

QOXPvPRankingRewardScrollLayer::~QOXPvPRankingRewardScrollLayer()
{
    _rankingObserver = nullptr;
}

QOXPvPRankingRewardScrollLayer* QOXPvPRankingRewardScrollLayer::createFromCcbi()
{
    return readLayout<QOXPvPRankingRewardScrollLayer>(kLayoutFile, kLoaderName,
                                                      QOXPvPRankingRewardScrollLayerLoader::create());
}

bool QOXPvPRankingRewardScrollLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node)
{
    // The base gets the first look; the two members of this class are tried only for names it did
    // not take.
    if (QOXEventRewardScrollLayer::onAssignMember(target, memberName, node)) {
        return true;
    }
    if (target != this) {
        return false;
    }
    return MemberBinding::bindListed(memberName, node, kTag,
                                     std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"Line", &_line}},
                                     std::map<std::string, engine::RefPtr<engine::Label>*>{{"Advice", &_advice}});
}

void QOXPvPRankingRewardScrollLayer::actionOfBackButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    if (_rankingObserver != nullptr) {
        // Passing this as its own class picks the overload for this screen rather than the
        // inherited one.
        _rankingObserver->selectedBackButton(this);
    }
}

engine::Size QOXPvPRankingRewardScrollLayer::getContainerSize() const
{
    engine::Size size = QOXEventRewardScrollLayer::getContainerSize();
    size.height += _adviceHeight;
    return size;
}

void QOXPvPRankingRewardScrollLayer::selectedRankingButton(QOXPvPRankingRewardNode* row)
{
    if (_rankingObserver != nullptr) {
        _rankingObserver->selectedRankingButton(row);
    }
}

void QOXPvPRankingRewardScrollLayer::setObserver(QOXPvPRankingRewardScrollLayerObserver* observer)
{
    // The same observer is stored twice, here and in the base. Calling the base's overload alone
    // leaves this pointer unchanged, so back and ranking taps would not reach that observer.
    _rankingObserver = observer;
    QOXEventRewardScrollLayer::setObserver(observer);
}

void QOXPvPRankingRewardScrollLayer::updateLine(const std::string& path)
{
    QOXEventRewardMemberFill::picture(_line.get(), path, kTag);
}

void QOXPvPRankingRewardScrollLayer::updateAdviceText(const std::string& text)
{
    // Reset first, so that an empty text or an unbound label also drops the space of an earlier
    // advice.
    _adviceHeight = 0.0f;
    if (text.empty() || !_advice) {
        return;
    }
    QOXEventRewardMemberFill::text(_advice.get(), text);
    // Line breaks are counted, not wrapped lines: "a\nb" has one break and so two lines, which at
    // font size 20 reserve 20 * 1.5 * 2 = 60. A trailing break counts as a further line.
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    _adviceHeight = _advice->getSystemFontSize() * kAdviceLineSpacing * static_cast<float>(lines);
}

void QOXPvPRankingRewardScrollLayer::updateRewardList(
    const std::vector<QOXPvPRankingRewardDataSource::RankingConfig>& rankings)
{
    engine::Node* holder = clearRewardList();
    if (holder == nullptr || rankings.empty()) {
        return;
    }
    float y = 0.0f;
    for (const auto& [number, config] : rankings) {
        QOXPvPRankingRewardNode* row = QOXPvPRankingRewardNode::createFromCcbi();
        if (row == nullptr) {
            // y has not moved yet, so a row that fails to build leaves no gap.
            continue;
        }
        hangRewardRow(holder, row, y);
        row->setTag(number);
        row->update(config);
        row->setObserver(this);
        y -= row->getContentSize().height;
    }
    // y runs downwards from 0, so its negative is the total height: rows of 200 and 150 stand at 0
    // and -200 and give 350.
    setRewardListHeight(-y);
    holder->setPositionY(-_adviceHeight);
}
