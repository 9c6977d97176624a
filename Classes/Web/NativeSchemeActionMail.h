#pragma once

#include "Web/NativeSchemeAction.h"

#include <string>

// "native://mail/inquiry/KEY": opens the platform mailer on the support mailbox, with what support
// needs to know (how often the mailer was opened, the user id, the data and master versions, the
// state of the battle-start file) and the body text that "texts/inquiry.plist" keeps under KEY.
// Any other controller does nothing.
class NativeSchemeActionMail : public NativeSchemeAction {
public:
    static constexpr const char* kDefaultSupportAddress = "support@duskhollow.example";
    static constexpr const char* kDefaultBody = "Enter your comments or questions here.\n \n \n \n";

    NATIVE_SCHEME_ACTION(NativeSchemeActionMail, "mail")

    void execute() override;

    // The mailbox the inquiry goes to.
    static const std::string& getSupportAddress();
    static void setSupportAddress(const std::string& address);

    // "1," and what the battle-start file says: "0" when there is none, -2 when it holds no
    // dictionary, -3 without a text "stage_data_dic", -4 when that is empty, -5 when it is shorter
    // than 51 characters, nothing when it passes.
    static std::string battleFileStatus();
    // The text under the key in "texts/inquiry.plist" with every "\n" pair made a line break; the
    // default body when there is none or it is empty.
    static std::string bodyForKey(const std::string& key);
};
