#pragma once

#include <optional>
#include <string>
#include <vector>

namespace standins {

// How the kit's Java tools (jdk/bin/javac, wtk/bin/preverify) start their JVM: the java
// found when the kit was built, called directly, with the options measured for short tool runs, and the
// tool's class-data archive when one fit to use lies beside the tool.
//
// The archive of tool T is "T.<size>.jsa", <size> its length in bytes: the JVM maps an archive without
// checking its length, and one cut short (an interrupted copy of the kit) would crash it, so an archive
// whose length is not the one its name gives is left alone. An archive made by another JDK, for other
// jars, or damaged inside, the JVM checks and drops by itself; the options keep it from saying so.

// The archive of `tool` in `folder` that is fit to use, or "" when there is none.
std::string usableArchive(const std::string& folder, const std::string& tool);

// Whether the kernel gives transparent huge pages to a program that asks for them: `setting` (the kernel's
// "enabled" file) names a mode in brackets and it is not "never".
bool transparentHugePages(const std::string& setting = "/sys/kernel/mm/transparent_hugepage/enabled");

// The JVM's command up to its main class or jar: `java`, the tools' options, the archive of `tool`
// beside the running program and the options that keep the JVM out of its working folder (ownJvmOptions).
std::vector<std::string> warmJvm(const std::string& java, const std::string& tool);

// What keeps a JVM of the kit out of its working folder, the project folder, which is the user's: it
// reads no flags file (.hotspotrc) and no compiler commands (.hotspot_compiler) there, and writes no crash
// log, replay file or performance data. A crash is said by the tool's failure.
const std::vector<std::string>& ownJvmOptions();

// Replaces this process by argv; returns only when that fails, with a message on standard error.
int execTool(const std::string& tool, const std::vector<std::string>& argv);

// The kit's JVMs run with settings of their own: the variables through which a user's environment reaches
// every JVM (JAVA_TOOL_OPTIONS and _JAVA_OPTIONS, which the JVM reads, JDK_JAVA_OPTIONS, which the java
// launcher reads) are taken out of this process's environment. TZ_TOOL_JAVA_OPTIONS, the kit's own, reaches
// the launcher as JDK_JAVA_OPTIONS: the kit's build makes the tools' class-data archives through it. No
// core file: a JVM that dies of a signal of its own would leave one in the project folder.
void ownJavaSettings();

// The Java installation the kit's tools run on: the files found when the kit was built. A file
// "java-installation" beside the running program may name others, one "key=path" line each (java,
// launcher, compiler, proguard); the tests point a copy of the kit at damaged copies so.
struct JavaInstallation {
    std::string java;      // the JVM's own java, started directly
    std::string launcher;  // the distribution's java, when that JVM is gone
    std::string compiler;  // the Eclipse compiler's jar ("" when the kit was built without it)
    std::string proguard;  // ProGuard's jar
};
JavaInstallation javaInstallation();

// Why a jar of the installation cannot run its tool, or nothing: "is missing", "is empty", "is damaged"
// (no whole zip archive) or "does not hold <entry>". Reads the archive's directory, not its entries.
std::optional<std::string> jarFault(const std::string& jar, const std::string& entry);

// Whether every entry of the jar reads back whole, as its directory records it (its local header, its
// data, its checksum). Reads the whole jar, a tenth of a second for the compiler's: only once a tool
// could not be loaded from it.
bool jarReadsWhole(const std::string& jar);
inline constexpr const char* kCompilerMain = "org/eclipse/jdt/internal/compiler/batch/Main.class";
inline constexpr const char* kProguardMain = "proguard/ProGuard.class";

// The java to start: the installation's JVM, else the distribution's launcher; nothing when neither is
// there to run.
std::optional<std::string> runnableJava(const JavaInstallation& installation);

// The start of a tool's JVM command: the installation's JVM started warm (warmJvm), else the
// distribution's java with the same compiler and collector, cold.
std::vector<std::string> toolJvm(const JavaInstallation& installation, const std::string& tool);

// The part of `installation` a tool runs on (the JVM, and the compiler's or ProGuard's jar when asked)
// that is damaged, in the kit's one line: what it is, its file, what is wrong and how to repair it (the
// package that holds it, or the kit's installer of its dependencies). Nothing when all is whole.
std::optional<std::string> damagedPart(const JavaInstallation& installation, bool compiler, bool proguard);

// The line that says the compiler's jar (or else ProGuard's) is damaged inside: its directory whole, an
// entry that does not read back (jarReadsWhole). The tools print it when they could not be loaded.
std::string damagedInsideLine(const JavaInstallation& installation, bool compiler);
// That line, when the jar is so damaged; nothing when it reads back whole.
std::optional<std::string> damagedInside(const JavaInstallation& installation, bool compiler);

}  // namespace standins
