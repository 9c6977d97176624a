#pragma once

class QOXEventBoxRewardNode;

// What a box row reports: a tap on its picture (to show what the box holds) and on its open button.
class QOXEventBoxRewardNodeObserver {
public:
    virtual ~QOXEventBoxRewardNodeObserver() = default;

    virtual void selectedIconButton(QOXEventBoxRewardNode* node) = 0;
    virtual void selectedOpenButton(QOXEventBoxRewardNode* node) = 0;
};
