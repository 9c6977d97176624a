/*
 * Lays out the box rows under the advice block and passes their taps on to the page. The layer is
 * the observer of the rows it makes and has the page as its own observer, so a tap goes from row
 * to layer to page. The advice height is shared state: updateAdvice() sets it, updateRewardList()
 * shifts the rows by it and getContainerSize() adds it to the scrolled height. updateAdvice()
 * therefore has to run before updateRewardList().
 */
#include "QOX/Event/QOXEventBoxRewardScrollLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Event/QOXEventBoxRewardNode.h"
#include "QOX/Event/QOXEventBoxRewardScrollLayerLoader.h"
#include "QOX/Event/QOXEventRewardMemberFill.h"

#include <map>

namespace {
constexpr const char* kTag = "QOXEventBoxRewardScrollLayer";
} // namespace

QOXEventBoxRewardScrollLayer::~QOXEventBoxRewardScrollLayer() = default;

QOXEventBoxRewardScrollLayer* QOXEventBoxRewardScrollLayer::createFromCcbi()
{
    return readLayout<QOXEventBoxRewardScrollLayer>(kLayoutFile, kLoaderName, QOXEventBoxRewardScrollLayerLoader::create());
}

bool QOXEventBoxRewardScrollLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node)
{
    // The base class gets the first try at a name; what it does not take is looked up among the
    // members of this screen.
    if (QOXEventRewardScrollLayer::onAssignMember(target, memberName, node)) {
        return true;
    }
    if (target != this) {
        return false;
    }
    return MemberBinding::bindListed(
        memberName, node, kTag, std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"PointFrame", &_pointFrame}},
        std::map<std::string, engine::RefPtr<engine::Label>*>{
            {"PointTitle", &_pointTitle}, {"PointNum", &_pointNum}, {"Advice", &_advice}},
        std::map<std::string, engine::RefPtr<engine::Node>*>{{"AdviceNode", &_adviceNode}});
}

void QOXEventBoxRewardScrollLayer::actionOfBackButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    if (_boxObserver != nullptr) {
        // Passing this as the box type selects the page's selectedBackButton() overload for the
        // box scroll layer.
        _boxObserver->selectedBackButton(this);
    }
}

engine::Size QOXEventBoxRewardScrollLayer::getContainerSize() const
{
    engine::Size size = QOXEventRewardScrollLayer::getContainerSize();
    // With a base height of 900 and an advice block of 60 the contents are 960 high; without
    // advice they stay at 900.
    size.height += _adviceHeight;
    return size;
}

void QOXEventBoxRewardScrollLayer::selectedIconButton(QOXEventBoxRewardNode* node)
{
    if (_boxObserver != nullptr) {
        _boxObserver->selectedIconButton(node);
    }
}

void QOXEventBoxRewardScrollLayer::selectedOpenButton(QOXEventBoxRewardNode* node)
{
    if (_boxObserver != nullptr) {
        _boxObserver->selectedOpenButton(node);
    }
}

void QOXEventBoxRewardScrollLayer::setObserver(QOXEventBoxRewardScrollLayerObserver* observer)
{
    _boxObserver = observer;
    // The base class keeps an observer pointer of its own, so both have to be set together or its
    // events would go to a different observer.
    QOXEventRewardScrollLayer::setObserver(observer);
}

void QOXEventBoxRewardScrollLayer::updatePointFrame(const std::string& path)
{
    QOXEventRewardMemberFill::picture(_pointFrame.get(), path, kTag);
}

void QOXEventBoxRewardScrollLayer::updatePointTitle(const std::string& text)
{
    QOXEventRewardMemberFill::text(_pointTitle.get(), text);
}

void QOXEventBoxRewardScrollLayer::updatePointNum(const std::string& text)
{
    QOXEventRewardMemberFill::text(_pointNum.get(), text);
}

void QOXEventBoxRewardScrollLayer::updateAdvice(const std::string& text)
{
    // The reset makes an empty text give back the space that an earlier advice took.
    _adviceHeight = 0.0f;
    if (!text.empty()) {
        if (_adviceNode) {
            // The height is that of the block's node, read before the text is set, so the length
            // of the text does not enter into it.
            _adviceHeight = _adviceNode->getContentSize().height;
        }
        if (_advice) {
            _advice->setString(text);
        }
    }
    if (_adviceNode) {
        _adviceNode->setVisible(!text.empty());
    }
}

void QOXEventBoxRewardScrollLayer::updateRewardList(const QOXEventBoxRewardDataSource::RewardConfigList& rows)
{
    // The old rows are cleared before the empty check, so an empty list leaves no rows of the
    // previous document behind.
    engine::Node* holder = clearRewardList();
    if (holder == nullptr || rows.empty()) {
        return;
    }
    float y = 0.0f;
    for (const auto& [number, config] : rows) {
        QOXEventBoxRewardNode* row = QOXEventBoxRewardNode::createFromCcbi();
        if (row != nullptr) {
            hangRewardRow(holder, row, y);
            // The tag is the one link between a row and its box; the page reads it back on a tap.
            row->setTag(number);
            row->update(config);
            row->setObserver(this);
        }
        // The step is taken even when a row could not be built, so the others keep their places:
        // 0, -140, -280. The list height counts such a row too, giving 420 for three.
        y -= kRowSpacing;
    }
    setRewardListHeight(kRowSpacing * static_cast<float>(rows.size()));
    // The y axis points up, so an advice height of 60 puts the holder at -60 and moves all rows
    // down together.
    holder->setPositionY(-_adviceHeight);
}
