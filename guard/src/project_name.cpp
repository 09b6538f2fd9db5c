#include "guard/project_name.h"

#include <cstdio>
#include <unordered_set>

#include "guard/outputs.h"
#include "kit/source_lines.h"
#include "kit/support_classes.h"
#include "kit/text_lines.h"

namespace guard {
namespace {

using Names = std::unordered_set<std::string_view>;

// Java's reserved words and literals.
const Names& javaWords() {
    static const Names words = {
        "abstract", "assert",       "boolean",  "break",     "byte",   "case",      "catch",    "char",
        "class",    "const",        "continue", "default",   "do",     "double",    "else",     "enum",
        "extends",  "final",        "finally",  "float",     "for",    "goto",      "if",       "implements",
        "import",   "instanceof",   "int",      "interface", "long",   "native",    "new",      "package",
        "private",  "protected",    "public",   "return",    "short",  "static",    "strictfp", "super",
        "switch",   "synchronized", "this",     "throw",     "throws", "transient", "try",      "void",
        "volatile", "while",        "true",     "false",     "null"};
    return words;
}

// The kit's support classes, in the generated class's package: the map library's and the others.
const Names& supportClasses() {
    static const Names names = [] {
        Names all = {"Include", "IncludeImage", "IncludeMidi", "IncludeSound", "IncludeVideo", "Logger"};
        for (std::string_view name : kit::mapClassNames()) {
            // An inner class's file names no class a program could be named after.
            if (name.find('$') == std::string_view::npos) all.insert(name);
        }
        return all;
    }();
    return names;
}

// The classes nested in the generated class, and those its code names without their package.
const Names& generatedCodesClasses() {
    static const Names names = {"TBCanvas",
                                "KeyRepeater",
                                "KeyRepeat",
                                "ActionEvent",
                                "ActionListener",
                                "Alert",
                                "AlertType",
                                "Applet",
                                "Background",
                                "BasicStroke",
                                "Boolean",
                                "BorderLayout",
                                "Camera",
                                "Canvas",
                                "Choice",
                                "Color",
                                "Command",
                                "CommandListener",
                                "Date",
                                "Display",
                                "Displayable",
                                "Exception",
                                "FileNotFoundException",
                                "Float",
                                "Fog",
                                "Font",
                                "Form",
                                "Graphics",
                                "Graphics2D",
                                "Graphics3D",
                                "Group",
                                "HierarchyEvent",
                                "HierarchyListener",
                                "IOException",
                                "Image",
                                "Image2D",
                                "InputStream",
                                "Integer",
                                "InterruptedException",
                                "KeyAdapter",
                                "KeyEvent",
                                "LayerManager",
                                "Light",
                                "Math",
                                "MediaException",
                                "Mesh",
                                "MIDlet",
                                "MouseAdapter",
                                "MouseEvent",
                                "Node",
                                "Object",
                                "Panel",
                                "Random",
                                "Runtime",
                                "RuntimeException",
                                "Sprite",
                                "String",
                                "StringItem",
                                "System",
                                "TextField",
                                "Texture2D",
                                "Thread",
                                "TiledLayer",
                                "Timer",
                                "TimerTask",
                                "Transform",
                                "VideoControl",
                                "World"};
    return names;
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string byteText(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return std::string("the byte ") + text;
}

// The character that starts at `at`, as a reader sees it: quoted when it prints (a whole UTF-8 sequence
// beyond ASCII), else named.
std::string characterAt(std::string_view name, std::size_t at) {
    const auto byte = static_cast<unsigned char>(name[at]);
    if (byte == ' ') return "a blank";
    if (byte == '\t') return "a tab";
    if (byte < 0x20 || byte == 0x7F) return byteText(byte);
    if (byte < 0x80) return quoted(name.substr(at, 1));
    const std::size_t length = byte >= 0xF0 && byte < 0xF8 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
    if (length == 0 || byte >= 0xF8 || at + length > name.size()) return byteText(byte);
    for (std::size_t i = at + 1; i < at + length; ++i) {
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) return byteText(byte);
    }
    return quoted(name.substr(at, length));
}

std::string upperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool isClassName(std::string_view name) {
    return !classNameCause(name);
}

std::optional<std::string> classNameCause(std::string_view name) {
    if (name.empty()) return std::string("The name is empty.");
    static const std::string kindOfName =
        "; a Java class name is one word of the letters A-Z and a-z, the digits 0-9 and \"_\".";
    if (name.find(' ') != std::string_view::npos) return "The name holds a blank" + kindOfName;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (!isLetter(name[i]) && !isDigit(name[i]) && name[i] != '_')
            return "The name holds " + characterAt(name, i) + kindOfName;
    }
    if (isDigit(name[0]))
        return std::string("The name starts with a digit; a Java class name starts with a letter.");
    if (!isLetter(name[0]))
        return std::string("The name starts with \"_\"; the program's class name starts with a letter.");
    if (javaWords().count(name)) return quoted(name) + " is a word of the Java language.";
    if (supportClasses().count(name))
        return quoted(name) + " is the name of a support class of the kit, in the program's package.";
    if (generatedCodesClasses().count(name))
        return quoted(name) + " is the name of a class the generated program uses.";
    return std::nullopt;
}

std::optional<std::string> refuseProjectName(std::string_view name, bool javaClass) {
    if (auto cause = fileNameCause(name))
        return std::string(kNotAFileName) + std::string(name) + "\n" + *cause;
    if (!javaClass) return std::nullopt;
    if (auto cause = classNameCause(name))
        return std::string(kNotAClassName) + std::string(name) + "\n" + *cause;
    return std::nullopt;
}

std::vector<std::string> recordTypeNames(std::string_view program) {
    std::vector<std::string> names;
    // The statements as the compiler's statement loop takes them, every #IF section read.
    kit::CommentFilter comments;
    kit::forEachLineOfStatements(
        kit::splitLines(program), [&](std::size_t, std::vector<std::string>& statements, bool) {
            for (const std::string& statement : statements) {
                const std::string words = upperAscii(trimmed(statement));
                if (words.empty() || comments.next(words) != kit::CommentFilter::Kind::Code) continue;
                if (!words.starts_with("TYPE") || words.size() <= 4 || (words[4] != ' ' && words[4] != '\t'))
                    continue;
                // The name is the next word, up to the comma or bracket the compiler spaces out.
                const std::string_view rest = trimmed(std::string_view(words).substr(4));
                std::size_t end = 0;
                while (end < rest.size() && (isLetter(rest[end]) || isDigit(rest[end]) || rest[end] == '_'))
                    ++end;
                if (end > 0) names.emplace_back(rest.substr(0, end));
            }
        });
    return names;
}

std::optional<std::string> refuseProjectName(std::string_view name, bool javaClass,
                                             std::string_view program) {
    if (auto refused = refuseProjectName(name, javaClass)) return refused;
    if (!javaClass) return std::nullopt;
    for (const std::string& type : recordTypeNames(program)) {
        if (type != name) continue;
        return std::string(kNameOfARecordType) + std::string(name) + "\nThe program declares TYPE " + type +
               ": a record type is a class of its own, beside the program's class, which has the project's "
               "name.";
    }
    return std::nullopt;
}

}  // namespace guard
