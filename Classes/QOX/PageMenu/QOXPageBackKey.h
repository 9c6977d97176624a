#pragma once

class KWScene;

// The back key's first duty on a menu page: a modal layer the scene shows goes, with the cancel
// sound, before the key may act as the page's way back.
class QOXPageBackKey {
public:
    // True when the scene showed a modal layer, now dismissed; false (nothing done) when it showed
    // none or for a null scene.
    static bool dismissShownModal(KWScene* scene);
};
