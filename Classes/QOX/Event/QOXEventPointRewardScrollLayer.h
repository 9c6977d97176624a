#pragma once

#include "QOX/Event/QOXEventPointRewardScrollLayerObserver.h"
#include "QOX/Event/QOXEventRewardScrollLayer.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"

#include <string>

// The scrolled contents of the point reward page: the event reward screen with, in its top block,
// the points gathered (a title and the number in a frame) and a line picture under them.
class QOXEventPointRewardScrollLayer : public QOXEventRewardScrollLayer {
public:
    static constexpr const char* kLoaderName = "QOXEventPointRewardScrollLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/event/QOXEventPointRewardScrollLayer.ccbi";

    ENGINE_CREATE_FUNC(QOXEventPointRewardScrollLayer)

    QOXEventPointRewardScrollLayer() = default;
    ~QOXEventPointRewardScrollLayer() override;

    // Read with its own loader and the reward scroll's; null (with a log line) when the file does
    // not build or its root is another class.
    static QOXEventPointRewardScrollLayer* createFromCcbi();

    // The event reward screen's members, then "Line", "PointFrame", "PointTitle" and "PointNum".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The back control goes to this screen's own observer.
    void actionOfBackButton(engine::Ref* sender, engine::Control::EventType event) override;

    // Not retained: the page owns this layer.
    QOXEventPointRewardScrollLayerObserver* getObserver() const override { return _pointObserver; }
    using QOXEventRewardScrollLayer::setObserver;
    // Heard as the point screen's and as the event reward screen's observer.
    virtual void setObserver(QOXEventPointRewardScrollLayerObserver* observer);
    virtual engine::Sprite* getLine() const { return _line.get(); }
    virtual engine::Sprite* getPointFrame() const { return _pointFrame.get(); }
    virtual engine::Label* getPointTitle() const { return _pointTitle.get(); }
    virtual engine::Label* getPointNum() const { return _pointNum.get(); }

    // Each takes only a non-empty value; an unbound member is skipped.
    void updateLine(const std::string& path);
    void updatePointFrame(const std::string& path);
    void updatePointTitle(const std::string& text);
    void updatePointNum(const std::string& text);

    std::string getDumpClassName() const override { return "QOXEventPointRewardScrollLayer"; }

private:
    QOXEventPointRewardScrollLayerObserver* _pointObserver = nullptr;
    engine::RefPtr<engine::Sprite> _line;
    engine::RefPtr<engine::Sprite> _pointFrame;
    engine::RefPtr<engine::Label> _pointTitle;
    engine::RefPtr<engine::Label> _pointNum;
};
