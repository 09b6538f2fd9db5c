#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How a source of the kit's language falls into statements: one reading, which the compiler translates and
// the editor's rule of a project's name reads too (the record types a program declares).
namespace kit {

// Reads a line as its statements do, one character at a time: a double quote opens or closes a text, but
// not in a comment, which "'" or "REM" starts at the beginning of a statement and the next ":" ends.
class StatementScanner {
public:
    // Takes the next character; true when it ends the statement (a ":" outside a text).
    bool take(char c);
    bool inText() const { return inText_; }

private:
    std::string start_;  // the statement's first characters after its blanks, upper-cased, up to three
    bool inText_ = false, inComment_ = false;
};

// The statements of each of `lines` (a source's lines, read by text_lines.h), calling `each` with the
// line's number (from 1), its statements and whether the line is a comment whole. A tab between words is
// a blank (in a text it stays) and a byte-order mark that starts a line is skipped; a one-line IF's
// statements after its THEN are closed by an "EndIf"; the line is split at each ":" outside a text,
// trailing empty statements dropped. A line that starts as a comment is one statement, whole, and so is
// each line of a REMSTART ... REMEND block of lines: nothing in them (a ":", an "#IF") is read.
void forEachLineOfStatements(
    const std::vector<std::string>& lines,
    const std::function<void(std::size_t number, std::vector<std::string>& statements, bool comment)>& each);

// Reads statements the way the compiler treats comments: "REMSTART" alone opens a comment block, any
// statement starting with "REMEND" closes it, "REM..." and "'..." statements are comments.
class CommentFilter {
public:
    enum class Kind { Code, CommentLine, Skipped };

    // `upper`: the trimmed statement, upper-cased.
    Kind next(std::string_view upper);

private:
    bool block_ = false;
};

}  // namespace kit
