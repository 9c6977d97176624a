#pragma once

#include "Core/Widget/QOXTableLayerObserver.h"
#include "QOX/Equipment/QOXEquipmentParamNodeObserver.h"
#include "QOX/Unit/QOXPickerRows.h"

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {
class TableViewCell;
}

class QOXEquipment;
class QOXEquipmentContainer;
class QOXEquipmentParamNode;
class QOXEquipmentPickerObserver;
class QOXTableLayer;

// The owned-equipment list: a vertically scrolling table with one equipment parameter panel per
// row, the rows named by container ids (-1 gives an empty spacer row). It hands the panels' taps
// to its own observer and, while the list rests, lets the wearer icons of the visible rows run
// their "PARTY" flash together at a steady pace. Owners place it from their layout files.
class QOXEquipmentPicker : public engine::Layer,
                           public QOXTableLayerObserver,
                           public QOXEquipmentParamNodeObserver {
public:
    static constexpr const char* kLoaderName = "QOXEquipmentPicker";
    static constexpr float kLineHeight = 150.0f;
    static constexpr float kTopExtraLineHeight = 10.0f;
    static constexpr float kBottomExtraLineHeight = 230.0f;

    ENGINE_CREATE_FUNC(QOXEquipmentPicker)

    QOXEquipmentPicker();
    ~QOXEquipmentPicker() override;

    // Makes the table layer on the first entry.
    void onEnter() override;
    // Stops the wearer icons' timer.
    void onExit() override;

    // The ids of the records to list, in order, and how many leading rows are top spacers. An
    // empty list changes nothing.
    void setDataIds(const std::vector<int>& ids, int topExtraLineCount);
    std::vector<int> getDataIds() const;
    int getTopExtraLineCount() const { return _rows.getTopExtraRowCount(); }

    // Asks the table for every row again.
    using engine::Layer::update;
    void update();

    // The wearer icons' flash: the visible rows are checked every `checkInterval` seconds, and
    // once `animationInterval` seconds have passed without the rows being redrawn they all flash.
    void startObservationOfIconAnimationState(float checkInterval, float animationInterval);
    void stopObservationOfIconAnimationState();
    void resetTimeToNextIconAnimation();

    // ---- the table ----------------------------------------------------------------------------
    engine::TableViewCell* tableCellAtIndex(QOXTableLayer* layer, ssize_t index) override;
    ssize_t numberOfCellsInTableView(QOXTableLayer* layer) override;
    engine::Size tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t index) override;

    // ---- the panels' taps, handed to the observer ----------------------------------------------
    void tappedEquipmentIcon(QOXEquipment* equipment) override;
    void tappedEquipmentButton(QOXEquipment* equipment) override;
    void tappedUnitIcon(QOXEquipment* equipment) override;

    virtual void initSubLayers();
    // A table layer of the picker's size at (0, 0) in the parent, with the picker answering it.
    virtual void initTableLayer(engine::Node* parent);

    // Not held: the owner keeps the container while the picker lists its records.
    virtual QOXEquipmentContainer* getContaier() const { return _container; }
    virtual void setContaier(QOXEquipmentContainer* container) { _container = container; }
    virtual QOXTableLayer* getTableLayer() const;
    virtual void setTableLayer(QOXTableLayer* layer);
    virtual QOXEquipmentPickerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXEquipmentPickerObserver* observer) { _observer = observer; }
    virtual float getIconAnimationUpdateInterval() const { return _iconAnimationUpdateInterval; }
    virtual void setIconAnimationUpdateInterval(float seconds) { _iconAnimationUpdateInterval = seconds; }
    virtual float getTimeToNextIconAnimation() const { return _timeToNextIconAnimation; }
    virtual void setTimeToNextIconAnimation(float seconds) { _timeToNextIconAnimation = seconds; }
    virtual float getLineHeight() const { return _rows.getLineHeight(); }
    virtual void setLineHeight(float height) { _rows.setLineHeight(height); }
    virtual float getTopExtraLineHeight() const { return _rows.getTopExtraLineHeight(); }
    virtual void setTopExtraLineHeight(float height) { _rows.setTopExtraLineHeight(height); }
    virtual float getBottomExtraLineHeight() const { return _rows.getBottomExtraLineHeight(); }
    virtual void setBottomExtraLineHeight(float height) { _rows.setBottomExtraLineHeight(height); }

    // One check of the wearer icons' timer (scheduled by startObservationOfIconAnimationState).
    void observeUnitIconAnimationState(float dt);

    std::string getDumpClassName() const override { return "QOXEquipmentPicker"; }

protected:
    // The panel's wearer flashes when its icon shows a wearer.
    void updateUnitIconAnimation(QOXEquipmentParamNode* panel);

private:
    QOXEquipmentContainer* _container = nullptr;
    engine::RefPtr<QOXTableLayer> _tableLayer;
    QOXEquipmentPickerObserver* _observer = nullptr;
    float _iconAnimationUpdateInterval = 0.0f;
    float _timeToNextIconAnimation = 0.0f;
    // One id per row.
    QOXPickerRows _rows;
};
