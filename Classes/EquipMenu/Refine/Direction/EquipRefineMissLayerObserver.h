#pragma once

// Told by the tries layer when the success layer is to play instead of the last try.
class EquipRefineMissLayerObserver {
public:
    virtual ~EquipRefineMissLayerObserver() = default;

    // `skip`: the success layer jumps to its end at once.
    virtual void exchangeSuccessLayer(bool skip) = 0;
};
