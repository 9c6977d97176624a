#pragma once

class PvPBRWinMarkNode;

// Hears a win mark's "start" end, which is when the PvP start page rolls the next row.
class PvPBRWinMarkNodeDelegate {
public:
    virtual ~PvPBRWinMarkNodeDelegate() = default;

    virtual void onAnimationFinish(PvPBRWinMarkNode* mark) = 0;
};
