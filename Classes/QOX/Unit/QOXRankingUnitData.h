#pragma once

#include "QOX/Unit/QOXUnit.h"

#include "engine/base/Ref.h"

#include <string>

class KWJSON;

// One entry of a unit ranking: the place, a title and a message, and the unit (made from its
// master record) that the row pictures.
class QOXRankingUnitData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QOXRankingUnitData)

    QOXRankingUnitData() = default;
    ~QOXRankingUnitData() override;

    virtual bool init() { return true; }
    virtual int getRank() const { return _rank; }
    virtual void setRank(int rank) { _rank = rank; }
    virtual const std::string& getTitle() const { return _title; }
    virtual void setTitle(const std::string& title) { _title = title; }
    virtual const std::string& getMessage() const { return _message; }
    virtual void setMessage(const std::string& message) { _message = message; }
    virtual QOXUnit* getUnit() const { return _unit.get(); }
    // Retained, in place of the unit held before.
    virtual void setUnit(QOXUnit* unit);

    // "rank", "title", "message" and "mCardId" of one element of the reply's "ranking" array, each
    // with its default (0 or empty); nothing for no element.
    void setup(KWJSON* json);
    // A new unit whose master is the unit master record of the id; without a record the unit has
    // no master (no name, the undefined picture).
    void setupUnit(int cardId);

private:
    int _rank = 0;
    std::string _title;
    std::string _message;
    engine::RefPtr<QOXUnit> _unit;
};
