#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/KWPageViewEventDelegate.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class Touch;
} // namespace engine

class KWPageView;

// The evolution materials of a unit with evolution records: a paged board with one page per
// record (the unit it evolves into and the record's five materials), arrows that go round the
// pages both ways and a "page/pages" label.
class QOXEvoMateDivListBoard : public CCBCustomLayer,
                               public engine::MemberVariableAssigner,
                               public engine::SelectorResolver,
                               public KWPageViewEventDelegate {
public:
    static constexpr const char* kLoaderName = "QOXEvoMateDivListBoard";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXEvoMateDivListBoard.ccbi";
    static constexpr const char* kLoopTimeline = "loop";
    // The page view's tag inside MateList.
    static constexpr int kTagPageView = 101;

    ENGINE_CREATE_FUNC(QOXEvoMateDivListBoard)

    // The board read from its layout file; null (with a log line) without the file or when its root
    // is of another class.
    static QOXEvoMateDivListBoard* createFromCcbi();

    // Starts the layout's "loop" timeline.
    void onEnter() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The label follows the page shown.
    void onTurningPageView(KWPageView* view) override;
    void onTouchPageView(KWPageView* view, engine::Touch* touch, TouchPhase phase) override;

    virtual engine::Layer* getMateList() const { return _mateList.get(); }
    virtual void setMateList(engine::Layer* layer) { _mateList = layer; }
    virtual engine::Node* getLeftArrowNode() const { return _leftArrowNode.get(); }
    virtual void setLeftArrowNode(engine::Node* node) { _leftArrowNode = node; }
    virtual engine::Node* getRightArrowNode() const { return _rightArrowNode.get(); }
    virtual void setRightArrowNode(engine::Node* node) { _rightArrowNode = node; }
    virtual engine::Label* getPageLabel() const { return _pageLabel.get(); }
    virtual void setPageLabel(engine::Label* label) { _pageLabel = label; }

    // The page view in MateList, made there on first need; null without MateList.
    KWPageView* getOrCreatePageView();
    // One page per evolution record, in order, with the held counts (decimal text of the id to the
    // count); the board starts again on the first page.
    void updateEvoMate(engine::Array* records, engine::Dictionary* counts);
    // The previous page, the last one from the first.
    void onPressedButtonOfLeft();
    // The next page, the first one from the last.
    void onPressedButtonOfRight();

    std::string getDumpClassName() const override { return "QOXEvoMateDivListBoard"; }

private:
    engine::RefPtr<engine::Layer> _mateList;
    engine::RefPtr<engine::Node> _leftArrowNode;
    engine::RefPtr<engine::Node> _rightArrowNode;
    engine::RefPtr<engine::Label> _pageLabel;
};
