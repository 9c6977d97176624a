/*
 * Turns a request to train or evolve a unit into a web page change, skipping units whose master
 * data rules it out.
 */
#include "UnitMenu/List/QOXUnitListDetailObserver.h"

#include "QOX/Common/QOXPageMenu.h"
#include "QOX/Unit/QOXUnit.h"

#include <cstdio>
#include <string>

namespace {

std::string withCardId(const char* pattern, long long memberCardId)
{
    // The longest 64-bit id takes 20 characters, so both patterns fit; id 42 gives
    // "/mix/set_base/42/".
    char path[128];
    std::snprintf(path, sizeof(path), pattern, memberCardId);
    return path;
}

} // namespace

void QOXUnitListDetailObserver::onJummpToMix(QOXUnit* unit)
{
    if (unit == nullptr || unit->getMaster().mate_type != 0) {
        return;
    }
    QOXPageMenu::changePageWithURL(withCardId(kMixUrl, unit->getParameter().t_member_card_id));
}

void QOXUnitListDetailObserver::onJummpToEvo(QOXUnit* unit)
{
    if (unit == nullptr || unit->getMaster().evo_flg <= 0) {
        return;
    }
    QOXPageMenu::changePageWithURL(withCardId(kEvoUrl, unit->getParameter().t_member_card_id));
}
