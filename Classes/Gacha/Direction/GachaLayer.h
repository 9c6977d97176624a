#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"

#include <array>
#include <string>

class GachaData;

// The closed doors of a gacha draw with their row of flyers. Next shows the flyers and the door
// pair the draw was given and plays its door effect, whose end brings the first card; Skip goes
// to the cut-in, the first card or the list of the drawn units. A draw without units leaves for
// the web scene with its result URL at either end. The back key does nothing here.
class GachaLayer : public BattleResultLayoutLayer, public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "GachaLayer";
    static constexpr const char* kLayoutFile = "ccbi/gacha/GachaNewLayer.ccbi";
    static constexpr const char* kOpenSequenceName = "end";
    static constexpr int kFlyerCount = 5;
    static constexpr int kDoorCount = 5;

    ENGINE_CREATE_FUNC(GachaLayer)

    ~GachaLayer() override;

    // The doors read from their layout (the same whatever the draw's first effect id); null, with
    // a log line, when the file does not load as this class. Members the file leaves unbound are
    // logged.
    static GachaLayer* createFromCcbi();

    // "onPressToNext" and "onPressToSkip".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "flyer1Node" to "flyer5Node", "doorRareLeft1Node" to "doorRareLeft5Node" and
    // "doorRareRight1Node" to "doorRareRight5Node".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void keyClick(int key) override;

    // The flyers of the waiting doors, and the key observer.
    void onEnter() override;
    void onExit() override;

    void onPressToNext(engine::Ref* sender, engine::Control::EventType event);
    void onPressToSkip(engine::Ref* sender, engine::Control::EventType event);

    // Runs the layout's "end" for the opening above the doors, which brings the first card
    // itself: the end of this run brings nothing, whatever the effect name.
    void openDoor();
    // Whether the layout has a timeline of the name.
    bool isExistSequenceName(const std::string& name) const;
    // Flyer k (1 to 5) shown exactly when k is at most count.
    void updateFlyerNode(int count);
    // Exactly the door pair of the rarity shown; none for a rarity outside 1 to 5.
    void updateDoorNode(int rarity);

    // Flyer and door nodes 1 to 5; null when unbound or outside.
    engine::Node* getFlyerNode(int number) const;
    engine::Node* getDoorLeftNode(int rarity) const;
    engine::Node* getDoorRightNode(int rarity) const;

    std::string getDumpClassName() const override { return "GachaLayer"; }

protected:
    void handleCompletion(const std::string& name, engine::Node* node) override;

private:
    static GachaData* runningData();
    void logUnboundMembers() const;
    // Off the screen, then what the scene does next.
    void leaveForResult();

    // Whether the timeline playing was started by Next, so that its end leads on.
    bool _effectPlaying = false;
    std::array<engine::RefPtr<engine::Node>, kFlyerCount> _flyerNodes;
    std::array<engine::RefPtr<engine::Node>, kDoorCount> _doorLeftNodes;
    std::array<engine::RefPtr<engine::Node>, kDoorCount> _doorRightNodes;
};
