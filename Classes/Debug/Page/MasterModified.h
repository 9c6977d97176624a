#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"
#include "engine/base/Ref.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>
#include <vector>

class LocalMasterData;
class TestBattleEditBox;

namespace engine {
class ControlButton;
class Node;
} // namespace engine

namespace Debug {

// Debug page 30: the last-modified stamps of the four local master tables, to move them back so
// the next master refresh fetches the tables again, and the resources manager's update flag.
// A stamp is taken only by its row's RUN; MONTH, DAY and TIME only rewrite the box. Each change
// on disk happens behind a curtain that closes and opens again over a second.
class MasterModified : public QOXPageLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kPageId = 30;
    static constexpr int kResourceMenuPageId = 28;
    static constexpr int kUnitId = 100;
    static constexpr int kCommandId = 101;
    static constexpr int kEquipmentId = 102;
    static constexpr int kEvolutionId = 103;
    static constexpr int kCurtainTag = 104;
    static constexpr int kBackTag = 105;
    static constexpr int kCurtainZOrder = 1000;
    // The tag of the curtain's closing effect.
    static constexpr int kCurtainActionTag = 1;
    static constexpr unsigned int kCurtainRows = 100;
    static constexpr float kWaitingDuration = 0.5f;
    static constexpr const char* kUpdateTitle = "更新します";

    // One stamp row; the table and box are not owned (the statics collection and the page keep them).
    struct Item {
        LocalMasterData* master = nullptr;
        TestBattleEditBox* editBox = nullptr;
        int id = 0;
        std::string name;
    };

    ENGINE_CREATE_FUNC(MasterModified)

    ~MasterModified() override;

    void onEnterTransitionDidFinish() override;
    void setup();
    void initItems();
    void createUI(std::vector<Item>& items);

    bool getItem(Item& item, int id) const;
    const std::vector<Item>& getItems() const { return _items; }

    void updateModified(int id);
    void replaceModified(int id, std::size_t position, std::size_t length, const std::string& text);
    void resetMonth(int id);
    void resetDay(int id);
    void resetTime(int id);

    void onMonthReset(engine::Ref* sender, engine::Control::EventType event);
    void onDayReset(engine::Ref* sender, engine::Control::EventType event);
    void onTimeReset(engine::Ref* sender, engine::Control::EventType event);
    void onRunning(engine::Ref* sender, engine::Control::EventType event);
    void onUpdateFlag(engine::Ref* sender, engine::Control::EventType event);
    void onBack(engine::Ref* sender, engine::Control::EventType event);
    void changeUpdateFlag(engine::ControlButton* button);

    // How long a curtain move and the pause after it take, in seconds.
    float getWaitingTime() const { return kWaitingDuration + 0.5f; }

    void startWaiting();
    void stopWaiting();

    void editBoxReturn(engine::EditBox* /*editBox*/) override {}
    void editBoxEditingDidEnd(engine::EditBox* /*editBox*/) override {}

    // The same text with that part replaced: unchanged when it starts past the end, cut short when
    // the text ends inside it.
    static std::string replacePart(const std::string& text, std::size_t position, std::size_t length,
                                   const std::string& replacement);

    std::string getDumpClassName() const override { return "Debug::MasterModified"; }

private:
    static int senderTag(engine::Ref* sender);
    engine::Size pageSize() const;
    std::string curtainPicture() const;

    std::vector<Item> _items;
};

} // namespace Debug
