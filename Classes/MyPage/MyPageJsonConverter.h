#pragma once

// The readers of the home page's server document, one class each: the server-driven buttons and
// icons, the login bonus list and the banner board. They copy the JSON into engine dictionaries and
// arrays whose leaves are all texts; a listed member the document lacks is stored as the reader's
// marker ("none" unless the caller sets another).
#include "MyPage/MyPageJsonConverter/Banner.h"
#include "MyPage/MyPageJsonConverter/Button.h"
#include "MyPage/MyPageJsonConverter/Icon.h"
#include "MyPage/MyPageJsonConverter/LoginBonus.h"
