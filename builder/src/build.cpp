#include "build.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <filesystem>
#include <utility>

#include "class_files.h"
#include "commands.h"
#include "file_copy.h"
#include "guard/outputs.h"
#include "guard/project_name.h"
#include "guard/stop.h"
#include "guard/whole_file.h"
#include "guard/working_folder.h"
#include "messages.h"
#include "resources.h"
#include "text_file.h"
#include "tool_host.h"
#include "writers.h"

namespace build {
namespace {

// A Java platform, whose tools run in the project folder.
bool runsJavaTools(const Project& project) {
    return project.platform == "J2ME" || project.platform == "Applet";
}

// Why a library jar of the toolkit cannot be read by the tools, or nothing: a zip file starts "PK".
std::optional<std::string> libraryFault(const std::string& jar) {
    const int fd = ::open(jar.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0) ::close(fd);
        return "is missing";
    }
    char start[2] = {};
    const ssize_t n = ::read(fd, start, sizeof start);
    ::close(fd);
    if (info.st_size == 0) return "is empty";
    if (n != 2 || start[0] != 'P' || start[1] != 'K') return "is not a jar";
    return std::nullopt;
}

// The classes an applet build compiles into Game/: the program's, its record types' and its Java
// includes'.
std::vector<std::string> classesOf(const Project& project) {
    std::vector<std::string> classes{project.name.value_or("")};
    classes.insert(classes.end(), project.objects.begin(), project.objects.end());
    classes.insert(classes.end(), project.includes.begin(), project.includes.end());
    return classes;
}

}  // namespace

bool Settings::workingDiskFull() {
    struct statvfs disk {};
    if (::statvfs(".", &disk) != 0) return false;
    // Root may still write into the blocks kept for it.
    return (::geteuid() == 0 ? disk.f_bfree : disk.f_bavail) == 0;
}

int Build::main(const std::vector<std::string>& args) {
    int status = kFailure;
    try {
        status = run(args);
    } catch (const std::exception& failure) {
        console_.line(res("Error_Unknown_error"));
        console_.line(failure.what());
    } catch (...) {
        console_.line(res("Error_Unknown_error"));
    }
    runner_.finish();
    // Every road that fails or is refused, whatever it is and wherever it left: nothing the kit made stays
    // to pass for this run's result, and nothing of the user's goes.
    if (!committed_ && recordLoaded_ && !folderLeft_) record_.removeAll();
    // The Compile-Linux that started this build may have gone since the build last looked.
    if (startedByCompile_) guard::checkCaller();
    if (guard::stopRequested() && !committed_) {
        if (startedByCompile_ && guard::callerGone() && !folderLeft_) removeStarterOutputs();
        if (const int signal = guard::stopSignal())
            console_.line(std::string(kStoppedBySignal) + guard::describeSignal(signal));
        status = kFailure;
    } else if (startedByCompile_ && guard::callerGone() && !folderLeft_) {
        // The suite is whole and stays; the Java of the compile that has gone goes as that compile's would.
        removeStarterSources();
        lock_.adopt();
    }
    lock_.release();
    return status;
}

int Build::run(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        console_.line(res("Error_The_number_of"));
        return kFailure;
    }
    console_.line(res("Welcome_to_the_Tesvo"));
    console_.line(res("Public_Release"));
    console_.line(res("This_program_is"));
    console_.line(kSeparatorLine);

    // One compile or build in a project folder at a time, and the wait before the watchdog's count. From
    // here on the build works inside the folder it locked (or, started by Compile-Linux, the one its
    // starter works in): the argument names it for the messages.
    const std::string& base = args[0];
    const size_t slash = base.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : base.substr(0, slash + 1);
    const auto outcome = lock_.take(folder, [this] { console_.line(kWaitingLine); });
    if (outcome == guard::FolderLock::Outcome::Stopped) return kFailure;
    if (outcome == guard::FolderLock::Outcome::Unavailable) {
        console_.line(lock_.unavailableLine());
        return kFailure;
    }
    startedByCompile_ = outcome == guard::FolderLock::Outcome::Inherited;
    project_.shownPath = folder;
    project_.inFolder = outcome == guard::FolderLock::Outcome::Taken || startedByCompile_;
    // Read before anything can fail: the record needs no name, and no more descriptors than it holds.
    if (project_.inFolder) {
        record_.load();
        recordLoaded_ = true;
    }

    const std::string descriptor = (project_.inFolder ? "" : folder) + base.substr(folder.size()) + ".tbx";
    auto read = project_.read(descriptor, settings_.installDir);
    if (read.status == Project::ReadStatus::Refused) {
        console_.line(read.message);
        return kFailure;
    }
    if (read.status == Project::ReadStatus::Failed) {
        console_.line(read.message);
        console_.line(res("Error_Could_not") + project_.shown(descriptor) + "\"");
        return kFailure;
    }
    // The name names every file the build writes: they stay inside the project folder.
    if (auto cause = guard::fileNameCause(project_.name.value_or(""))) {
        console_.line(std::string(kInvalidName) + project_.name.value_or(""));
        console_.line(*cause);
        return kFailure;
    }
    // The Java tools run in the project folder: one they cannot work in is refused before any of them.
    if (runsJavaTools(project_) && project_.inFolder) {
        if (auto fault = guard::toolFolderFault(project_.shownPath)) {
            console_.line(*fault);
            return kFailure;
        }
    }

    Watchdog watchdog(settings_.timeout, [this] {
        runner_.cancel();
        console_.line(kTimedOutLine);
        console_.line(kContactLine);
        console_.line(std::string(kTimedOutStep) + currentStep());
    });
    watchdog_ = &watchdog;
    watchdog.start();
    const int status = dispatch();
    watchdog.setDone();
    watchdog_ = nullptr;
    return status;
}

int Build::dispatch() {
    const auto& platform = project_.platform;
    if (platform == "J2ME") return buildJ2ME();
    if (platform == "PPC") return buildPC();
    if (platform == "Applet") return buildApplet();
    if (platform == "PC") return buildPC();
    console_.line(res("Build_Error_Unknown") + platform.value_or(""));
    return kFailure;
}

bool Build::claim(const std::vector<guard::BuildPlace>& places) {
    if (!recordLoaded_) return true;
    if (const int error = record_.claim(places)) {
        writeFailure(project_.shown(std::string(guard::kBuildRecordName)) + " (" + std::strerror(error) +
                     ")");
        return false;
    }
    return true;
}

void Build::cleanUp(bool descriptor) {
    const std::string& path = project_.path;
    std::string name = orNull(project_.name);
    deleteIfExists(path + "MANIFEST.MF");
    deleteIfExists(path + "CBuild.bat");
    if (descriptor) deleteIfExists(path + name + ".tbx");
}

void Build::step(std::string_view name) {
    std::lock_guard lock(stepMutex_);
    step_ = name;
}

std::string Build::currentStep() {
    std::lock_guard lock(stepMutex_);
    return step_;
}

bool Build::finishWatch() {
    if (!watchdog_) return true;
    watchdog_->setDone();
    return !watchdog_->expired();
}

bool Build::commit() {
    if (!finishWatch() || stopping()) return false;
    if (recordLoaded_) {
        // The descriptor of the compile that started this build is the kit's too; one the build was
        // given alone is its input, the user's or the editor's.
        std::vector<std::string> inputs;
        if (startedByCompile_) inputs.push_back(orNull(project_.name) + ".tbx");
        if (const int error = record_.commit(inputs)) {
            writeFailure(project_.shown(std::string(guard::kBuildRecordName)) + " (" + std::strerror(error) +
                         ")");
            return false;
        }
    }
    committed_ = true;
    // The phone road says so; the applet's has no line of its own.
    if (project_.platform != "Applet") console_.line(res("Program_compiled"));
    return true;
}

bool Build::stopping() {
    return (watchdog_ && watchdog_->expired()) || guard::stopRequested() || guard::checkCaller();
}

void Build::removeStarterSources() {
    const std::string& path = project_.path;
    if (settings_.keepSources || !project_.name || !guard::isFileName(*project_.name)) return;
    std::vector<std::string> sources{path + *project_.name + ".java"};
    for (const auto& object : project_.objects)
        if (guard::isFileName(object)) sources.push_back(path + object + ".java");
    // Only what carries the compiler's mark: in a Java project <name>.java is the user's own.
    for (const auto& source : sources)
        if (guard::isGeneratedSource(source)) deleteIfExists(source);
}

void Build::removeStarterOutputs() {
    if (!project_.name || !guard::isFileName(*project_.name)) return;
    removeStarterSources();
    deleteIfExists(project_.path + *project_.name + ".tbx");
    lock_.adopt();
}

bool Build::toolkitComplete() {
    const std::string toolkit = orNull(project_.j2meLocation);
    struct stat info {};
    if (::stat(toolkit.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        console_.line(std::string(kToolkitMissing) + toolkit + std::string(kToolkitMissingEnd));
        return false;
    }
    for (const std::string& jar : libraryJars(project_)) {
        if (auto fault = libraryFault(jar)) {
            console_.line(std::string(kLibraryLine) + jar + " " + *fault);
            return false;
        }
    }
    return true;
}

void Build::noteBuildFolders() {
    buildFolders_.clear();
    for (const char* folder : {"tmpclasses", "tmpclasses/Game", "classes", "classes/Game"}) {
        struct stat info {};
        const std::string path = project_.path + folder;
        if (::lstat(path.c_str(), &info) == 0) buildFolders_.push_back({path, info.st_dev, info.st_ino});
    }
}

std::optional<std::string> Build::buildFolderFault() const {
    for (const FolderId& noted : buildFolders_) {
        struct stat info {};
        if (::lstat(noted.folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_dev != noted.device || info.st_ino != noted.inode)
            return std::string(kFolderReplaced) + project_.shown(noted.folder) +
                   std::string(kFolderReplacedEnd);
    }
    return std::nullopt;
}

bool Build::limitsAllow(const std::vector<std::vector<std::string>>& rows) {
    const bool kitJava = std::any_of(rows.begin(), rows.end(), [](const std::vector<std::string>& row) {
        return !row.empty() && !hostedTool(row.front()).empty();
    });
    const std::optional<std::string> fault =
        shellLimitFault(kOpenFilesNeeded + project_.classPaths.size(), kitJava);
    if (!fault) return true;
    console_.line(kInternalError);
    console_.line(*fault);
    return false;
}

bool Build::toolSucceeded(const RunResult& result, const std::optional<std::string>& cause) {
    if (stopping()) return false;
    // Nothing more can be made in a folder that is gone; the tool's own text would not say why.
    if (project_.inFolder && guard::workingFolderDeleted()) {
        console_.line(guard::folderDeletedLine(project_.shownPath));
        return false;
    }
    if (auto fault = buildFolderFault()) {
        console_.line(*fault);
        return false;
    }
    const std::vector<std::string> heldBack = std::exchange(heldBack_, {});
    if (result.ok()) {
        for (const auto& line : heldBack) console_.line(line);
        return true;
    }
    const bool diskFull = !cause && result.started && settings_.diskFull && settings_.diskFull();
    // The tool's own words for a full disk, where the kit says it in its own.
    if (!diskFull)
        for (const auto& line : heldBack) console_.line(line);
    if (cause)
        console_.line(*cause);
    else if (diskFull)
        console_.line(std::string(kDiskFull) + (project_.shownPath.empty() ? "./" : project_.shownPath));
    console_.line(kInternalError);
    return false;
}

RunResult Build::runRelayed(const std::vector<std::string>& argv,
                            const std::function<bool(const std::string&)>& observe, bool aStep) {
    step(toolName(argv));
    // A tool started in a folder that is gone would fail on its own terms, a Java stack trace among them;
    // the road says why (toolSucceeded).
    if (project_.inFolder && !folderLeft_ && guard::workingFolderDeleted()) {
        RunResult result;
        result.cancelled = true;
        return result;
    }
    heldBack_.clear();
    RunResult result = runner_.run(argv, {}, [&](const std::string& line) {
        if (observe && !observe(line)) return;
        // A step's word of a full disk waits for the end of its run (toolSucceeded).
        if (aStep && line.find(kNoSpaceLeft) != std::string::npos)
            heldBack_.push_back(line);
        else
            console_.line(line);
    });
    if (!result.started && !result.cancelled) console_.line(result.error);
    return result;
}

RunResult Build::runCompile(const std::vector<std::string>& argv, std::optional<std::string>& cause) {
    std::optional<UnwrittenClass> unwritten;
    RunResult result = runRelayed(argv, [&](const std::string& line) {
        auto file = unwrittenClass(line);
        if (file && !unwritten) unwritten = std::move(file);
        return !file;
    });
    if (!unwritten) return result;
    // javac ends well having written nothing of a class: the kit says which and why, as for its own files.
    if (result.exitStatus == 0) result.exitStatus = 1;
    const std::string folder = project_.shownPath.empty() ? "./" : project_.shownPath;
    if (unwritten->reason == kNoSpaceLeft) {
        cause = std::string(kDiskFull) + folder;
    } else {
        const std::string& in = unwritten->folder;
        const std::string file = in == "." || in.empty() ? unwritten->file
                                 : in.ends_with('/')     ? in + unwritten->file
                                                         : in + "/" + unwritten->file;
        cause = "Error: " + toolName(argv) + std::string(kNotWritten) + project_.shown(file) +
                (unwritten->reason.empty() ? "" : " (" + unwritten->reason + ")");
    }
    return result;
}

int Build::writeFailure(const std::string& description) {
    console_.line(res("Error_Cannot_write"));
    console_.line(description);
    return kFailure;
}

bool Build::sortIncludes() {
    const std::string& path = project_.path;
    std::vector<std::string> classes;
    for (const auto& include : project_.includes) {
        const guard::IncludeKind kind = guard::includeKind(path, include);
        if (kind == guard::IncludeKind::JavaClass) {
            classes.push_back(include);
        } else if (kind == guard::IncludeKind::Missing) {
            const std::string folder = project_.shown(path);
            console_.line(std::string(kMissingInclude) + include + " (" + include + ".java or " + include +
                          ".bss) in the project folder " + (folder.empty() ? "./" : folder));
            return false;
        }
    }
    project_.includes = std::move(classes);
    return true;
}

int Build::buildPC() {
    console_.line(kSeparatorLine);
    console_.line(res("Copying_Support_Files"));
    step(res("Copying_Support_Files"));
    if (!claim({{guard::BuildPlace::Kind::File, orNull(project_.name) + ".exe"}})) return kFailure;
    if (!FileCopyManager::copyFiles(console_, project_)) return kFailure;
    console_.line(kSeparatorLine);
    if (!commit()) return kFailure;
    if (project_.run != 1) return kSuccess;

    console_.line(kSeparatorLine);
    console_.line(res("Executing_Application"));
    // The runtime by the name it was copied under; a path with a "/" is never looked up on PATH.
    std::string program = project_.path + orNull(project_.name) + ".exe";
    if (program.find('/') == std::string::npos) program = "./" + program;
    RunResult result = runRelayed({program}, {}, false);
    console_.line(res("Executing_Finished"));
    return result.ok() || guard::stopRequested() ? kSuccess : kFailure;
}

int Build::buildApplet() {
    const std::string& path = project_.path;
    std::string name = orNull(project_.name);
    auto failed = [&] {
        guard::removePartials(path);
        return kFailure;
    };
    if (!sortIncludes()) return failed();
    // The class and page of an earlier build go first, and what stands of the user's at their places is
    // set aside: a failure leaves neither, and a javac that ends well without writing the class is seen.
    // Compiled against the JDK's own class library into the project folder: the class lands in Game/,
    // which javac makes in the project folder where a link stood.
    std::vector<guard::BuildPlace> places = {{guard::BuildPlace::Kind::File, name + ".html"},
                                             {guard::BuildPlace::Kind::Folder, "Game"}};
    for (const std::string& type : classesOf(project_))
        places.push_back({guard::BuildPlace::Kind::Classes, "Game/" + type});
    if (!claim(places)) return failed();
    // The record types and include files the program uses are compiled with it.
    std::vector<std::string> argv = {orNull(project_.javaLocation) + "javac", "-d", path.empty() ? "." : path,
                                     toolPath(path, name + ".java")};
    for (const auto& object : project_.objects) argv.push_back(toolPath(path, object + ".java"));
    for (const auto& include : project_.includes) argv.push_back(toolPath(path, include + ".java"));
    if (!limitsAllow({argv})) return failed();
    const ClassFolderState before = classFolderState(path + "Game/");
    std::optional<std::string> cause;
    RunResult compiled = runCompile(argv, cause);
    if (!toolSucceeded(compiled, cause)) return failed();
    // javac made the package folder: a link in its place since is no folder of this build.
    struct stat info {};
    if (::lstat((path + "Game").c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
        console_.line(std::string(kFolderReplaced) + project_.shown(path + "Game") +
                      std::string(kFolderReplacedEnd));
        return failed();
    }
    const std::string mainClass = path + "Game/" + name + ".class";
    if (!isRegularFile(mainClass)) {
        console_.line("Error: " + toolName(argv) + std::string(kNoOutput) + project_.shown(mainClass));
        console_.line(kInternalError);
        return failed();
    }
    if (auto fault = classFolderFault(path + "Game/", project_.shown(path + "Game/"), before)) {
        console_.line(*fault);
        console_.line(kInternalError);
        return failed();
    }
    if (auto failure = HTML::writeHTML(path, name)) {
        writeFailure(project_.shown(*failure));
        return failed();
    }
    if (!commit()) return failed();
    return kSuccess;
}

std::vector<std::string> Build::resourcesToPack() {
    const std::string& path = project_.path;
    std::vector<std::string> sources{path + orNull(project_.name) + ".java"};
    for (const auto& include : project_.includes) sources.push_back(path + include + ".java");
    for (const auto& object : project_.objects) sources.push_back(path + object + ".java");

    std::vector<std::string> files, missing;
    for (const auto& source : sources) {
        std::string ignored;
        auto text = readText(source, ignored);
        if (!text) continue;  // javac will say so
        for (const auto& name : loadedResources(*text)) {
            auto file = resourceFile(name);
            if (!file) continue;
            auto& list = insideProject(*file) && isRegularFile(path + *file) ? files : missing;
            if (std::find(list.begin(), list.end(), *file) == list.end()) list.push_back(*file);
        }
    }
    for (const auto& file : missing)
        console_.line(std::string(kMissingResource) + "\"" + project_.shown(path + file) + "\"");
    return files;
}

int Build::buildJ2ME() {
    const std::string& path = project_.path;
    std::string name = orNull(project_.name);
    std::string jar = path + name + ".jar";
    // A failed build leaves no suite: neither a half-written jar nor the jar and JAD of an earlier build,
    // which would pass for the result of this one (a jar without its JAD is no suite a phone installs),
    // nor its manifest, scripts and class folders, nor a partial file of a tool it ended (the record's
    // removal, when the build has ended).
    auto failed = [&] {
        // Nothing the rows started writes while the build's work goes.
        runner_.finish();
        guard::removePartials(path);
        return kFailure;
    };
    if (!sortIncludes()) return failed();
    // What the tools would only report by a stack trace of their own.
    if (!toolkitComplete()) return failed();
    using Kind = guard::BuildPlace::Kind;
    if (!claim({{Kind::File, name + ".jar"},
                {Kind::File, name + ".jad"},
                {Kind::File, "MANIFEST.MF"},
                {Kind::File, "CBuild.bat"},
                {Kind::File, "RunGame.bat"},
                {Kind::Tree, "tmpclasses"},
                {Kind::Tree, "classes"}}))
        return failed();
    const auto commands = commandList(project_);
    if (!limitsAllow(commands)) return failed();
    const auto outputs = commandOutputs(project_);
    runner_.prepare(commands);

    step(res("Writing_Manifest_File"));
    if (!Manifest::write(console_, path, name, compiledAgainstCldc11(project_), project_.shown("")))
        return failed();

    console_.line(kSeparatorLine);
    console_.line(res("Preparing_Directories"));
    step(res("Preparing_Directories"));
    // Emptied first: classes of an earlier build must never reach the jar.
    for (const char* folder : {"tmpclasses", "classes"}) {
        std::error_code error;
        std::filesystem::path directory = path + folder;
        std::filesystem::remove_all(directory, error);
        if (!error) std::filesystem::create_directories(directory / "Game", error);
        if (error) {
            writeFailure(project_.shown(directory.string()) + " (" + error.message() + ")");
            return failed();
        }
    }
    noteBuildFolders();
    if (stopping()) return failed();

    console_.line(kSeparatorLine);
    console_.line(res("Copying_Support_Files"));
    step(res("Copying_Support_Files"));
    if (!FileCopyManager::copyFiles(console_, project_)) return failed();
    if (stopping()) return failed();

    console_.line(kSeparatorLine);
    console_.line(res("Determing_Compilation"));
    step(res("Determing_Compilation"));
    auto resources = resourcesToPack();
    for (const auto& [file, lines] : {std::pair{"CBuild.bat", cbuildScript(project_, resources)},
                                      std::pair{"RunGame.bat", runGameScript(project_)}}) {
        if (auto failure = writeLines(path + file, lines, 0755)) {
            writeFailure(project_.shown(*failure));
            return failed();
        }
    }
    const size_t compiles = project_.includes.size() + project_.objects.size() + 1;

    console_.line(kSeparatorLine);
    console_.line(res("Compiling"));
    console_.line(kSeparatorLine);
    for (size_t i = 0; i < commands.size(); ++i) {
        const ClassFolderState before = classFolderState(path + "tmpclasses/Game/");
        // javac may end well having written nothing of a class: it said so, or left it cut short.
        std::optional<std::string> cause;
        RunResult result = i < compiles ? runCompile(commands[i], cause) : runRelayed(commands[i]);
        if (!toolSucceeded(result, cause)) return failed();
        // A tool that ends well without writing what it is for has failed all the same.
        if (!outputs[i].empty() && !isRegularFile(outputs[i])) {
            console_.line("Error: " + toolName(commands[i]) + std::string(kNoOutput) +
                          project_.shown(outputs[i]));
            console_.line(kInternalError);
            return failed();
        }
        if (i < compiles) {
            if (auto fault = classFolderFault(path + "tmpclasses/Game/",
                                              project_.shown(path + "tmpclasses/Game/"), before)) {
                console_.line(*fault);
                console_.line(kInternalError);
                return failed();
            }
        }
    }

    runner_.finish();
    cleanUp(false);
    struct stat jarInfo;
    if (::stat(jar.c_str(), &jarInfo) != 0 || !S_ISREG(jarInfo.st_mode)) {
        console_.line(kInternalError);
        return failed();
    }
    step(res("Writing_JAD_File"));
    if (!JAD::write(console_, path, name, jarInfo.st_size, project_.shown(""))) return failed();
    console_.line(kSeparatorLine);
    // Timed out or stopped up to here: no suite.
    if (!commit()) return failed();

    if (project_.run != 1) return kSuccess;
    // The suite is whole and stays, whatever ends the game. The folder goes to the next run before the
    // game starts, left as a whole build leaves it (the compiler's Java goes first, unless it is kept), so
    // that a compile started while the game plays need not wait.
    if (startedByCompile_) removeStarterSources();
    lock_.letGo();
    folderLeft_ = true;
    console_.line(kSeparatorLine);
    console_.line(res("Executing_Emulator"));
    RunResult emulator = runRelayed(emulatorCommand(project_, path), {}, false);
    console_.line(res("Executing_Finished"));
    // A stop that ended the game ends a build that has succeeded.
    return emulator.ok() || guard::stopRequested() ? kSuccess : kFailure;
}

}  // namespace build
