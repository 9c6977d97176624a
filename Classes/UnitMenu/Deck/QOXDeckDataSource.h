#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
}

class KWJSON;
class QOXDeckContainer;

// The party page's load reply as the page and its UI layer use it: where Back leads, the cost
// limit, which buttons and views the page offers, every party, and the player's evolution
// materials for the unit detail panel.
class QOXDeckDataSource : public engine::Ref {
public:
    static constexpr const char* kDefaultBackUrl = "mycard/index";

    // Constructed, initialised and autoreleased; null when init fails.
    static QOXDeckDataSource* create();

    QOXDeckDataSource();
    ~QOXDeckDataSource() override;

    virtual bool init();
    // Fills the data source from the reply; null does nothing.
    virtual void setup(KWJSON* reply);
    virtual std::string getBackUrl() const { return _backUrl; }
    virtual int getCostMax() const { return _costMax; }
    virtual int getDeckMax() const { return _deckMax; }
    // Never null after init; owned by the data source.
    virtual QOXDeckContainer* getDeckContainer() const { return _deckContainer.get(); }
    // Master card id in decimal to the number owned; null until a reply carries it.
    virtual engine::Dictionary* getEvoMateNum() const { return _evoMateNum.get(); }

    // 1 when the page offers the Defence button (and keeps the server's defence flags).
    int show_defence = 0;
    // 1 when the page offers the Home button.
    int show_home = 0;
    // 1 when the display-type button may reach the Rarity view.
    int show_display_unit_switching = 0;

private:
    std::string _backUrl;
    int _costMax = 0;
    int _deckMax = 0;
    engine::RefPtr<QOXDeckContainer> _deckContainer;
    engine::RefPtr<engine::Dictionary> _evoMateNum;
};
