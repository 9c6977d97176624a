#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Layout/CustomPropertyHandler.h"

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"

#include <string>
#include <vector>

class QOXCCBPreviewContentsObserver;

// One layout file played as a self-running or hand-stepped animation. Its root node's custom
// properties say how: "NextPath" (the file to play after this one), "BGMPath" (the music to start)
// and the parts of its numbered timelines ("SequenceKey", "SequenceJoint", "SequenceLoopKey",
// "SequenceStartNo", "SequenceEndNo"), from which the play list is built that "forward" buttons
// step through. "jump" buttons run their "Timeline" property and "finish" buttons the timeline
// "finish"; every press plays the button's "SEPath" (the decide click unless it says otherwise).
// The observer hears when the contents has ended: "finish" completed, or a timeline that chains
// into no other.
class QOXCCBPreviewContents : public CCBCustomLayer,
                              public CCCB::CustomPropertyHandler,
                              public engine::AnimationManagerDelegate,
                              public engine::MemberVariableAssigner,
                              public engine::SelectorResolver {
public:
    static constexpr const char* kClassName = "QOXCCBPreviewContents";
    static constexpr const char* kDefaultSEPath = "sounds/web/se/dec.mp3";
    static constexpr const char* kFinishTimeline = "finish";

    ENGINE_CREATE_FUNC(QOXCCBPreviewContents)

    // The file read with this class as its root, made its manager's delegate and given its play
    // list; null (with a log line) when the file cannot be read or its root is another class.
    static QOXCCBPreviewContents* createFromCcbi(const std::string& path);

    QOXCCBPreviewContents() = default;
    ~QOXCCBPreviewContents() override;

    // Becomes the delegate of its timeline player and builds the play list.
    void initAtLoaded();

    // Starts "BGMPath" in place of the music that plays; an empty one leaves the music as it is.
    void playBGM();
    // The table's "SEPath" (the default when it has none) as an effect, unless it is empty;
    // nothing without a table.
    void playSE(const CCCB::CustomPropertyHandler* properties, const std::string& defaultPath);
    // The sender's own sound when it carries a property table, the decide click otherwise.
    void playButtonSE(engine::Ref* sender);

    // Runs the timeline; nothing for an empty name.
    void jump(const std::string& timelineName);
    // A button's "Timeline", after its sound; only a sender that carries a property table counts.
    void jump(engine::Ref* sender);
    // Runs "finish".
    void finish();
    // After the button's sound; only for a menu item or a control button.
    void finish(engine::Ref* sender);
    // Runs the play-list entry behind the running timeline; nothing when the running one is the
    // last entry or not in the list (an empty list included).
    void forward();
    // After the button's sound; only for a menu item or a control button.
    void forward(engine::Ref* sender);

    // Whether the properties make a play list: key and joint not empty, both numbers given and the
    // end not below the start.
    bool canManualControl() const;
    // Fills the play list (once, when the file has been read): for each number from the start to
    // the end, the step timeline and then its waiting timeline, each only when the file has it
    // (the waiting one only after its step), then "finish".
    void createPlayList();
    const std::vector<std::string>& getPlayList() const { return _playList; }

    // 0 for fewer than two entries, else the index of the last entry.
    static int getLastIndex(const std::vector<std::string>& list);
    // The first entry before the last that equals the name; the last index when none does.
    static int getIndex(const std::vector<std::string>& list, const std::string& name);
    // The running timeline's name; empty when none runs.
    std::string getPlayingTimelineName() const;
    int getPlayingIndex() const;
    // The name of the timeline the named one chains into; empty when it chains into none.
    std::string getNextSequenceName(const std::string& name) const;
    // Empty before the first completed timeline.
    std::string getLastCompletedSequenceName() const;

    std::string getNextPath() const;
    std::string getBGMPath() const;
    std::string getSequenceKey() const;
    std::string getSequenceLoopKey() const;
    std::string getSequenceJoint() const;
    int getSequenceStartNo() const;
    int getSequenceEndNo() const;

    // Not retained: the preview that shows the contents sets itself.
    void setObserver(QOXCCBPreviewContentsObserver* observer) { _observer = observer; }
    QOXCCBPreviewContentsObserver* getObserver() const { return _observer; }

    // Binds no member.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Keeps the root's own properties only.
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override;
    // "forward", "jump" and "finish" of buttons bound to this contents; nothing for other names.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Ends the contents unless the timeline goes on into a chained one ("finish" always ends it).
    void completedAnimationSequenceNamed(const char* name) override;

    std::string getDumpClassName() const override { return kClassName; }

private:
    static bool isButton(const engine::Ref* sender);

    QOXCCBPreviewContentsObserver* _observer = nullptr;
    std::vector<std::string> _playList;
};
