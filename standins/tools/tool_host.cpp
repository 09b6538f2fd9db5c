// The kit's tool host (host/ToolHost.java): one JVM in which Build-Linux runs the Java rows of a build,
// the kit's javac and preverify, one after the other. It starts warm as the tools do (warm_jvm.h), from a
// class-data archive of its own that holds the classes of both: the Eclipse compiler and ProGuard. Without
// a JVM or with a jar missing or damaged it says so and ends with status 3 before it takes a row, and
// Build runs the tools themselves, which say what is damaged. A jar damaged inside, its directory whole,
// shows only when a row cannot load its tool: the host is told each tool's jar and the line that names
// it damaged (host/Damage.java).
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "kit/program_folder.h"
#include "warm_jvm.h"

int main(int argc, char** argv) {
    standins::ownJavaSettings();
    const standins::JavaInstallation installation = standins::javaInstallation();
    const std::string jar = kit::programFolder() + "/tool-host.jar";
    if (::access(jar.c_str(), R_OK) != 0) {
        std::cerr << "tool-host: cannot read " << jar << "\n";
        return 3;
    }
    // The tools, run by themselves, say what is damaged.
    if (auto damaged = standins::damagedPart(installation, true, true)) {
        std::cerr << "tool-host: " << *damaged << "\n";
        return 3;
    }
    // Its archive is made for the JVM the kit was built with, and the host runs on that one only.
    if (standins::runnableJava(installation) != installation.java) {
        std::cerr << "tool-host: cannot run " << installation.java << "\n";
        return 3;
    }
    std::vector<std::string> command = standins::warmJvm(installation.java, "tool-host");
    command.insert(command.end(),
                   {"-Dtz.jar.javac=" + installation.compiler,
                    "-Dtz.damaged.javac=" + standins::damagedInsideLine(installation, true),
                    "-Dtz.jar.preverify=" + installation.proguard,
                    "-Dtz.damaged.preverify=" + standins::damagedInsideLine(installation, false), "-cp",
                    jar + ":" + installation.compiler + ":" + installation.proguard, "ToolHost"});
    for (int i = 1; i < argc; ++i) command.emplace_back(argv[i]);
    return standins::execTool("tool-host", command);
}
