// The built host program, run as a child process: what a user sees of it on the command line.
#include "support/DebugTools.h"
#include "support/ResourcePack.h"
#include "support/TempAppDir.h"
#include "support/TreeDumpReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// One run of the host with its standard output and error read through pipes, and TMPDIR set to a
// folder of the test, so what the run leaves in the temporary folder can be seen.
class HostProcess {
public:
    HostProcess(const std::vector<std::string>& args, const std::string& tmpdir)
    {
        int out[2] = {-1, -1};
        int err[2] = {-1, -1};
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

        std::vector<std::string> argStore{DH_HOST_PROGRAM};
        argStore.insert(argStore.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : argStore) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> envStore{"TMPDIR=" + tmpdir};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (std::strncmp(*entry, "TMPDIR=", 7) != 0) {
                envStore.emplace_back(*entry);
            }
        }
        std::vector<char*> envp;
        for (std::string& entry : envStore) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);

        if (posix_spawn(&_pid, DH_HOST_PROGRAM, &actions, nullptr, argv.data(), envp.data()) != 0) {
            _pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(err[1]);
        _out = out[0];
        _err = err[0];
    }

    ~HostProcess()
    {
        if (_pid > 0 && !_exited) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
        for (int fd : {_out, _err}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }

    bool started() const { return _pid > 0; }

    // Reads until the standard output holds `text`; false when the run ends or the time is up first.
    bool waitForOutput(const std::string& text, std::chrono::milliseconds limit)
    {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (out.find(text) == std::string::npos) {
            if (!readSome(deadline)) {
                return false;
            }
        }
        return true;
    }

    void signal(int number) const { ::kill(_pid, number); }

    // Reads both pipes to their end and waits for the exit: the exit status, or -1 when the run
    // did not exit by itself within the limit (or ended by a signal).
    int finish(std::chrono::milliseconds limit)
    {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (readSome(deadline)) {
        }
        if (_out >= 0 || _err >= 0) {
            return -1;
        }
        int status = 0;
        if (::waitpid(_pid, &status, 0) != _pid) {
            return -1;
        }
        _exited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string out;
    std::string err;

private:
    // False once both pipes are at their end or the deadline has passed.
    bool readSome(std::chrono::steady_clock::time_point deadline)
    {
        std::vector<pollfd> fds;
        for (int fd : {_out, _err}) {
            if (fd >= 0) {
                fds.push_back({fd, POLLIN, 0});
            }
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (fds.empty() || left <= 0ms) {
            return false;
        }
        if (::poll(fds.data(), fds.size(), static_cast<int>(left.count())) <= 0) {
            return errno == EINTR;
        }
        for (const pollfd& entry : fds) {
            if ((entry.revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                continue;
            }
            char buffer[4096];
            ssize_t n = ::read(entry.fd, buffer, sizeof(buffer));
            int& fd = entry.fd == _out ? _out : _err;
            if (n <= 0) {
                ::close(fd);
                fd = -1;
                continue;
            }
            (entry.fd == _out ? out : err).append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }

    pid_t _pid = -1;
    int _out = -1;
    int _err = -1;
    bool _exited = false;
};

std::vector<std::string> entriesOf(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

std::string lastLine(const std::string& text)
{
    std::string trimmed = text.substr(0, text.find_last_not_of('\n') + 1);
    return trimmed.substr(trimmed.rfind('\n') + 1);
}

// The parts that the text does not hold in their order, each looked for after the one before.
std::vector<std::string> missingInOrder(const std::string& text, std::initializer_list<const char*> parts)
{
    std::vector<std::string> missing;
    std::size_t at = 0;
    for (const char* part : parts) {
        const std::size_t found = text.find(part, at);
        if (found == std::string::npos) {
            missing.emplace_back(part);
            continue;
        }
        at = found;
    }
    return missing;
}

class HostProgramTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(_tmp); }

    // The bundled battle road from a fresh install at a fixed step, the tree dumped every
    // `dumpEvery` seconds.
    std::vector<std::string> battleRoadArgs(const char* dumpEvery) const
    {
        const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/battle-road.txt";
        return {"--writable", _writable, "--fixed-step", "--dump-every", dumpEvery, "--script", script};
    }

    testsupport::TempAppDir _dir;
    const std::string _tmp = _dir.file("tmp");
    const std::string _writable = _dir.file("writable");
};

TEST_F(HostProgramTest, ABoundedRunFindsThePackagedPicturesAndLeavesNothingInTheTemporaryFolder)
{
    HostProcess run({"--writable", _writable, "--resources", testsupport::packagedResourcesPath(), "--seconds", "3.5",
                     "--fixed-step"},
                    _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(60s), 0) << run.out << run.err;
    EXPECT_NE(run.out.find("scene 49 LogoScene"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("not found"), std::string::npos) << run.err;
    std::string summary = lastLine(run.out);
    EXPECT_EQ(summary.rfind("duskhollow-host: ", 0), 0u) << run.out;
    EXPECT_NE(summary.find(" frames, 3.5"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("stopped by"), std::string::npos) << summary;
    EXPECT_EQ(entriesOf(_tmp), std::vector<std::string>{});
}

class HostProgramSignalTest : public HostProgramTest, public testing::WithParamInterface<int> {};

TEST_P(HostProgramSignalTest, EndsTheLoopCleanly)
{
    const int number = GetParam();
    // Unbounded and in real time, as a user runs it before pressing Ctrl-C.
    HostProcess run({"--writable", _writable, "--resources", testsupport::packagedResourcesPath()}, _tmp);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.waitForOutput("scene 1 LaunchImageScene", 60s)) << run.out << run.err;
    // The embedded server's authority lives in the temporary folder while the run lasts.
    EXPECT_EQ(entriesOf(_tmp).size(), 1u);
    run.signal(number);
    EXPECT_EQ(run.finish(60s), 128 + number) << run.out << run.err;
    const std::string name = number == SIGINT ? "SIGINT" : "SIGTERM";
    std::string summary = lastLine(run.out);
    EXPECT_EQ(summary.rfind("duskhollow-host: ", 0), 0u) << run.out;
    EXPECT_NE(summary.find(", stopped by " + name), std::string::npos) << summary;
    EXPECT_EQ(entriesOf(_tmp), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Signals, HostProgramSignalTest, testing::Values(SIGINT, SIGTERM),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT ? "SIGINT" : "SIGTERM");
                         });

// "{dir}" in an argument or the message stands for the test's own folder (ending with "/").
struct BadStartCase {
    const char* name;
    std::vector<std::string> args;
    std::string message; // the one line on standard error, after "duskhollow-host: "
};

// Printed by name, so test names stay short and the same from build to build.
void PrintTo(const BadStartCase& c, std::ostream* out)
{
    *out << c.name;
}

class HostProgramBadStartTest : public HostProgramTest, public testing::WithParamInterface<BadStartCase> {
protected:
    std::string expand(std::string text) const
    {
        for (std::size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}")) {
            text.replace(at, 5, _dir.path());
        }
        return text;
    }
};

TEST_P(HostProgramBadStartTest, EndsWithOneLineAndExitStatusOne)
{
    std::ofstream(_dir.file("file")) << "x";
    std::ofstream(_dir.file("empty.txt")) << "# nothing to play\n\n";
    std::ofstream(_dir.file("serve-missing.txt"))
        << "expect scene 1\nserve POST battle/start api/missing.json base64-json\n";
    std::ofstream(_dir.file("serve-outside.txt")) << "serve GET x ../../../etc/passwd text/plain\n";
    std::ofstream(_dir.file("serve-folder.txt")) << "serve GET x api text/plain\n";
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args) {
        args.push_back(expand(arg));
    }
    HostProcess run(args, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(60s), 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "duskhollow-host: " + expand(GetParam().message) + "\n");
    EXPECT_EQ(entriesOf(_tmp), std::vector<std::string>{});
}

const std::string kSeeHelp = " (duskhollow-host --help lists the options)";

INSTANTIATE_TEST_SUITE_P(
    Options, HostProgramBadStartTest,
    testing::Values(
        BadStartCase{"SecondsNan",
                     {"--seconds", "nan"},
                     "--seconds needs seconds from 0 to 86400 (such as 8 or 0.5), not \"nan\"" + kSeeHelp},
        BadStartCase{"FramesFraction",
                     {"--frames", "2.5"},
                     "--frames needs a whole number of frames (digits only), not \"2.5\"" + kSeeHelp},
        BadStartCase{"ServerHttp",
                     {"--server", "http://127.0.0.1:80/"},
                     "--server needs an https URL such as https://127.0.0.1:8443/, not \"http://127.0.0.1:80/\"" +
                         kSeeHelp},
        BadStartCase{"WritableEmpty", {"--writable", ""}, "--writable needs a folder, not an empty text" + kSeeHelp},
        BadStartCase{"WritableUnwritable",
                     {"--writable", "/proc"},
                     "cannot write in the writable folder \"/proc\": No such file or directory"},
        BadStartCase{
            "WritableIsAFile", {"--writable", "{dir}file"}, "the writable folder \"{dir}file\" is not a folder"},
        BadStartCase{"ResourcesMissing",
                     {"--writable", "{dir}w", "--resources", "{dir}missing"},
                     "--resources \"{dir}missing\": No such file or directory"},
        BadStartCase{"ResourcesIsAFile",
                     {"--writable", "{dir}w", "--resources", "{dir}file"},
                     "--resources \"{dir}file\" is not a folder"},
        BadStartCase{"UnknownOption", {"--frame", "5"}, "unknown argument \"--frame\"" + kSeeHelp},
        BadStartCase{"ScriptEmpty", {"--script", ""}, "--script needs a file, not an empty text" + kSeeHelp},
        BadStartCase{"ScriptMissing", {"--script", "{dir}missing.txt"}, "no script file \"{dir}missing.txt\""},
        BadStartCase{"ScriptThatDoesNotRead",
                     {"--writable", "{dir}w", "--script", "{dir}file"},
                     "{dir}file: line 1: unknown step \"x\" (steps: wait, tap, drag, type, key, follow, background, "
                     "foreground, open, expect, serve, random, show)"},
        BadStartCase{"ScriptWithoutSteps", {"--script", "{dir}empty.txt"}, "{dir}empty.txt: the script has no steps"},
        // A serve step's file is read with the script, before the run starts.
        BadStartCase{"ServeAMissingFile",
                     {"--script", "{dir}serve-missing.txt"},
                     "{dir}serve-missing.txt: line 2: serve POST battle/start api/missing.json base64-json: no file " +
                         std::string(DH_SOURCE_DIR) + "/server/fixtures/api/missing.json"},
        BadStartCase{"ServeAFileOutsideTheFixtures",
                     {"--script", "{dir}serve-outside.txt"},
                     "{dir}serve-outside.txt: line 1: serve GET x ../../../etc/passwd text/plain: the file must be a "
                     "relative name below the manifest's folder"},
        BadStartCase{"ServeAFolder",
                     {"--script", "{dir}serve-folder.txt"},
                     "{dir}serve-folder.txt: line 1: serve GET x api text/plain: no file " +
                         std::string(DH_SOURCE_DIR) + "/server/fixtures/api"}),
    [](const testing::TestParamInfo<BadStartCase>& info) { return std::string(info.param.name); });

// A script ends the run when its last step is done; the steps and the result are in the trace.
TEST_F(HostProgramTest, AScriptThatPassesEndsTheRunWithStatusZero)
{
    std::ofstream(_dir.file("road.txt")) << "# the start-up\n"
                                            "expect scene 1\n"
                                            "expect scene 49 within 3s\n"
                                            "background\n"
                                            "wait 10 frames\n"
                                            "foreground\n"
                                            "expect scene 2 within 4s\n"
                                            "expect scene 3 within 5s\n";
    HostProcess run({"--writable", _writable, "--fixed-step", "--script", _dir.file("road.txt")}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(60s), 0) << run.out << run.err;
    for (const char* part :
         {"script line 2: expect scene 1\n", "scene 49 LogoScene", "script line 4: background\n",
          "script line 8: expect scene 3 within 5s\n", "scene 3 TitleScene", "script passed: 7 steps\n"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
    }
    EXPECT_EQ(run.err.find("duskhollow-host:"), std::string::npos) << run.err;
    EXPECT_EQ(lastLine(run.out).rfind("duskhollow-host: ", 0), 0u) << run.out;
}

TEST_F(HostProgramTest, AFailedStepOrARunEndedFirstGivesStatusTwoWithTheLine)
{
    const std::string script = _dir.file("fail.txt");
    std::ofstream(script) << "expect scene 1\n\nexpect scene 4 within 1.5s\nwait 1s\n";
    HostProcess failed({"--writable", _writable, "--fixed-step", "--script", script}, _tmp);
    ASSERT_TRUE(failed.started());
    EXPECT_EQ(failed.finish(60s), 2) << failed.out << failed.err;
    EXPECT_EQ(failed.err,
              "duskhollow-host: " + script + ": line 3: expect scene 4 within 1.5s: scene 49 is shown (waited 1.5s)\n");
    EXPECT_EQ(failed.out.find("script passed"), std::string::npos);
    EXPECT_EQ(lastLine(failed.out).rfind("duskhollow-host: ", 0), 0u) << failed.out;

    HostProcess bounded({"--writable", _writable, "--fixed-step", "--seconds", "0.5", "--script", script}, _tmp);
    ASSERT_TRUE(bounded.started());
    EXPECT_EQ(bounded.finish(60s), 2) << bounded.out << bounded.err;
    EXPECT_EQ(bounded.err, "duskhollow-host: " + script +
                               ": line 3: expect scene 4 within 1.5s: the run ended (--seconds) before the step was "
                               "done\n");
    EXPECT_EQ(entriesOf(_tmp), std::vector<std::string>{});
}

// The show steps reach the game's scene manager and debug scene; a build without the debug tools has
// no scene 22 to 48 and refuses the debug page step with the reason, as a failed step.
TEST_F(HostProgramTest, ShowStepsOpenTheSceneAndTheDebugPageOnlyWithTheDebugTools)
{
    struct Run {
        const char* file;
        const char* script;
        const char* shown;   // the trace's scene line with the debug tools
        const char* refused; // the reason without them; null when the run passes either way
    };
    const Run runs[] = {
        {"show-scene.txt", "expect scene 1\nshow scene 3\nexpect scene 3 within 1s\n", "scene 3 TitleScene", nullptr},
        {"show-debug.txt", "expect scene 1\nshow debug page 14\nexpect scene 22 within 1s\n", "scene 22 Debug::Scene",
         "line 2: show debug page 14: the build has no debug scene"},
        {"show-config.txt", "expect scene 1\nshow scene 23\nexpect scene 23 within 1s\n", "scene 23 DebugConfigScene",
         "line 2: show scene 23: the scene manager makes no scene 23"},
    };
    for (const Run& r : runs) {
        const std::string script = _dir.file(r.file);
        std::ofstream(script) << r.script;
        HostProcess run({"--writable", _writable, "--fixed-step", "--script", script}, _tmp);
        ASSERT_TRUE(run.started()) << r.file;
        const int status = run.finish(60s);
        if (r.refused == nullptr || testsupport::kDebugTools) {
            EXPECT_EQ(status, 0) << r.file << "\n" << run.out << run.err;
            EXPECT_NE(run.out.find(r.shown), std::string::npos) << r.file << "\n" << run.out;
            continue;
        }
        EXPECT_EQ(status, 2) << r.file << "\n" << run.out << run.err;
        // The game's own log lines (the scene manager's on the debug scene it leaves out) come before it.
        const std::string line = "duskhollow-host: " + script + ": " + r.refused + "\n";
        EXPECT_TRUE(run.err.size() >= line.size() &&
                    run.err.compare(run.err.size() - line.size(), line.size(), line) == 0)
            << run.err;
        EXPECT_EQ(run.out.find("script passed"), std::string::npos) << run.out;
    }
}

// The main road as scripts/run plays it, on the embedded server's fixture set, from a fresh
// install to the web scene's first native link.
// Waits for the title screen and the web scene (and its native actions) to be built; the lead enables it.
TEST_F(HostProgramTest, TheBundledScriptPlaysTheMainRoad)
{
    HostProcess run({"--writable", _writable, "--fixed-step", "--script",
                     std::string(DH_SOURCE_DIR) + "/host/scripts/main-road.txt"},
                    _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    std::size_t at = 0;
    for (const char* part :
         {"scene 1 LaunchImageScene", "scene 49 LogoScene", "scene 2 AttentionScene", "scene 3 TitleScene",
          "request POST entry/pre_entry 200", "request POST ver/cf 200", "scene 4 WebScene",
          "request POST mypage/index 200", "link followed: /quest/index", "request GET quest/index 200",
          "link followed: native://story/speakj%2Findex%2F2", "scene 13 SpeakScene", "script passed"}) {
        std::size_t found = run.out.find(part, at);
        EXPECT_NE(found, std::string::npos) << "in order: " << part << "\n" << run.out;
        at = found == std::string::npos ? at : found;
    }
    // The login blob and the user's keys travel in bodies, never in the trace or the log.
    for (const char* secret : {"loopback-user-data-100000001", "loopback-str-key-100000001", "ldata="}) {
        EXPECT_EQ(run.out.find(secret), std::string::npos) << secret;
        EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
    }
}

// The result scenes as `scripts/run --script host/scripts/result-scenes.txt` plays them: my page's
// unit results page, the training result scene posting for its document and playing to its loop,
// the web scene's request of its result URL, then the same for the evolution result; the dumps show
// the level labels stepping band by band.
TEST_F(HostProgramTest, TheResultScenesScriptPlaysTheTrainingAndTheEvolution)
{
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "0.5", "--script",
                     std::string(DH_SOURCE_DIR) + "/host/scripts/result-scenes.txt"},
                    _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    std::size_t at = 0;
    for (const char* part :
         {"link followed: /unit/results", "link followed: native://mix/mixj%2Fresult%2F1", "scene 16 UnitMixScene",
          "request POST mixj/result/1 200 fields ldata,", " UnitMixMaterialLayer pos=",
          " UnitMixResultLayer pos=", "timeline=\"loop\"", "scene 4 WebScene", "request POST unit/results 200",
          "link followed: native://evo/evoj%2Fresult%2F1", "scene 17 UnitEvolutionScene",
          "request POST evoj/result/1 200 fields ldata,", " UnitEvolutionMaterialLayer pos=",
          " UnitEvolutionResultLayer pos=", "scene 4 WebScene", "request POST unit/results 200", "script passed"}) {
        std::size_t found = run.out.find(part, at);
        EXPECT_NE(found, std::string::npos) << "in order: " << part;
        at = found == std::string::npos ? at : found;
    }
    // The level label before the training, then at each of the two level-ups with its "+1".
    at = run.out.find(" UnitMixResultLayer pos=");
    for (const char* shown : {"text=\"10\"", "text=\"11\"", "text=\"+1\"", "text=\"12\"", "text=\"+1\"",
                              "text=\"+2\""}) {
        std::size_t found = at == std::string::npos ? at : run.out.find(shown, at);
        EXPECT_NE(found, std::string::npos) << "in order in the dumps: " << shown;
        at = found == std::string::npos ? at : found;
    }
    EXPECT_NE(run.out.find("text=\"The Dusk Knight awakens.\\nIts rarity rose to 5.\""), std::string::npos)
        << "the evolution's message with its line break";
}

// The children of the first battle layer in the tree dumps that has its sub-layers, each as its
// class with the classes of its own children in brackets: "Layer[BattleStageLayer]".
std::vector<std::string> battleLayerChildren(const std::string& out)
{
    auto indentOf = [](const std::string& line) { return line.find_first_not_of(' '); };
    auto classOf = [&](const std::string& line) {
        const std::size_t from = indentOf(line);
        return line.substr(from, line.find(' ', from) - from);
    };
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < out.size();) {
        const std::size_t end = std::min(out.find('\n', at), out.size());
        lines.push_back(out.substr(at, end - at));
        at = end + 1;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || classOf(lines[i]) != "BattleLayer") {
            continue;
        }
        const std::size_t indent = indentOf(lines[i]);
        std::vector<std::string> children;
        for (std::size_t j = i + 1; j < lines.size() && !lines[j].empty() && indentOf(lines[j]) > indent; ++j) {
            if (indentOf(lines[j]) == indent + 2) {
                children.push_back(classOf(lines[j]) + "[]");
            } else if (indentOf(lines[j]) == indent + 4 && !children.empty()) {
                std::string& child = children.back();
                child.insert(child.size() - 1, (child[child.size() - 2] == '[' ? "" : ",") + classOf(lines[j]));
            }
        }
        if (!children.empty() && children.front() != "Layer[]") {
            return children;
        }
    }
    return {};
}

// The battle road as `scripts/run --script host/scripts/battle-road.txt` plays it: from a fresh
// install through the quest page's battle link into the battle scene, the battle played to its end
// on its own, back to the web scene with the result posted, the result scene's pages back to the
// web scene, and a result whose auto cycle starts the next battle.
TEST_F(HostProgramTest, TheBundledBattleScriptWalksIntoABattleAndBack)
{
    HostProcess run(battleRoadArgs("1"), _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.err;
    std::size_t at = 0;
    for (const char* part :
         {"scene 4 WebScene", "link followed: /quest/index", "link followed: native://battle/1",
          "request POST battle/start 200", "scene 8 BattleScene", "request POST battle/onset 200",
          "script line 30: expect node class=DragControllerLayer", "scene 4 WebScene",
          // The result fields the battle left in "post.plist", with the login blob.
          "request POST battleend/start 200 fields key,total_wait,total_time,play_time,result,comb,damage_comb,"
          "continue_num,retry_on,retry_recovery_on,damage,rest_hp,my_hp_rest,vs_hp_rest,my_damage,vs_damage,"
          "my_alives,vs_alives,ldata,",
          // The result scene's document, its pages' way back, and the auto cycle's next battle.
          // The header, then each page, each found in the tree before the script goes on: the
          // start page pausing for the level-up page, the new unit's and equipment's pop-ups.
          "link followed: native://questresult/questj%2Fresult%2F1", "scene 11 BattleResultScene",
          "request POST questj/result/1 200 fields ldata", "expect node class=BRStartLayer",
          "expect node class=BRLevelUpLayer", "expect node class=BRUnitAndMateLayer",
          "expect node class=BRUnitDetailLayer", "expect node class=BREquipAndRecipeLayer",
          "expect node class=BREquipDetailLayer", "expect node class=BRFirstClearLayer",
          "expect node class=BRRewardLayer", "expect node class=BRRewardLayer", "expect node class=BRFriendLayer",
          // The friend page's decline follows RESULT_URL.
          "scene 4 WebScene", "script line 80: expect scene 4",
          // The arena result: the rows rolled, a win mark, the friend page, back to the web scene.
          "link followed: native://pvpresult/pvpj%2Fresult%2F1", "scene 11 BattleResultScene",
          "expect node class=PvPBRStartLayer", "request POST pvpj/result/1 200 fields ldata",
          "expect node class=PvPBRWinMarkNode", "expect node class=BRFriendLayer", "scene 4 WebScene",
          "request POST quest/after 200", "scene 11 BattleResultScene", "request POST questj/result/auto 200",
          "expect node class=BRAutoLayer", "expect scene 8",
          "request POST questj/autoStart 200 fields ldata,retry_recovery_on,retry_recovery_use",
          "request POST battle/start 200", "scene 8 BattleScene", "script passed: 72 steps"}) {
        std::size_t found = run.out.find(part, at);
        EXPECT_NE(found, std::string::npos) << "in order: " << part << "\n" << run.out.substr(at, 4000);
        at = found == std::string::npos ? at : found;
    }
    // The result's header is in the tree dumps; where a dump falls among the script's lines depends
    // on when the document arrives.
    EXPECT_NE(run.out.find(" BRHeaderLayer pos="), std::string::npos);
    // Every page of the two results in the tree dumps, in the order they showed; the PvP start
    // page with a win mark on the player's side of the HP row and its footer picture.
    at = 0;
    for (const char* page :
         {" BRStartLayer pos=", " BRLevelUpLayer pos=", " BRUnitAndMateLayer pos=", " BRUnitDetailLayer pos=",
          " BREquipAndRecipeLayer pos=", " BRFirstClearLayer pos=", " BRRewardLayer pos=", " BRFriendLayer pos=",
          " PvPBRStartLayer pos=", " PvPBRWinMarkNode pos=(228,30)", " PvPBRFooterNode pos=", " BRFriendLayer pos="}) {
        std::size_t found = run.out.find(page, at);
        EXPECT_NE(found, std::string::npos) << "in order in the dumps: " << page;
        at = found == std::string::npos ? at : found;
    }
    for (const char* shown :
         {"text=\"A dusk lantern for the first clear\"", "text=\"A harvest seed\"", "text=\"Hollow Archer\"",
          "text=\"62.5%\"", "visible=1 opacity=255 color=(255,255,255) text=\"YOU WIN\""}) {
        EXPECT_NE(run.out.find(shown), std::string::npos) << shown;
    }
    // The layout's five containers (stage, AT gauge, party status, battle information, stage
    // information) in their order, each holding its sub-layer (the party status's behind its
    // background picture), then the drag controller. What the
    // battle shows over them for a while (the loading screen, a talk) comes after; which of those a
    // dump catches depends on the machine's speed.
    std::vector<std::string> children = battleLayerChildren(run.out);
    ASSERT_GE(children.size(), 6u) << run.out.substr(0, 4000);
    children.resize(6);
    EXPECT_EQ(children, (std::vector<std::string>{"Layer[BattleStageLayer]", "Layer[BattleATLayer]",
                                                  "Layer[Sprite,BattlePartyStatusLayer]", "Layer[]",
                                                  "Layer[Battle::StageInfoLayer]", "DragControllerLayer[]"}));
    for (const char* secret : {"loopback-user-data-100000001", "loopback-str-key-100000001", "ldata="}) {
        EXPECT_EQ(run.out.find(secret), std::string::npos) << secret;
        EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
    }
}

// The first battle of the battle road dumped every 6 frames, so that no part of an action falls
// between two dumps: the dumps of scene 8 show, in order, the executor dashing to its target under
// the command's name, its attack, the hit's number, its dash back, and later an enemy dead with
// its drops.
TEST_F(HostProgramTest, TheBattleRoadsDumpsShowItsActionsPlayed)
{
    HostProcess run(battleRoadArgs("0.1"), _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.err;
    const std::size_t begin = run.out.find("scene 8 BattleScene");
    ASSERT_NE(begin, std::string::npos);
    const std::string battle = run.out.substr(begin, run.out.find("scene 4 WebScene", begin) - begin);
    std::size_t at = 0;
    for (const char* part : {" motion=dash-to-target", "text=\"Flame Edge\"", " motion=attack1",
                             "DamageValueTotalEffect", " motion=back-dash", " motion=dead"}) {
        std::size_t found = battle.find(part, at);
        EXPECT_NE(found, std::string::npos) << "in order in the battle's dumps: " << part;
        at = found == std::string::npos ? at : found;
    }
    EXPECT_NE(battle.find(" BattleCCBFxDamage pos="), std::string::npos) << "a hit effect";
    EXPECT_NE(battle.find(" BattleDropItemLayer pos="), std::string::npos) << "a drop";
}

// The run's log (its standard error) holds no warning or error line.
void expectNoWarningOrError(const std::string& err)
{
    for (const char* line : {"[warning]", "[error]"}) {
        EXPECT_EQ(err.find(line), std::string::npos) << err;
    }
}

// A node of that kind is shown (it and every parent visible) in the tree.
bool anyShown(const testsupport::DumpTree& tree, const std::string& kind)
{
    const std::vector<int> nodes = tree.ofKind(kind);
    return std::any_of(nodes.begin(), nodes.end(), [&](int node) { return tree.shown(node); });
}

// A node whose field has that value is shown (it and every parent visible) in the tree.
bool shownWith(const testsupport::DumpTree& tree, const std::string& field, const std::string& value)
{
    for (std::size_t i = 0; i < tree.nodes().size(); ++i) {
        if (tree.nodes()[i].field(field) == value && tree.shown(static_cast<int>(i))) {
            return true;
        }
    }
    return false;
}

// The tree dumps of a run's scene, from its line "scene ID ROOT" to the web scene's, each as its
// tree (ROOT is the scene's class, the first word of each of its dumps).
std::vector<testsupport::DumpTree> sceneDumps(const std::string& out, int id, const std::string& root)
{
    const std::size_t begin = out.find("scene " + std::to_string(id) + " " + root);
    std::vector<testsupport::DumpTree> dumps;
    if (begin == std::string::npos) {
        return dumps;
    }
    const std::size_t end = out.find("scene 4 WebScene", begin);
    const std::string scene = out.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    // A dump starts with its scene's line, at the margin; the trace's own lines are not part of it.
    const std::string first = root + " pos=";
    std::string dump;
    auto flush = [&] {
        if (!dump.empty()) {
            dumps.emplace_back(dump);
        }
        dump.clear();
    };
    for (std::size_t at = 0; at < scene.size();) {
        const std::size_t lineEnd = std::min(scene.find('\n', at), scene.size());
        const std::string line = scene.substr(at, lineEnd - at);
        at = lineEnd + 1;
        if (line.rfind(first, 0) == 0) {
            flush();
            dump = line + "\n";
        } else if (!dump.empty() && line.rfind(" ", 0) == 0) {
            dump += line + "\n";
        } else {
            flush();
        }
    }
    flush();
    return dumps;
}

// A scene's dumps from the first line `from` on, parted at the first line `at` after it: the dumps
// before that line and those after it (both empty when either line is missing).
struct DumpsAround {
    std::vector<testsupport::DumpTree> before;
    std::vector<testsupport::DumpTree> after;
};
DumpsAround sceneDumpsAround(const std::string& out, const std::string& from, const std::string& at, int id,
                             const std::string& root)
{
    DumpsAround parts;
    const std::size_t begin = out.find(from);
    const std::size_t split = begin == std::string::npos ? std::string::npos : out.find(at, begin);
    if (split == std::string::npos) {
        return parts;
    }
    parts.before = sceneDumps(out.substr(begin, split - begin), id, root);
    parts.after = sceneDumps(out.substr(begin), id, root);
    const std::size_t earlier = std::min(parts.before.size(), parts.after.size());
    parts.after.erase(parts.after.begin(), parts.after.begin() + static_cast<std::ptrdiff_t>(earlier));
    return parts;
}

// The children of the node at `index`, each as its kind: those one level below it.
std::vector<std::string> childKinds(const testsupport::DumpTree& tree, int index)
{
    std::vector<std::string> kinds;
    for (int below : tree.below(index)) {
        if (tree.parentOf(below) == index) {
            kinds.push_back(tree.nodes()[static_cast<std::size_t>(below)].kind);
        }
    }
    return kinds;
}

// The menu-frame script: the main road's start-up, then the first page's "Equipment" link into
// the menu scene, dumped every second. The last dump of that menu scene shows its frame: the
// background with the common picture, the contents container with the empty first layer (hidden)
// and the link's page above it, the header frame (130 high at the top) and the footer frame, each
// with its bar; the page keeps the header hidden, and its reply's footer shows the footer.
TEST_F(HostProgramTest, TheMenuFrameScriptShowsTheLinksPageInTheMenuFrame)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/menu-frame.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "1", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"scene 21 QOXScene", "scene 4 WebScene", "request POST mypage/index 200",
                                       "link followed: native://page/equipmentset/?category=1", "scene 21 QOXScene",
                                       "script passed: 12 steps"}),
              std::vector<std::string>{});

    // The sample pack holds every file the road asks for.
    expectNoWarningOrError(run.err);

    const std::size_t link = run.out.find("link followed: native://page/equipmentset/");
    ASSERT_NE(link, std::string::npos);
    const std::vector<testsupport::DumpTree> dumps = sceneDumps(run.out.substr(link), 21, "QOXScene");
    ASSERT_FALSE(dumps.empty()) << run.out;
    const testsupport::DumpTree& tree = dumps.back();
    EXPECT_EQ(childKinds(tree, 0), (std::vector<std::string>{"BackgroundLayer", "Layer", "HeaderLayer", "FooterLayer",
                                                             "KeyEventHandleLayer"}));
    auto frame = [&](const std::string& kind) -> const testsupport::DumpNode& {
        const std::vector<int> found = tree.ofKind(kind);
        static const testsupport::DumpNode none;
        return found.empty() ? none : tree.nodes()[static_cast<std::size_t>(found.front())];
    };
    auto index = [&](const std::string& kind) {
        const std::vector<int> found = tree.ofKind(kind);
        return found.empty() ? -1 : found.front();
    };
    EXPECT_EQ(childKinds(tree, index("BackgroundLayer")), std::vector<std::string>{"Sprite"});
    EXPECT_EQ(tree.nodes()[static_cast<std::size_t>(index("BackgroundLayer") + 1)].field("image"),
              "images/common/bg.jpg");

    const int container = tree.parentOf(index("QOXEquipmentSetListLayer"));
    ASSERT_GE(container, 0);
    EXPECT_EQ(tree.nodes()[static_cast<std::size_t>(container)].kind, "Layer");
    EXPECT_EQ(tree.parentOf(container), 0);
    EXPECT_EQ(childKinds(tree, container), (std::vector<std::string>{"KWLayer", "QOXEquipmentSetListLayer"}));
    EXPECT_FALSE(frame("KWLayer").visible()) << "the empty first layer";
    EXPECT_TRUE(frame("QOXEquipmentSetListLayer").visible());

    EXPECT_EQ(childKinds(tree, index("HeaderLayer")), std::vector<std::string>{"QOXHeader"});
    EXPECT_EQ(childKinds(tree, index("FooterLayer")), std::vector<std::string>{"QOXFooter"});
    EXPECT_FALSE(frame("HeaderLayer").visible()) << "the page keeps the header hidden";
    EXPECT_TRUE(frame("FooterLayer").visible()) << "the page's reply brings the footer";
    EXPECT_EQ(frame("HeaderLayer").field("pos"), "(0,830)");
    EXPECT_EQ(frame("HeaderLayer").field("size"), "(640,130)");
}

// What the dumps of the battle-directions script showed of one action, dump after dump.
struct DumpedAction {
    unsigned unit = 0;
    std::vector<std::string> motions; // repeats dropped
    std::set<std::string> preludes;   // the texts of the cut-in or serif before and during it
    bool hit = false;
    std::set<std::string> numbers;
    std::string hpBefore;
    std::string hpAfter;
    float barBefore = -1.0f;
    float barAfter = -1.0f;
    int drops = 0;
};

// Reads the road battle's dumps into its actions: the units 1 to 3 act (dash-to-target, attack1,
// back-dash) on the enemies 11 and 12, each enemy taken until it dies.
class RoadDumpReader {
public:
    static constexpr const char* kDrop = "BattleDropItemLayer";

    void read(const testsupport::DumpTree& tree)
    {
        std::map<unsigned, std::string> motions;
        for (unsigned number : {1u, 2u, 3u, 11u, 12u}) {
            const testsupport::DumpNode* view = tree.view(number);
            if (view == nullptr) {
                continue;
            }
            motions[number] = view->field("motion");
            if (!_homes.count(number) && motions[number].rfind("idling", 0) == 0) {
                _homes[number] = {view->x(), view->y()};
            }
            if (number > 10 && motions[number] == "dead") {
                _dead.insert(number);
                dropsAfterDeath[number] =
                    std::max(dropsAfterDeath[number], tree.countBelow(tree.viewOf(number), kDrop));
            }
        }
        for (const char* kind : {"CharacterCutinV3Effect", "CharacterSerifEffect"}) {
            for (int prelude : tree.ofKind(kind)) {
                for (const std::string& text : tree.shownTexts(prelude)) {
                    _preludes.insert(text);
                }
            }
        }
        unsigned actor = 0;
        for (unsigned unit : {1u, 2u, 3u}) {
            const std::string& motion = motions[unit];
            if (motion == "dash-to-target" || motion == "attack1" || motion == "back-dash") {
                actor = unit;
            }
        }
        if (actor == 0) {
            checkHomes(tree);
            _inAction = false;
            return;
        }
        if (!_inAction) {
            _inAction = true;
            _target = _dead.count(11) ? 12 : 11;
            DumpedAction action;
            action.unit = actor;
            const testsupport::HitPoints before = hitPoints(tree);
            action.hpBefore = before.number;
            action.barBefore = before.bar;
            actions.push_back(action);
        }
        DumpedAction& action = actions.back();
        if (action.motions.empty() || action.motions.back() != motions[actor]) {
            action.motions.push_back(motions[actor]);
        }
        action.preludes.insert(_preludes.begin(), _preludes.end());
        _preludes.clear();
        for (int hit : tree.ofKind("BattleCCBFxDamage")) {
            action.hit = action.hit || (tree.shown(hit) && overTarget(tree.nodes()[static_cast<std::size_t>(hit)]));
        }
        for (int number : tree.ofKind("DamageValueTotalEffect")) {
            if (overTarget(tree.nodes()[static_cast<std::size_t>(number)])) {
                for (const std::string& text : tree.shownTexts(number)) {
                    action.numbers.insert(text);
                }
            }
        }
        const testsupport::HitPoints now = hitPoints(tree);
        action.hpAfter = now.number;
        action.barAfter = now.bar;
        action.drops = std::max(action.drops, tree.countBelow(tree.viewOf(_target), kDrop));
    }

    std::vector<DumpedAction> actions;
    std::vector<std::string> away;
    std::map<unsigned, int> dropsAfterDeath;

private:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };

    testsupport::HitPoints hitPoints(const testsupport::DumpTree& tree) const
    {
        const Point home = _homes.count(_target) ? _homes.at(_target) : Point{};
        return testsupport::hitPointsAt(tree, home.x, home.y);
    }

    // Effects and numbers stand over the target: about its middle, within its 120-point height.
    bool overTarget(const testsupport::DumpNode& node) const
    {
        const Point home = _homes.count(_target) ? _homes.at(_target) : Point{};
        return std::fabs(node.x() - home.x) <= 30.0f && node.y() >= home.y && node.y() <= home.y + 120.0f;
    }

    void checkHomes(const testsupport::DumpTree& tree)
    {
        for (unsigned unit : {1u, 2u, 3u}) {
            const testsupport::DumpNode* view = tree.view(unit);
            auto home = _homes.find(unit);
            if (view != nullptr && home != _homes.end() &&
                (std::fabs(view->x() - home->second.x) > 1.0f || std::fabs(view->y() - home->second.y) > 1.0f)) {
                away.push_back("unit " + std::to_string(unit) + " away after action " + std::to_string(actions.size()));
            }
        }
    }

    std::map<unsigned, Point> _homes;
    std::set<unsigned> _dead;
    std::set<std::string> _preludes;
    bool _inAction = false;
    unsigned _target = 11;
};

// The battle-directions script: the road battle of the direction files (the one the headless road
// plays) on the embedded game server, with the random draws held at the middle. Its dumps of scene
// 8 show each action: the command's cut-in or serif, the dash, the attack in front
// of the target, the hit and its number on the target, the HP number and bar falling, the dash
// back, the units at home between actions, the enemies dying with their drops. The result it posts
// is checked inside the host, which prints only that the fields matched.
TEST_F(HostProgramTest, TheBattleDirectionsScriptShowsTheRoadBattleAndChecksItsResult)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/battle-directions.txt";
    // Every frame dumped (an interval below the frame's 1/60 s): a dead enemy's drops show for
    // three frames only.
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "0.016", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"request POST battle/start 200", "scene 8 BattleScene", "scene 4 WebScene",
                                       "request POST battleend/start 200",
                                       "post battleend/start: 15 fields as expected", "script passed: 17 steps"}),
              std::vector<std::string>{});

    RoadDumpReader reader;
    for (const testsupport::DumpTree& tree : sceneDumps(run.out, 8, "BattleScene")) {
        reader.read(tree);
    }
    struct Expected {
        unsigned unit;
        const char* prelude;
        const char* hpAfter;
    };
    const Expected road[] = {{1, "BlazeEdge", "0"}, {2, "Strike", "170"}, {3, "Strike", "0"}};
    ASSERT_EQ(reader.actions.size(), std::size(road));
    for (std::size_t i = 0; i < std::size(road); ++i) {
        const DumpedAction& action = reader.actions[i];
        SCOPED_TRACE("action " + std::to_string(i + 1));
        EXPECT_EQ(action.unit, road[i].unit);
        EXPECT_EQ(action.motions, (std::vector<std::string>{"dash-to-target", "attack1", "back-dash"}));
        EXPECT_EQ(action.preludes, std::set<std::string>{road[i].prelude});
        EXPECT_TRUE(action.hit) << "the hit effect plays on the target";
        EXPECT_EQ(action.numbers, std::set<std::string>{"170"});
        EXPECT_EQ(action.hpAfter, road[i].hpAfter);
        EXPECT_NE(action.hpBefore, action.hpAfter);
        EXPECT_LT(action.barAfter, action.barBefore) << "the HP bar falls";
        EXPECT_GE(action.drops, 1) << "the hit's HP drops fall from the target";
    }
    // Coins, mana and a box, beside the killing hit's HP drop, which lies there until the units
    // collect it after the action.
    EXPECT_EQ(reader.dropsAfterDeath, (std::map<unsigned, int>{{11, 4}, {12, 4}}));
    EXPECT_EQ(reader.away, std::vector<std::string>{}) << "the units stand at home between actions";
    for (const char* secret : {"loopback-user-data-100000001", "ldata="}) {
        EXPECT_EQ(run.out.find(secret), std::string::npos) << secret;
        EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
    }
}

// The tutorial overlay in one dump: the tutorial step its hidden step label shows ("[d]step : N";
// before the first step's start it still shows its initial "0") and the overlay's running timeline.
struct OverlayState {
    int step = 0;
    std::string timeline;
};

std::optional<OverlayState> overlayIn(const testsupport::DumpTree& tree)
{
    const std::vector<int> overlays = tree.ofKind("BattleTutoInfoLayer");
    if (overlays.empty()) {
        return std::nullopt;
    }
    OverlayState state;
    state.timeline = tree.nodes()[static_cast<std::size_t>(overlays.front())].field("timeline");
    const std::string label = "[d]step : ";
    for (int index : tree.below(overlays.front())) {
        const testsupport::DumpNode& node = tree.nodes()[static_cast<std::size_t>(index)];
        const std::string text = node.field("text");
        if (node.kind == "Label" && text.rfind(label, 0) == 0) {
            state.step = std::atoi(text.c_str() + label.size());
        }
    }
    return state;
}

// The tutorial-battle script: from a fresh install to the tutorial page's link, the tutorial battle
// (scene 9) through all its steps with the taps on the overlay and the five command choices, to
// the web scene, which posts the tutorial's result once. A dump every 6 frames catches every step:
// the shortest lasts 9 frames.
TEST_F(HostProgramTest, TheTutorialBattleScriptPlaysEveryStepAndPostsTheResultOnce)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/tutorial-battle.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "0.1", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://tutobattle", "request POST battle/tutobattle 200",
                                       "scene 9 BattleTutoScene", "scene 4 WebScene", "request POST tuto/index/2 200",
                                       "post tuto/index/2: 5 fields as expected", "script passed"}),
              std::vector<std::string>{});
    const std::string page = "request POST tuto/index/2 ";
    const std::size_t first = run.out.find(page);
    EXPECT_NE(first, std::string::npos);
    EXPECT_EQ(run.out.find(page, first + 1), std::string::npos) << "the tutorial's result is posted once";

    // Only the steps 1, 12, 55 and 61 have timelines of their own in the overlay's layout.
    const std::set<int> ownTimelines{1, 12, 55, 61};
    std::set<int> stepsShown;
    std::vector<std::string> faults;
    int step = 0;
    int lastLoading = -1;
    int firstWave = -1;
    std::vector<std::string> bossMotions; // repeats dropped
    std::set<int> bossAttackSteps;
    const std::vector<testsupport::DumpTree> dumps = sceneDumps(run.out, 9, "BattleTutoScene");
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        const testsupport::DumpTree& tree = dumps[i];
        for (int loading : tree.ofKind("BattleDataSettingLayer")) {
            if (tree.countBelow(loading, "BattleLoadingImageLayer") > 0) {
                lastLoading = static_cast<int>(i);
            }
        }
        const int boss = tree.viewOf(11);
        if (firstWave < 0 && boss >= 0 && tree.shown(boss)) {
            firstWave = static_cast<int>(i);
        }
        if (boss >= 0 && tree.shown(boss)) {
            const std::string motion = tree.nodes()[static_cast<std::size_t>(boss)].field("motion");
            if (!motion.empty() && (bossMotions.empty() || bossMotions.back() != motion)) {
                bossMotions.push_back(motion);
            }
        }
        const std::optional<OverlayState> overlay = overlayIn(tree);
        if (!overlay) {
            continue;
        }
        if (overlay->step < step) {
            faults.push_back("step " + std::to_string(overlay->step) + " after step " + std::to_string(step));
        }
        step = overlay->step;
        if (!tree.ofKind("BattleCCBEffectStage").empty()) {
            bossAttackSteps.insert(step);
        }
        if (overlay->timeline.empty()) {
            continue;
        }
        stepsShown.insert(step);
        const std::string own = "step_" + std::to_string(ownTimelines.count(step) ? step : 0) + "_";
        const std::string phase = overlay->timeline.substr(std::min(own.size(), overlay->timeline.size()));
        if (overlay->timeline.rfind(own, 0) != 0 || (phase != "intro" && phase != "loop" && phase != "end")) {
            faults.push_back("step " + std::to_string(step) + " shows " + overlay->timeline);
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    // Every step up to the last explanation shows its timeline; step 62 ends the battle at once.
    std::set<int> everyStep;
    for (int n = 0; n <= 61; ++n) {
        everyStep.insert(n);
    }
    EXPECT_EQ(stepsShown, everyStep);
    EXPECT_GE(lastLoading, 0) << "the loading screen shows";
    EXPECT_LT(lastLoading, firstWave) << "the loading screen is gone before the first wave shows";
    // The third wave's enemy 11, the boss, falls to the last attack and rises again (shown in
    // the dumps); its last attack plays on the stage while step 60 waits for it.
    EXPECT_EQ(std::count(bossMotions.begin(), bossMotions.end(), "entry"), 3) << "an enemy 11 a wave";
    const auto bossWave = std::find(bossMotions.rbegin(), bossMotions.rend(), "entry").base();
    const auto dead = std::find(bossWave, bossMotions.end(), "dead");
    EXPECT_NE(dead, bossMotions.end()) << "the boss dies";
    EXPECT_NE(std::find(dead, bossMotions.end(), "resurrection"), bossMotions.end()) << "and is revived";
    EXPECT_EQ(bossAttackSteps, std::set<int>{60});
}

// What two runs of a script must share: standard output without the first line (it names the
// run's own writable folder and the server's port), the tree dumps kept or dropped, and the
// closing line without its wall time.
std::string traceOf(const std::string& out, bool keepDumps)
{
    std::string trace;
    std::size_t at = out.find('\n');
    at = at == std::string::npos ? out.size() : at + 1;
    while (at < out.size()) {
        const std::size_t end = std::min(out.find('\n', at), out.size());
        std::string line = out.substr(at, end - at);
        at = end + 1;
        if (!keepDumps && line.find(" pos=(") != std::string::npos) {
            continue;
        }
        if (line.rfind("duskhollow-host: ", 0) == 0) {
            line = line.substr(0, line.rfind(" in "));
        }
        trace += line + "\n";
    }
    return trace;
}

// The first line where two traces part, for a failure message.
std::string firstDifference(const std::string& a, const std::string& b)
{
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        ++at;
    }
    const std::size_t start = a.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    return "first run: \"" + a.substr(from, a.find('\n', from) - from) + "\"\nthe other: \"" +
           b.substr(from, b.find('\n', from) - from) + "\"";
}

// The unit list script: my page's "Units" link opens the unit list (menu page 5) in the menu scene;
// its list arrives and the linked unit's detail panel opens over the grid; the panel's lock and the
// sort panel's choice go to the server with their fields. The dumps show the grid of the dozen units
// with the panel over it, then without it once a tap beside it has closed it.
TEST_F(HostProgramTest, TheUnitListScriptOpensTheLinkedUnitAndSendsLockAndSort)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/unit-list-base.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "1", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"request POST ver/cdvCard 200", "request POST ver/cdvCommand 200",
                                       "link followed: native://page/listcard/?card_id=3000000042", "scene 21 QOXScene",
                                       "request POST mycardj/getCardData 200",
                                       "request POST mycardj/lock 200 fields ldata,cardId,",
                                       "post mycardj/lock: 1 fields as expected", "request POST mycardj/sort 200",
                                       "post mycardj/sort: 7 fields as expected", "script passed: 24 steps"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    const std::size_t link = run.out.find("link followed: native://page/listcard/");
    ASSERT_NE(link, std::string::npos);
    const std::vector<testsupport::DumpTree> dumps = sceneDumps(run.out.substr(link), 21, "QOXScene");
    ASSERT_FALSE(dumps.empty()) << run.out;
    // Units with a picture: the grid's icons of the dozen units the list holds.
    auto shownUnits = [](const testsupport::DumpTree& tree) {
        int shown = 0;
        for (int icon : tree.ofKind("QOXUnitIcon")) {
            shown += tree.shown(icon) ? 1 : 0;
        }
        return shown;
    };
    auto panelShown = [](const testsupport::DumpTree& tree) {
        const std::vector<int> panels = tree.ofKind("QOXUnitListDetailLayer");
        return std::any_of(panels.begin(), panels.end(), [&](int panel) { return tree.shown(panel); });
    };
    const auto withPanel = std::find_if(dumps.begin(), dumps.end(), panelShown);
    ASSERT_NE(withPanel, dumps.end()) << "the linked unit's panel";
    EXPECT_FALSE(withPanel->ofKind("QOXUnitListLayer").empty());
    EXPECT_FALSE(panelShown(dumps.back())) << "closed by the tap beside it";
    EXPECT_GE(shownUnits(dumps.back()), 12);
}

// The unit list page's script: the list shows its grid under the mode buttons with the sort label,
// the unit count, the hint strip and the footer; a tap on a unit opens its card in a modal layer; in
// the lock mode a tap tells the server; the material list opens in a dialog and closes; the footer's
// home button leads back to the web scene.
TEST_F(HostProgramTest, TheUnitListPageScriptShowsTheGridAndLocksAndLeavesByTheFooter)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/unit-list.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "1", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(
        missingInOrder(run.out,
                       {"link followed: native://page/listcard/?card_id=3000000042", "scene 21 QOXScene",
                        "request POST mycardj/getCardData 200", "request POST mycardj/lock 200 fields ldata,cardId,",
                        "post mycardj/lock: 1 fields as expected", "scene 4 ", "script passed: 34 steps"}),
        std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    const std::size_t link = run.out.find("link followed: native://page/listcard/");
    ASSERT_NE(link, std::string::npos);
    const std::vector<testsupport::DumpTree> dumps = sceneDumps(run.out.substr(link), 21, "QOXScene");
    ASSERT_FALSE(dumps.empty()) << run.out;
    // The page as it stands before any card: its rows, labels, hints and footer.
    const auto page = std::find_if(dumps.begin(), dumps.end(), [&](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXUnitListLayer") && anyShown(tree, "QOXUnitIconTableCell");
    });
    ASSERT_NE(page, dumps.end());
    for (const char* kind : {"QOXUnitListSelectLayer", "QOXUnitPickerByUnitList", "QOXPageHintDisplay", "QOXFooter"}) {
        EXPECT_TRUE(anyShown(*page, kind)) << kind;
    }
    EXPECT_GE(page->ofKind("QOXUnitIconTableCell").size(), 4u) << "three rows of units under a spacer row";
    const std::vector<std::string> texts = page->shownTexts();
    for (const char* text : {"Level\u25BC", "12 / 100", "Sort"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    EXPECT_TRUE(std::any_of(dumps.begin(), dumps.end(), [&](const testsupport::DumpTree& tree) {
        return anyShown(tree, "ModalCloseInTapLayer");
    })) << "a unit's card in its modal layer";
    const auto materials = std::find_if(dumps.begin(), dumps.end(), [&](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXUnitMateListDialog");
    });
    ASSERT_NE(materials, dumps.end()) << "the material list";
    EXPECT_FALSE(anyShown(dumps.back(), "QOXUnitMateListDialog")) << "closed by its button";
}

// The training script: my page's "Training" link opens the base list (menu page 7), a unit's tap
// its base page in the web scene, whose link opens the material list (menu page 8); its decision
// opens the confirmation (menu page 9), which asks the server for its verdict, and deciding again
// opens the training page, whose link plays the training result (scene 16) back to the web scene.
TEST_F(HostProgramTest, TheTrainingScriptWalksTheThreePagesToTheResult)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/training.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://page/listmixbase/", "scene 21 QOXScene",
                                       "request POST mixj/base 200", "scene 4 WebScene",
                                       "request POST mix/set_base/3000000042/ 200",
                                       "link followed: native://page/listmixmate/", "request POST mixj/mates 200",
                                       "request POST mixj/conf/ 200", "scene 4 WebScene", "request POST mix/mixed/ 200",
                                       "link followed: native://mix/mixj%2Fresult%2F1", "scene 16 UnitMixScene",
                                       "request POST mixj/result/1 200", "scene 4 WebScene", "script passed: 40 steps"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);
}

// The party-building script: my page's "Party" link opens the party-building page (menu page 15)
// for party 1; two units tapped into the free slots, the leader's slot dragged onto slot 3, and the
// footer's home button asking first; "Set Changes" sends the party in slot order and the home page
// follows. The dumps show the page with its party picker and the confirmation dialog over it.
TEST_F(HostProgramTest, ThePartyBuildingScriptFillsSwapsAndSavesThePartyBeforeLeaving)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/party-building.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "1", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://page/listdeckall/?deck_no=1", "scene 21 QOXScene",
                                       "request POST mycardj/getCardDataWithDeckAll/ 200 fields ldata,deck_no,",
                                       "request POST mycardj/setAll 200 fields ldata,deck_no,",
                                       "post mycardj/setAll: 5 fields as expected", "scene 4 ",
                                       "script passed: 25 steps"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    const std::size_t link = run.out.find("link followed: native://page/listdeckall/");
    ASSERT_NE(link, std::string::npos);
    const std::vector<testsupport::DumpTree> dumps = sceneDumps(run.out.substr(link), 21, "QOXScene");
    ASSERT_FALSE(dumps.empty()) << run.out;
    const auto page = std::find_if(dumps.begin(), dumps.end(), [&](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXUnitListDeckAllLayer") && anyShown(tree, "QOXUnitPickerByDeck");
    });
    ASSERT_NE(page, dumps.end()) << "the page with its party picker";
    EXPECT_TRUE(anyShown(*page, "QOXUnitListDeckAllSelectLayer"));
    EXPECT_TRUE(std::any_of(dumps.begin(), dumps.end(), [&](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXInfoDialog");
    })) << "the confirmation before leaving";
}

// The evolution, limit-break and sell script: my page's "Evolution" link opens the evolution base
// list (menu page 10), where the Ember Lancer's tap shows its divided evolution in the material
// panel (two results, the second covered: one Training Stone is held, it needs two) before the
// decision opens its evolution page; then the limit-break pages with the base page's materials and
// the sell page's sale (its dialog is the script's own step). The dumps show the panel for the
// selected unit.
TEST_F(HostProgramTest, TheEvolutionLimitBreakAndSellScriptShowsThePanelAndSendsTheSale)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/evolution-limit-break-sell.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "1", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://page/listevobase/", "request POST evoj/base 200",
                                       "request POST evo/conf/3000000042/ 200",
                                       "link followed: native://page/listbreakbase/",
                                       "request POST breakthroughj/base 200",
                                       "request POST breakthrough/set_base/5000000105/ 200",
                                       "link followed: native://page/listbreakmate/?mates=5000000112_5000000106",
                                       "request POST breakthroughj/mates 200", "request POST breakthrough/conf/ 200",
                                       "link followed: native://page/listsell/",
                                       "request POST mycardj/getCardDataWithSell 200",
                                       "post mycardj/sell: 1 fields as expected", "request POST mycard/sold 200",
                                       "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    const std::size_t link = run.out.find("link followed: native://page/listevobase/");
    ASSERT_NE(link, std::string::npos);
    const std::vector<testsupport::DumpTree> dumps = sceneDumps(run.out.substr(link), 21, "QOXScene");
    ASSERT_FALSE(dumps.empty()) << run.out;
    // The divided panel's result places are 84 points square; a shown cover marks a result whose
    // materials are lacking.
    auto resultPlaces = [](const testsupport::DumpTree& tree, bool covered) {
        int count = 0;
        for (int index = 0; index < static_cast<int>(tree.nodes().size()); ++index) {
            const testsupport::DumpNode& node = tree.nodes()[index];
            if (node.kind != "Node" || node.field("size") != "(84,84)" || !tree.shown(index)) {
                continue;
            }
            bool hasShownCover = false;
            for (int child : tree.below(index)) {
                const testsupport::DumpNode& sprite = tree.nodes()[child];
                hasShownCover = hasShownCover ||
                                (sprite.field("tag") == "102" && sprite.line.find("unit_icon_black") != std::string::npos &&
                                 tree.shown(child));
            }
            count += hasShownCover == covered ? 1 : 0;
        }
        return count;
    };
    EXPECT_TRUE(std::any_of(dumps.begin(), dumps.end(), [&](const testsupport::DumpTree& tree) {
        return !tree.ofKind("QOXUnitListEvoBaseLayer").empty() && resultPlaces(tree, false) == 1 &&
               resultPlaces(tree, true) == 1;
    })) << "the Lancer's two evolutions in the panel, the second covered";
}

// The equipment script: the spear's page opens the equipment target page (menu page 13) for it,
// whose panel shows the spear with the Lancer who wears it; the Dusk Blade's tap gives it the spear
// and the result dialog compares its stats; then the unit equipment page (menu page 14) shows four
// units wearing equipment, and the release of every kind draws the server's list again, in which
// one unit still wears its ring.
TEST_F(HostProgramTest, TheEquipmentScriptEquipsAUnitAndTakesEveryKindOffEveryUnit)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/equipment.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "1", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://page/listselectequip/?eq_id=7000000001",
                                       "request POST mycardj/getCardDataWithEquip/7000000001 200",
                                       "request POST eqj/eqd/ 200 fields ldata,card_id,armor_id,accessory_id,"
                                       "weapon_id,need_card_param,",
                                       "post eqj/eqd/: 5 fields as expected", "scene 4 WebScene",
                                       "link followed: native://page/listunitequip/",
                                       "request POST mycardj/getCardDataWithEquipCard/ 200",
                                       "request POST mycardj/releasAllEquip/4 200", "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    const std::size_t target = run.out.find("link followed: native://page/listselectequip/");
    ASSERT_NE(target, std::string::npos);
    const std::vector<testsupport::DumpTree> targetDumps = sceneDumps(run.out.substr(target), 21, "QOXScene");
    EXPECT_TRUE(std::any_of(targetDumps.begin(), targetDumps.end(), [](const testsupport::DumpTree& tree) {
        const std::vector<std::string> texts = tree.shownTexts();
        auto has = [&](const char* text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
        return anyShown(tree, "QOXUnitListEquipLayer") && anyShown(tree, "QOXEquipmentParamNode") &&
               has("Ember Spear+5") && has("Equipped");
    })) << "the spear's panel with its wearer";
    EXPECT_TRUE(std::any_of(targetDumps.begin(), targetDumps.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXUnitEquipResultDialog");
    })) << "the result dialog";

    // A unit wearing equipment shows the equipment mark on its icon.
    auto wornMarks = [](const testsupport::DumpTree& tree) {
        int count = 0;
        for (int index : tree.ofKind("Sprite")) {
            count += tree.shown(index) && tree.nodes()[index].line.find("image=\"phtml/sp/image/com/icon_e.png\"") != std::string::npos &&
                             tree.nodes()[tree.parentOf(index)].kind == "QOXUnitIcon"
                         ? 1
                         : 0;
        }
        return count;
    };
    const std::size_t units = run.out.find("link followed: native://page/listunitequip/");
    const std::size_t release = run.out.find("request POST mycardj/releasAllEquip/4");
    ASSERT_NE(units, std::string::npos);
    ASSERT_NE(release, std::string::npos);
    const std::vector<testsupport::DumpTree> before =
        sceneDumps(run.out.substr(units, release - units), 21, "QOXScene");
    ASSERT_FALSE(before.empty()) << run.out;
    EXPECT_EQ(wornMarks(before.back()), 4) << "four units wear equipment before the release";
    const std::vector<testsupport::DumpTree> after = sceneDumps(run.out.substr(units), 21, "QOXScene");
    const auto lastList = std::find_if(after.rbegin(), after.rend(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXUnitListEquipUnitLayer");
    });
    ASSERT_NE(lastList, after.rend());
    EXPECT_EQ(wornMarks(*lastList), 1) << "the list the release sends back";
}

// The direction-scenes script: my page's "Direction results" page links the equipment make (15),
// the equipment refine (14) and the beginner-mission (19) scenes; each posts for its document,
// plays its layers in order and, on the last tap, the web scene asks for the document's result URL.
TEST_F(HostProgramTest, TheDirectionScenesScriptPlaysEachSceneToItsResultPage)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/direction-scenes.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://make/eqmakej%2Fresult%2F1", "scene 15 EquipMakeScene",
                                       "request POST eqmakej/result/1 200 fields ldata,ver,ver_mst,type,pfid,size",
                                       "request POST equipmake/after 200",
                                       "link followed: native://pudding/eqrefinej%2Fresult%2F1",
                                       "scene 14 EquipRefineScene",
                                       "request POST eqrefinej/result/1 200 fields ldata,ver,ver_mst,type,pfid,size",
                                       "request POST equiprefine/after 200",
                                       "link followed: native://bm/bmj%2Fresult%2F3", "scene 19 BeginnerMissionScene",
                                       "request POST bmj/result/3 200 fields ldata,ver,ver_mst,type,pfid,size",
                                       "request POST beginnermission/index 200", "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);
}

// The party-page script, dumped every second: the parties page's link opens the party page (menu
// page 16) in the menu scene; it asks for every party at once, shows the number column and the main
// party's sheet, sends the exchanged slot order and the home party one way, and logs nothing amiss.
TEST_F(HostProgramTest, ThePartyPageScriptExchangesTwoSlotsAndSetsTheHomeParty)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/party-page.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "1", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://page/deck/?deck_tab=2", "scene 21 QOXScene",
                                       "request POST mycardj/getDeckData/0/ 200 fields ldata,",
                                       "request POST mycardj/setAll/ 200 fields ldata,deck_no,deck1,deck2,deck3,",
                                       "post mycardj/setAll/: 4 fields as expected",
                                       "request POST mycardj/setHomeDeck 200 fields ldata,deck_no,",
                                       "post mycardj/setHomeDeck: 1 fields as expected", "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    const std::size_t link = run.out.find("link followed: native://page/deck/");
    ASSERT_NE(link, std::string::npos);
    const std::vector<testsupport::DumpTree> dumps = sceneDumps(run.out.substr(link), 21, "QOXScene");
    ASSERT_FALSE(dumps.empty()) << run.out;
    for (const char* kind : {"QOXDeckLayer", "QOXDeckUILayer", "QOXDeckNumberScrollLayer", "QOXDeckUnitListLayer"}) {
        EXPECT_TRUE(anyShown(dumps.back(), kind)) << kind;
    }
}

// The gardening script, dumped every second: my page's link opens the gardening page (menu page 2)
// in the menu scene; it asks for its garden, shows the garden above the warehouse, takes a sky and
// a still object from the shelves, moves and removes objects and posts the arrangement, and logs
// nothing amiss.
TEST_F(HostProgramTest, TheGardeningScriptArrangesTheGardenAndSavesIt)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/gardening.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "1", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://page/gardening/", "scene 21 QOXScene",
                                       "request POST gardeningj/getData 200 fields ldata,",
                                       "request POST gardeningj/save 200 fields ldata,garden,",
                                       "post gardeningj/save: 1 fields as expected", "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    const std::size_t link = run.out.find("link followed: native://page/gardening/");
    ASSERT_NE(link, std::string::npos);
    const std::vector<testsupport::DumpTree> dumps = sceneDumps(run.out.substr(link), 21, "QOXScene");
    ASSERT_FALSE(dumps.empty()) << run.out;
    for (const char* kind : {"GardeningLayer", "GardenBGLayer", "GardenLayer", "WareHouseLayer", "GardeningIcon"}) {
        EXPECT_TRUE(anyShown(dumps.back(), kind)) << kind;
    }
}

// The home-page script, dumped every second: my page's link opens the home page (menu page 1) in
// the menu scene; its document brings the garden, the controls and the login bonus, a long press
// opens a unit's card, the "Garden" button opens the editor, whose ground row buys the Moon Lake,
// and finishing the edit saves it; nothing amiss is logged.
TEST_F(HostProgramTest, TheHomePageScriptShowsTheGardenAndSavesABoughtGround)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/home-page.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "1", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://page/mypage/", "scene 21 QOXScene",
                                       "request POST mypagej/getData 200 fields ldata,launch_home_edit,",
                                       "request POST gardeneditj/getData 200 fields ldata,",
                                       "request POST gardeneditj/buyGardenItem 200 fields ldata,garden_id,",
                                       "post gardeneditj/buyGardenItem: 1 fields as expected",
                                       "request POST gardeneditj/updateGardenItems 200 fields ldata,back_item_id,",
                                       "post gardeneditj/updateGardenItems: 3 fields as expected", "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    const std::size_t link = run.out.find("link followed: native://page/mypage/");
    ASSERT_NE(link, std::string::npos);
    const std::vector<testsupport::DumpTree> dumps = sceneDumps(run.out.substr(link), 21, "QOXScene");
    ASSERT_FALSE(dumps.empty()) << run.out;
    for (const char* kind : {"QOXMyPageLayer", "HomeGarden", "GardenLayer", "QOXMyPageUILayer", "QOXBannerBoard"}) {
        EXPECT_TRUE(anyShown(dumps.back(), kind)) << kind;
    }
    // On the way: the bonus, the unit card, the editor's row and the purchase dialog were shown.
    for (const char* kind : {"QOXLoginSheetLayer", "GardenUnitDetailLayer", "GardenEditMenuTable",
                             "GardenEditPurchaseDialog"}) {
        bool seen = false;
        for (const testsupport::DumpTree& dump : dumps) {
            seen = seen || anyShown(dump, kind);
        }
        EXPECT_TRUE(seen) << kind;
    }
    EXPECT_FALSE(anyShown(dumps.back(), "GardenEditLayer")) << "the edit is over";
}

// The equipment-pages script, dumped every second: my page's "Equipment" link opens the equipment
// set page (menu page 20) for the Ember Lancer, which shows itself with its reply: the slot panels
// and the weapon slot's picker; the Iron Sword's second tap saves the unit's slots one way, the next
// button brings the Tide Archer's page, and the decision's save leads to my page by its return URL.
// Then the equipment list page (menu page 19) shows the weapons' rows with the sword; nothing amiss
// is logged.
TEST_F(HostProgramTest, TheEquipmentPagesScriptDressesTwoUnitsAndListsTheWeapons)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/equipment-pages.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "1", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://page/equipmentset/?category=1&card_id=3000000042",
                                       "scene 21 QOXScene", "request POST eqj/set/ 200 fields ldata,",
                                       "request POST eqj/eqd 200 fields ldata,card_id,weapon_id,armor_id,accessory_id,",
                                       "post eqj/eqd: 4 fields as expected", "request POST eqj/set/5000000101 200",
                                       "request POST eqj/eqd 200", "scene 4 WebScene",
                                       "post eqj/eqd: 4 fields as expected", " mypage/index 200",
                                       "link followed: native://page/listequipment/",
                                       "request POST eqj/getList 200 fields ldata,", "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    auto shownText = [](const testsupport::DumpTree& tree, const std::string& text) {
        const std::vector<std::string> texts = tree.shownTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    // The page's dumps up to the next unit's request are the Lancer's, the rest the Archer's.
    const DumpsAround units = sceneDumpsAround(run.out, "link followed: native://page/equipmentset/",
                                               "request POST eqj/set/5000000101", 21, "QOXScene");
    const std::vector<testsupport::DumpTree>& lancer = units.before;
    const std::vector<testsupport::DumpTree>& archer = units.after;
    ASSERT_FALSE(lancer.empty()) << run.out;
    ASSERT_FALSE(archer.empty()) << run.out;
    EXPECT_TRUE(std::any_of(lancer.begin(), lancer.end(), [&](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXEquipmentSetListPicker") && anyShown(tree, "QOXEquipmentSetParamNode") &&
               shownText(tree, "Lv.24 Ember Lancer") && shownText(tree, "2 / 2");
    })) << "the Lancer's weapon slot with its picker";
    EXPECT_TRUE(shownText(lancer.back(), "Lv.24 Ember Lancer"));
    EXPECT_FALSE(anyShown(lancer.back(), "QOXEquipmentSetListPicker")) << "the confirmed pick ends in the overview";
    for (const char* worn : {"Iron Sword+2", "Leather Vest+3"}) {
        EXPECT_TRUE(shownText(lancer.back(), worn)) << "the overview's panels: " << worn;
    }
    EXPECT_FALSE(shownText(lancer.back(), "Ember Spear+5")) << "the sword took the spear's slot";

    EXPECT_TRUE(std::any_of(archer.begin(), archer.end(), [&](const testsupport::DumpTree& tree) {
        return shownText(tree, "Lv.18 Tide Archer") && shownText(tree, "1 / 1");
    })) << "the next unit's page";

    const std::size_t list = run.out.find("link followed: native://page/listequipment/");
    ASSERT_NE(list, std::string::npos);
    const std::vector<testsupport::DumpTree> rows = sceneDumps(run.out.substr(list), 21, "QOXScene");
    ASSERT_FALSE(rows.empty()) << run.out;
    EXPECT_TRUE(anyShown(rows.back(), "QOXEquipmentListLayer"));
    EXPECT_TRUE(anyShown(rows.back(), "QOXEquipmentListSelectLayer"));
    for (const char* text : {"8 / 100", "Iron Sword+2", "Ember Spear+5", "Tide Bow+2"}) {
        EXPECT_TRUE(shownText(rows.back(), text)) << text;
    }
    EXPECT_FALSE(shownText(rows.back(), "Leather Vest+3")) << "the weapons alone";
}

// The gacha-draw script, dumped every half second: the summon page's three draws each post for their
// document in scene 12 and end in the web scene's request of the URL the draw chose. The one-unit
// draw shows the doors, then the card with the drawn unit's name; the three-unit draw reaches the
// list of drawn units after its cards; the retry draw skips to the list and leaves by its prompt.
TEST_F(HostProgramTest, TheGachaDrawScriptPlaysEachDrawToItsPage)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/gacha-draw.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "0.5", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://gacha/gachaj%2Fdraw%2F1", "scene 12 GachaScene",
                                       "request POST gachaj/draw/1 200 fields ldata,ver,ver_mst,type,pfid,size",
                                       "scene 4 WebScene", "request POST gacha/result 200",
                                       "link followed: native://gacha/gachaj%2Fdraw%2F3", "scene 12 GachaScene",
                                       "request POST gachaj/draw/3 200 fields ldata,ver,ver_mst,type,pfid,size",
                                       "scene 4 WebScene", "request POST gacha/result 200",
                                       "link followed: native://gacha/gachaj%2Fdraw%2Fretry", "scene 12 GachaScene",
                                       "request POST gachaj/draw/retry 200 fields ldata,ver,ver_mst,type,pfid,size",
                                       "scene 4 WebScene", "request POST gacha/retry 200", "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    auto drawDumps = [&](const char* link) {
        const std::size_t at = run.out.find(std::string("link followed: native://gacha/") + link);
        return at == std::string::npos ? std::vector<testsupport::DumpTree>{}
                                       : sceneDumps(run.out.substr(at), 12, "GachaScene");
    };
    auto shownText = [](const testsupport::DumpTree& tree, const std::string& text) {
        return shownWith(tree, "text", text);
    };
    auto anyDump = [](const std::vector<testsupport::DumpTree>& dumps, auto&& test) {
        return std::any_of(dumps.begin(), dumps.end(), test);
    };

    const std::vector<testsupport::DumpTree> once = drawDumps("gachaj%2Fdraw%2F1");
    ASSERT_FALSE(once.empty()) << run.out;
    EXPECT_TRUE(anyShown(once.front(), "GachaLayer")) << "the doors first";
    EXPECT_TRUE(anyDump(once, [&](const testsupport::DumpTree& tree) {
        return anyShown(tree, "GachaResultLayer") && shownText(tree, "Gale Mage");
    })) << "the card of the drawn unit";

    const std::vector<testsupport::DumpTree> three = drawDumps("gachaj%2Fdraw%2F3");
    for (const char* name : {"Gale Mage", "Ember Lancer", "Tide Archer"}) {
        EXPECT_TRUE(anyDump(three, [&](const testsupport::DumpTree& tree) {
            return anyShown(tree, "GachaResultLayer") && shownText(tree, name);
        })) << name;
    }
    EXPECT_TRUE(anyDump(three, [](const testsupport::DumpTree& tree) { return anyShown(tree, "GachaUnitListLayer"); }));

    const std::vector<testsupport::DumpTree> retry = drawDumps("gachaj%2Fdraw%2Fretry");
    EXPECT_TRUE(anyDump(retry, [](const testsupport::DumpTree& tree) { return anyShown(tree, "GachaUnitListLayer"); }));
    EXPECT_FALSE(anyDump(retry, [](const testsupport::DumpTree& tree) { return anyShown(tree, "GachaResultLayer"); }))
        << "Skip on a draw of several units goes straight to the list";
}

// The gacha-pages script, dumped every half second: my page's two gacha links into the menu scene.
// The top page posts for its document and shows the first gacha under the opening dialog; the
// carousel's next button brings the second gacha's pictures and the previous one the first again;
// the first exec button's dialog leads into the one-unit draw (scene 12) and on to its result page.
// The detail page posts for the link's gacha and shows the featured unit and equipment (the
// unknown equipment dropped), the rarity-5 list above the rarity-4 list and the description.
TEST_F(HostProgramTest, TheGachaPagesScriptShowsTheTopPagesGachasDrawsAndTheDetailPage)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/gacha-pages.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "0.5", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://page/gachatop/", "scene 21 QOXScene",
                                       "request POST gachaj/index/ 200 fields ldata,ver,ver_mst,type,pfid,size",
                                       "scene 12 GachaScene",
                                       "request POST gachaj/draw/1 200", "scene 4 WebScene",
                                       "request POST gacha/result 200",
                                       "link followed: native://page/gachadetail/?gacha_type=1&gacha_id=2",
                                       "scene 21 QOXScene", "request POST gachaj/detail/1/2 200", "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    auto shownImage = [](const testsupport::DumpTree& tree, const std::string& image) {
        return shownWith(tree, "image", image);
    };
    auto pageDumps = [&](const char* link) {
        const std::size_t at = run.out.find(std::string("link followed: ") + link);
        return at == std::string::npos ? std::vector<testsupport::DumpTree>{}
                                       : sceneDumps(run.out.substr(at), 21, "QOXScene");
    };
    // The first dump at or after `from` that passes the test, or the end.
    auto firstFrom = [](const std::vector<testsupport::DumpTree>& dumps, std::size_t from, auto&& test) {
        for (std::size_t i = from; i < dumps.size(); ++i) {
            if (test(dumps[i])) {
                return i;
            }
        }
        return dumps.size();
    };

    const std::vector<testsupport::DumpTree> top = pageDumps("native://page/gachatop/");
    ASSERT_FALSE(top.empty()) << run.out;
    const std::string picture = "phtml/img/qox/gacha/top/";
    const std::size_t opened = firstFrom(top, 0, [&](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXGachaTopBannerNode") && anyShown(tree, "QOXRichInfoDialog") &&
               shownImage(tree, picture + "bg_1.png") && shownImage(tree, picture + "main_1.png");
    });
    ASSERT_LT(opened, top.size()) << "the first gacha under the opening dialog";
    const std::size_t second = firstFrom(top, opened, [&](const testsupport::DumpTree& tree) {
        return !anyShown(tree, "QOXRichInfoDialog") && shownImage(tree, picture + "bg_2.png") &&
               shownImage(tree, picture + "main_2.png") && !shownImage(tree, picture + "main_1.png");
    });
    ASSERT_LT(second, top.size()) << "the second gacha after the next button";
    const std::size_t back = firstFrom(top, second, [&](const testsupport::DumpTree& tree) {
        return shownImage(tree, picture + "bg_1.png") && !shownImage(tree, picture + "bg_2.png");
    });
    ASSERT_LT(back, top.size()) << "the first gacha again after the previous button";
    EXPECT_LT(firstFrom(top, back, [&](const testsupport::DumpTree& tree) {
                  return anyShown(tree, "QOXRichInfoDialog") && shownImage(tree, picture + "bg_1.png") &&
                         shownWith(tree, "text", "Summon") && shownWith(tree, "text", "Not now") &&
                         shownWith(tree, "image", picture + "btn_yes.png");
              }),
              top.size())
        << "the first exec button's dialog over the first gacha";
    EXPECT_TRUE(shownWith(top[opened], "text", "Rare units")) << "the first gacha's navigation text";
    EXPECT_TRUE(shownWith(top[opened], "image", picture + "banner_1.png"));
    EXPECT_EQ(top[opened].ofKind("QOXBanner").size(), 5u) << "three banners between copies of the last and the first";
    // The carousel's dots, one a gacha, and the exec buttons (260 x 96, one a draw) of the gacha shown.
    auto countBelow = [](const testsupport::DumpTree& tree, const std::string& parent, const std::string& kind,
                         const std::string& size) {
        int count = 0;
        for (int root : tree.ofKind(parent)) {
            for (int node : tree.below(root)) {
                const testsupport::DumpNode& found = tree.nodes()[static_cast<std::size_t>(node)];
                count += found.kind == kind && (size.empty() || found.field("size") == size) && tree.shown(node);
            }
        }
        return count;
    };
    EXPECT_EQ(countBelow(top[opened], "QOXGachaTopBannerNode", "MenuItemImage", ""), 3);
    EXPECT_EQ(countBelow(top[opened], "QOXGachaTopUILayer", "ControlButton", "(260,96)"), 2);
    EXPECT_EQ(countBelow(top[second], "QOXGachaTopUILayer", "ControlButton", "(260,96)"), 1);

    const std::vector<testsupport::DumpTree> detail = pageDumps("native://page/gachadetail/?gacha_type=1&gacha_id=2");
    ASSERT_FALSE(detail.empty()) << run.out;
    const testsupport::DumpTree& shown = detail.back();
    EXPECT_TRUE(anyShown(shown, "QOXGachaDetailLayer"));
    EXPECT_TRUE(anyShown(shown, "QOXInfoTextNode"));
    EXPECT_TRUE(anyShown(shown, "QOXUnitIncentiveNode"));
    EXPECT_TRUE(anyShown(shown, "QOXEquipmentIncentiveNode"));
    EXPECT_TRUE(shownImage(shown, "phtml/sp/image/eq/origin/4002.png")) << "the featured Ember Spear";
    std::vector<std::string> lists;
    for (int list : shown.ofKind("QOXUnitAddListNode")) {
        std::string entry;
        for (int below : shown.below(list)) {
            const std::string image = shown.nodes()[static_cast<std::size_t>(below)].field("image");
            if (!image.empty()) {
                entry += (entry.empty() ? "" : " ") + image.substr(image.rfind('/') + 1);
            }
        }
        lists.push_back(entry);
    }
    EXPECT_EQ(lists, (std::vector<std::string>{"line_new_5.png 10013.png 10011.png", "line_new_4.png 10012.png"}));
}

// The rewards-profile script, dumped every half second: my page's four reward links and its profile
// link into the menu scene. Each reward page posts for its document with the event id and shows its
// background, the prizes it knows (a unit and an equipment; the entry of no
// known kind left out) and its rows; the box page's opening is a request whose reply rebuilds the
// page with the box opened and the message in a dialog. The profile shows another player's card
// over the garden's units; the like goes out one way, the friend button's reply is the profile
// shown next, and back leads to my page; nothing amiss is logged.
TEST_F(HostProgramTest, TheRewardsProfileScriptShowsEachRewardPageOpensABoxAndBefriendsAProfile)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/rewards-profile.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "0.5", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://page/eventreward/?event_id=1", "scene 21 QOXScene",
                                       "request POST eventj/reward/1 200 fields ldata,", "scene 4 WebScene",
                                       "link followed: native://page/eventpointreward/?event_id=1",
                                       "request POST eventj/pointReward/1 200 fields ldata,", "scene 4 WebScene",
                                       "link followed: native://page/eventboxreward/?event_id=1",
                                       "request POST eventj/boxReward/1 200 fields ldata,",
                                       "request POST eventj/boxOpen/1/2 200 fields ldata,", "scene 4 WebScene",
                                       "link followed: native://page/pvprankingreward/?event_id=1",
                                       "request POST eventj/pvpRankingReward/1 200 fields ldata,", "scene 4 WebScene",
                                       "link followed: native://page/profile/",
                                       "request POST profj/getData 200 fields ldata,",
                                       "request POST profj/like/7 200 fields ldata,",
                                       "request POST profj/addFriend/7 200 fields ldata,", "scene 4 WebScene",
                                       " mypage/index 200", "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    auto pageDumps = [&](const std::string& link) {
        const std::size_t at = run.out.find("link followed: " + link);
        return at == std::string::npos ? std::vector<testsupport::DumpTree>{}
                                       : sceneDumps(run.out.substr(at), 21, "QOXScene");
    };
    auto shownCount = [](const testsupport::DumpTree& tree, const std::string& kind) {
        const std::vector<int> nodes = tree.ofKind(kind);
        return std::count_if(nodes.begin(), nodes.end(), [&](int node) { return tree.shown(node); });
    };
    const std::string pictures = "phtml/img/qox/event/page/";
    // The last dump of a reward page: the page with its own background, the two known prizes, its rows.
    struct RewardPage {
        const char* link;
        const char* kind;
        const char* page;
        const char* row;
        long rows;
        const char* text;
    };
    for (const RewardPage& page :
         {RewardPage{"native://page/eventreward/?event_id=1", "QOXEventRewardLayer", "reward", "QOXEventPointRewardNode",
                     3, "Until 31 January, 23:59"},
          RewardPage{"native://page/eventpointreward/?event_id=1", "QOXEventPointRewardLayer", "point",
                     "QOXEventPointRewardNode", 2, "12500"},
          RewardPage{"native://page/eventboxreward/?event_id=1", "QOXEventBoxRewardLayer", "box",
                     "QOXEventBoxRewardNode", 3, "1500"},
          RewardPage{"native://page/pvprankingreward/?event_id=1", "QOXPvPRankingRewardLayer", "ranking",
                     "QOXPvPRankingRewardNode", 3, "11th and below"}}) {
        SCOPED_TRACE(page.link);
        const std::vector<testsupport::DumpTree> dumps = pageDumps(page.link);
        ASSERT_FALSE(dumps.empty()) << run.out;
        const testsupport::DumpTree& shown = dumps.back();
        EXPECT_TRUE(anyShown(shown, page.kind));
        EXPECT_TRUE(shownWith(shown, "image", pictures + "bg_" + page.page + ".png")) << "the background";
        EXPECT_TRUE(anyShown(shown, "QOXUnitIncentiveNode")) << "the Gale Mage";
        EXPECT_TRUE(shownWith(shown, "image", "phtml/sp/image/eq/origin/4002.png")) << "the Ember Spear";
        EXPECT_EQ(shownCount(shown, page.row), page.rows);
        EXPECT_TRUE(shownWith(shown, "text", page.text));
    }

    // The box page before and after its opening: Box 2's confirmation asks first, the reply rebuilds
    // the page with fewer points and brings the opened message.
    const DumpsAround opening = sceneDumpsAround(run.out, "link followed: native://page/eventboxreward/",
                                                 "request POST eventj/boxOpen/1/2", 21, "QOXScene");
    const std::vector<testsupport::DumpTree>& before = opening.before;
    const std::vector<testsupport::DumpTree>& after = opening.after;
    ASSERT_FALSE(before.empty()) << run.out;
    ASSERT_FALSE(after.empty()) << run.out;
    EXPECT_TRUE(std::any_of(before.begin(), before.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXInfoDialog") && shownWith(tree, "text", "Open it") &&
               shownWith(tree, "text", "Not now") && shownWith(tree, "text", "2500");
    })) << "the confirmation over the page";
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXInfoDialog") && shownWith(tree, "text", "OK") &&
               shownWith(tree, "text", "Box 2 is open: the Ember Spear is in your gift box.") &&
               shownWith(tree, "text", "1500") && !shownWith(tree, "text", "2500");
    })) << "the opened message over the rebuilt page";
    EXPECT_FALSE(anyShown(after.back(), "QOXInfoDialog")) << "OK closed the message";

    // The ranking bands: the two with a ranking URL show their button to the ranking, the last none;
    // the line sits under them.
    const std::vector<testsupport::DumpTree> ranking = pageDumps("native://page/pvprankingreward/?event_id=1");
    ASSERT_FALSE(ranking.empty()) << run.out;
    const testsupport::DumpTree& bands = ranking.back();
    long buttons = 0;
    for (std::size_t i = 0; i < bands.nodes().size(); ++i) {
        buttons += bands.nodes()[i].field("text") == "Ranking" && bands.shown(static_cast<int>(i));
    }
    EXPECT_EQ(buttons, 2);
    EXPECT_TRUE(shownWith(bands, "image", pictures + "line.png"));

    // The profile: the card over the garden's units, the like counted at once, then the friend's
    // profile in its place.
    const std::vector<testsupport::DumpTree> profile = pageDumps("native://page/profile/");
    ASSERT_FALSE(profile.empty()) << run.out;
    EXPECT_TRUE(std::any_of(profile.begin(), profile.end(), [&](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXProfileUILayer") && anyShown(tree, "HomeGarden") &&
               shownCount(tree, "GardenImageSpine") == 4 && shownWith(tree, "text", "Mira") &&
               shownWith(tree, "text", "Ember Lancer") && shownWith(tree, "text", "4");
    })) << "the card of the Ember Lancer over the garden's three units and guest";
    EXPECT_TRUE(std::any_of(profile.begin(), profile.end(), [&](const testsupport::DumpTree& tree) {
        return shownWith(tree, "text", "Mira") && shownWith(tree, "text", "5") && anyShown(tree, "ProfileLikeEffect");
    })) << "the like counted at once";
    EXPECT_TRUE(shownWith(profile.back(), "text", "Mira, now a friend")) << "the friend button's profile";
    EXPECT_TRUE(shownWith(profile.back(), "text", "Tide Archer")) << "its unit";
    EXPECT_TRUE(shownWith(profile.back(), "text", "Friends"));
    EXPECT_EQ(shownCount(profile.back(), "GardenImageSpine"), 4) << "the garden stays behind the new profile";
}

// The tower script, dumped every half second: the quest page's "Tower" link opens the tower page,
// which asks for its tower and shows the map of floors; a tap on the open floor shows its
// confirmation; the battle check answered with a stamina shortage brings the recovery dialog, and
// answered normally posts the floor and starts the battle its link names; nothing amiss is logged.
TEST_F(HostProgramTest, TheTowerScriptShowsTheMapConfirmsAFloorAndStartsItsBattle)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/tower.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "0.5", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://page/manybattle/", "scene 21 QOXScene",
                                       "request POST manybattlej/index 200 fields ldata,",
                                       "request POST manybattlej/battleCheck 200 fields ldata,",
                                       "request POST manybattlej/battleCheck 200 fields ldata,",
                                       "request POST battle/start 200", "scene 8 BattleScene", "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    const std::size_t at = run.out.find("link followed: native://page/manybattle/");
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::vector<testsupport::DumpTree> dumps = sceneDumps(run.out.substr(at), 21, "QOXScene");
    ASSERT_FALSE(dumps.empty()) << run.out;
    auto anyDump = [&](const std::function<bool(const testsupport::DumpTree&)>& holds) {
        return std::any_of(dumps.begin(), dumps.end(), holds);
    };
    EXPECT_TRUE(anyDump([](const testsupport::DumpTree& tree) {
        return anyShown(tree, "ManyBattleLayer") && anyShown(tree, "MBTower") && anyShown(tree, "MBFloorCcb");
    })) << "the map of floors";
    EXPECT_TRUE(anyDump([](const testsupport::DumpTree& tree) { return anyShown(tree, "MBConfUILayer"); }))
        << "the floor's confirmation";
    EXPECT_TRUE(anyDump([](const testsupport::DumpTree& tree) {
        return anyShown(tree, "MBConfUILayer") && anyShown(tree, "QOXRecoveryActDialog");
    })) << "the recovery dialog over the confirmation";
}

// The story script, dumped every half second: the quest page's chapter link opens the story
// scene, which posts for its script and builds the stage (background, character slots, name plate,
// text window); taps walk the six messages and the last one leaves for the script's result page.
// My page's event link then opens the event summary, whose taps walk the talks to the closing
// timeline and back to the web scene; nothing amiss is logged.
TEST_F(HostProgramTest, TheStoryScriptWalksAChapterAndAnEventOpeningBackToTheWebScene)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/story.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "0.5", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://story/speakj%2Findex%2F2", "scene 13 SpeakScene",
                                       "request POST speakj/index/2 200 fields ldata,", "scene 4 WebScene",
                                       "request POST quest/index 200",
                                       "link followed: native://eventop/eventopj%2Findex%2F1",
                                       "scene 20 EventSummaryScene", "request POST eventopj/index/1 200 fields ldata,",
                                       "scene 4 WebScene", "request POST mypage/index 200", "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    const std::vector<testsupport::DumpTree> story = sceneDumps(run.out, 13, "SpeakScene");
    ASSERT_FALSE(story.empty()) << run.out;
    EXPECT_TRUE(std::any_of(story.begin(), story.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "SpeakBackgroundLayer") && anyShown(tree, "SpeakCharactorLayer") &&
               anyShown(tree, "SpeakNameLayer") && anyShown(tree, "SpeakTextLayer");
    })) << "the stage and the window";
    for (const char* line : {"Dusk settles over the hollow.", "Together, then."}) {
        EXPECT_TRUE(std::any_of(story.begin(), story.end(), [&](const testsupport::DumpTree& tree) {
            return shownWith(tree, "text", line);
        })) << line;
    }

    const std::vector<testsupport::DumpTree> opening = sceneDumps(run.out, 20, "EventSummaryScene");
    ASSERT_FALSE(opening.empty()) << run.out;
    EXPECT_TRUE(std::any_of(opening.begin(), opening.end(), [](const testsupport::DumpTree& tree) {
        const std::vector<int> layers = tree.ofKind("EventSummaryLayer");
        return std::any_of(layers.begin(), layers.end(), [&](int node) {
            return tree.shown(node) && tree.nodes()[static_cast<std::size_t>(node)].field("timeline") == "last";
        });
    })) << "the opening reaches its closing timeline";
}

// The collection script, dumped every half second: my page's collection link opens the unit
// collection, which posts for the units and lists the flame ones; a tap on the Ember Lancer shows its
// card, the card's motion button the motion player on the unit's skeleton, and the back key the card
// again. The movie link then plays the movie; a tap shows its panel, whose "EXIT" asks in a dialog,
// and leaving returns to the web scene; nothing amiss is logged.
TEST_F(HostProgramTest, TheCollectionScriptOpensACardItsMotionPlayerAndTheMovieBackToTheWebScene)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/collection.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "0.5", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"link followed: native://page/collecard/", "scene 21 QOXScene",
                                       "request POST collej/cards 200 fields ldata,", "scene 4 WebScene",
                                       "request POST colle/index 200", "link followed: native://page/movie_player/",
                                       "scene 21 QOXScene", "request POST moviej/playback 200 fields ldata,",
                                       "scene 4 WebScene", "request POST mypage/index 200", "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    // The menu scene's dumps from the collection link on: the collection's, then (after the web
    // scene between them) the movie's.
    const std::size_t collection = run.out.find("link followed: native://page/collecard/");
    const std::size_t movieLink = run.out.find("link followed: native://page/movie_player/");
    ASSERT_NE(collection, std::string::npos);
    ASSERT_NE(movieLink, std::string::npos);
    std::vector<testsupport::DumpTree> menu = sceneDumps(run.out.substr(collection), 21, "QOXScene");
    const std::vector<testsupport::DumpTree> movies = sceneDumps(run.out.substr(movieLink), 21, "QOXScene");
    menu.insert(menu.end(), movies.begin(), movies.end());
    ASSERT_FALSE(menu.empty()) << run.out;
    // The steps come in this order: each is looked for after the one before.
    const auto firstFrom = [&](std::size_t from, const std::function<bool(const testsupport::DumpTree&)>& holds) {
        for (std::size_t i = from; i < menu.size(); ++i) {
            if (holds(menu[i])) {
                return i;
            }
        }
        return menu.size();
    };
    const std::size_t list = firstFrom(0, [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXUnitCollectionLayer") && shownWith(tree, "text", "2 / 2");
    });
    ASSERT_LT(list, menu.size()) << "the flame units listed";
    const std::size_t card = firstFrom(list, [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXUnitCollectionDetailLayer") && shownWith(tree, "text", "Ember Lancer");
    });
    ASSERT_LT(card, menu.size()) << "the Ember Lancer's card";
    const std::size_t player = firstFrom(card, [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXMotionPlayerPreview") && anyShown(tree, "SkeletonAnimation") &&
               !anyShown(tree, "QOXUnitCollectionDetailLayer");
    });
    ASSERT_LT(player, menu.size()) << "the motion player on the unit's skeleton, the card gone";
    const std::size_t again = firstFrom(player, [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXUnitCollectionDetailLayer") && !anyShown(tree, "QOXMotionPlayerPreview");
    });
    ASSERT_LT(again, menu.size()) << "the card again after the player";
    const std::size_t movie = firstFrom(again, [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXMoviePlayer");
    });
    ASSERT_LT(movie, menu.size()) << "the movie";
    EXPECT_LT(firstFrom(movie, [](const testsupport::DumpTree& tree) { return anyShown(tree, "QOXInfoDialog"); }),
              menu.size())
        << "the exit dialog";
}

// The debug menu script, dumped every half second. With the debug tools: after the start-up the
// debug scene shows its debug menu with its rows and the "X"; two taps on a row open the test
// menu; the debug settings' battle-speed switch is stored in the run's writable folder. Without
// them the build has no debug scene, and the script's show step fails its line.
TEST_F(HostProgramTest, TheDebugMenuScriptReachesTheSettingsOnlyWithTheDebugTools)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/debug-menu.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "0.5", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    const int status = run.finish(120s);
    if (!testsupport::kDebugTools) {
        EXPECT_EQ(status, 2) << run.out << run.err;
        const std::string line = "duskhollow-host: " + script + ": line 23: show debug page 14: the build has no debug scene\n";
        EXPECT_TRUE(run.err.size() >= line.size() &&
                    run.err.compare(run.err.size() - line.size(), line.size(), line) == 0)
            << run.err;
        return;
    }
    EXPECT_EQ(status, 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"scene 22 Debug::Scene", "scene 23 DebugConfigScene", "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    const std::vector<testsupport::DumpTree> debug = sceneDumps(run.out, 22, "Debug::Scene");
    ASSERT_FALSE(debug.empty()) << run.out;
    EXPECT_TRUE(std::any_of(debug.begin(), debug.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "TitleDebugMenuLayer") && shownWith(tree, "text", "テスト") &&
               shownWith(tree, "text", "デバッグ用の設定") && shownWith(tree, "text", "X");
    })) << "the debug menu's rows and the way to the title";
    EXPECT_TRUE(std::any_of(debug.begin(), debug.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "Debug::TestMenu");
    })) << "the test menu";

    std::ifstream stored(std::filesystem::path(_writable) / "UserDefault.xml");
    const std::string text((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(R"(<entry key="def_high_speed" value="true"/>)"), std::string::npos) << text;
}

// The test battle script, dumped every half second. With the debug tools: the import's first row
// stores the debug command master, the save maker writes the three test saves, and the command test
// battle (scene 26) shows its battle layer with the command picker in the party panel; after the tap
// on the picker's "Flame Edge" row every action of the battle, on both sides, is that command
// (the first row's "Strike" was everyone's before). Without them the script's first show step fails.
TEST_F(HostProgramTest, TheTestBattleScriptGivesThePickedCommandToEveryTestCharacter)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/test-battle.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "0.5", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    const int status = run.finish(180s);
    if (!testsupport::kDebugTools) {
        EXPECT_EQ(status, 2) << run.out << run.err;
        const std::string line = "duskhollow-host: " + script + ": line 26: show debug page 29: the build has no debug scene\n";
        EXPECT_TRUE(run.err.size() >= line.size() &&
                    run.err.compare(run.err.size() - line.size(), line.size(), line) == 0)
            << run.err;
        return;
    }
    EXPECT_EQ(status, 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"scene 22 Debug::Scene", "request POST battle/out_datalist/2 200",
                                       "request POST instant_battlej/normal 200", "scene 26 TestBattleScene",
                                       "battle: wave 1 of 1 starts", "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);
    const std::filesystem::path app = std::filesystem::path(_writable) / "AppData";
    for (const char* file : {"save/sv_battle_stage_test.plist", "save/sv_battle_units_test.plist",
                             "save/sv_battle_battles_test.plist"}) {
        EXPECT_TRUE(std::filesystem::exists(app / file)) << file;
    }

    const std::vector<testsupport::DumpTree> debug = sceneDumps(run.out, 22, "Debug::Scene");
    EXPECT_TRUE(std::any_of(debug.begin(), debug.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "TestDataImportItemCommandMaster") && shownWith(tree, "text", "command_master.plist");
    })) << "the import's first row names the stored master";
    EXPECT_TRUE(std::any_of(debug.begin(), debug.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "Debug::BattleSaveMaker") && shownWith(tree, "text", "Complete!");
    })) << "the save maker's closing word";

    const std::vector<testsupport::DumpTree> battle = sceneDumps(run.out, 26, "TestBattleScene");
    EXPECT_TRUE(std::any_of(battle.begin(), battle.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "TestBattleLayer") && anyShown(tree, "TestCommandPicker") &&
               shownWith(tree, "text", "[101] Flame Edge");
    })) << "the battle layer with its picker";

    // Every action after the tap is the picked command, by test units and test enemies alike.
    const std::size_t tapped = run.out.find("tap text=\"[101] Flame Edge\"");
    ASSERT_NE(tapped, std::string::npos) << run.out;
    std::set<std::string> actors;
    std::size_t actions = 0;
    for (std::size_t at = run.out.find("\nbattle: ", tapped); at != std::string::npos;
         at = run.out.find("\nbattle: ", at + 1)) {
        const std::string line = run.out.substr(at + 1, run.out.find('\n', at + 1) - at - 1);
        const std::size_t uses = line.find(" uses ");
        if (uses == std::string::npos) {
            continue;
        }
        ++actions;
        EXPECT_NE(line.find(" uses Flame Edge on "), std::string::npos) << line;
        actors.insert(line.substr(std::strlen("battle: "), uses - std::strlen("battle: ")));
    }
    EXPECT_GE(actions, 4u) << run.out;
    for (const char* actor : {"Aria", "Bram", "Slime", "Wolf"}) {
        EXPECT_EQ(actors.count(actor), 1u) << actor << " acted with the picked command";
    }
}

// The UI tests script, dumped every half second. With the debug tools: every row of the UI test
// menu shows its page with the production widget it tests; the connection test floats "Success!"
// after its request; the story picker plays the fixture story in the story test scene (41) and
// returns, and the event-summary picker plays event 1's opening in scene 48 and returns. Without
// them the script's first show step fails.
TEST_F(HostProgramTest, TheUITestsScriptShowsEveryTestPageAndPlaysBothPickers)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/ui-tests.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "0.5", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    const int status = run.finish(180s);
    if (!testsupport::kDebugTools) {
        EXPECT_EQ(status, 2) << run.out << run.err;
        const std::string line = "duskhollow-host: " + script + ": line 29: show debug page 22: the build has no debug scene\n";
        EXPECT_TRUE(run.err.size() >= line.size() &&
                    run.err.compare(run.err.size() - line.size(), line.size(), line) == 0)
            << run.err;
        return;
    }
    EXPECT_EQ(status, 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"scene 22 Debug::Scene", "request POST devj/infoText 200",
                                       "request POST testj/qoxConnection 200", "scene 40 DebugSpeakSelectScene",
                                       "scene 41 TestSpeakScene", "request POST storyj/story/1/9/9 200",
                                       "scene 40 DebugSpeakSelectScene", "scene 47 DebugEventSummarySelectScene",
                                       "scene 48 TestEventSummaryScene", "scene 47 DebugEventSummarySelectScene",
                                       "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    const std::vector<testsupport::DumpTree> debug = sceneDumps(run.out, 22, "Debug::Scene");
    const struct {
        const char* page;
        const char* widget;
    } pages[] = {
        {"QOXTestUnitIncentive", "QOXUnitIncentiveNode"},
        {"QOXTestUnitAddList", "QOXUnitAddListNode"},
        {"QOXTestUnitSort", "QOXTestUnitSortDataNode"},
        {"QOXTestUnitIcon", "QOXUnitIcon"},
        {"QOXTestUnitDetail", "QOXUnitListDetailLayer"},
        {"QOXTestCommandSelector", "CommandButton"},
        {"QOXTestCustomLabel", "CCBLabelTTFSharpShadow"},
        {"QOXTestInfoText", "QOXInfoTextNode"},
        {"QOXTestEquipmentIncentive", "QOXEquipmentIncentiveNode"},
        {"QOXTestPageHintDisplay", "QOXPageHintDisplay"},
        {"QOXTestHeaderFooter", "QOXBadgeCircle"},
    };
    for (const auto& p : pages) {
        EXPECT_TRUE(std::any_of(debug.begin(), debug.end(), [&](const testsupport::DumpTree& tree) {
            return anyShown(tree, p.page) && anyShown(tree, p.widget);
        })) << p.page << " shows " << p.widget;
    }
    EXPECT_TRUE(std::any_of(debug.begin(), debug.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXTestConnection") && shownWith(tree, "text", "Success!");
    })) << "the connection test's word";

    const std::vector<testsupport::DumpTree> story = sceneDumps(run.out, 41, "TestSpeakScene");
    EXPECT_TRUE(std::any_of(story.begin(), story.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "SpeakTextLayer") && shownWith(tree, "text", "A story played from the picker.");
    })) << "the fixture story's first message";
    const std::vector<testsupport::DumpTree> event = sceneDumps(run.out, 48, "TestEventSummaryScene");
    EXPECT_TRUE(std::any_of(event.begin(), event.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "TestEventSummaryLayer") && shownWith(tree, "timeline", "last");
    })) << "event 1's closing timeline";
}

// The battle tests script, dumped every half second, on a writable folder holding boss case
// 210025's four save files. With the debug tools: a battle situation starts the normal battle from
// the situation's reply, the boss case plays a battle from its files in the boss test scene, and a
// tower situation opens the tower page on its url. Without them the first show step fails.
TEST_F(HostProgramTest, TheBattleTestsScriptPlaysASituationABossCaseAndATowerSituation)
{
    const std::filesystem::path save = std::filesystem::path(_writable) / "AppData" / "save";
    std::filesystem::create_directories(save);
    for (const char* file : {"210025_sv_battle_stage.plist", "210025_sv_battle_units.plist",
                             "210025_sv_battle_battles.plist", "210025_sv_command.plist"}) {
        std::filesystem::copy_file(std::filesystem::path(DH_TEST_DATA_DIR) / "Debug" / "boss" / file, save / file);
    }
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/battle-tests.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "0.5", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    const int status = run.finish(180s);
    if (!testsupport::kDebugTools) {
        EXPECT_EQ(status, 2) << run.out << run.err;
        const std::string line = "duskhollow-host: " + script + ": line 28: show debug page 16: the build has no debug scene\n";
        EXPECT_TRUE(run.err.size() >= line.size() &&
                    run.err.compare(run.err.size() - line.size(), line.size(), line) == 0)
            << run.err;
        return;
    }
    EXPECT_EQ(status, 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"scene 22 Debug::Scene", "request POST instant_battle_menuj/standard 200",
                                       "request POST instant_battlej/situation/1 200", "scene 8 BattleScene",
                                       "battle: wave 1 of 1 starts", "scene 28 TestBattleBossScene",
                                       "battle: wave 1 of 2 starts", "request POST instant_towerj/situations 200",
                                       "scene 21 QOXScene", "request POST instant_towerj/situation/1 200",
                                       "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    const std::vector<testsupport::DumpTree> boss = sceneDumps(run.out, 28, "TestBattleBossScene");
    EXPECT_TRUE(std::any_of(boss.begin(), boss.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "TestBattleBossSettingLayer") && shownWith(tree, "text", "Chapter 1 Boss\nID:210025");
    })) << "the boss case list";
    EXPECT_TRUE(std::any_of(boss.begin(), boss.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "BattleLayer");
    })) << "the boss case's battle";
    // Scene 21 ran once already, in the start-up's resource update.
    const std::size_t towerList = run.out.find("request POST instant_towerj/situations");
    ASSERT_NE(towerList, std::string::npos);
    const std::vector<testsupport::DumpTree> tower = sceneDumps(run.out.substr(towerList), 21, "QOXScene");
    EXPECT_TRUE(std::any_of(tower.begin(), tower.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "ManyBattleLayer");
    })) << "the tower page";
}

// The motion viewers script, dumped every half second. With the debug tools: the import's second
// row stores the debug character master; the battle character viewer shows its first character
// with the five controller buttons and the index label, then character 5 from the ID list; the data
// update fetches a longer master and the ID list grows by its new character; the sound browser
// shows the effect tiles and BACK. Without them the script's first show step fails.
TEST_F(HostProgramTest, TheMotionViewersScriptShowsTheCharactersTheDataUpdateAndTheSoundTiles)
{
    const std::string script = std::string(DH_SOURCE_DIR) + "/host/scripts/motion-viewers.txt";
    HostProcess run({"--writable", _writable, "--fixed-step", "--dump-every", "0.5", "--script", script}, _tmp);
    ASSERT_TRUE(run.started());
    const int status = run.finish(180s);
    if (!testsupport::kDebugTools) {
        EXPECT_EQ(status, 2) << run.out << run.err;
        const std::string line = "duskhollow-host: " + script + ": line 28: show debug page 29: the build has no debug scene\n";
        EXPECT_TRUE(run.err.size() >= line.size() &&
                    run.err.compare(run.err.size() - line.size(), line.size(), line) == 0)
            << run.err;
        return;
    }
    EXPECT_EQ(status, 0) << run.out << run.err;
    EXPECT_EQ(missingInOrder(run.out, {"scene 22 Debug::Scene", "request POST battle/out_datalist/1 200",
                                       "scene 27 TestBattleCharacterScene", "request POST battle/out_datalist/1 200",
                                       "scene 32 TestSoundScene", "script passed:"}),
              std::vector<std::string>{});
    expectNoWarningOrError(run.err);

    const std::vector<testsupport::DumpTree> viewer = sceneDumps(run.out, 27, "TestBattleCharacterScene");
    ASSERT_FALSE(viewer.empty()) << run.out;
    EXPECT_TRUE(std::any_of(viewer.begin(), viewer.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "QOXTestMotionPlayerPreview") && shownWith(tree, "master", "1") &&
               shownWith(tree, "file", "attack.json") && shownWith(tree, "text", "ID:1");
    })) << "the first character in the player";
    EXPECT_TRUE(std::any_of(viewer.begin(), viewer.end(), [](const testsupport::DumpTree& tree) {
        return shownWith(tree, "master", "5") && shownWith(tree, "text", "ID:5");
    })) << "the character set from the ID list";
    // The five controller buttons of the information bar, by their tags 103 to 107.
    const testsupport::DumpTree& first = viewer.front();
    for (int tag = 103; tag <= 107; ++tag) {
        bool found = false;
        for (std::size_t i = 0; i < first.nodes().size(); ++i) {
            found = found || (first.nodes()[i].kind == "ControlButton" && first.nodes()[i].field("tag") == std::to_string(tag));
        }
        EXPECT_TRUE(found) << "controller button " << tag;
    }
    // The ID list's rows, read off its table's content height (100 a row), before and after the
    // data update.
    std::set<std::string> listHeights;
    for (const testsupport::DumpTree& tree : viewer) {
        for (int help : tree.ofKind("QOXTestMotionPlayerHelp")) {
            for (std::size_t i = static_cast<std::size_t>(help) + 1; i < tree.nodes().size(); ++i) {
                if (tree.nodes()[i].kind == "TableView") {
                    listHeights.insert(tree.nodes()[i].field("content"));
                    break;
                }
            }
        }
    }
    EXPECT_EQ(listHeights, (std::set<std::string>{"(640,400)", "(640,500)"})) << "four rows, then five";

    const std::vector<testsupport::DumpTree> sounds = sceneDumps(run.out, 32, "TestSoundScene");
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const testsupport::DumpTree& tree) {
        return anyShown(tree, "TestSoundItem") && shownWith(tree, "text", "BACK");
    })) << "the effect tiles and BACK";
}

// Each bundled road as `scripts/run --script` plays it, from a fresh install of its own each time:
// two runs give the same trace line for line (scenes with their times, requests, links, steps and
// the closing figures), a run that dumps the tree every half second gives the same trace, two such
// runs the same dumps, and the log holds no warning or error line. The runs' temporary writable folders are
// gone afterwards.
class HostProgramRoadTest : public HostProgramTest, public testing::WithParamInterface<const char*> {
protected:
    std::string play(std::vector<std::string> extra)
    {
        std::vector<std::string> args{"--fixed-step", "--script",
                                      std::string(DH_SOURCE_DIR) + "/host/scripts/" + GetParam() + ".txt"};
        args.insert(args.end(), extra.begin(), extra.end());
        HostProcess run(args, _tmp);
        EXPECT_TRUE(run.started());
        EXPECT_EQ(run.finish(300s), 0) << run.err;
        // The sample pack holds every file the roads ask for, so nothing is logged as missing.
        for (const char* line : {"[error]", "[warning]"}) {
            EXPECT_EQ(run.err.find(line), std::string::npos) << run.err;
        }
        EXPECT_EQ(entriesOf(_tmp), std::vector<std::string>{}) << "the run's writable folder is removed";
        return run.out;
    }
};

TEST_P(HostProgramRoadTest, PlaysTheSameTwiceWithAndWithoutDumps)
{
    const std::string first = traceOf(play({}), false);
    EXPECT_NE(first.find("script passed"), std::string::npos) << first;
    const std::string second = traceOf(play({}), false);
    EXPECT_EQ(first, second) << firstDifference(first, second);
    const std::string dumped = play({"--dump-every", "0.5"});
    const std::string dumpedTrace = traceOf(dumped, false);
    EXPECT_EQ(first, dumpedTrace) << firstDifference(first, dumpedTrace);
    EXPECT_NE(dumped.find(" pos=("), std::string::npos) << "the dumps were printed";
    const std::string dumps = traceOf(dumped, true);
    const std::string dumpsAgain = traceOf(play({"--dump-every", "0.5"}), true);
    EXPECT_EQ(dumps, dumpsAgain) << firstDifference(dumps, dumpsAgain);
}

INSTANTIATE_TEST_SUITE_P(Bundled, HostProgramRoadTest,
                         testing::Values("main-road", "battle-road", "battle-directions", "tutorial-battle",
                                         "menu-frame", "result-scenes", "unit-list-base",
                                         "unit-list", "training", "party-building",
                                         "evolution-limit-break-sell", "equipment",
                                         "direction-scenes", "party-page", "gacha-draw", "gardening",
                                         "home-page", "equipment-pages", "gacha-pages",
                                         "rewards-profile", "tower", "story", "collection"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

// The README's example script is the road it says it is: played as written, it passes.
TEST_F(HostProgramTest, TheReadmesExampleScriptPlays)
{
    std::ifstream readme(std::string(DH_SOURCE_DIR) + "/README.md");
    std::string line;
    while (std::getline(readme, line) && line.rfind("An example", 0) != 0) {
    }
    ASSERT_TRUE(readme.good()) << "README.md has no \"An example\" paragraph";
    std::string script;
    bool inBlock = false;
    while (std::getline(readme, line)) {
        if (line.rfind("    ", 0) == 0) {
            inBlock = true;
            script += line.substr(4) + "\n";
        } else if (inBlock) {
            break;
        }
    }
    ASSERT_FALSE(script.empty());
    std::ofstream(_dir.file("example.txt")) << script;
    HostProcess run({"--fixed-step", "--script", _dir.file("example.txt")}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(120s), 0) << script << run.out << run.err;
    EXPECT_NE(run.out.find("script passed"), std::string::npos) << run.out;
}

// A step on the embedded server that fails ends the run with its reason, which names the fields
// that differ but never a value posted (the uid here is the device's id).
struct ServerStepCase {
    const char* name;
    std::vector<std::string> args; // before --script
    const char* script;
    std::string reason; // the end of standard error, after "SCRIPT: "
};

void PrintTo(const ServerStepCase& c, std::ostream* out)
{
    *out << c.name;
}

class HostProgramServerStepTest : public HostProgramTest, public testing::WithParamInterface<ServerStepCase> {};

TEST_P(HostProgramServerStepTest, FailsWithTheReasonAndNoValue)
{
    const std::string script = _dir.file("steps.txt");
    std::ofstream(script) << GetParam().script;
    std::vector<std::string> args{"--writable", _writable, "--fixed-step"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    args.insert(args.end(), {"--script", script});
    HostProcess run(args, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(60s), 2) << run.out << run.err;
    EXPECT_EQ(lastLine(run.err), "duskhollow-host: " + script + ": " + GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, HostProgramServerStepTest,
    testing::Values(
        ServerStepCase{"FieldsThatDiffer",
                       {},
                       "expect scene 3 within 10s\nexpect post entry/pre_entry uid=0 nosuch=1 within 2s\n",
                       "line 2: expect post entry/pre_entry uid=0 nosuch=1 within 2s: the last request on "
                       "entry/pre_entry: uid differs, nosuch is not posted"},
        ServerStepCase{"NoRequestOnThePath",
                       {},
                       "expect post battleend/start result=1 within 0.5s\n",
                       "line 1: expect post battleend/start result=1 within 0.5s: the embedded server had no request "
                       "on battleend/start (waited 0.5s)"},
        ServerStepCase{"NoEmbeddedServer",
                       {"--server", "https://127.0.0.1:1/"},
                       "expect post battleend/start result=1\n",
                       "line 1: expect post battleend/start result=1: the run has no embedded game server (--server "
                       "was given)"}),
    [](const testing::TestParamInfo<ServerStepCase>& info) { return std::string(info.param.name); });

TEST_F(HostProgramTest, HelpNamesTheDefaults)
{
    HostProcess run({"--help"}, _tmp);
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.finish(60s), 0);
    EXPECT_EQ(run.err, "");
    for (const char* part :
         {"(default: duskhollow-host in $TMPDIR, or in /tmp)", "resources/packaged", "(default: no bound)",
          "(default: 0, off)", "Without --frames, --seconds or --script the run is unbounded", "128+N after signal N",
          "--script FILE", "expect scene N", "expect post PATH NAME=VALUE", "ldata is never named",
          "serve METHOD PATH FILE TYPE", "random middle", "2 when a script step failed"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
}

} // namespace
