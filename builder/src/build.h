#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "guard/build_record.h"
#include "guard/folder_lock.h"
#include "project.h"
#include "runner.h"
#include "watchdog.h"

namespace build {

struct Settings {
    std::string installDir;                    // the kit folder that holds Config.cfg (no trailing "/")
    std::chrono::milliseconds timeout{30000};  // the watchdog's period, on every platform's road
    bool keepSources = false;                  // TZ_KEEP_JAVA=1 or TZ_DEBUG=1: the compiler's Java stays
    // Whether the disk of the working folder has no room left (a seam for tests): it names the cause when a
    // tool fails.
    std::function<bool()> diskFull = workingDiskFull;

    static bool workingDiskFull();
};

inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;

// The build program from its arguments to its exit status: takes the project folder's lock (and works inside
// the folder from then on), reads <base>.tbx and Config.cfg, then builds one platform under the watchdog:
// "J2ME" (MIDlet suite), "PC"/"PPC" (runtime copy), "Applet" (class and page). A road that fails, times
// out or is stopped leaves none of its work and no output of an earlier build, and every file of the
// user's as it was. A game played once its suite
// is whole (Run=1) plays after the folder is left to the next run: whatever ends it, the suite stays.
class Build {
public:
    Build(Console& console, CommandRunner& runner, Settings settings)
        : console_(console), runner_(runner), settings_(std::move(settings)) {}

    int main(const std::vector<std::string>& args);

    // Deletes "MANIFEST.MF" and "CBuild.bat", and with `descriptor` also <name>.tbx; missing files and
    // failed deletions are ignored. <name>.java is never deleted here: in a Java project it is the user's
    // only copy of the main class, and the compiler removes the source it generated once Build has ended.
    void cleanUp(bool descriptor);

    int buildJ2ME();
    int buildPC();
    int buildApplet();

    // Whether the road has reached its commit point: its result is whole and "Program compiled" printed
    // (the applet's: its class and page are there). From then on the build has succeeded: nothing removes
    // the result, and a stop that comes ends what still runs (a game) without a word and with status 0.
    bool committed() const { return committed_; }

private:
    int run(const std::vector<std::string>& args);
    int dispatch();
    // Runs one child with its lines relayed, each shown to `observe` first, which holds it back by
    // answering false; prints why it could not start. A step of the build (`aStep`, not the game) has its
    // lines of a full disk held back for toolSucceeded, which says it in the kit's words.
    RunResult runRelayed(const std::vector<std::string>& argv,
                         const std::function<bool(const std::string&)>& observe = {}, bool aStep = true);
    // Runs a javac row (relayed as runRelayed does): a class file it says it could not write fails it, and
    // the kit's line for that is returned in place of the compiler's.
    RunResult runCompile(const std::vector<std::string>& argv, std::optional<std::string>& cause);
    int writeFailure(const std::string& description);
    // Keeps the includes that are Java classes (`<name>.java` beside the project) for javac and drops the
    // source includes (`<name>.bss`), which the compiler has merged into the program already. An include
    // with neither file is reported; false then.
    bool sortIncludes();
    // The files the program's sources load from the suite by name that are beside the project (paths
    // relative to it); each one that is not gets a warning line, and the suite is built without it.
    std::vector<std::string> resourcesToPack();
    // Names the step that runs, for the watchdog's last line: a tool's name or a progress line.
    void step(std::string_view name);
    std::string currentStep();
    // The road's result is whole: the watchdog stands down. False when it has fired already.
    bool finishWatch();
    // The watchdog has fired, a stop signal has come, or the caller has gone.
    bool stopping();
    // The commit point of every road, once its result is whole: false (the result not taken) when the
    // watchdog has fired or a stop has come, else the build has succeeded, whatever comes after.
    bool commit();
    // When the Compile-Linux that started this build has gone: the Java it generated and its descriptor.
    void removeStarterOutputs();
    // The Java sources the Compile-Linux that started this build generated (unless they are kept).
    void removeStarterSources();
    // Refuses a phone build whose wireless toolkit lacks the folder or an API library its compiles read;
    // false (the line printed) then.
    bool toolkitComplete();
    // Refuses a road whose tool rows (`rows`) the limits of the shell would stop (runner.h): "Internal
    // Error" and the limit, in place of the words of a JVM or a shell; false then.
    bool limitsAllow(const std::vector<std::vector<std::string>>& rows);
    // The folders the phone build made, as they were made: a tool that ran since must have written into
    // them, never through a link swapped in their place.
    void noteBuildFolders();
    std::optional<std::string> buildFolderFault() const;
    // After a tool of the road: the project folder deleted, a build folder swapped, a tool that failed
    // (with the cause the kit knows: `cause`, else a full disk). False, its lines printed, when the road
    // cannot go on.
    bool toolSucceeded(const RunResult& result, const std::optional<std::string>& cause = std::nullopt);
    // Before a road writes: the places it writes, for the record (guard::BuildRecord::claim). False, the
    // line printed, when the record cannot be written.
    bool claim(const std::vector<guard::BuildPlace>& places);
    Console& console_;
    CommandRunner& runner_;
    Settings settings_;
    Project project_;
    guard::FolderLock lock_;
    // What the kit's builds made in the project folder: a road that fails or is refused removes that and
    // nothing else of the folder.
    guard::BuildRecord record_;
    bool recordLoaded_ = false;
    bool startedByCompile_ = false;  // runs under the lock of the Compile-Linux that started it
    // The game plays: the folder is the next run's, nothing in it is this build's any more.
    bool folderLeft_ = false;
    bool committed_ = false;
    Watchdog* watchdog_ = nullptr;
    std::mutex stepMutex_;
    std::string step_;
    struct FolderId {
        std::string folder;
        dev_t device = 0;
        ino_t inode = 0;
    };
    std::vector<FolderId> buildFolders_;
    // The lines of the tool that runs that speak of a full disk, until its run has ended.
    std::vector<std::string> heldBack_;
};

}  // namespace build
