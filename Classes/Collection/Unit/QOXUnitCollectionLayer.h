#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerPreviewObserver.h"
#include "Collection/Unit/QOXUnitCollectionDataSource.h"
#include "Collection/Unit/QOXUnitCollectionDetail.h"
#include "Collection/Unit/QOXUnitCollectionSelectLayer.h"
#include "Connection/QOXHttpConnection.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"

#include <string>

class ContainerUser;
class HttpConnector;
class KWJSON;
class QOXUnit;

namespace engine {
class Dictionary;
} // namespace engine

// The unit collection (menu page 4, "collecard"): every unit of the master table the server does
// not withhold, one attribute at a time, with the ones the player has owned marked. An owned unit
// opens its card in a close-on-tap modal layer; from the card the player pages through the owned
// units of every attribute (wrapping at the ends) or starts the motion player, which lies over the
// page (tag kTagPreview) until it closes and then gives the card of the unit it showed last. A
// link's "m_card_id" opens that unit's card once the list has come. The header bar never shows.
class QOXUnitCollectionLayer : public QOXPageLayer,
                               public QOXMotionPlayerPreviewObserver,
                               public KeyEventHandleLayerObserver {
public:
    static constexpr int kPageId = 4;
    static constexpr int kTagPreview = 100;
    static constexpr const char* kRequestPath = "collej/cards";
    static constexpr const char* kRequestTag = "unit-collections";
    static constexpr const char* kCardIdParameter = "m_card_id";
    // The card's opening timelines: the grow-in, with the limit-break values for a unit that has them.
    static constexpr const char* kDetailTimeline = "scaling";
    static constexpr const char* kDetailLimitBreakTimeline = "scaling_thr";
    static constexpr unsigned char kDetailBackgroundOpacity = 200;
    static constexpr int kDefaultAttribute = 1;
    // What the index label reads without a unit on show.
    static constexpr const char* kNoIndexText = "0000 / 0000";

    ENGINE_CREATE_FUNC(QOXUnitCollectionLayer)

    QOXUnitCollectionLayer() = default;
    ~QOXUnitCollectionLayer() override;

    // The page base's init, then an empty data source.
    bool init() override;
    // Header hidden, the battle temporary folders (the motion player's skeletons need them), the
    // link's unit remembered, the list, the request, and the back key.
    void onEnter() override;
    // Lets go of the back key.
    void onExit() override;
    // The page base's handling; a "unit-collections" reply builds the list and opens the linked
    // unit. Always true.
    bool handleSuccess(HttpConnector* connector) override;
    // The page base's header, then the header bar is hidden again.
    void setupHeader(engine::Dictionary* header) override;

    void closePreview(QOXMotionPlayerPreview* preview) override;
    // The owned unit with released motion that many places away (wrapping), now the selecting
    // unit; the selecting unit itself when there is none other.
    QOXUnit::Master getUnitOfShiftedIndex(QOXMotionPlayerPreview* preview, int step) override;
    // "index / count" of the selecting unit among all listed units of every attribute.
    std::string getUnitIndexString(QOXMotionPlayerPreview* preview) override;
    // The back key: the motion player, else the shown modal layer, else the list's way back.
    void keyClick(int key) override;

    // Cancel sound, footer and list back, and the card of the selecting unit again.
    virtual void closePreviewAfter();
    virtual QOXUnitCollectionDataSource* getDataSource() const { return _dataSource.get(); }
    // Null when the list's layout could not be read.
    virtual QOXUnitCollectionSelectLayer* getSelectLayer() const { return _selectLayer.get(); }
    virtual QOXUnit* getSelectingUnit() const { return _selectingUnit; }
    virtual void setSelectingUnit(QOXUnit* unit) { _selectingUnit = unit; }

    // From the list: the card of an owned, valid unit; nothing for anything else.
    void selectedUnit(engine::Ref* sender);
    // Only the units of the attribute are valid and listed.
    void selectedAttribute(int attribute);
    // From the card's motion button: the motion player over the page; nothing for null or outside
    // the menu scene.
    void showMotionPlayer(QOXUnit* unit);
    // From the card's paging buttons: the owned unit that many places away, shown on the card.
    void changeUnitDetail(int step, QOXUnitCollectionDetail* host);

    // The card of the unit in a new modal layer, opening with the timeline (none when empty);
    // nothing for null.
    void showUnitDetails(QOXUnit* unit, const std::string& sequenceName);
    void showUnitDetails(QOXUnit* unit) { showUnitDetails(unit, ""); }
    // The host shows the unit from now on, without an opening timeline.
    void updateUnitDetails(QOXUnitCollectionDetail* host, QOXUnit* unit);
    // The card of the unit the link named, once: the stored id is cleared whether or not it is
    // found. A unit never owned only switches the list to its attribute.
    void showUnitDetailsIfMasterIdSpecified();
    // The unit that many places from the selecting unit among those the matcher accepts, wrapping;
    // the selecting unit itself when none is found (null without one).
    QOXUnit* getUnitOfShiftedIndex(int step, ContainerUser* matcher) const;

    // Header, footer, the data source and the remembered attribute from a reply; nothing for null.
    virtual void setup(KWJSON* reply);

    // The collection request as it is sent (open for the tests of its fields).
    static void setRequestParamOfUnitCollections(QOXHttpConnection::RequestParam& param);
    // The local tables' last-modified stamps (empty for a table never filled).
    static std::string getModifiedOfUnitMaster();
    static std::string getModifiedOfCommandMaster();
    // "scaling_thr" for a unit that can be limit-broken, else "scaling" (also for null).
    static std::string getDetailTimelineName(const QOXUnit* unit);

    std::string getDumpClassName() const override { return "QOXUnitCollectionLayer"; }

private:
    void setupWithUrlParameter();
    void initSubLayers();
    // The attribute shown in the list and chosen in its picker.
    void showAttribute(int attribute);
    QOXUnitContainer* unitContainer() const;

    engine::RefPtr<QOXUnitCollectionDataSource> _dataSource;
    engine::RefPtr<QOXUnitCollectionSelectLayer> _selectLayer;
    QOXUnit* _selectingUnit = nullptr;
    // The host shown last, told when the page goes: its modal layer may outlive the page.
    engine::RefPtr<QOXUnitCollectionDetail> _detail;
};
