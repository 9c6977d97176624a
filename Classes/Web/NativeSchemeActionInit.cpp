/*
 * Returns the app's stored user state to starting values and ends at the title scene; the link's
 * segments are not read. Settings and credentials sit in two separate stores, so each needs its
 * own flush after its last write. The scene switch comes last, so it is asked for only after the
 * reset steps have run.
 */
#include "Web/NativeSchemeActionInit.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Resource/ResourcesManager.h"

#include "engine/network/WebView.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"

void NativeSchemeActionInit::execute()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const char* volume : {"bgmVolume", "seVolume", "bgmVolumeWeb", "seVolumeWeb"}) {
        store->setFloatForKey(volume, 1.0f);
    }
    for (const char* push : {"push1", "push2", "push3"}) {
        store->setBoolForKey(push, true);
    }
    store->setStringForKey("dataVersion", "0.0.0");
    store->setIntegerForKey("dataDlFinishCount", 0);
    store->setStringForKey("masterVersion", ResourcesManager::kDefaultMasterVersion);
    store->setBoolForKey("tutoClearFlg", false);
    for (const char* shown : {"showReviewRequest", "showedReviewRequest", "questThree"}) {
        store->deleteValueForKey(shown);
    }
    // The credentials live in the protected store; emptied there, the title registers anew.
    engine::SecureStore* credentials = engine::SecureStore::getInstance();
    // These keys are kept with an empty value, unlike the review flags above, which are removed.
    for (const char* credential : {"preRequestData", "userData", "numKey", "strKey", "userId"}) {
        credentials->setStringForKey(credential, "");
    }
    engine::WebView::deleteAllCookies();
    store->flush();
    credentials->flush();
    // The battle system or its data manager may be null; the battle data is then skipped and the
    // title scene still follows.
    if (Battle::System* battle = Battle::System::sharedSystem();
        battle != nullptr && battle->getDataManager() != nullptr) {
        battle->getDataManager()->deleteAll();
    }
    replaceScene(scene_def::SCENE_TITLE);
}
