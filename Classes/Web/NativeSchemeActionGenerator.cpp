/*
 * Turns a link into the action object that will carry it out, without running it. The link is
 * parsed once to get its host, the host is looked up in a table built at compile time, and the
 * matching class's create function makes the object. The action then receives the whole link again
 * and parses it for itself, so it does not depend on the parser used for the lookup. A new action
 * class takes part only once it has an entry in the table; until then its word gets the plain
 * action.
 */
#include "Web/NativeSchemeActionGenerator.h"

#include "Core/Url/KWUriParser.h"
#include "Web/NativeSchemeAction.h"
#include "Web/NativeSchemeActionAppDriver.h"
#include "Web/NativeSchemeActionAudio.h"
#include "Web/NativeSchemeActionBattle.h"
#include "Web/NativeSchemeActionBeginnerMission.h"
#include "Web/NativeSchemeActionBgm.h"
#include "Web/NativeSchemeActionBrowser.h"
#include "Web/NativeSchemeActionDeepResult.h"
#include "Web/NativeSchemeActionEquipMake.h"
#include "Web/NativeSchemeActionEventOpening.h"
#include "Web/NativeSchemeActionExit.h"
#include "Web/NativeSchemeActionFps.h"
#include "Web/NativeSchemeActionGacha.h"
#include "Web/NativeSchemeActionGetCollabo.h"
#include "Web/NativeSchemeActionGetParam.h"
#include "Web/NativeSchemeActionGlossomAds.h"
#include "Web/NativeSchemeActionHandover.h"
#include "Web/NativeSchemeActionInit.h"
#include "Web/NativeSchemeActionLobi.h"
#include "Web/NativeSchemeActionMail.h"
#include "Web/NativeSchemeActionNoahID.h"
#include "Web/NativeSchemeActionNoahPass.h"
#include "Web/NativeSchemeActionOfferwall.h"
#include "Web/NativeSchemeActionOfferwallReport.h"
#include "Web/NativeSchemeActionOpenApp.h"
#include "Web/NativeSchemeActionOpening.h"
#include "Web/NativeSchemeActionPage.h"
#include "Web/NativeSchemeActionPudding.h"
#include "Web/NativeSchemeActionPush1.h"
#include "Web/NativeSchemeActionPush2.h"
#include "Web/NativeSchemeActionPush3.h"
#include "Web/NativeSchemeActionPvpResult.h"
#include "Web/NativeSchemeActionQuestResult.h"
#include "Web/NativeSchemeActionReloadResources.h"
#include "Web/NativeSchemeActionRelogin.h"
#include "Web/NativeSchemeActionSe.h"
#include "Web/NativeSchemeActionSetVibrate.h"
#include "Web/NativeSchemeActionStore.h"
#include "Web/NativeSchemeActionStory.h"
#include "Web/NativeSchemeActionTop.h"
#include "Web/NativeSchemeActionTutoBattle.h"
#include "Web/NativeSchemeActionTwitter.h"
#include "Web/NativeSchemeActionUnitBreakthrough.h"
#include "Web/NativeSchemeActionUnitEvolution.h"
#include "Web/NativeSchemeActionUnitMix.h"
#include "Web/NativeSchemeActionVibrate.h"

#include "engine/platform/Log.h"

#include <array>
#include <memory>
#include <string_view>

namespace {

constexpr const char* kTag = "NativeSchemeActionGenerator";

// Pairs an action word with the function that creates its class. The word is a view, so the text
// behind it must outlive the table; kName points at a string literal, which does.
struct Entry {
    std::string_view word;
    NativeSchemeAction* (*create)();
};

// Builds a table row from the class alone, so the word matched here and the one getName returns
// both come from kName. The base class has no kName, so a class that does not use
// NATIVE_SCHEME_ACTION fails to compile here instead of inheriting a wrong word.
template <class Action> constexpr Entry entry()
{
    // The lambda captures nothing, so it converts to a plain function pointer; its explicit return
    // type gives each row the same signature although create() returns the derived type.
    return Entry{Action::kName, []() -> NativeSchemeAction* { return Action::create(); }};
}

// The action words in the order they are matched.
constexpr std::array kEntries = {
    entry<NativeSchemeActionBattle>(),
    entry<NativeSchemeActionTutoBattle>(),
    entry<NativeSchemeActionAudio>(),
    entry<NativeSchemeActionTop>(),
    entry<NativeSchemeActionBgm>(),
    entry<NativeSchemeActionSe>(),
    entry<NativeSchemeActionSetVibrate>(),
    entry<NativeSchemeActionPush1>(),
    entry<NativeSchemeActionPush2>(),
    entry<NativeSchemeActionPush3>(),
    entry<NativeSchemeActionHandover>(),
    entry<NativeSchemeActionRelogin>(),
    entry<NativeSchemeActionLobi>(),
    entry<NativeSchemeActionMail>(),
    entry<NativeSchemeActionInit>(),
    entry<NativeSchemeActionOfferwall>(),
    entry<NativeSchemeActionOfferwallReport>(),
    entry<NativeSchemeActionAppDriver>(),
    entry<NativeSchemeActionGlossomAds>(),
    entry<NativeSchemeActionBrowser>(),
    entry<NativeSchemeActionVibrate>(),
    entry<NativeSchemeActionTwitter>(),
    entry<NativeSchemeActionOpening>(),
    entry<NativeSchemeActionQuestResult>(),
    entry<NativeSchemeActionPvpResult>(),
    entry<NativeSchemeActionDeepResult>(),
    entry<NativeSchemeActionGacha>(),
    entry<NativeSchemeActionStory>(),
    entry<NativeSchemeActionPudding>(),
    entry<NativeSchemeActionEquipMake>(),
    entry<NativeSchemeActionUnitMix>(),
    entry<NativeSchemeActionUnitEvolution>(),
    entry<NativeSchemeActionUnitBreakthrough>(),
    entry<NativeSchemeActionBeginnerMission>(),
    entry<NativeSchemeActionEventOpening>(),
    entry<NativeSchemeActionNoahPass>(),
    entry<NativeSchemeActionGetParam>(),
    entry<NativeSchemeActionFps>(),
    entry<NativeSchemeActionGetCollabo>(),
    entry<NativeSchemeActionOpenApp>(),
    entry<NativeSchemeActionStore>(),
    entry<NativeSchemeActionPage>(),
    entry<NativeSchemeActionExit>(),
    entry<NativeSchemeActionNoahID>(),
    entry<NativeSchemeActionReloadResources>(),
};

// Searches the table from the top and returns a new action for the first equal word, so if two
// classes shared a word the later one would never be created.
NativeSchemeAction* actionForWord(const std::string& word)
{
    for (const Entry& candidate : kEntries) {
        // The whole word is compared, case included: "of2" does not stop at the entry for "of",
        // and "BGM" does not match "bgm".
        if (candidate.word == word) {
            return candidate.create();
        }
    }
    engine::Log::warning(kTag, "no native action for the word \"" + word + "\"; the link does nothing");
    // An unknown word still yields an object, so the caller can run it like any other action and
    // nothing happens.
    return NativeSchemeAction::create();
}

} // namespace

NativeSchemeAction* NativeSchemeActionGenerator::createNativeSchemeActionWithUri(const std::string& uri)
{
    // This parser serves only to read the host and is deleted on return. When none can be made,
    // the word is empty and takes the same path as any other word in the lookup.
    std::unique_ptr<KWUriParser> parser(KWUriParser::initializeByNew(uri.c_str(), "", ""));
    NativeSchemeAction* action = actionForWord(parser != nullptr ? parser->host() : std::string());
    // Creation can give null, which is passed on to the caller.
    if (action != nullptr) {
        action->setUriParser(uri);
    }
    return action;
}
