#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerCommonInfo.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerCommonInfoObserver.h"

#include "engine/base/Ref.h"
#include "engine/ui/ControlButton.h"

#include <string>

// The test player's information bar: the collection's bar and layout with a fifth controller
// button. The layout gives four; the second button ("All" motions) is made here, so the layout's
// second to fourth are the test bar's third to fifth. The five sit in one row under the bar.
class QOXTestMotionPlayerCommonInfo : public QOXMotionPlayerCommonInfo {
public:
    static constexpr int kTagBack = 100;
    static constexpr int kTagPrevController = 101;
    static constexpr int kTagNextController = 102;
    static constexpr int kTagController01 = 103;
    static constexpr int kTagController05 = 107;
    static constexpr int kTagPrevUnit = 108;
    static constexpr int kTagNextUnit = 109;
    static constexpr int kControllerCount = 5;
    static constexpr const char* kGreenButtonImage = "phtml/img/qox/common/green-m-btn.png";
    static constexpr const char* kController02Title = "All\nモーション";
    static constexpr const char* kController05Title = "ID検索";
    static constexpr float kControllerWidth = 122.0f;
    static constexpr float kControllerHeight = 60.0f;
    static constexpr float kControllerFirstX = 64.0f;
    static constexpr float kControllerStepX = 128.0f;
    static constexpr float kControllerY = 40.0f;

    ENGINE_CREATE_FUNC(QOXTestMotionPlayerCommonInfo)

    QOXTestMotionPlayerCommonInfo() = default;
    ~QOXTestMotionPlayerCommonInfo() override;

    // Read from the collection's layout with its five controller buttons in a row and every button
    // wired; null (with a log line) when the file does not build or its root is of another class.
    static QOXTestMotionPlayerCommonInfo* createFromCcbi();

    // The collection bar's members; the first member after the back, panel paging and first
    // controller buttons also brings the second controller button into being.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Null when none is set or the one set is no test observer.
    QOXTestMotionPlayerCommonInfoObserver* getObserver() const override;
    // Not retained.
    void setObserver(QOXTestMotionPlayerCommonInfoObserver* observer);

    // Controller 1 is the layout's first; 2 is made in code; 3 to 5 are the layout's second to
    // fourth.
    engine::ControlButton* getController02Button() const override { return _controller02Button.get(); }
    void setController02Button(engine::ControlButton* button) override { _controller02Button = button; }
    engine::ControlButton* getController03Button() const override;
    void setController03Button(engine::ControlButton* button) override;
    engine::ControlButton* getController04Button() const override;
    void setController04Button(engine::ControlButton* button) override;
    virtual engine::ControlButton* getController05Button() const;
    virtual void setController05Button(engine::ControlButton* button);

    // The fifth button's look and title, the row of five, then the tags and actions of every bound
    // button.
    void initAtLoaded();
    // By the sender's tag, to the observer; nothing without one or for a sender that is no control
    // button. Unit paging waits while a finger still holds either unit button.
    void actionOfButton(engine::Ref* sender, engine::Control::EventType event) override;
    // Every paging button, the made one too; the back button stays.
    void hideControllerButtons() override;

    std::string getDumpClassName() const override { return "QOXTestMotionPlayerCommonInfo"; }

private:
    void createController02Button();

    engine::RefPtr<engine::ControlButton> _controller02Button;
};
