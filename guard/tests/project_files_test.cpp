// What a compile or build may write and delete: only files the kit made, only inside the project folder,
// never through a link, and after a refusal or failure no suite of an earlier build.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <csignal>
#include <cstdlib>

#include "guard/outputs.h"
#include "guard/project_name.h"
#include "kit/project_file.h"
#include "kit/text_lines.h"
#include "kit_fixture.h"

namespace guard::testing {
namespace {

class ProjectFiles : public KitFixture {};

const std::string kUsersJava = "package Game;\npublic class UTIL { /* the user's own */ }\n";

// A Java file the compiler did not write is never written over: a record type of its name is refused at
// the TYPE's line, the program's own class before anything is written. One the compiler wrote (it ends
// with the compiler's mark) is its own to replace.
TEST_F(ProjectFiles, JavaTheCompilerDidNotWriteIsNeverReplaced) {
    const std::string typeTaken =
        "Error: A file the compiler did not write stands where the record type's source goes: ";
    const std::string classTaken =
        "Error: A file the compiler did not write stands where the program's Java source goes (move it out "
        "of "
        "the project folder, or switch the project to J2ME): ";
    struct Row {
        std::string what;
        std::string platform;
        std::string extra;  // project file lines
        std::string file;   // the user's file
        bool link;          // the user's file is a link to a file outside the folder
        std::string line;   // the refusal
    };
    const Row rows[] = {
        {"a Java include", "TB", "Include=UTIL\n", "UTIL.java", false, typeTaken},
        {"any Java file", "TB", "", "UTIL.java", false, typeTaken},
        {"a link", "TB", "", "UTIL.java", true, typeTaken},
        {"an applet's Java include", "Applet", "Include=UTIL\n", "UTIL.java", false, typeTaken},
        {"the program's class", "TB", "", "Game.java", false, classTaken},
        {"the applet's class", "Applet", "", "Game.java", false, classTaken},
        {"a link for the class", "TB", "", "Game.java", true, classTaken},
    };
    const std::string source = "PRINT \"a\"\nTYPE UTIL\nDIM X\nENDTYPE\n";
    for (const Row& row : rows) {
        SetUp();
        writeProject(source, row.platform, "Game", row.extra);
        if (row.link) {
            writeFile(root / "elsewhere.java", kUsersJava);
            fs::create_symlink(root / "elsewhere.java", project / row.file);
        } else {
            writeFile(project / row.file, kUsersJava);
        }
        EXPECT_EQ(compile(), 1) << row.what;
        const std::string path = (project / row.file).string();
        const std::string expected = row.line + path + (row.line == typeTaken ? " at line 2" : "");
        EXPECT_TRUE(printed(expected)) << row.what << "\n" << joined();
        EXPECT_EQ(readFile(project / row.file), kUsersJava) << row.what;
        EXPECT_EQ(fs::is_symlink(project / row.file), row.link) << row.what;
        Lines left = {"Game.tbp", "GameX.bss", row.file};
        std::sort(left.begin(), left.end());
        EXPECT_EQ(tree(project), left) << row.what;
        TearDown();
    }

    // Sources the compiler wrote and kept (TZ_KEEP_JAVA=1, the editor's Convert) are still its own.
    SetUp();
    writeProject(source);
    ASSERT_EQ(compile({"TZ_KEEP_JAVA=1"}), 0) << joined();
    for (const char* kept : {"Game.java", "UTIL.java"})
        EXPECT_TRUE(guard::isGeneratedSource((project / kept).string())) << kept;
    EXPECT_EQ(compile(), 0) << joined();
    EXPECT_FALSE(fs::exists(project / "Game.java"));
    EXPECT_FALSE(fs::exists(project / "UTIL.java"));
}

// A record type named like an include of the language (POINT.bss beside the project): its source is the
// compiler's and goes with the run, and a source the compiler left (a run killed outright) is never taken
// for a Java include. The include name does not change what a clean-up removes.
TEST_F(ProjectFiles, RecordTypeSourcesAreNeverJavaIncludes) {
    const std::string stale = "package Game;\nclass POINT {}\n" + std::string(kGeneratedMarker) + "\n";
    const std::string missing =
        "Error: Could not find the include POINT (POINT.java or POINT.bss) in the project folder ";
    const std::string type = "PRINT \"a\"\nTYPE POINT\nDIM X\nENDTYPE\n";
    struct Row {
        std::string what;
        std::string platform;
        std::string source;
        bool bss;        // POINT.bss beside the project
        bool staleJava;  // a POINT.java the compiler left
        int status;
        bool javaLeft;  // POINT.java is there after the run (a stale one the run had no record type for)
    };
    const Row rows[] = {
        {"a record type on the phone road", "TB", type, true, false, 0, false},
        {"a record type on the applet road", "Applet", type, true, false, 0, false},
        {"a refused program", "TB", type + "BREAK\n", true, false, 1, false},
        {"a stale source over a record type", "TB", type, true, true, 0, false},
        {"a stale source and no TYPE", "TB", "PRINT \"a\"\n", true, true, 0, true},
        {"a stale source and no include", "TB", "PRINT \"a\"\n", false, true, 1, true},
        {"a stale source and no include, applet", "Applet", "PRINT \"a\"\n", false, true, 1, true},
    };
    for (const Row& row : rows) {
        SetUp();
        writeProject(row.source, row.platform, "Game", "Include=POINT\n");
        if (row.bss) writeFile(project / "POINT.bss", "FUNCTION P()\nENDFUNCTION\n");
        if (row.staleJava) writeFile(project / "POINT.java", stale);
        const fs::path javacArgs = logs / "javac";
        tool("jdk/bin/javac",
             "echo \"$@\" >> " + shellQuote(javacArgs.string()) + "\n" + tz::testing::kJavacStandIn);
        EXPECT_EQ(compile(), row.status) << row.what << "\n" << joined();
        if (!row.bss) {
            EXPECT_EQ(output.back(), missing + project.string() + "/") << row.what;
        }
        // Compiled once at most, as the record type: never as an include.
        const std::string args = readFile(javacArgs);
        const size_t first = args.find("POINT.java");
        EXPECT_EQ(first != std::string::npos, row.status == 0 && row.source == type)
            << row.what << ": " << args;
        if (first != std::string::npos) {
            EXPECT_EQ(args.find("POINT.java", first + 1), std::string::npos) << args;
        }
        EXPECT_EQ(fs::exists(project / "POINT.java"), row.javaLeft) << row.what;
        if (row.status != 0) {
            Lines left = {"Game.tbp", "GameX.bss", row.bss ? "POINT.bss" : "POINT.java"};
            std::sort(left.begin(), left.end());
            EXPECT_EQ(tree(project), left) << row.what;
        }
        TearDown();
    }
}

// A platform value the compiler takes the byte-token road for: Build names the value, nothing of the
// user's goes (a manifest no build of the kit wrote among it), and nothing the run generated stays.
TEST_F(ProjectFiles, UnknownPlatformReachesBuildAndLeavesNothing) {
    for (const std::string platform : {"tb", "XYZ", "applet", "", " T B ", "TB "}) {
        SetUp();
        writeProject("PRINT \"a\"\n", platform);
        writeFile(project / "Game.java", kUsersJava);
        writeFile(project / "MANIFEST.MF", "Manifest-Version: 1.0\n");
        EXPECT_EQ(compile(), 1) << "[" << platform << "]";
        EXPECT_EQ(output.back(), "Build Error: Unknown platform" + platform) << joined();
        EXPECT_EQ(readFile(project / "Game.java"), kUsersJava);
        EXPECT_EQ(readFile(project / "MANIFEST.MF"), "Manifest-Version: 1.0\n");
        EXPECT_EQ(tree(project), (Lines{"Game.java", "Game.tbp", "GameX.bss", "MANIFEST.MF"})) << platform;
        TearDown();
    }
}

// A project name that would put files outside the project folder, or name the folder itself, is refused
// by both programs on every platform before anything is written anywhere, the rule it breaks on a line of
// its own.
TEST_F(ProjectFiles, NameOutsideTheFolderIsRefused) {
    const std::string refused = "Error: The project name must be a file name in the project folder: ";
    // A name too long for the files the kit derives from it (the longest a partial file of the
    // descriptor, ".<name>.tbx.<pid>-<n>.tzpart"): the source <name>X.bss itself may still be there.
    for (const std::string& name :
         Lines{"../victim", "sub/../../victim", "a/b", ".", "..", std::string(201, 'L'),
               std::string(237, 'L'), std::string(250, 'L')}) {
        for (const std::string platform : {"TB", "Applet", "tb"}) {
            const std::string what = name + " on " + platform;
            SetUp();
            fs::create_directories(project / "sub");
            fs::create_directories(project / "a");
            writeFile(project / "Game.tbp",
                      "Main=Game\nRun=0\nName=" + name + "\nPlatform=" + platform + "\nInc=true\n");
            // The source the name points at is there, so nothing else stops the run.
            writeFile(project / (name + "X.bss"), "PRINT \"a\"\n");
            writeFile(root / "victim.java", kUsersJava);
            const Lines before = tree(root);
            EXPECT_EQ(compile(), 1) << what;
            EXPECT_EQ(output, (Lines{refused + name, *fileNameCause(name)})) << what;
            EXPECT_EQ(tree(root), before) << what;
            TearDown();
        }
        // Build-Linux trusts no Name of a descriptor either.
        for (const std::string platform : {"J2ME", "Applet", "PC", "PPC"}) {
            const std::string what = name + " on Build-Linux's " + platform;
            SetUp();
            fs::create_directories(project / "sub");
            fs::create_directories(project / "a");
            writeFile(kit / "VM/Tesvo Zorid.exe", "runtime");
            writeFile(project / "Game.tbx", "Main=Game.bss\nRun=0\nName=" + name + "\nPlatform=" + platform +
                                                "\nInc=true\nCLDC=10\n");
            const Lines before = tree(root);
            EXPECT_EQ(build(), 1) << what;
            ASSERT_GE(output.size(), 2u) << what;
            EXPECT_EQ(Lines(output.end() - 2, output.end()), (Lines{refused + name, *fileNameCause(name)}))
                << what;
            EXPECT_EQ(tree(root), before) << what;
            TearDown();
        }
    }
}

// Every output replaces a link standing in its place; what the link points to stays as it was. A link at
// the place of a file the build removes when it is done (the manifest, the build script) is the user's and
// is there again.
TEST_F(ProjectFiles, OutputsReplaceLinksAndNeverWriteThroughThem) {
    struct Row {
        std::string platform;
        Lines links;  // in the project folder, each to a file of its own outside it
        int status;
        Lines back = {};  // of the links, those there again after the run
    };
    const Row rows[] = {
        {"TB",
         {"RunGame.bat", "MANIFEST.MF", "CBuild.bat", "Game.tbx", "Game.jad", "Game.jar"},
         0,
         {"MANIFEST.MF", "CBuild.bat"}},
        {"Applet", {"Game.html", "Game.tbx"}, 0},
        {"tb", {"data.tbd", "Game.tbx"}, 1},
    };
    for (const Row& row : rows) {
        SetUp();
        writeProject("PRINT \"a\"\n", row.platform);
        for (const auto& link : row.links) {
            writeFile(root / "outside" / link, "outside\n");
            fs::create_symlink(root / "outside" / link, project / link);
        }
        EXPECT_EQ(compile(), row.status) << row.platform << "\n" << joined();
        for (const auto& link : row.links) {
            EXPECT_EQ(readFile(root / "outside" / link), "outside\n") << link;
            const bool back = std::find(row.back.begin(), row.back.end(), link) != row.back.end();
            EXPECT_EQ(fs::is_symlink(project / link) && fs::exists(project / link), back) << link;
        }
        TearDown();
    }

    // A folder the build writes into (the applet's package folder Game/) is made in the project where a
    // link stood; the folder the link led to keeps what it held, whether the build succeeds or fails.
    struct FolderRow {
        std::string what;
        std::string platform;
        bool javacFails;
        int status;
    };
    const FolderRow folderRows[] = {
        {"an applet build", "Applet", false, 0},
        {"a failing applet build", "Applet", true, 1},
        {"a phone build", "TB", false, 0},
    };
    for (const FolderRow& row : folderRows) {
        SetUp();
        writeProject("PRINT \"a\"\nTYPE SPOT\nDIM X\nENDTYPE\n", row.platform);
        if (row.javacFails) tool("jdk/bin/javac", "echo 'error: cannot find symbol' >&2\nexit 1");
        writeFile(root / "outside/Game/Game.class", "outside\n");
        writeFile(root / "outside/Game/SPOT.class", "outside\n");
        for (const char* folder : {"Game", "tmpclasses", "classes"})
            fs::create_symlink(root / "outside/Game", project / folder);
        EXPECT_EQ(compile(), row.status) << row.what << "\n" << joined();
        EXPECT_EQ(tree(root / "outside"), (Lines{"Game", "Game/Game.class", "Game/SPOT.class"})) << row.what;
        for (const char* file : {"Game.class", "SPOT.class"})
            EXPECT_EQ(readFile(root / "outside/Game" / file), "outside\n") << row.what;
        if (row.platform == "Applet" && row.status == 0) {
            EXPECT_EQ(readFile(project / "Game/Game.class"), tz::testing::classFile()) << row.what;
        }
        TearDown();
    }

    // A build folder swapped for a link while a tool runs (another process that can write the project
    // folder): the build sees it after the tool, fails with one line and removes the link as a link. What
    // the tool wrote through the link before the build could see it stays where it went.
    struct SwapRow {
        std::string what;
        std::string platform;
        std::string tool;
        std::string folder;  // swapped, relative to the project folder
        std::string body;    // the tool's own work after the swap
    };
    const SwapRow swapRows[] = {
        {"tmpclasses during javac", "TB", "jdk/bin/javac", "tmpclasses", tz::testing::kJavacStandIn},
        {"tmpclasses/Game during javac", "TB", "jdk/bin/javac", "tmpclasses/Game",
         tz::testing::kJavacStandIn},
        {"classes during preverify", "TB", "wtk/bin/preverify", "classes", tz::testing::kPreverifyStandIn},
        {"classes/Game during preverify", "TB", "wtk/bin/preverify", "classes/Game",
         tz::testing::kPreverifyStandIn},
        {"an applet's Game during javac", "Applet", "jdk/bin/javac", "Game", tz::testing::kJavacStandIn},
    };
    for (const SwapRow& row : swapRows) {
        SetUp();
        writeProject("PRINT \"a\"\nTYPE SPOT\nDIM X\nENDTYPE\n", row.platform);
        const fs::path outside = root / "outside";
        fs::create_directories(outside / "Game");
        // Once: the record type's javac swaps, the main class's finds the link.
        tool(row.tool, "if [ ! -L " + row.folder + " ]; then mkdir -p " + row.folder + " && mv " +
                           row.folder + " " + shellQuote((root / "taken").string()) + " && ln -s " +
                           shellQuote(outside.string()) + " " + row.folder + "; fi\n" + row.body);
        EXPECT_EQ(compile(), 1) << row.what;
        EXPECT_TRUE(printed("Error: The build folder " + (project / row.folder).string() +
                            " was replaced while the build ran"))
            << row.what << "\n"
            << joined();
        EXPECT_FALSE(fs::exists(project / "Game.jar") || fs::exists(project / "Game.html")) << row.what;
        EXPECT_EQ(tree(project), (Lines{"Game.tbp", "GameX.bss"})) << row.what;
        EXPECT_TRUE(fs::is_directory(outside / "Game")) << row.what;
        TearDown();
    }
}

// Every road of both programs on every platform, in a folder that holds, besides the project (saved as
// Levels.tbp, named Game), a file or folder of the user's under every name the kit writes or removes, and
// the outputs of real earlier builds of each road under another name. The user's files keep every byte,
// but where a success puts its own in their place (the suite, the page, a phone build's run script and
// class folders); after a failure or a stop nothing of the earlier builds stays, and nothing of the run.
TEST_F(ProjectFiles, AFailureRemovesWhatTheKitMadeAndNothingElse) {
    const std::vector<std::pair<std::string, std::string>> userFiles = {
        {"Game.html", "<p>Download the game</p>\n"}, {"Levels.html", "<p>The levels</p>\n"},
        {"MANIFEST.MF", "Manifest-Version: 1.0\n"},  {"CBuild.bat", "echo mine\n"},
        {"RunGame.bat", "echo mine too\n"},          {"classes/notes.txt", "notes\n"},
        {"tmpclasses/notes.txt", "notes\n"},         {"Game/Tiles.class", "a class of the user's"},
        {"Game.jar", "PK the user's own"},           {"Game.jad", "MIDlet-Name: the user's own\n"},
    };
    auto replacedOnSuccess = [](const std::string& platform, const std::string& file) {
        if (platform == "TB" || platform == "J2ME") {
            return file == "Game.jar" || file == "Game.jad" || file == "RunGame.bat" ||
                   file.starts_with("classes/") || file.starts_with("tmpclasses/");
        }
        return platform == "Applet" && file == "Game.html";
    };
    auto projectFile = [&](const std::string& platform, const std::string& extra = "") {
        writeFile(project / "Levels.tbp",
                  "Main=Game\nRun=0\nName=Game\nPlatform=" + platform + "\nInc=true\n" + extra);
        writeFile(project / "GameX.bss", "PRINT \"a\"\n");
    };
    // Build-Linux on its own, as the editor runs it for a Java project: the descriptor and the class.
    auto descriptor = [&](const std::string& platform, const std::string& lines) {
        writeFile(project / "Game.tbx", std::string(kit::kProjectFileHeader) + "\nMain=Game.java\nRun=0\n" +
                                            lines + "Platform=" + platform + "\nInc=false\nCLDC=10\n");
        writeFile(project / "Game.java", "package Game;\npublic class Game {}\n");
    };
    const std::string named = "Name=Game\n";
    const std::string failing = "echo 'error: cannot find symbol' >&2\nexit 1";
    // As the kit's javac does, for a class whose source the name names.
    const std::string needsItsSources =
        "for a in \"$@\"; do case $a in *.java) [ -f \"$a\" ] || { echo \"File $a is "
        "missing\"; exit 1; };; esac; done\n" +
        tz::testing::kJavacStandIn;
    struct Road {
        std::string what;
        Lines platforms;
        bool alone;  // Build-Linux on Game.tbx, else Compile-Linux on Levels.tbp
        std::function<void(const std::string&)> lay;
        int status;  // -SIGINT: a stop during javac
        bool openFileLimits =
            false;  // run under each limit of open files (ulimit -n) up to one it builds under
    };
    const Lines phoneAndApplet = {"TB", "Applet"}, javaRoads = {"J2ME", "Applet"},
                alone = {"J2ME", "Applet", "PC", "PPC"};
    const Road roads[] = {
        {"a good compile", phoneAndApplet, false, [&](auto p) { projectFile(p); }, 0},
        {"a refused program", phoneAndApplet, false,
         [&](auto p) {
             projectFile(p);
             writeFile(project / "GameX.bss", "PRINT \"a\"\nBREAK\n");
         },
         1},
        {"a block left open", phoneAndApplet, false,
         [&](auto p) {
             projectFile(p);
             writeFile(project / "GameX.bss", "FOR I = 1 TO 2\n");
         },
         1},
        {"a failing javac", phoneAndApplet, false,
         [&](auto p) {
             projectFile(p);
             tool("jdk/bin/javac", failing);
         },
         1},
        {"a failing preverify",
         {"TB"},
         false,
         [&](auto p) {
             projectFile(p);
             tool("wtk/bin/preverify", "exit 1");
         },
         1},
        {"a jar tool that writes nothing",
         {"TB"},
         false,
         [&](auto p) {
             projectFile(p);
             tool("jdk/bin/jar", "exit 0");
         },
         1},
        {"a missing include", phoneAndApplet, false, [&](auto p) { projectFile(p, "Include=NONE\n"); }, 1},
        {"a name with a blank", phoneAndApplet, false,
         [&](auto p) {
             writeFile(project / "Levels.tbp", "Main=Game\nRun=0\nName=Sky Two\nPlatform=" + p + "\n");
             writeFile(project / "Sky TwoX.bss", "PRINT \"a\"\n");
         },
         1},
        {"a word of Java for a name", phoneAndApplet, false,
         [&](auto p) {
             writeFile(project / "Levels.tbp", "Main=Game\nRun=0\nName=class\nPlatform=" + p + "\n");
             writeFile(project / "classX.bss", "PRINT \"a\"\n");
         },
         1},
        {"a platform the compiler refuses", {"J2ME", "PC", "PPC"}, false, [&](auto p) { projectFile(p); }, 1},
        {"an unknown platform", {"TB"}, false, [&](auto) { projectFile("Phone"); }, 1},
        {"no Run",
         {"TB"},
         false,
         [&](auto) { writeFile(project / "Levels.tbp", "Main=Game\nName=Game\nPlatform=TB\n"); },
         1},
        {"an empty project file", {"TB"}, false, [&](auto) { writeFile(project / "Levels.tbp", ""); }, 1},
        // However few descriptors are left once the folder is locked, the rule holds (with fewer still
        // the lock cannot be taken, and the run touches nothing).
        {"a limit of open files", {"TB", "Applet"}, false, [&](auto p) { projectFile(p); }, 1, true},
        {"a stop during javac", phoneAndApplet, false,
         [&](auto p) {
             projectFile(p);
             tool("jdk/bin/javac", hangs());
         },
         -SIGINT},
        {"a good build", alone, true, [&](auto p) { descriptor(p, named); }, 0},
        {"a failing javac", javaRoads, true,
         [&](auto p) {
             descriptor(p, named);
             tool("jdk/bin/javac", failing);
         },
         1},
        {"no runtime in the kit",
         {"PC", "PPC"},
         true,
         [&](auto p) {
             descriptor(p, named);
             fs::remove_all(kit / "VM");
         },
         1},
        {"a name that leaves the folder", alone, true, [&](auto p) { descriptor(p, "Name=../x\n"); }, 1},
        {"an empty descriptor", alone, true, [&](auto) { writeFile(project / "Game.tbx", ""); }, 1},
        {"a name with a blank", javaRoads, true,
         [&](auto p) {
             descriptor(p, "Name=Sky Two\n");
             tool("jdk/bin/javac", needsItsSources);
         },
         1},
        {"a word of Java for a name", javaRoads, true,
         [&](auto p) {
             descriptor(p, "Name=class\n");
             tool("jdk/bin/javac", needsItsSources);
         },
         1},
        {"a missing include", javaRoads, true, [&](auto p) { descriptor(p, named + "Include0=NONE\n"); }, 1},
        {"a toolkit without its library",
         {"J2ME"},
         true,
         [&](auto p) {
             descriptor(p, named);
             fs::remove(kit / "wtk/lib/midpapi20.jar");
         },
         1},
        {"a stop during javac", javaRoads, true,
         [&](auto p) {
             descriptor(p, named);
             tool("jdk/bin/javac", hangs());
         },
         -SIGINT},
    };

    // One road on one platform, in a folder laid out anew, under a limit of open files when `openFiles` is
    // not 0. Whether the run got past the folder's lock (the limit may keep it from the lock); the run's
    // status in `status`.
    auto runRoad = [&](const Road& road, const std::string& platform, int openFiles, int& status) {
        const std::string what = platform + ", " + road.what + (road.alone ? " (Build-Linux alone)" : "") +
                                 (openFiles > 0 ? ", ulimit -n " + std::to_string(openFiles) : "");
        SetUp();
        // Good builds of each road under another name: a Windows build first (its descriptor, written by
        // hand, is the user's), then a phone and an applet compile.
        writeFile(kit / "VM/Tesvo Zorid.exe", "runtime");
        writeFile(project / "Older.tbx", "Main=Older.bss\nRun=0\nName=Older\nPlatform=PC\n");
        EXPECT_EQ(build("Older"), 0) << what << "\n" << joined();
        for (const std::string earlier : {"TB", "Applet"}) {
            writeFile(project / "Older.tbp",
                      "Main=Older\nRun=0\nName=Older\nPlatform=" + earlier + "\nInc=true\n");
            writeFile(project / "OlderX.bss", "PRINT \"a\"\n");
            EXPECT_EQ(compile({}, "Older"), 0) << what << "\n" << joined();
        }
        fs::remove(project / "Older.tbp");
        fs::remove(project / "OlderX.bss");
        Lines earlierOutputs;
        for (const std::string& file : tree(project)) {
            const bool users = std::any_of(userFiles.begin(), userFiles.end(),
                                           [&](const auto& user) { return user.first == file; });
            if (!fs::is_directory(project / file) && file != ".tzbuild" && !users)
                earlierOutputs.push_back(file);
        }
        for (const char* output : {"Older.jar", "Older.jad", "Older.exe", "Older.html", "Game/Older.class",
                                   "classes/Game/Older.class", "tmpclasses/Game/Older.class"})
            EXPECT_NE(std::find(earlierOutputs.begin(), earlierOutputs.end(), output), earlierOutputs.end())
                << what << ": " << output;
        // The user's files, written anew (the run script in place of the earlier build's).
        for (const auto& [file, bytes] : userFiles) {
            fs::remove(project / file);
            writeFile(project / file, bytes);
        }
        road.lay(platform);
        // What the folder holds but the earlier builds' work: the files, and the folders that hold one.
        const Lines before = tree(project);
        auto earlier = [&](const std::string& file) {
            return std::find(earlierOutputs.begin(), earlierOutputs.end(), file) != earlierOutputs.end();
        };
        Lines brought;
        for (const std::string& file : before) {
            if (file == ".tzbuild" || earlier(file)) continue;
            const bool holdsOne = std::any_of(before.begin(), before.end(), [&](const std::string& inside) {
                return inside.starts_with(file + "/") && !earlier(inside) &&
                       !fs::is_directory(project / inside);
            });
            if (!fs::is_directory(project / file) || holdsOne) brought.push_back(file);
        }

        Lines argv = road.alone ? Lines{(kit / "Build-Linux").string(), (project / "Game").string()}
                                : compileArgv("Levels");
        if (openFiles > 0) {
            argv.insert(argv.begin(), {"/bin/sh", "-c",
                                       "ulimit -n " + std::to_string(openFiles) + " && exec \"$@\"", "sh"});
        }
        if (road.status == -SIGINT) {
            Started run(argv, outputFile("stopped"));
            EXPECT_TRUE(waitUntil([&] { return fs::exists(hanging()); })) << what;
            ::kill(-run.pid(), SIGINT);
            status = run.result();
            output = run.output();
        } else {
            status = road.alone ? build() : compileWith(argv);
        }
        // Under the lowest limits the program cannot load, or cannot take the folder's lock.
        const bool locked =
            !(output.size() == 1 &&
              (output[0].starts_with("Error: The project folder's lock file cannot be taken") ||
               output[0].find("error while loading shared libraries") != std::string::npos));
        if (openFiles == 0) {
            EXPECT_EQ(status, road.status) << what << "\n" << joined();
        }
        expectNoToolRunning(what);

        if (!locked) {
            // Without the lock another run may be at work in the folder: nothing there is touched.
            EXPECT_NE(status, 0) << what;
            EXPECT_EQ(tree(project), before) << what;
        } else {
            for (const auto& [file, bytes] : userFiles) {
                if (status == 0 && replacedOnSuccess(platform, file)) continue;
                EXPECT_EQ(readFile(project / file), bytes) << what << ": " << file;
            }
        }
        if (locked && status == 0) {
            // A phone build makes its class folders anew.
            for (const std::string& file : earlierOutputs) {
                const bool madeAnew = file.starts_with("classes/") || file.starts_with("tmpclasses/");
                if (!(madeAnew && replacedOnSuccess(platform, file))) {
                    EXPECT_TRUE(fs::exists(project / file)) << what << ": " << file;
                }
            }
            // A failure after the success takes the suite it made, and nothing of the user's that it left.
            if (road.alone) {
                writeFile(project / "Game.tbx", "");
            } else {
                writeFile(project / "GameX.bss", "PRINT \"a\"\nBREAK\n");
            }
            EXPECT_EQ(road.alone ? build() : compileWith(argv), 1) << what << ", then a failure";
            for (const auto& [file, bytes] : userFiles) {
                if (!replacedOnSuccess(platform, file)) {
                    EXPECT_EQ(readFile(project / file), bytes) << what << ", then a failure: " << file;
                }
            }
            Lines kept;
            for (const std::string& file : brought) {
                auto holds = [&](bool onlyKept) {
                    return std::any_of(brought.begin(), brought.end(), [&](const std::string& inside) {
                        return inside.starts_with(file + "/") &&
                               !(onlyKept && replacedOnSuccess(platform, inside));
                    });
                };
                if (!replacedOnSuccess(platform, file) && (!holds(false) || holds(true)))
                    kept.push_back(file);
            }
            Lines left;
            for (const std::string& file : tree(project))
                if (file != ".tzbuild") left.push_back(file);
            EXPECT_EQ(left, kept) << what << ", then a failure\n" << joined();
        } else if (locked) {
            Lines left;
            for (const std::string& file : tree(project))
                if (file != ".tzbuild") left.push_back(file);
            EXPECT_EQ(left, brought) << what << "\n" << joined();
        }
        TearDown();
        return locked;
    };

    for (const std::string platform : {"TB", "Applet", "J2ME", "PC", "PPC"}) {
        for (const Road& road : roads) {
            if (std::find(road.platforms.begin(), road.platforms.end(), platform) == road.platforms.end())
                continue;
            int status = 0;
            if (!road.openFileLimits) {
                runRoad(road, platform, 0, status);
                continue;
            }
            // From a limit the lock cannot be taken under, through those the run fails under once the
            // folder is locked, to the 64 a build needs, which it builds under.
            std::vector<int> limits = {63, 64};
            for (int limit = std::max(3, tz::testing::kFewestOpenFiles); limit <= 16; ++limit)
                limits.insert(limits.end() - 2, limit);
            int failedInTheFolder = 0;
            for (int limit : limits) {
                const bool locked = runRoad(road, platform, limit, status);
                if (locked && status != 0) ++failedInTheFolder;
            }
            EXPECT_EQ(status, 0) << platform << ": never built under a limit of open files";
            EXPECT_GT(failedInTheFolder, 0) << platform;
        }
    }
}

// Where the project file, the source, the descriptor or Config.cfg should be, something that is no file (a
// FIFO, a device) is refused by its name before it is opened, by either program: nothing blocks, nothing
// is read without end, no tool runs, nothing is left. A source past the kit's limit is refused with its
// size.
TEST_F(ProjectFiles, InputsThatAreNoFilesAreRefusedByName) {
    struct Kind {
        std::string what;
        std::function<void(const fs::path&)> make;
        std::string reason;
    };
    const Kind kinds[] = {
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
         "Is a FIFO, not a file"},
        // /dev/zero's own number; a link to it where a device cannot be made.
        {"a device",
         [](const fs::path& at) {
             if (::mknod(at.c_str(), S_IFCHR | 0644, ::makedev(1, 5)) != 0)
                 fs::create_symlink("/dev/zero", at);
         },
         "Is a character device, not a file"},
        {"a source past the limit",
         [](const fs::path& at) {
             writeFile(at, "PRINT \"a\"\n");
             fs::resize_file(at, kit::kMaxTextFileBytes + 1);
         },
         "Is " + std::to_string(kit::kMaxTextFileBytes + 1) + " bytes long, more than the " +
             std::to_string(kit::kMaxTextFileBytes) + " bytes the kit reads"},
    };
    struct Input {
        std::string file;  // in the project folder, or Config.cfg in the kit's
        bool alone;        // Build-Linux on its own, else Compile-Linux
    };
    const Input inputs[] = {
        {"GameX.bss", false}, {"Game.tbp", false},  {"Config.cfg", false},
        {"Game.tbx", true},   {"Config.cfg", true},
    };
    for (const Kind& kind : kinds) {
        for (const Input& input : inputs) {
            if (kind.what == "a source past the limit" && input.file != "GameX.bss") continue;
            const std::string what =
                kind.what + " as " + input.file + (input.alone ? " for Build-Linux" : "");
            SetUp();
            writeProject("PRINT \"a\"\n");
            const fs::path descriptor = project / "Game.tbx";
            if (input.alone) writeFile(descriptor, "Main=Game.bss\nRun=0\nName=Game\nPlatform=J2ME\n");
            const fs::path at = (input.file == "Config.cfg" ? kit : project) / input.file;
            fs::remove(at);
            kind.make(at);
            const Lines before = tree(project);
            const int status = input.alone ? build() : compile();
            EXPECT_EQ(status, 1) << what << "\n" << joined();
            const std::string couldNot = "Error: Could not access project descriptor file \"";
            const Lines expected =
                input.alone
                    ? Lines{at.string() + " (" + kind.reason + ")", couldNot + descriptor.string() + "\""}
                    : Lines{couldNot + at.string() + "\"", at.string() + " (" + kind.reason + ")"};
            ASSERT_GE(output.size(), 2u) << what;
            EXPECT_EQ(Lines(output.end() - 2, output.end()), expected) << what << "\n" << joined();
            EXPECT_EQ(toolsStarted(), 0u) << what;
            EXPECT_EQ(tree(project), before) << what;
            TearDown();
        }
    }
}

// A folder that holds any byte a file system allows: the tools run inside it and take its files by their
// names, in a UTF-8 locale of their own whatever the user's, so the folder's path reaches none of them.
// A folder the Java tools cannot work in (a path past 4095 bytes, one with "\" or bytes that are not
// UTF-8) is refused before any tool runs, with one line. Under the C, POSIX and UTF-8 locales alike.
TEST_F(ProjectFiles, FolderNamesTheFileSystemAllowsBuildOrAreRefusedAtOnce) {
    struct Row {
        std::string what;
        std::string folder;   // under the test's root, or a relative path from it ("-" first)
        std::string refused;  // the line, with "<folder>" for the folder's path; "" when it builds
    };
    const std::string backslash =
        "Error: The project folder <folder> holds the character \"\\\", which the Java compiler reads as a "
        "folder separator. Use a folder whose path has no \"\\\"";
    const std::string notUtf8 =
        "Error: The project folder <folder> has a path that is not UTF-8, which the Java tools cannot read. "
        "Use "
        "a folder whose path is UTF-8";
    const std::string tooLong =
        "Error: The project folder ./ has a path longer than the 4095 bytes the Java tools can work in. Use "
        "a "
        "folder with a shorter path";
    std::string deep;
    for (int i = 0; i < 20; ++i) deep += std::string(220, 'd') + "/";
    const Row rows[] = {
        {"a double quote", "my \"game\"", ""},
        {"a quote", "it's mine", ""},
        {"a newline", "new\nline", ""},
        {"letters past ASCII", "j\xc3\xa4t\xc3\xa9 \xe2\x82\xac", ""},
        {"a relative path that starts with -", "-game", ""},
        {"a backslash", "back\\slash", backslash},
        {"bytes that are not UTF-8", "lat\xe9in", notUtf8},
        {"a working folder past 4095 bytes", deep, tooLong},
    };
    const Lines locales[] = {
        {"LC_ALL=C", "LANG=C"}, {"LC_ALL=POSIX", "LANG=POSIX"}, {"LC_ALL=C.UTF-8", "LANG=C.UTF-8"}};
    for (const Lines& locale : locales) {
        for (const Row& row : rows) {
            const std::string what = row.what + " under " + locale[0];
            SetUp();
            const fs::path log = logs / "javac";
            tool("jdk/bin/javac", "echo \"$LC_ALL\" >> " + shellQuote(log.string()) +
                                      "\nfor a in \"$@\"; do echo \"$a\"; done >> " +
                                      shellQuote(log.string()) + "\n" + tz::testing::kJavacStandIn);
            const bool long_ = row.folder == deep;
            const fs::path folder = root / row.folder;
            if (long_) {
                // Made a name at a time: the whole path is longer than a path the system takes.
                const pid_t maker = ::fork();
                if (maker == 0) {
                    ::chdir(root.c_str());
                    for (const auto& part : fs::path(row.folder))
                        if (!part.empty() && (::mkdir(part.c_str(), 0755) != 0 || ::chdir(part.c_str()) != 0))
                            ::_exit(1);
                    std::ofstream("Game.tbp") << "Main=Game\nRun=0\nName=Game\nPlatform=TB\nInc=true\n";
                    std::ofstream("GameX.bss") << "PRINT \"a\"\n";
                    ::_exit(0);
                }
                int made = 0;
                ::waitpid(maker, &made, 0);
                ASSERT_EQ(made, 0) << what;
            } else {
                writeFile(folder / "Game.tbp", "Main=Game\nRun=0\nName=Game\nPlatform=TB\nInc=true\n");
                writeFile(folder / "GameX.bss", "PRINT \"a\"\n");
            }
            const Lines argv = long_ ? Lines{(kit / "Compile-Linux").string(), "Game"}
                               : row.folder.starts_with('-')
                                   ? Lines{(kit / "Compile-Linux").string(), row.folder + "/Game"}
                                   : Lines{(kit / "Compile-Linux").string(), (folder / "Game").string()};
            const int status = compileWith(argv, locale,
                                           long_                         ? folder
                                           : row.folder.starts_with('-') ? root
                                                                         : fs::path());
            if (row.refused.empty()) {
                EXPECT_EQ(status, 0) << what << "\n" << joined();
                EXPECT_EQ(output.back(), "Program compiled") << what;
                EXPECT_TRUE(fs::exists(folder / "Game.jar") && fs::exists(folder / "Game.jad")) << what;
                const Lines seen = splitLines(readFile(log));
                ASSERT_FALSE(seen.empty()) << what;
                EXPECT_EQ(seen.front(), "C.UTF-8") << what;
                for (const auto& argument : seen)
                    EXPECT_EQ(argument.find(row.folder), std::string::npos) << what << ": " << argument;
            } else {
                std::string line = row.refused;
                if (const size_t at = line.find("<folder>"); at != std::string::npos)
                    line.replace(at, 8, fs::canonical(folder).string() + "/");
                EXPECT_EQ(status, 1) << what;
                EXPECT_EQ(output.back(), line) << what << "\n" << joined();
                EXPECT_EQ(toolsStarted(), 0u) << what;
                if (!long_) {
                    EXPECT_EQ(tree(folder), (Lines{"Game.tbp", "GameX.bss"})) << what;
                }
            }
            if (long_) tz::testing::runProgram({}, {"rm", "-rf", (root / std::string(220, 'd')).string()});
            TearDown();
        }
    }
}

// The project folder moved or deleted while a tool runs: the run goes on in the folder it opened and
// writes nothing at the old path, or, the folder gone, stops with one line; nothing of it is left.
TEST_F(ProjectFiles, AFolderMovedOrDeletedDuringTheRun) {
    struct Row {
        std::string what;
        std::string tool;
        std::string body;
        bool deleted;
    };
    const fs::path moved = root / "moved";
    const std::string move =
        "[ -e " + shellQuote(moved.string()) + " ] || mv \"$(pwd -P)\" " + shellQuote(moved.string()) + "\n";
    const std::string remove = "rm -rf \"$(pwd -P)\"\n";
    const Row rows[] = {
        {"moved during javac", "jdk/bin/javac", move + tz::testing::kJavacStandIn, false},
        {"moved during preverify", "wtk/bin/preverify", move + tz::testing::kPreverifyStandIn, false},
        {"moved during jar", "jdk/bin/jar", move + tz::testing::kJarStandIn, false},
        {"deleted during javac", "jdk/bin/javac", remove, true},
        {"deleted during preverify", "wtk/bin/preverify", remove + "exit 0", true},
    };
    for (const Row& row : rows) {
        SetUp();
        writeProject("PRINT \"a\"\nTYPE SPOT\nDIM X\nENDTYPE\n");
        earlierPhoneSuite();
        tool(row.tool, row.body);
        const int status = compile();
        EXPECT_FALSE(fs::exists(project)) << row.what << ": written at the old path";
        expectNoToolRunning(row.what);
        if (row.deleted) {
            EXPECT_EQ(status, 1) << row.what;
            EXPECT_TRUE(
                printed("Error: The project folder " + project.string() + "/ was deleted during the run"))
                << row.what << "\n"
                << joined();
            EXPECT_FALSE(fs::exists(moved)) << row.what;
        } else {
            EXPECT_EQ(status, 0) << row.what << "\n" << joined();
            EXPECT_EQ(output.back(), "Program compiled") << row.what;
            Lines left;
            for (const auto& entry : tree(moved))
                if (entry.find('/') == std::string::npos) left.push_back(entry);
            EXPECT_EQ(left, (Lines{".tzbuild", "Game.jad", "Game.jar", "Game.tbp", "Game.tbx", "GameX.bss",
                                   "RunGame.bat", "classes", "tmpclasses"}))
                << row.what;
        }
        TearDown();
    }
}

}  // namespace
}  // namespace guard::testing
