#pragma once

// What the confirmation hears from the scrolled content it holds: the content's buttons and the
// party's slots tapped or long-tapped, by slot number (1 is the leader).
class MBConfContainerLayerObserver {
public:
    virtual ~MBConfContainerLayerObserver() = default;

    virtual void onSelectBack() {}
    virtual void onSelectBattle() {}
    virtual void onSelectDeck() {}
    virtual void onSelectUnitRanking() {}
    virtual void tappedDeckSelectionNumber(int /*number*/) {}
    virtual void longTappedDeckSelectionNumber(int /*number*/) {}
};
