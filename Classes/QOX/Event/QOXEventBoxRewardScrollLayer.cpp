#include "QOX/Event/QOXEventBoxRewardScrollLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Event/QOXEventBoxRewardNode.h"
#include "QOX/Event/QOXEventBoxRewardScrollLayerLoader.h"
#include "QOX/Event/QOXEventBoxRewardScrollLayerObserver.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/platform/Log.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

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
        _boxObserver->selectedBackButton(this);
    }
}

engine::Size QOXEventBoxRewardScrollLayer::getContainerSize() const
{
    engine::Size size = QOXEventRewardScrollLayer::getContainerSize();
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

void QOXEventBoxRewardScrollLayer::updatePointFrame(const std::string& path)
{
    if (!_pointFrame || path.empty()) {
        return;
    }
    engine::Texture2D* picture =
        ResourceNameCheck::resolve(path).empty() ? nullptr : engine::TextureCache::getInstance()->addImage(path);
    if (picture == nullptr) {
        engine::Log::warning(kTag, "the point frame picture is refused, missing or unreadable; the shown one stays");
        return;
    }
    _pointFrame->setTexture(path);
}

void QOXEventBoxRewardScrollLayer::updatePointTitle(const std::string& text)
{
    if (_pointTitle && !text.empty()) {
        _pointTitle->setString(text);
    }
}

void QOXEventBoxRewardScrollLayer::updatePointNum(const std::string& text)
{
    if (_pointNum && !text.empty()) {
        _pointNum->setString(text);
    }
}

void QOXEventBoxRewardScrollLayer::updateAdvice(const std::string& text)
{
    _adviceHeight = 0.0f;
    if (!text.empty()) {
        if (_adviceNode) {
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
    setRewardListHeight(0.0f);
    engine::Node* holder = getRewardListNode();
    if (holder == nullptr) {
        return;
    }
    holder->removeAllChildren();
    if (rows.empty()) {
        return;
    }
    float y = 0.0f;
    for (const auto& [number, config] : rows) {
        QOXEventBoxRewardNode* row = QOXEventBoxRewardNode::createFromCcbi();
        if (row != nullptr) {
            holder->addChild(row);
            row->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
            row->setPosition(engine::Vec2(0.0f, y));
            row->setTag(number);
            row->update(config);
            row->setObserver(this);
        }
        y -= kRowSpacing;
    }
    setRewardListHeight(kRowSpacing * static_cast<float>(rows.size()));
    holder->setPositionY(-_adviceHeight);
}
