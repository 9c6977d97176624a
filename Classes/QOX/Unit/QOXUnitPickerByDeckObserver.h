#pragma once

// What the party page hears from its party picker, by slot number (1 is the leader).
class QOXUnitPickerByDeckObserver {
public:
    virtual ~QOXUnitPickerByDeckObserver() = default;

    // A slot or the icon in it was tapped.
    virtual void tappedDeckSelectionNumber(int /*slot*/) {}
    // The icon of a slot was long-tapped.
    virtual void longTappedDeckSelectionNumber(int /*slot*/) {}
    // The icon of slot `from` was dropped on slot `to` (filled or empty).
    virtual void replaceDeckSelectionOrder(int /*from*/, int /*to*/) {}
    // The icon of the slot was dropped on the list below the slots.
    virtual void unselectDeckSelectionNumber(int /*slot*/) {}
};
