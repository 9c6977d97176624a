#pragma once

#include "QOX/Event/QOXEventBoxRewardDataSource.h"
#include "QOX/Event/QOXEventBoxRewardNodeObserver.h"
#include "QOX/Event/QOXEventBoxRewardScrollLayerObserver.h"
#include "QOX/Event/QOXEventRewardScrollLayer.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/text/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

#include <string>

// The scrolled contents of the box reward page: the reward screen's top block, then the point
// frame with its title and number, the advice block and under it one box row per box, 140 apart.
// The rows' buttons and the back control go to the page.
class QOXEventBoxRewardScrollLayer : public QOXEventRewardScrollLayer, public QOXEventBoxRewardNodeObserver {
public:
    static constexpr const char* kLoaderName = "QOXEventBoxRewardScrollLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/event/QOXEventBoxRewardScrollLayer.ccbi";
    static constexpr float kRowSpacing = 140.0f;

    ENGINE_CREATE_FUNC(QOXEventBoxRewardScrollLayer)

    QOXEventBoxRewardScrollLayer() = default;
    ~QOXEventBoxRewardScrollLayer() override;

    // The layer read from its layout file with its own and the featured scroll's loaders; null
    // (with a log line) when the file does not build or its root is another class.
    static QOXEventBoxRewardScrollLayer* createFromCcbi();

    // The reward screen's members, then "PointFrame", "PointTitle", "PointNum", "Advice" and
    // "AdviceNode"; a node of the wrong kind is logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The back control goes to this layer's own observer.
    void actionOfBackButton(engine::Ref* sender, engine::Control::EventType event) override;
    // The reward screen's contents size, taller by the advice block.
    engine::Size getContainerSize() const override;

    // Passed on to the observer; nothing without one.
    void selectedIconButton(QOXEventBoxRewardNode* node) override;
    void selectedOpenButton(QOXEventBoxRewardNode* node) override;

    // Not retained: the page owns this layer.
    QOXEventBoxRewardScrollLayerObserver* getObserver() const override { return _boxObserver; }
    using QOXEventRewardScrollLayer::setObserver;
    // Heard as the box screen's and as the event reward screen's observer.
    virtual void setObserver(QOXEventBoxRewardScrollLayerObserver* observer);
    virtual engine::Sprite* getPointFrame() const { return _pointFrame.get(); }
    virtual engine::Label* getPointTitle() const { return _pointTitle.get(); }
    virtual engine::Label* getPointNum() const { return _pointNum.get(); }
    virtual engine::Label* getAdvice() const { return _advice.get(); }
    virtual engine::Node* getAdviceNode() const { return _adviceNode.get(); }

    // The frame picture for a non-empty path that is accepted and found; nothing when unbound.
    void updatePointFrame(const std::string& path);
    // The texts when not empty; nothing when unbound.
    void updatePointTitle(const std::string& text);
    void updatePointNum(const std::string& text);
    // The advice block shown exactly for a non-empty text, which the label takes; its height moves
    // the rows down and lengthens the contents.
    void updateAdvice(const std::string& text);
    using QOXEventRewardScrollLayer::updateRewardList;
    // One box row per pair, tagged with its box number, from the holder's top down 140 apart.
    void updateRewardList(const QOXEventBoxRewardDataSource::RewardConfigList& rows);

    float getAdviceHeight() const { return _adviceHeight; }

    std::string getDumpClassName() const override { return "QOXEventBoxRewardScrollLayer"; }

private:
    QOXEventBoxRewardScrollLayerObserver* _boxObserver = nullptr;
    engine::RefPtr<engine::Sprite> _pointFrame;
    engine::RefPtr<engine::Label> _pointTitle;
    engine::RefPtr<engine::Label> _pointNum;
    engine::RefPtr<engine::Label> _advice;
    engine::RefPtr<engine::Node> _adviceNode;
    float _adviceHeight = 0.0f;
};
