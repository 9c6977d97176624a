#pragma once

#include "Garden/Gardening/WareHouseLayer.h"
#include "Garden/Gardening/WareHouseLayerObserver.h"
#include "Garden/View/GardenBGLayer.h"
#include "Garden/View/GardenLayer.h"
#include "Garden/View/GardenLayerResourceDelegate.h"
#include "Garden/View/GardenObjectEditEventListener.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <string>

class HttpConnector;
class KWJSON;

namespace engine {
class Dictionary;
class Node;
} // namespace engine

// The gardening page (menu page 2, "gardening"): the player's garden with the warehouse beneath
// it. The player picks a sky, a ground or still objects from the warehouse, drags the objects
// about or, in remove mode, taps them away, and sends the arrangement to the server.
class GardeningLayer : public QOXPageLayer,
                       public GardenLayerResourceDelegate,
                       public GardenObjectEditEventListener,
                       public WareHouseLayerObserver {
public:
    static constexpr int kPageId = 2;

    static constexpr const char* kTagLoad = "gardening";
    static constexpr const char* kTagSave = "gardening_save";
    static constexpr const char* kPathLoad = "gardeningj/getData";
    static constexpr const char* kPathSave = "gardeningj/save";
    // The post field of the save: the document in Base64.
    static constexpr const char* kSaveField = "garden";
    static constexpr const char* kWareHouseKey = "WARE_HOUSE";
    // The key under which the page keeps the skeletons of its units cached.
    static constexpr const char* kMotionKeepKey = "mypage";

    // The save document's keys. The sky and ground numbers say only that the page sends them; the
    // paths say which pictures they are.
    static constexpr const char* kSaveSky = "sky";
    static constexpr const char* kSaveGround = "ground";
    static constexpr const char* kSaveSkyPath = "sky_path";
    static constexpr const char* kSaveGroundPath = "ground_path";
    static constexpr const char* kSaveObject = "object";
    static constexpr const char* kSaveId = "id";
    static constexpr const char* kSaveX = "x";
    static constexpr const char* kSaveY = "y";
    static constexpr const char* kSavePath = "path";
    static constexpr int kSaveSkyNumber = 12345;
    static constexpr int kSaveGroundNumber = 67890;

    ENGINE_CREATE_FUNC(GardeningLayer)

    GardeningLayer() = default;
    ~GardeningLayer() override;

    // The page's entry, then its three layers, hidden until the garden comes, the load request and
    // the per-frame clean-up.
    void onEnter() override;
    // The objects picked for removal leave the garden.
    void update(float dt) override;

    // The page's handling, then for the load: the page set up and shown. True.
    bool handleSuccess(HttpConnector* connector) override;
    // The page's header set-up, and the header shown.
    void setupHeader(engine::Dictionary* header) override;
    // The footer hidden, whatever is given.
    void setupFooter(engine::Dictionary* footer) override;

    void beforeUpdateMotionResourceCaches(engine::Array* units, MotionResources* resources) override;
    // Kept until the next frame removes it.
    void remove(GardenObject* object) override;

    void changeSky(const char* path) override;
    void changeGround(const char* path) override;
    void addGardenObject(GardenObject* object) override;
    void exchangeGardenObjectMode(GardenObjectParameter::Mode mode) override;
    void removeGardenObjectAll() override;
    void save() override;

    virtual GardenBGLayer* getBGLayer() const { return _bgLayer.get(); }
    virtual GardenLayer* getGardenLayer() const { return _gardenLayer.get(); }
    virtual WareHouseLayer* getWareHouseLayer() const { return _wareHouseLayer.get(); }

    // The load reply: header, footer, background, garden and warehouse.
    void setup(KWJSON* reply);
    // The save document of the layers: the sky, the ground and every still object, as compact
    // JSON; the empty text without both layers.
    static std::string createSaveDataJson(GardenBGLayer* background, GardenLayer* garden);
    // The objects waiting for removal; the list is kept by the page.
    engine::Array* getRemoveObjects() const { return _removeObjects.get(); }

    std::string getDumpClassName() const override { return "GardeningLayer"; }

protected:
    void initSubLayer();
    void initBGLayer(engine::Node* node);
    void initGardenLayer(engine::Node* node);
    void initWareHouseLayer(engine::Node* node);
    void setupBGLayer(engine::Dictionary* garden);
    void setupGardenLayer(engine::Dictionary* garden);
    void setupWareHouseLayer(KWJSON* warehouse);
    void clearRemoveObjects();

private:
    engine::RefPtr<GardenBGLayer> _bgLayer;
    engine::RefPtr<GardenLayer> _gardenLayer;
    engine::RefPtr<WareHouseLayer> _wareHouseLayer;
    engine::RefPtr<engine::Array> _removeObjects;
};
