#include "Debug/Menu/DataResetMenu.h"

#include "Web/NativeSchemeActionInit.h"

#include "engine/platform/UserDefault.h"

namespace Debug {

std::span<const DataResetMenu::Row> DataResetMenu::rows()
{
    static constexpr Row kRows[] = {
        {70, "ALL", [](DataResetMenu& menu) { menu.all(); }},
        {71, "データのみ\n(リソースはそのまま)", [](DataResetMenu& menu) { menu.nonResources(); }},
        {72, "バトル\n(バトルデータ削除を実行してください)", [](DataResetMenu& menu) { menu.battle(); }},
    };
    return kRows;
}

bool DataResetMenu::runFullReset()
{
    NativeSchemeActionInit* reset = NativeSchemeActionInit::create();
    if (reset == nullptr) {
        return false;
    }
    reset->execute();
    return true;
}

void DataResetMenu::all()
{
    runFullReset();
}

void DataResetMenu::nonResources()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string kept = store->getStringForKey(kDataVersionKey, kNoDataVersion);
    if (!runFullReset()) {
        return;
    }
    store->setStringForKey(kDataVersionKey, kept);
    // The reset flushed before the version came back: without a flush of its own the kept version
    // would be lost to a restart, and the resources fetched again.
    store->flush();
}

} // namespace Debug
