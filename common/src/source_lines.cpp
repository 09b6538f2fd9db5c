#include "kit/source_lines.h"

namespace kit {
namespace {

std::string upperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::string trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool isCommentStart(std::string_view upper) {
    return upper.starts_with("REM") || upper.starts_with("'");
}

// Position just past the first word THEN outside string literals, or npos.
std::size_t thenEnd(const std::string& upper) {
    bool inString = false;
    for (std::size_t i = 0; i + 4 <= upper.size(); ++i) {
        char c = upper[i];
        if (c == '"') inString = !inString;
        if (inString || upper.compare(i, 4, "THEN") != 0) continue;
        bool startOk = i == 0 || upper[i - 1] == ' ' || upper[i - 1] == ')' || upper[i - 1] == '"';
        bool endOk = i + 4 == upper.size() || upper[i + 4] == ' ' || upper[i + 4] == ':';
        if (startOk && endOk) return i + 4;
    }
    return std::string::npos;
}

// The last blank-separated word of the line, outside literals, is THEN.
bool endsWithThenWord(const std::string& upper) {
    if (!upper.ends_with("THEN")) return false;
    std::size_t at = upper.size() - 4;
    if (at != 0 && upper[at - 1] != ' ' && upper[at - 1] != ')' && upper[at - 1] != '"') return false;
    bool inString = false;
    for (std::size_t i = 0; i < at; ++i) {
        if (upper[i] == '"') inString = !inString;
    }
    return !inString;
}

// Split at colons outside string literals; trailing empty parts dropped, an empty line gives one part. A
// part that starts as a comment runs to the next colon: a double quote in it opens no text.
std::vector<std::string> splitAtColons(const std::string& line) {
    std::vector<std::string> parts;
    std::string current;
    StatementScanner scanner;
    for (char c : line) {
        if (scanner.take(c)) {
            parts.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(std::move(current));
    if (line.empty()) return parts;
    while (!parts.empty() && parts.back().empty()) parts.pop_back();
    return parts;
}

// The statements of a line but its comments at the end ("X = 1 : ' note" gives "X = 1").
std::string withoutTrailingComments(const std::string& line) {
    std::vector<std::string> parts = splitAtColons(line);
    while (!parts.empty() &&
           (trimmed(parts.back()).empty() || isCommentStart(upperAscii(trimmed(parts.back())))))
        parts.pop_back();
    std::string code;
    for (std::size_t i = 0; i < parts.size(); ++i) code += (i == 0 ? "" : ":") + parts[i];
    return trimmed(code);
}

// One-line IF: "IF <cond> THEN <stmts>" becomes "IF <cond> THEN : <stmts> : EndIf". A THEN that ends the
// line's statements opens a block, whatever comments follow it.
std::string rewriteOneLineIf(const std::string& line) {
    std::string upper = upperAscii(line);
    if (!upper.starts_with("IF") || upper.size() < 3 || (upper[2] != ' ' && upper[2] != '(')) return line;
    if (endsWithThenWord(upperAscii(withoutTrailingComments(line)))) return line;
    std::size_t cut = thenEnd(upper);
    if (cut == std::string::npos) return line;
    return line.substr(0, cut) + " :" + line.substr(cut) + " : EndIf";
}

// A tab between words (a comment's too) is a blank; in a text it stays. A byte-order mark that starts a line
// (an include's, where the execution copy joins files) is skipped as at the start of the file.
std::string blankTabs(std::string_view line) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    std::string blanked(line);
    StatementScanner scanner;
    for (char& c : blanked) {
        scanner.take(c);
        if (c == '\t' && !scanner.inText()) c = ' ';
    }
    return blanked;
}

}  // namespace

bool StatementScanner::take(char c) {
    if (c == ':' && !inText_) {
        start_.clear();
        inComment_ = false;
        return true;
    }
    if (!inText_ && start_.size() < 3 && ((c != ' ' && c != '\t') || !start_.empty())) {
        start_ += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        if (start_ == "'" || start_ == "REM") inComment_ = true;
    }
    if (c == '"' && !inComment_) inText_ = !inText_;
    return false;
}

void forEachLineOfStatements(
    const std::vector<std::string>& lines,
    const std::function<void(std::size_t number, std::vector<std::string>& statements, bool comment)>& each) {
    bool commentBlock = false;
    std::size_t number = 0;
    for (const std::string& physical : lines) {
        ++number;
        std::string line = trimmed(blankTabs(physical));
        const std::string upper = upperAscii(line);
        std::vector<std::string> statements;
        if (commentBlock && !upper.starts_with("REMEND")) {
            statements.push_back(std::move(line));
            each(number, statements, true);
            continue;
        }
        commentBlock = false;
        if (isCommentStart(upper)) {
            commentBlock = upper == "REMSTART";
            statements.push_back(std::move(line));
            each(number, statements, true);
            continue;
        }
        statements = splitAtColons(rewriteOneLineIf(line));
        each(number, statements, false);
    }
}

CommentFilter::Kind CommentFilter::next(std::string_view upper) {
    if (upper == "REMSTART") {
        block_ = true;
        return Kind::Skipped;
    }
    if (upper.starts_with("REMEND")) {
        block_ = false;
        return Kind::Skipped;
    }
    if (isCommentStart(upper)) return Kind::CommentLine;
    return block_ ? Kind::Skipped : Kind::Code;
}

}  // namespace kit
