#pragma once

#include "QOX/Common/QOXContainer.h"
#include "QOX/Unit/QOXUnitMateCreation.h"

#include <map>
#include <vector>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class QOXUnitMate;

// The material lines of a training or evolution page, built from the server's possession
// dictionary (master card id in decimal to the number owned).
class QOXUnitMateContainer : public QOXContainer {
public:
    ENGINE_CREATE_FUNC(QOXUnitMateContainer)

    QOXUnitMateContainer() = default;
    ~QOXUnitMateContainer() override = default;

    bool init() override;

    // One line per key, in the dictionary's order; a null or empty dictionary changes nothing.
    void initMates(engine::Dictionary* possession);
    // One line per id, in list order, owning the number under the id (0 when absent); a null
    // dictionary changes nothing.
    void initMates(engine::Dictionary* possession, const std::vector<int>& ids);

    engine::Array* getMates() const { return getAllContents(); }
    QOXUnitMate* getMateByMCardID(int mCardId) const;
    int getTotalSelectionNum() const;
    void resetSelectionNum();
    // Each line's master card id repeated by its number chosen, in list order: the material list
    // the server receives.
    std::vector<int> getMateMCardIDsInSelection() const;
    std::vector<int> getMateMCardIDs() const;
    // Master card id to number owned; a later line of the same id wins.
    std::map<int, int> getPossessionNumOfMates() const;

private:
    std::vector<QOXUnitMate*> mates() const;

    engine::RefPtr<QOXUnitMateCreation> _creation;
};
