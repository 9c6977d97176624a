#pragma once

class QOXUnitMateIcon;

// What a page hears from its material icons: a tap chooses one more of the material, a long tap
// asks for its details. Both do nothing unless overridden.
class QOXUnitMateIconObserver {
public:
    virtual ~QOXUnitMateIconObserver() = default;

    virtual void tappedIcon(QOXUnitMateIcon* /*icon*/) {}
    virtual void longTappedIcon(QOXUnitMateIcon* /*icon*/) {}
};
