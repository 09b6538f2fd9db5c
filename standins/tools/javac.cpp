// The kit's javac: the Eclipse compiler, which still writes the Java 1.4 class files a CLDC phone takes.
// Class-path lists may come with ";" (the descriptor's form) as well as ":"; both separate entries here,
// and empty entries are dropped. The compiler runs on the kit's JVM started warm (warm_jvm.h); without
// that JVM on the distribution's java, and in a kit built without the compiler's jar through the
// distribution's ecj.
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "kit/process.h"
#include "warm_jvm.h"

namespace {

// Build-Linux runs this program's rows in the kit's tool host (tool_host.cpp, host/JavacRow.java, which
// does what this program does) when it finds this mark in the program's file (builder/src/tool_host.h).
[[gnu::used]] const char kToolHostMark[] = "tz-tool-host-row:javac";

std::string pathList(const std::string& list) {
    std::string joined, entry;
    for (char c : list + ":") {
        if (c == ':' || c == ';') {
            if (!entry.empty()) joined += (joined.empty() ? "" : ":") + entry;
            entry.clear();
        } else {
            entry += c;
        }
    }
    return joined;
}

bool takesList(const std::string& option) {
    for (const char* listOption :
         {"-classpath", "-cp", "-bootclasspath", "-sourcepath", "-extdirs", "-endorseddirs"})
        if (option == listOption) return true;
    return false;
}

// The status the compiler's main ends with when the compile fails; any other failure is the JVM's.
constexpr int kCompileFailed = 255;

// Runs the compiler's JVM with its error stream held: a compiler that could not be loaded from its jar
// (damaged inside, its directory whole) answers with the JVM's stack trace, and the kit names the jar
// instead. Its standard output goes out as it comes.
int runCompiler(const standins::JavaInstallation& installation, const std::vector<std::string>& argv) {
    std::string errors;
    kit::Command command;
    command.argv = argv;
    command.errors = kit::Stream::Bytes;
    command.onBytes = [&](std::string_view bytes) { errors.append(bytes); };
    const kit::Exit exit = kit::run(command);
    if (!exit.started()) {
        std::cerr << "javac: cannot start " << argv.front() << ": " << std::strerror(exit.startError) << "\n";
        return 127;
    }
    if (exit.signal == 0 && exit.status != 0 && exit.status != kCompileFailed) {
        if (auto damaged = standins::damagedInside(installation, true)) {
            std::cerr << *damaged << "\n";
            return 1;
        }
    }
    for (size_t done = 0; done < errors.size();) {
        const ssize_t n = ::write(STDERR_FILENO, errors.data() + done, errors.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    if (exit.signal != 0) {
        // Ended as the JVM was.
        std::signal(exit.signal, SIG_DFL);
        ::raise(exit.signal);
        return 128 + exit.signal;
    }
    return exit.status;
}

}  // namespace

int main(int argc, char** argv) {
    standins::ownJavaSettings();
    const standins::JavaInstallation installation = standins::javaInstallation();
    std::vector<std::string> command;
    if (!installation.compiler.empty()) {
        // A broken installation would answer with a stack trace or a launcher's shell text: the kit says what
        // is damaged instead.
        if (auto damaged = standins::damagedPart(installation, true, false)) {
            std::cerr << *damaged << "\n";
            return 1;
        }
        command = standins::toolJvm(installation, "javac");
        command.insert(command.end(),
                       {"-cp", installation.compiler, "org.eclipse.jdt.internal.compiler.batch.Main"});
    } else {
        command = {TZ_ECJ};
    }
    command.insert(command.end(), {"-nowarn", "-encoding", "UTF-8"});
    for (int i = 1; i < argc; ++i) {
        command.emplace_back(argv[i]);
        if (takesList(argv[i]) && i + 1 < argc) command.push_back(pathList(argv[++i]));
    }
    if (installation.compiler.empty()) return standins::execTool("javac", command);
    return runCompiler(installation, command);
}
