#pragma once

class QOXEquipmentSortPanel;
class QOXEquipmentSortCondition;
class QOXEquipmentFilterCondition;

// The equipment page behind an equipment sort panel: hears the conditions the player chose, or
// that the player backed out. Either way the page closes the panel.
class QOXEquipmentSortPanelObserver {
public:
    virtual ~QOXEquipmentSortPanelObserver() = default;
    virtual void sortTypeChosen(QOXEquipmentSortPanel* panel, const QOXEquipmentSortCondition& sortCondition,
                                const QOXEquipmentFilterCondition& filterCondition) = 0;
    virtual void sortTypeCancel(QOXEquipmentSortPanel* panel) = 0;
};
