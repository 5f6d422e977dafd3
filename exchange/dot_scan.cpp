#include "exchange/dot_scan.h"

#include <vector>

#include "exchange/exchange.h"
#include "graph/wording.h"
#include "model/convert.h"
#include "model/errors.h"

namespace grafokhod {

namespace {

enum class TokenKind { Operand, EdgeOp, Colon, Other };

struct Token {
    TokenKind kind;
    std::size_t begin;
    std::size_t end;
};

bool idStart(unsigned char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_' || ch >= 0x80;
}

bool idChar(unsigned char ch)
{
    return idStart(ch) || (ch >= '0' && ch <= '9');
}

class DotScanner {
public:
    explicit DotScanner(const std::string& text) : text_(text) {}

    std::vector<Token> Tokens()
    {
        std::vector<Token> tokens;
        while (skipBlanksAndComments())
            tokens.push_back(next());
        return tokens;
    }

private:
    char at(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    void limit(std::size_t begin, std::size_t end) const
    {
        if (end - begin > kDotTokenLimit)
            throw FormatError("строка " + IntToStr(line(begin)) + ": слово или комментарий длиннее " +
                              CountOf(static_cast<long long>(kDotTokenLimit), "знака", "знаков", "знаков"));
    }

    int line(std::size_t position) const
    {
        int count = 1;
        for (std::size_t i = 0; i < position && i < text_.size(); ++i)
            count += text_[i] == '\n';
        return count;
    }

    // Skips blanks, comments and "#" lines; false at the end of the text.
    bool skipBlanksAndComments()
    {
        while (at_ < text_.size()) {
            const char ch = text_[at_];
            const bool lineStart = at_ == 0 || text_[at_ - 1] == '\n';
            if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v') {
                ++at_;
            } else if (ch == '#' && lineStart) {
                skipTo("\n", 0);
            } else if (ch == '/' && at(at_ + 1) == '/') {
                skipTo("\n", 0);
            } else if (ch == '/' && at(at_ + 1) == '*') {
                skipTo("*/", 2);
            } else {
                return true;
            }
        }
        return false;
    }

    // Skips to just past end (or the text's end), the first `from` characters not searched.
    void skipTo(const char* end, std::size_t from)
    {
        const std::size_t begin = at_;
        const std::size_t found = text_.find(end, at_ + from);
        at_ = found == std::string::npos ? text_.size() : found + std::char_traits<char>::length(end);
        limit(begin, at_);
    }

    Token next()
    {
        const std::size_t begin = at_;
        const auto ch = static_cast<unsigned char>(text_[at_]);
        if (ch == '-' && (at(at_ + 1) == '-' || at(at_ + 1) == '>')) {
            at_ += 2;
            return {TokenKind::EdgeOp, begin, at_};
        }
        if (ch == '"')
            return operand(begin, quotedEnd(begin));
        if (ch == '<')
            return operand(begin, htmlEnd(begin));
        if (idStart(ch) || (ch >= '0' && ch <= '9') || ch == '-' || ch == '.') {
            std::size_t end = begin + 1;
            while (end < text_.size() && (idChar(static_cast<unsigned char>(text_[end])) || text_[end] == '.'))
                ++end;
            return operand(begin, end);
        }
        ++at_;
        return {ch == ':' ? TokenKind::Colon : TokenKind::Other, begin, at_};
    }

    Token operand(std::size_t begin, std::size_t end)
    {
        limit(begin, end);
        at_ = end;
        return {TokenKind::Operand, begin, end};
    }

    std::size_t quotedEnd(std::size_t begin) const
    {
        std::size_t i = begin + 1;
        while (i < text_.size() && text_[i] != '"')
            i += text_[i] == '\\' ? 2 : 1;
        return std::min(i + 1, text_.size());
    }

    std::size_t htmlEnd(std::size_t begin) const
    {
        int depth = 0;
        for (std::size_t i = begin; i < text_.size(); ++i) {
            depth += text_[i] == '<' ? 1 : text_[i] == '>' ? -1 : 0;
            if (depth == 0)
                return i + 1;
        }
        return text_.size();
    }

    const std::string& text_;
    std::size_t at_ = 0;
};

// The last token of the vertex that starts at tokens[i]: a name, or a name
// with a port and a compass point ("a:p:n").
std::size_t vertexEnd(const std::vector<Token>& tokens, std::size_t i)
{
    std::size_t end = i;
    for (int part = 0; part < 2; ++part)
        if (end + 2 < tokens.size() && tokens[end + 1].kind == TokenKind::Colon &&
            tokens[end + 2].kind == TokenKind::Operand)
            end += 2;
    return end;
}

}  // namespace

std::string PrepareDot(const std::string& text)
{
    const std::vector<Token> tokens = DotScanner(text).Tokens();
    std::string prepared;
    std::size_t copied = 0;
    std::size_t chain = 0;  // edges in the current chain since its last cut
    std::size_t edges = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == TokenKind::EdgeOp && ++edges > kMostEdges)
            throw FormatError("в файле больше " + CountOf(static_cast<long long>(kMostEdges), "ребра", "рёбер", "рёбер"));
        if (tokens[i].kind == TokenKind::EdgeOp) {
            ++chain;
            continue;
        }
        if (tokens[i].kind != TokenKind::Operand) {
            chain = 0;
            continue;
        }
        // A vertex between two edge operators, far enough into its chain,
        // ends one statement and starts the next.
        const std::size_t end = vertexEnd(tokens, i);
        const bool inner = i > 0 && tokens[i - 1].kind == TokenKind::EdgeOp && end + 1 < tokens.size() &&
                           tokens[end + 1].kind == TokenKind::EdgeOp;
        if (chain >= kDotChainPiece && inner) {
            prepared.append(text, copied, tokens[end].end - copied);
            prepared += " ;";
            prepared.append(text, tokens[i].begin, tokens[end].end - tokens[i].begin);
            copied = tokens[end].end;
            chain = 0;
        }
        i = end;
    }
    if (copied == 0)
        return text;
    prepared.append(text, copied, std::string::npos);
    return prepared;
}

}  // namespace grafokhod
