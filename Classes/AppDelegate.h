#pragma once

#include <string>

namespace engine {
class Director;
class EventListenerCustom;
} // namespace engine

// The application object of the game: the platform's start hook creates the one instance before
// the engine starts (the JNI initialiser on the phone, main() on the Linux host), and the hooks
// below are called as the platform reports launching, going to the background and coming back.
//
// The engine stand-in has no GL view object: the "view" is the director, which holds the frame
// size, the design resolution and the content scale. The view's name is kept by the delegate
// (getViewName()), as is the frame statistics switch, which the headless renderer cannot show.
class AppDelegate {
public:
    // The name the game gives its GL view.
    static constexpr const char* kViewName = "Tavorine";
    static constexpr int kHttpReadTimeoutSeconds = 20;
    static constexpr int kHttpConnectTimeoutSeconds = 30;
    // The stored string under which the platform keeps a URL that opened the app while it was in
    // the background, handed to the running scene on return.
    static constexpr const char* kCallbackUrlKey = "CALLBACK_URL";

    // The colour, depth and stencil bits asked of the GL context.
    struct GLContextAttrs {
        int redBits = 8;
        int greenBits = 8;
        int blueBits = 8;
        int alphaBits = 8;
        int depthBits = 24;
        int stencilBits = 8;
    };

    // The instance the platform created, or null.
    static AppDelegate* getInstance();

    // Becomes the instance; a second delegate while one lives is refused with a log line (it
    // then stays inert: getInstance() keeps the first).
    AppDelegate();
    virtual ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // ---- the platform's hooks -----------------------------------------------------------------
    static GLContextAttrs initGLContextAttrs();
    // The launch sequence: view, random seed, resolution and search paths, resources manager,
    // frame rate, volumes, HTTP time-outs, depth test, the layout sound listener, the screen
    // frame, and the first scene. Returns true.
    bool applicationDidFinishLaunching();
    // Stops the drawing loop, suspends the running scene and the sound, lets the screen sleep, and
    // waits until every queued save is on disk: the system may end a process in the background
    // without a word.
    void applicationDidEnterBackground();
    // Starts the drawing loop and the sound again, keeps the screen on as saved, and hands a
    // launch URL stored meanwhile under "CALLBACK_URL" to the running scene, once.
    void applicationWillEnterForeground();
    // Does nothing.
    void applicationScreenSizeChanged(int width, int height);

    // ---- the delegate's own operations --------------------------------------------------------
    // The app was opened through a URL: it is kept in the URI store under its host and handed to
    // the running scene.
    virtual void handleOpenURL(std::string url);
    // Design resolution and content scale from the view's frame size, then the search paths (the
    // app's data folder) and the resolution order (the resource group's folder, then "").
    virtual void setupMultiResorutionAndSearchPaths(engine::Director* view);

    // The view of that name: the director, named on first use.
    engine::Director* getCreatedOpenGLView(const std::string& name);
    void setupResources();
    // The frame interval from the stored frame rate (a rate below 1 keeps the interval as it is)
    // and the frame statistics switch from "def_display_fps".
    void setupFPS();
    void setupSound();
    void setupHttpConnection();
    void setupOnlyIOS();
    void setupOnlyAndroid();
    void setupOnlyMac();
    void setupOutsideSDK();
    void addScreenFrame();
    void outputAppEnvInfo(engine::Director* view);
    void startFirstScene();

    // Empty until the view is made.
    const std::string& getViewName() const { return _viewName; }
    bool isDisplayStats() const { return _displayStats; }
    bool isDepthTestEnabled() const { return _depthTest; }
    bool isLaunched() const { return _launched; }
    // Between entering the background and returning to the foreground.
    bool isInBackground() const { return _inBackground; }

private:
    void listenForLayoutSounds();

    std::string _viewName;
    bool _displayStats = false;
    bool _depthTest = true;
    bool _launched = false;
    bool _inBackground = false;
    engine::EventListenerCustom* _soundListener = nullptr;
};
