#pragma once

#include "EquipMenu/Make/Direction/ResultDirectionScene.h"

#include "engine/base/Ref.h"

#include <string>

class GachaData;
class GachaDirectionLayer;
class GachaLayer;
class GachaOpenLayer;
class GachaResultLayer;
class GachaUnitListLayer;
class KWJSON;

// The gacha draw (scene 12). It fetches the draw document from its access path, fills the draw
// record and plays the draw as a stack of contents layers over an empty bottom layer: the doors,
// perhaps a cut-in and the opening, the card of each drawn unit and, for draws of several units,
// the list of the drawn units. The layers reach the scene through running() and move the draw on
// through the sequence operations below; every end of the draw goes through handOver().
class GachaScene : public ResultDirectionScene {
public:
    // The server path of the draw document; written by the "gacha" link.
    static std::string _accessUrl;
    // The music of the draw, from the sound mapping table.
    static constexpr int kGachaBgmMappingNo = 3;

    GachaScene();
    ~GachaScene() override;

    // The plain scene frame; the draw is built when its document arrives.
    bool init() override;

    // The running scene when it is a draw scene, else null.
    static GachaScene* running();

    // The draw record; null until a good reply has been read and after the scene left the stage.
    GachaData* getGachaData() const;
    // Holds the record (retained) in place of the one held so far, which is released when it
    // differs. A scene that holds a record fetches nothing when it enters the stage.
    void setGachaData(GachaData* data);

    // Builds the draw from a good reply: the record, the empty bottom layer, the doors, the footer
    // mask, the music, and "end" for an effect name the door layout has no timeline of. Doors that
    // cannot be read go straight on to what Skip would show.
    void initialize(KWJSON* json) override;

    // ---- the sequence of the draw --------------------------------------------------------------
    // The cut-in of the record's second effect id above the doors; an id without a layout goes
    // straight on to the opening.
    void nextDirectionLayer();
    // The opening of the record's third effect id above the cut-in, and the doors' "end"; an id
    // without a layout goes straight on to the first card.
    void nextOpenLayer();
    // The top layer popped and the first card in place of the layer below it. Without a card
    // (no unit drawn, or no card layout) the draw goes on as after the last card.
    void nextResultLayer();
    // The list of the drawn units in place of the top layer; without one (no list layout) the
    // record's result URL is handed over.
    void nextUnitListLayer();
    // The card of drawn unit index (from 0) above the list, which is hidden; nothing while a card
    // opened from the list is on the stack, or for an index past the drawn units.
    void selectResultLayer(int index);
    // The card above the list popped, the list shown again and its "start" replayed; nothing
    // while no card is above the list.
    void againUnitListLayer();
    // True once the opening has been created.
    bool isOpenedLayer() const;

    // The one way out of the draw: follows the URL into the web scene. A URL that may not be
    // followed is logged and ends in the contact alert. Once handed over, later calls do nothing;
    // a refused URL refuses the others of the same frame.
    void handOver(const std::string& url);

    // The layers of the draw, null while there is none (the scene does not own them).
    GachaLayer* getGachaLayer() const { return _gachaLayer.get(); }
    GachaDirectionLayer* getDirectionLayer() const { return _directionLayer.get(); }
    GachaOpenLayer* getOpenLayer() const { return _openLayer.get(); }
    GachaResultLayer* getResultLayer() const { return _resultLayer.get(); }
    GachaUnitListLayer* getUnitListLayer() const { return _unitListLayer.get(); }

    std::string getDumpClassName() const override { return "GachaScene"; }

protected:
    const std::string& accessUrl() const override { return _accessUrl; }
    engine::Ref* createRecord(KWJSON* json) override;
    engine::Node* createMaskLayer() override;
    int bgmMappingNo() const override { return kGachaBgmMappingNo; }
    const char* logTag() const override { return "GachaScene"; }

private:
    // The first card in place of the top layer; without one the draw goes on as after the last.
    void showFirstCard();
    // The draw's end after the last card: the list, or the result URL for a draw of one unit or
    // one that skips the list.
    void afterLastCard();
    bool isOnContentsStack(const engine::Node* layer) const;

    // Kept alive while the scene may still refer to them, so a layer popped or removed never
    // leaves a dangling reference.
    engine::RefPtr<GachaLayer> _gachaLayer;
    engine::RefPtr<GachaDirectionLayer> _directionLayer;
    engine::RefPtr<GachaOpenLayer> _openLayer;
    engine::RefPtr<GachaResultLayer> _resultLayer;
    engine::RefPtr<GachaUnitListLayer> _unitListLayer;
    bool _handedOver = false;
    // The frame of the last refused hand-over, plus one; 0 for none.
    unsigned int _refusedFrame = 0;
};
