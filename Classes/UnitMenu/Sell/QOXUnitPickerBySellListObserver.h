#pragma once

// What the sell page hears from the sell picker's automatic buttons: which automatic choice the
// player made, or that the lit one was tapped again. All do nothing unless overridden.
class QOXUnitPickerBySellListObserver {
public:
    virtual ~QOXUnitPickerBySellListObserver() = default;

    virtual void choseRare1InAutomatic() {}
    virtual void choseRare2InAutomatic() {}
    virtual void choseMaterialInAutomatic() {}
    virtual void cancelAutomaticSelection() {}
};
