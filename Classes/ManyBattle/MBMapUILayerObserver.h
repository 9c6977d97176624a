#pragma once

class MBFloorData;
class MBMapUILayer;

// What the tower page hears from its map: the map's buttons, each with the map, and the floors
// tapped in its tower.
class MBMapUILayerObserver {
public:
    virtual ~MBMapUILayerObserver() = default;

    virtual void onSelectBack(MBMapUILayer* /*layer*/) {}
    virtual void onSelectReward(MBMapUILayer* /*layer*/) {}
    virtual void onSelectHowto(MBMapUILayer* /*layer*/) {}
    virtual void onSelectExchange(MBMapUILayer* /*layer*/) {}
    virtual void onSelectDifficulty(MBMapUILayer* /*layer*/) {}
    virtual void onTappedFloor(MBFloorData* /*floor*/) {}
};
