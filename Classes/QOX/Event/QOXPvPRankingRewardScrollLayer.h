#pragma once

#include "QOX/Event/QOXEventRewardScrollLayer.h"
#include "QOX/Event/QOXPvPRankingRewardDataSource.h"
#include "QOX/Event/QOXPvPRankingRewardNodeObserver.h"
#include "QOX/Event/QOXPvPRankingRewardScrollLayerObserver.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"

#include <string>
#include <vector>

// The scrolled contents of the PvP ranking reward page: the event reward screen with a line
// picture, an advice text over the rows and, under the advice, one row per ranking band, each as
// high as its own layout.
class QOXPvPRankingRewardScrollLayer : public QOXEventRewardScrollLayer, public QOXPvPRankingRewardNodeObserver {
public:
    static constexpr const char* kLoaderName = "QOXPvPRankingRewardScrollLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/event/QOXPvPRankingRewardScrollLayer.ccbi";
    // The advice reserves this many times its font size per line.
    static constexpr float kAdviceLineSpacing = 1.5f;

    ENGINE_CREATE_FUNC(QOXPvPRankingRewardScrollLayer)

    QOXPvPRankingRewardScrollLayer() = default;
    ~QOXPvPRankingRewardScrollLayer() override;

    // Read with its own loader and the reward scroll's; null (with a log line) when the file does
    // not build or its root is another class.
    static QOXPvPRankingRewardScrollLayer* createFromCcbi();

    // The event reward screen's members, then "Line" and "Advice".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The back control goes to this screen's own observer.
    void actionOfBackButton(engine::Ref* sender, engine::Control::EventType event) override;
    // The event reward screen's contents height and the advice's.
    engine::Size getContainerSize() const override;

    // Passed on to the observer; nothing without one.
    void selectedRankingButton(QOXPvPRankingRewardNode* row) override;
    // Not retained: the page owns this layer.
    QOXPvPRankingRewardScrollLayerObserver* getObserver() const override { return _rankingObserver; }
    using QOXEventRewardScrollLayer::setObserver;
    // Heard as the ranking screen's and as the event reward screen's observer.
    virtual void setObserver(QOXPvPRankingRewardScrollLayerObserver* observer);
    virtual engine::Sprite* getLine() const { return _line.get(); }
    virtual engine::Label* getAdvice() const { return _advice.get(); }

    // The line picture for a non-empty path; an unbound member is skipped.
    void updateLine(const std::string& path);
    // A non-empty text on the advice label, reserving its font size times 1.5 per line; an empty
    // text reserves nothing and leaves the label as it was. The label's visibility stays.
    void updateAdviceText(const std::string& text);
    using QOXEventRewardScrollLayer::updateRewardList;
    // One ranking row per band, in order, each tagged with its number and placed under the one
    // before by that one's height; the rows start under the advice.
    void updateRewardList(const std::vector<QOXPvPRankingRewardDataSource::RankingConfig>& rankings);

    float getAdviceHeight() const { return _adviceHeight; }

    std::string getDumpClassName() const override { return "QOXPvPRankingRewardScrollLayer"; }

private:
    QOXPvPRankingRewardScrollLayerObserver* _rankingObserver = nullptr;
    engine::RefPtr<engine::Sprite> _line;
    engine::RefPtr<engine::Label> _advice;
    float _adviceHeight = 0.0f;
};
