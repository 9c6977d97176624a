#pragma once

class QOXUnitSortPanel;
class QOXUnitSortCondition;
class QOXUnitFilterCondition;

// The list page behind a sort panel: hears the conditions the player chose, or that the player
// backed out.
class QOXUnitSortPanelObserver {
public:
    virtual ~QOXUnitSortPanelObserver() = default;
    virtual void sortTypeChosen(QOXUnitSortPanel* panel, QOXUnitSortCondition* sortCondition,
                                QOXUnitFilterCondition* filterCondition) = 0;
    virtual void sortTypeCancel(QOXUnitSortPanel* panel) = 0;
};
