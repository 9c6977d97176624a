#pragma once

class KWJSON;

// The "error_cd" of a game-API reply, read strictly: only a JSON number with no fraction, within the
// int range, is a code. Any other value (null, true or false, a text, even "0", an object, an
// array, a fraction) is no code at all, so a broken or hostile reply can never pass for success
// (0); every reader of the code gets kUnreadable for it, which no reaction takes as success.
class ReplyErrorCode {
public:
    static constexpr int kUnreadable = -1;

    enum class State { Missing, Code, Unreadable };

    // Missing also for a null or empty reply, or a root that is not an object.
    static State stateOf(const KWJSON* reply);
    // The code; `missing` when the reply has none; kUnreadable for a value that is not a code.
    static int of(const KWJSON* reply, int missing);
    // True when the reply holds a readable code.
    static bool isReadable(const KWJSON* reply) { return stateOf(reply) == State::Code; }
};
