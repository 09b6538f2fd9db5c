// The kit's Java tools start from class-data archives made by the kit's build (warm_jvm.h). What they
// write never depends on the archive, and an archive the JVM cannot use is passed over without a word.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <map>
#include <thread>
#include <vector>

#include "suite.h"
#include "test_helpers.h"
#include "test_util.h"
#include "warm_jvm.h"

namespace standins::test {
namespace {

const fs::path kExample = fs::path(TZ_EXAMPLES_DIR) / "Skyward";

struct Tool {
    std::string name;
    fs::path folder;  // relative to the kit
};
const Tool kTools[] = {{"javac", "jdk/bin"}, {"preverify", "wtk/bin"}};

// The lines of a class-loading log that name the tool's archive as the classes' source.
int classesFromArchive(const std::string& log) {
    int count = 0;
    for (size_t at = log.find("source: shared objects file (top)"); at != std::string::npos;
         at = log.find("source: shared objects file (top)", at + 1))
        ++count;
    return count;
}

TEST(ToolChain, ToolsLoadTheirClassesFromTheirArchives) {
    for (const Tool& tool : kTools)
        EXPECT_NE(usableArchive((kKit / tool.folder).string(), tool.name), "") << tool.name;

    // The JVM's class-loading log, asked for through the kit's own variable, which the tools hand their java
    // launcher (a user's JDK_JAVA_OPTIONS never reaches it).
    TempDir dir;
    std::string log = dir / "classes.log";
    ASSERT_EQ(setenv("TZ_TOOL_JAVA_OPTIONS", ("\"-Xlog:class+load=info:file=" + log + "\"").c_str(), 1), 0);
    auto loadedFromArchive = [&](const std::vector<std::string>& argv) {
        fs::remove(log);
        ToolRun result = run(argv);
        EXPECT_EQ(result.status, 0) << argv[0] << ": " << result.output << result.errors;
        return classesFromArchive(readFile(log));
    };
    fs::create_directories(dir / "tmpclasses/Game");
    writeFile(
        dir / "Game/Step.java",
        "package Game;\npublic class Step { int f(int n) { int s = 0; while (n > 0) s += n--; return s; "
        "} }\n");
    EXPECT_GT(loadedFromArchive({kJavac, "-bootclasspath", lib("midpapi20.jar") + ";" + lib("cldcapi10.jar"),
                                 "-d", dir / "tmpclasses", "-classpath", dir / "tmpclasses",
                                 dir / "Game/Step.java", "-target", "1.4", "-source", "1.4"}),
              200);
    EXPECT_GT(loadedFromArchive({kPreverify, "-classpath", lib("midpapi20.jar") + ";" + lib("cldcapi10.jar"),
                                 "-d", dir / "classes", dir / "tmpclasses"}),
              100);
    unsetenv("TZ_TOOL_JAVA_OPTIONS");
}

TEST(ToolChain, HugePagesOnlyWhereTheKernelGivesThemOnRequest) {
    TempDir dir;
    const std::pair<const char*, bool> settings[] = {{"always [madvise] never\n", true},
                                                     {"[always] madvise never\n", true},
                                                     {"always madvise [never]\n", false},
                                                     {"", false}};
    for (const auto& [setting, given] : settings) {
        writeFile(dir / "enabled", setting);
        EXPECT_EQ(transparentHugePages(dir / "enabled"), given) << setting;
    }
    EXPECT_FALSE(transparentHugePages(dir / "none"));
}

// A kit folder of its own with what a phone build needs, so that its archives can be changed.
void copyKit(const fs::path& kit) {
    fs::create_directories(kit);
    for (const char* program : {"Compile-Linux", "Build-Linux"}) fs::copy_file(kKit / program, kit / program);
    for (const char* folder : {"jdk", "wtk", "Include"})
        fs::copy(kKit / folder, kit / folder, fs::copy_options::recursive);
    tz::testing::writeKitConfig(kit);
}

// Changes the last letter of the first `text` in the archive.
void alter(std::string& bytes, const std::string& text) {
    ASSERT_FALSE(text.empty());
    size_t at = bytes.find(text);
    ASSERT_NE(at, std::string::npos) << text;
    bytes[at + text.size() - 1] ^= 1;
}

struct Build {
    ToolRun run;
    std::map<std::string, std::string> entries;
};

TEST(ToolChain, ExampleSuiteIsTheSameWithOrWithoutTheArchives) {
    TempDir dir;
    const fs::path kit = dir.folder() / "kit";
    copyKit(kit);
    const fs::path project = dir.folder() / "my games/Skyward";
    auto build = [&]() {
        fs::remove_all(project);
        tz::testing::copyExampleProject(kExample, project);
        Build result;
        result.run = run({(kit / "Compile-Linux").string(), (project / "Skyward").string()});
        if (auto entries = readJar(project / "Skyward.jar")) result.entries = *entries;
        return result;
    };

    const Build warm = build();
    ASSERT_EQ(warm.run.status, 0) << warm.run.output << warm.run.errors;
    ASSERT_NE(warm.run.output.find("\nProgram compiled\n"), std::string::npos) << warm.run.output;
    EXPECT_EQ(warm.run.errors, "");
    ASSERT_GE(warm.entries.size(), 10u);
    for (const char* word : {"warning", "Warning", "[cds", "VM", "sharing", "archive"})
        EXPECT_EQ(warm.run.output.find(word), std::string::npos) << word << " in\n" << warm.run.output;

    // Made by another JDK: another JVM build in the header. Made for other jars: the compiler's or
    // ProGuard's jar was another (the JVM says so unless told not to). Cut short, as by an interrupted copy
    // of the kit: the JVM would map it and crash. Each row changes each tool's archive in its own way.
    struct Row {
        const char* what;
        std::function<void(const std::string& tool, std::string& bytes, bool& remove)> change;
    } rows[] = {
        {"javac's cut short, preverify's made by another JDK",
         [](const std::string& tool, std::string& bytes, bool&) {
             if (tool == "javac") bytes.resize(bytes.size() / 2);
             if (tool == "preverify") alter(bytes, " VM (");
         }},
        {"javac's made for other jars, preverify's damaged",
         [](const std::string& tool, std::string& bytes, bool&) {
             if (tool == "javac") alter(bytes, TZ_ECJ_JAR);
             if (tool == "preverify") bytes[0] ^= 0x55;
         }},
        {"javac's removed, preverify's made for other jars",
         [](const std::string& tool, std::string& bytes, bool& remove) {
             remove = tool == "javac";
             if (tool == "preverify") alter(bytes, TZ_PROGUARD_JAR);
         }},
    };
    for (const auto& row : rows) {
        for (const Tool& tool : kTools) {
            const fs::path folder = kit / tool.folder;
            const std::string archive = usableArchive((kKit / tool.folder).string(), tool.name);
            ASSERT_NE(archive, "") << tool.name;
            const fs::path copy = folder / fs::path(archive).filename();
            fs::remove(copy);
            std::string bytes = readFile(archive);
            bool remove = false;
            row.change(tool.name, bytes, remove);
            if (!remove) writeFile(copy, bytes);
        }
        const Build cold = build();
        EXPECT_EQ(cold.run.status, 0) << row.what;
        EXPECT_EQ(cold.run.output, warm.run.output) << row.what;
        EXPECT_EQ(cold.run.errors, "") << row.what;
        EXPECT_EQ(cold.entries.size(), warm.entries.size()) << row.what;
        for (const auto& [name, bytes] : warm.entries) {
            auto found = cold.entries.find(name);
            ASSERT_NE(found, cold.entries.end()) << row.what << ": " << name;
            EXPECT_TRUE(found->second == bytes) << row.what << ": " << name << " differs";
        }
    }
}

// The kit's Java is its own. The variables through which a user's environment reaches every JVM, and the
// files a JVM reads from its working folder (the project folder), change nothing the kit's JVMs do (the tool
// host's and the tools' own, in a kit without the host), while a JDK the user chose in Preferences
// (Config.cfg's line 1 outside the kit) runs with the variables as the user set it up. A JVM that crashes
// leaves nothing in the project folder. A broken Java installation (the kit's copy pointed at damaged copies
// of its files: java-installation beside each tool), a jar damaged inside among them, ends the build with
// the kit's one line naming what is damaged and how to repair it, then "Internal Error": no stack trace, no
// launcher's shell text, no suite. Limits of the shell below what the kit's JVM and a build need end it
// before any tool with "Internal Error" and the limit, never the words of a JVM or the build script's shell.
TEST(ToolChain, TheKitsJavaIsItsOwn) {
    TempDir dir;
    const fs::path hosted = dir.folder() / "kit", separate = dir.folder() / "kit of a JVM a row";
    copyKit(hosted);
    copyKit(separate);
    ASSERT_TRUE(fs::remove(separate / "jdk/bin/tool-host"));
    const fs::path project = dir.folder() / "my games/Game";
    struct Build {
        ToolRun run;
        std::map<std::string, std::string> entries;
    };
    auto build = [&](const fs::path& kit, const std::vector<std::string>& environment,
                     const std::map<std::string, std::string>& files = {}, const std::string& limits = "") {
        fs::remove_all(project);
        tz::testing::writeProject(project, "DIM A$ = \"a\"\nPRINT A$\n");
        for (const auto& [file, text] : files) writeFile(project / file, text);
        Build result;
        std::vector<std::string> argv = {(kit / "Compile-Linux").string(), (project / "Game").string()};
        if (!limits.empty()) argv = tz::testing::underLimits(limits, argv);
        result.run = tz::testing::runProgram({}, argv, environment, tz::testing::Errors::Apart);
        for (const auto& [place, name] : {std::pair{kit.string(), "<kit>"}})
            for (size_t at; (at = result.run.output.find(place)) != std::string::npos;)
                result.run.output.replace(at, place.size(), name);
        if (auto entries = readJar(project / "Game.jar")) result.entries = *entries;
        return result;
    };
    const Build reference = build(hosted, {});
    ASSERT_EQ(reference.run.status, 0) << reference.run.output << reference.run.errors;
    ASSERT_FALSE(reference.entries.empty());

    // An option the JVM cannot take, one that starves it, one that floods the output.
    for (const std::string variable :
         {"JAVA_TOOL_OPTIONS=-Xmx2m", "JDK_JAVA_OPTIONS=-Xbogus", "_JAVA_OPTIONS=-verbose:class"}) {
        for (const fs::path& kit : {hosted, separate}) {
            const std::string what = variable + " with " + kit.filename().string();
            const Build built = build(kit, {variable});
            EXPECT_EQ(built.run.status, 0) << what;
            EXPECT_EQ(built.run.output, reference.run.output) << what;
            EXPECT_EQ(built.run.errors, "") << what;
            EXPECT_EQ(built.entries, reference.entries) << what;
        }
    }

    // The JVM's files in its working folder: a flags file and compiler commands, empty as the JVM finds
    // them worth a word, and with what it would do.
    const std::map<std::string, std::string> empty = {{".hotspotrc", ""}, {".hotspot_compiler", ""}};
    const std::map<std::string, std::string> filled = {{".hotspotrc", "+PrintVMOptions\n+PrintFlagsFinal\n"},
                                                       {".hotspot_compiler", "exclude *.*\nprint *.*\n"}};
    for (const auto& [files, kit] : {std::pair{&empty, hosted}, {&filled, hosted}, {&filled, separate}}) {
        const std::string what =
            std::string(files == &empty ? "empty" : "filled") + " files with " + kit.filename().string();
        const Build built = build(kit, {}, *files);
        EXPECT_EQ(built.run.status, 0) << what;
        EXPECT_EQ(built.run.output, reference.run.output) << what;
        EXPECT_EQ(built.run.errors, "") << what;
        EXPECT_EQ(built.entries, reference.entries) << what;
    }

    // A JVM that crashes (out of the heap the kit's own variable gives it, told to crash then), where a
    // core file would land in its working folder: its log, its replay file, its core go nowhere there.
    for (const fs::path& kit : {hosted, separate}) {
        const std::string what = "a crash with " + kit.filename().string();
        const Build built = build(kit, {"TZ_TOOL_JAVA_OPTIONS=-Xmx2m -XX:+CrashOnOutOfMemoryError"}, {},
                                  "ulimit -c unlimited");
        EXPECT_EQ(built.run.status, 1) << what << "\n" << built.run.output;
        EXPECT_TRUE(built.entries.empty()) << what;
        for (const std::string& file : tz::testing::listDir(project))
            for (const char* left : {"hs_err", "replay_pid", "core", "hsperfdata", "java_pid"})
                EXPECT_NE(file.rfind(left, 0), 0u) << what << ": " << file;
    }

    // Limits of the shell: the memory limit under which the JVM fails to start (300 MB) or crashes as it
    // compiles (3 GB), the open-files limits under which the build script's shell cannot open its script,
    // and the limits the kit needs, under which it builds.
    struct Limit {
        std::string limits;
        std::string line;  // the last line after "Internal Error"; "" when it builds
    };
    std::vector<Limit> limits = {{"ulimit -n 64", ""}};
    for (int count : {10, 11, 16}) {
        if (count < tz::testing::kFewestOpenFiles) continue;
        limits.push_back({"ulimit -n " + std::to_string(count),
                          "The open-files limit of the shell, ulimit -n " + std::to_string(count) +
                              ", is below what a build needs: ulimit -n 64 or more"});
    }
    // The sanitizer's own map is larger than any memory limit the kit takes.
    if (!tz::testing::kAddressSanitized) {
        for (const char* kib : {"307200", "3000000"})
            limits.push_back(
                {std::string("ulimit -v ") + kib,
                 std::string("The memory limit of the shell, ulimit -v ") + kib +
                     ", is below what the kit's Java needs: ulimit -v 6291456 (6 GB) or unlimited"});
        limits.push_back({"ulimit -v 6291456", ""});
    }
    for (const Limit& limit : limits) {
        const Build built = build(hosted, {}, {}, limit.limits);
        if (limit.line.empty()) {
            EXPECT_EQ(built.run.status, 0) << limit.limits << "\n" << built.run.output;
            EXPECT_EQ(built.run.output, reference.run.output) << limit.limits;
            EXPECT_EQ(built.entries, reference.entries) << limit.limits;
            continue;
        }
        EXPECT_EQ(built.run.status, 1) << limit.limits;
        const std::vector<std::string> lines = tz::testing::splitLines(built.run.output);
        ASSERT_GE(lines.size(), 2u) << limit.limits;
        EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
                  (std::vector<std::string>{"Internal Error", limit.line}))
            << limit.limits << "\n"
            << built.run.output;
        std::string before;
        for (size_t i = 0; i + 2 < lines.size(); ++i) before += lines[i] + "\n";
        for (const char* text :
             {"/bin/sh", "initialization of VM", "Java Runtime", "Could not", "\tat ", "Exception", "hs_err"})
            EXPECT_EQ(before.find(text), std::string::npos) << limit.limits << ": " << text << "\n" << before;
        EXPECT_EQ(built.run.errors, "") << limit.limits;
        EXPECT_TRUE(built.entries.empty()) << limit.limits;
        for (const std::string& file : tz::testing::listDir(project))
            EXPECT_NE(file.rfind("hs_err", 0), 0u) << limit.limits << ": " << file;
    }

    // The user's JDK: its javac learns what the user set, and hands the row on to the kit's, as its jar does.
    const fs::path users = dir.folder() / "user's jdk/bin", seen = dir.folder() / "seen";
    for (const char* tool : {"javac", "jar"}) {
        writeFile(users / tool,
                  std::string("#!/bin/sh\n") +
                      (tool == std::string("javac")
                           ? "echo \"$JAVA_TOOL_OPTIONS\" > " + tz::testing::shellQuote(seen.string()) + "\n"
                           : "") +
                      "exec " + tz::testing::shellQuote((hosted / "jdk/bin" / tool).string()) + " \"$@\"\n");
        fs::permissions(users / tool, fs::perms::owner_all);
    }
    const std::string config = readFile(hosted / "Config.cfg");
    writeFile(hosted / "Config.cfg", users.string() + "/\n" + config.substr(config.find('\n') + 1));
    EXPECT_EQ(build(hosted, {"JAVA_TOOL_OPTIONS=-Dtz.users.own=1"}).run.status, 0);
    EXPECT_EQ(readFile(seen), "-Dtz.users.own=1\n");
    writeFile(hosted / "Config.cfg", config);

    // Damaged copies of the installation's files.
    const fs::path broken = dir.folder() / "broken";
    const std::string compiler = readFile(TZ_ECJ_JAR), proguard = readFile(TZ_PROGUARD_JAR);
    writeFile(broken / "empty.jar", "");
    writeFile(broken / "compiler cut short.jar", compiler.substr(0, compiler.size() / 2));
    writeFile(broken / "proguard cut short.jar", proguard.substr(0, proguard.size() - 100));
    writeFile(broken / "another.jar", proguard);
    // Damaged inside: the middle third of the entries zeroed, the zip directory after them whole.
    for (const auto& [jar, bytes] :
         {std::pair{"compiler zeroed.jar", compiler}, {"proguard zeroed.jar", proguard}}) {
        std::string zeroed = bytes;
        const size_t end = zeroed.rfind(std::string("PK\5\6", 4));
        ASSERT_NE(end, std::string::npos) << jar;
        size_t directory = 0;
        for (int i = 3; i >= 0; --i)
            directory = directory << 8 | static_cast<unsigned char>(zeroed[end + 16 + i]);
        std::fill(zeroed.begin() + static_cast<long>(directory / 3),
                  zeroed.begin() + static_cast<long>(directory * 2 / 3), '\0');
        writeFile(broken / jar, zeroed);
    }
    fs::create_directories(broken / "jvm/bin");
    struct Damage {
        std::string installation;  // the lines of java-installation
        std::string line;          // the kit's line, up to how to repair it
    };
    const std::string jvm = (broken / "jvm/bin/java").string();
    const Damage damages[] = {
        {"compiler=" + (broken / "empty.jar").string(),
         "Error: The kit's Java compiler " + (broken / "empty.jar").string() + " is empty"},
        {"compiler=" + (broken / "compiler cut short.jar").string(),
         "Error: The kit's Java compiler " + (broken / "compiler cut short.jar").string() + " is damaged"},
        {"compiler=" + (broken / "another.jar").string(),
         "Error: The kit's Java compiler " + (broken / "another.jar").string() +
             " does not hold org/eclipse/jdt/internal/compiler/batch/Main.class"},
        {"compiler=" + (broken / "none.jar").string(),
         "Error: The kit's Java compiler " + (broken / "none.jar").string() + " is missing"},
        {"proguard=" + (broken / "empty.jar").string(),
         "Error: The kit's preverifier " + (broken / "empty.jar").string() + " is empty"},
        {"proguard=" + (broken / "proguard cut short.jar").string(),
         "Error: The kit's preverifier " + (broken / "proguard cut short.jar").string() + " is damaged"},
        {"compiler=" + (broken / "compiler zeroed.jar").string(),
         "Error: The kit's Java compiler " + (broken / "compiler zeroed.jar").string() + " is damaged"},
        {"proguard=" + (broken / "proguard zeroed.jar").string(),
         "Error: The kit's preverifier " + (broken / "proguard zeroed.jar").string() + " is damaged"},
        {"java=" + jvm + "\nlauncher=" + jvm, "Error: The kit's Java runtime " + jvm + " is missing"},
    };
    for (const Damage& damage : damages) {
        for (const fs::path& kit : {hosted, separate}) {
            const std::string what = damage.installation + " with " + kit.filename().string();
            for (const char* tools : {"jdk/bin", "wtk/bin"})
                writeFile(kit / tools / "java-installation", damage.installation + "\n");
            const Build built = build(kit, {});
            EXPECT_EQ(built.run.status, 1) << what;
            const std::vector<std::string> lines = tz::testing::splitLines(built.run.output);
            ASSERT_GE(lines.size(), 2u) << what;
            const std::string& line = lines[lines.size() - 2];
            EXPECT_EQ(line.substr(0, line.find(';')), damage.line) << what << "\n" << built.run.output;
            EXPECT_NE(line.find("; repair it with "), std::string::npos) << what;
            EXPECT_TRUE(line.ends_with("scripts/install-deps") || line.ends_with("(or scripts/install-deps)"))
                << line;
            EXPECT_EQ(lines.back(), "Internal Error") << what;
            for (const char* text : {"\tat ", "Exception", "exec:", "java-wrappers", "Could not"})
                EXPECT_EQ(built.run.output.find(text), std::string::npos) << what << ": " << text;
            EXPECT_EQ(built.run.errors, "") << what;
            EXPECT_TRUE(built.entries.empty()) << what;
            for (const char* tools : {"jdk/bin", "wtk/bin"}) fs::remove(kit / tools / "java-installation");
        }
    }
}

// The kit's road, whose javac and preverify rows run in its tool host, and the road of a JVM a row (a kit
// without the host, whose Build runs each tool as its own program) build the same suites: of the example,
// of the phone programs of the compiler's tests and of the projects of Build's tests. The same lines, the
// same status, the same entries byte for byte; a failing compile fails with the same words.
TEST(ToolChain, SuitesAreTheSameWithOrWithoutTheToolHost) {
    TempDir dir;
    const fs::path hosted = dir.folder() / "kit", separate = dir.folder() / "kit of a JVM a row";
    copyKit(hosted);
    copyKit(separate);
    ASSERT_TRUE(fs::remove(separate / "jdk/bin/tool-host"));
    // Each road in a project folder of its own, so that the two run side by side.
    const fs::path folders[2] = {dir.folder() / "my games/project", dir.folder() / "my games/other project"};
    const fs::path builderData = TZ_BUILDER_TEST_DATA, compilerData = TZ_COMPILER_TEST_DATA;
    const fs::path model = compilerData / "three_d/MODEL.java";

    struct Project {
        std::string what, base;  // base: the project in its folder, built by Compile-Linux when it has a .tbp
        std::function<void(const fs::path& project)> layOut;
    };
    std::vector<Project> projects = {
        {"the example", "Skyward",
         [&](const fs::path& project) { tz::testing::copyExampleProject(kExample, project); }},
        {"a MIDlet", "Hello",
         [&](const fs::path& project) {
             fs::copy(builderData / "hello midlet", project, fs::copy_options::recursive);
         }},
        {"a 3D MIDlet with its model class", "Orbit",
         [&](const fs::path& project) {
             fs::copy(builderData / "three d", project, fs::copy_options::recursive);
             fs::copy_file(model, project / "MODEL.java");
         }},
    };
    for (const bool broken : {false, true}) {
        projects.push_back({broken ? "a Java project that does not compile" : "a Java project", "Controls",
                            [&, broken](const fs::path& project) {
                                fs::copy(builderData / "java project", project, fs::copy_options::recursive);
                                std::string descriptor = readFile(project / "Controls.tbx");
                                for (size_t at; (at = descriptor.find("@PROJECT@")) != std::string::npos;)
                                    descriptor.replace(at, 9, project.string());
                                writeFile(project / "Controls.tbx", descriptor);
                                std::string source = readFile(project / "Controls.java");
                                if (broken)
                                    source.erase(source.find("form.setCommandListener(this);") + 29, 1);
                                writeFile(project / "Controls.java", source);
                            }});
    }
    std::vector<fs::path> programs;
    for (const auto& entry : fs::recursive_directory_iterator(compilerData))
        if (entry.path().extension() == ".bss" &&
            entry.path().filename().string().find("applet") == std::string::npos)
            programs.push_back(entry.path());
    std::sort(programs.begin(), programs.end());
    for (const fs::path& program : programs) {
        projects.push_back(
            {fs::relative(program, compilerData).string(), "Game", [&, program](const fs::path& project) {
                 const bool threeD = program.parent_path().filename() == "three_d";
                 writeFile(project / "Game.tbp", "Main=Game\nName=Game\nPlatform=TB\nRun=0\nInc=true\n" +
                                                     std::string(threeD ? "Include=MODEL\n" : ""));
                 writeFile(project / "GameX.bss", readFile(program));
                 if (threeD) fs::copy_file(model, project / "MODEL.java");
             }});
    }
    ASSERT_GE(projects.size(), 12u);

    std::vector<Build> built[2];
    auto buildAll = [&](int road) {
        const fs::path kit = road == 0 ? hosted : separate, project = folders[road];
        for (const Project& each : projects) {
            fs::remove_all(project);
            fs::create_directories(project);
            each.layOut(project);
            const bool compiles = fs::exists(project / (each.base + ".tbp"));
            Build result;
            result.run = run({(kit / (compiles ? "Compile-Linux" : "Build-Linux")).string(),
                              (project / each.base).string()});
            // The lines name the kit and the folder they come from.
            for (std::string* text : {&result.run.output, &result.run.errors}) {
                for (const auto& [place, name] :
                     {std::pair{kit.string(), "<kit>"}, {project.string(), "<project>"}})
                    for (size_t at; (at = text->find(place)) != std::string::npos;)
                        text->replace(at, place.size(), name);
            }
            if (auto entries = readJar(project / (each.base + ".jar"))) result.entries = *entries;
            built[road].push_back(result);
        }
    };
    std::thread other(buildAll, 1);
    buildAll(0);
    other.join();

    for (size_t i = 0; i < projects.size(); ++i) {
        const Project& each = projects[i];
        const Build &host = built[0][i], &separately = built[1][i];
        const bool builds = each.what.find("does not compile") == std::string::npos;
        EXPECT_EQ(host.run.status, builds ? 0 : 1) << each.what << "\n" << host.run.output;
        EXPECT_EQ(host.entries.empty(), !builds) << each.what;
        EXPECT_EQ(separately.run.status, host.run.status) << each.what;
        EXPECT_EQ(separately.run.output, host.run.output) << each.what;
        EXPECT_EQ(separately.run.errors, host.run.errors) << each.what;
        EXPECT_EQ(separately.entries.size(), host.entries.size()) << each.what;
        for (const auto& [name, bytes] : host.entries) {
            auto found = separately.entries.find(name);
            ASSERT_NE(found, separately.entries.end()) << each.what << ": " << name;
            EXPECT_TRUE(found->second == bytes) << each.what << ": " << name << " differs";
        }
    }
}

}  // namespace
}  // namespace standins::test
