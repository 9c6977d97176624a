#pragma once

#include "QOX/Unit/QOXUnit.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

class QOXTestMotionPlayerPreview;

// What the test motion player asks of its host: to hear it close, the debug character master and
// its ids, the unit dictionaries around the one on show, a fresh master after a data update, and
// the text of the information bar's index label. Unit dictionaries are {"character_data": {...}}.
class QOXTestMotionPlayerPreviewObserver {
public:
    virtual ~QOXTestMotionPlayerPreviewObserver() = default;

    virtual void closePreview(QOXTestMotionPlayerPreview* preview) = 0;
    virtual engine::Dictionary* getDebugMasterData(QOXTestMotionPlayerPreview* preview) = 0;
    virtual std::vector<int> getDebugMasuterIDList(QOXTestMotionPlayerPreview* preview) = 0;
    // The player pages by unit dictionaries; this record is never asked for.
    virtual QOXUnit::Master getUnitOfShiftedIndex(QOXTestMotionPlayerPreview* /*preview*/, int /*shift*/)
    {
        return {};
    }
    virtual engine::Dictionary* getUnitDataOfShiftedIndex(QOXTestMotionPlayerPreview* /*preview*/, int /*shift*/)
    {
        return nullptr;
    }
    virtual engine::Dictionary* getUnitDataOfIndex(QOXTestMotionPlayerPreview* /*preview*/, int /*index*/)
    {
        return nullptr;
    }
    // The stored master changed: the host reads it again and hands the player its unit anew.
    virtual void reloadUnitData(QOXTestMotionPlayerPreview* preview) = 0;
    virtual std::string getUnitIndexString(QOXTestMotionPlayerPreview* /*preview*/) { return "0000/0000"; }
};
