#pragma once

#include "Login/QOXLoginBonusLayer.h"
#include "Login/QOXLoginBonusLayerObserver.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

// The day's login bonuses, shown one after another in a modal layer of the menu scene: one bonus
// window at a time, a touch moving on to the next, and the skip button or a touch after the last
// bonus closing the modal layer.
class QOXLoginBonus : public engine::Node, public QOXLoginBonusLayerObserver {
public:
    ENGINE_CREATE_FUNC(QOXLoginBonus)

    QOXLoginBonus() = default;
    ~QOXLoginBonus() override;

    bool init() override;
    // Makes the first bonus window (see createBonusLayer) unless one is shown already.
    void onEnter() override;

    // Closes the bonuses: the running menu scene dismisses its modal layer; nothing when the running
    // scene is not the menu scene.
    void skip(QOXLoginBonusLayer* layer) override;
    // Shows the next bonus in a new window in place of the current one, or closes the bonuses after
    // the last one (or when the next entry is not a bonus dictionary).
    void next(QOXLoginBonusLayer* layer) override;

    virtual QOXLoginBonusLayer* getBonusLayer() const { return _bonusLayer.get(); }
    virtual void setBonusLayer(QOXLoginBonusLayer* layer) { _bonusLayer = layer; }
    // Not retained: the home page's model keeps the list alive while the bonuses are shown.
    virtual engine::Array* getlogins() const { return _logins.get(); }
    virtual void setlogins(engine::Array* logins) { _logins = logins; }
    virtual int getLoginIndex() const { return _loginIndex; }
    virtual void setLoginIndex(int index) { _loginIndex = index; }

    // Starts over at the first bonus and shows it in the current window when it is a dictionary. A
    // null list keeps the previous one.
    void update(engine::Array* list);

    std::string getDumpClassName() const override { return "QOXLoginBonus"; }

private:
    // The window read from its layout file, told to report to this node, added as a child and kept;
    // null (nothing added) when the file cannot be read.
    QOXLoginBonusLayer* createBonusLayer();
    // The bonus at the index when the list has a dictionary there, else null.
    engine::Dictionary* bonusAt(int index) const;

    engine::RefPtr<QOXLoginBonusLayer> _bonusLayer;
    // Held, so a later reply that replaces the page's list cannot pull it from under the sheets.
    engine::RefPtr<engine::Array> _logins;
    int _loginIndex = 0;
};
