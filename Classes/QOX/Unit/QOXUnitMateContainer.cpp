/*
 * Keeps material lines in the base container's contents list and answers questions about them by
 * walking that list. Both initMates() forms first have the list built through _creation, then fill
 * the lines by position, so init() must have succeeded before them. The queries read the lines
 * afresh through mates() and cache nothing, so a changed selection shows at the next call.
 */
#include "QOX/Unit/QOXUnitMateContainer.h"

#include "Core/Json/DataConverter.h"
#include "QOX/Common/QOXRecordList.h"
#include "QOX/Unit/QOXUnitMate.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <cstdlib>
#include <string>

bool QOXUnitMateContainer::init()
{
    // Without a creation object the base init is not run and the container fails.
    _creation = QOXUnitMateCreation::create();
    return _creation && QOXContainer::init();
}

std::vector<QOXUnitMate*> QOXUnitMateContainer::mates() const
{
    return QOXRecordList::records<QOXUnitMate>(getMates());
}

void QOXUnitMateContainer::initMates(engine::Dictionary* possession)
{
    if (possession == nullptr || possession->count() == 0) {
        return;
    }
    // The lines must exist before the loop below can fill them.
    initContentsList(static_cast<int>(possession->count()), _creation.get());
    std::vector<QOXUnitMate*> lines = mates();
    std::size_t i = 0;
    for (const auto& [key, value] : *possession) {
        // Keys beyond the lines actually made are dropped.
        if (i >= lines.size()) {
            break;
        }
        // Keys are decimal text, so "12" gives id 12; atoi gives 0 for text that does not start
        // with a number.
        lines[i]->setMCardID(std::atoi(key.c_str()));
        lines[i]->setNumOfPossession(DataConverter::toInt(value, 0));
        ++i;
    }
}

void QOXUnitMateContainer::initMates(engine::Dictionary* possession, const std::vector<int>& ids)
{
    if (possession == nullptr) {
        return;
    }
    // Unlike the other form, an empty id list still reaches the list building, with a count of 0.
    initContentsList(static_cast<int>(ids.size()), _creation.get());
    std::vector<QOXUnitMate*> lines = mates();
    for (std::size_t i = 0; i < lines.size() && i < ids.size(); ++i) {
        lines[i]->setMCardID(ids[i]);
        lines[i]->setNumOfPossession(DataConverter::toInt(possession->objectForKey(std::to_string(ids[i])), 0));
    }
}

QOXUnitMate* QOXUnitMateContainer::getMateByMCardID(int mCardId) const
{
    // With duplicate ids the first line wins, and an unknown id gives null.
    for (QOXUnitMate* mate : mates()) {
        if (mate->getMCardID() == mCardId) {
            return mate;
        }
    }
    return nullptr;
}

int QOXUnitMateContainer::getTotalSelectionNum() const
{
    int total = 0;
    for (QOXUnitMate* mate : mates()) {
        total += mate->getNumOfSelection();
    }
    return total;
}

void QOXUnitMateContainer::resetSelectionNum()
{
    for (QOXUnitMate* mate : mates()) {
        mate->setNumOfSelection(0);
    }
}

std::vector<int> QOXUnitMateContainer::getMateMCardIDsInSelection() const
{
    std::vector<int> ids;
    for (QOXUnitMate* mate : mates()) {
        // Lines with id 11 chosen twice and id 12 chosen 0 times give {11, 11}.
        for (int n = 0; n < mate->getNumOfSelection(); ++n) {
            ids.push_back(mate->getMCardID());
        }
    }
    return ids;
}

std::vector<int> QOXUnitMateContainer::getMateMCardIDs() const
{
    std::vector<int> ids;
    for (QOXUnitMate* mate : mates()) {
        ids.push_back(mate->getMCardID());
    }
    return ids;
}

std::map<int, int> QOXUnitMateContainer::getPossessionNumOfMates() const
{
    std::map<int, int> owned;
    for (QOXUnitMate* mate : mates()) {
        owned[mate->getMCardID()] = mate->getNumOfPossession();
    }
    return owned;
}
