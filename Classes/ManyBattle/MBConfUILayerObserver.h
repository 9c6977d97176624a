#pragma once

class MBConfUILayer;

// What the tower page hears from a floor's confirmation: its buttons, each with the confirmation,
// and the party's slots tapped or long-tapped, by slot number (1 is the leader).
class MBConfUILayerObserver {
public:
    virtual ~MBConfUILayerObserver() = default;

    virtual void onSelectBack(MBConfUILayer* /*layer*/) {}
    virtual void onSelectBattle(MBConfUILayer* /*layer*/) {}
    virtual void onSelectDeck(MBConfUILayer* /*layer*/) {}
    virtual void onSelectUnitRanking(MBConfUILayer* /*layer*/) {}
    virtual void tappedDeckSelectionNumber(int /*number*/) {}
    virtual void longTappedDeckSelectionNumber(int /*number*/) {}
};
