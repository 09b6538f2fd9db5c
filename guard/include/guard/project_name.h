#pragma once
// What a project may be named, told alike by the compiler, Build and the editor (which asks before it
// gives a project a name the compile would refuse).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace guard {

// The refusals of a project name, each followed by the name; the cause (fileNameCause of outputs.h,
// classNameCause) stands on a line of its own after it.
inline constexpr std::string_view kNotAFileName =
    "Error: The project name must be a file name in the project folder: ";
inline constexpr std::string_view kNotAClassName =
    "Error: The project name cannot be the name of the program's Java class: ";
inline constexpr std::string_view kNameOfARecordType =
    "Error: The project name cannot be the name of one of the program's record types: ";

// Whether `name` can be the generated class's name: a Java name that is no keyword, no support class of
// the kit (they share the package) and no class the generated code names, which it would hide.
bool isClassName(std::string_view name);

// Which rule of a class name (isClassName) `name` breaks, as one line; nothing when it is one.
std::optional<std::string> classNameCause(std::string_view name);

// The refusal a compile gives the project name `name`: it must be a file name (isFileName) and, where the
// program is a Java class (the phone and applet targets, a Java project), a class name. The refusal's line
// and, after a line feed, its cause; nothing when the name is accepted.
std::optional<std::string> refuseProjectName(std::string_view name, bool javaClass);

// The record types `program` (a source in the kit's language) declares: the name of each TYPE statement
// as the compiler reads it (kit/source_lines.h, upper-cased), in the order they stand. Comments are not
// read; every #IF section is, as some target compiles each.
std::vector<std::string> recordTypeNames(std::string_view program);

// refuseProjectName, and where the program is a Java class, a name one of the record types of `program`
// has: each type is a class of its own beside the program's, which has the project's name.
std::optional<std::string> refuseProjectName(std::string_view name, bool javaClass, std::string_view program);

}  // namespace guard
