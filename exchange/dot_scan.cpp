#include "exchange/dot_scan.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "exchange/exchange.h"
#include "exchange/file_text.h"
#include "model/errors.h"
#include "wording/format_errors.h"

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
    explicit DotScanner(std::string_view text)
        : text_(text)
    { }

    // The next token; false at the end of the text.
    bool Next(Token& token)
    {
        if (!skipBlanksAndComments())
            return false;
        token = next();
        return true;
    }

private:
    char at(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    void limit(std::size_t begin, std::size_t end) const
    {
        if (end - begin > kDotTokenLimit)
            throw FormatError(AtLine(LineAt(text_, begin), TooLongTokenText(kDotTokenLimit)));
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
        const std::size_t found = text_.find(end, std::min(at_ + from, text_.size()));
        at_ = found == std::string_view::npos ? text_.size() : found + std::char_traits<char>::length(end);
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

    std::string_view text_;
    std::size_t at_ = 0;
};

// A token, or a vertex with its port and compass point ("a:p:n") as one.
struct Item {
    TokenKind kind;
    std::size_t begin;
    std::size_t end;
};

// The items of the text in order, with a few of them ahead in view.
class Items {
public:
    explicit Items(std::string_view text)
        : scanner_(text)
    { }

    // The item k ahead (0: the next), or nullptr past the end.
    const Item* Peek(std::size_t k)
    {
        while (items_.size() <= k)
            if (!fill())
                return nullptr;
        return &items_[k];
    }
    void Pop() { items_.pop_front(); }

private:
    const Token* token(std::size_t k)
    {
        for (Token next{}; tokens_.size() <= k; tokens_.push_back(next))
            if (!scanner_.Next(next))
                return nullptr;
        return &tokens_[k];
    }

    bool fill()
    {
        const Token* first = token(0);
        if (!first)
            return false;
        Item item{first->kind, first->begin, first->end};
        std::size_t used = 1;
        for (int part = 0; part < 2 && item.kind == TokenKind::Operand; ++part) {
            const Token* colon = token(used);
            const Token* port = colon ? token(used + 1) : nullptr;
            if (!port || colon->kind != TokenKind::Colon || port->kind != TokenKind::Operand)
                break;
            item.end = port->end;
            used += 2;
        }
        tokens_.erase(tokens_.begin(), tokens_.begin() + static_cast<std::ptrdiff_t>(used));
        items_.push_back(item);
        return true;
    }

    DotScanner scanner_;
    std::deque<Token> tokens_;
    std::deque<Item> items_;
};

// The cuts of long chains: a vertex between two edge operators, far enough
// into its chain, ends one statement and starts the next.
class ChainCuts {
public:
    explicit ChainCuts(std::string_view text)
        : text_(text)
    { }

    void See(const Item& item, TokenKind previous, const Item* next)
    {
        if (item.kind == TokenKind::EdgeOp) {
            ++chain_;
            return;
        }
        if (item.kind != TokenKind::Operand) {
            chain_ = 0;
            return;
        }
        const bool inner = previous == TokenKind::EdgeOp && next && next->kind == TokenKind::EdgeOp;
        if (chain_ >= kDotChainPiece && inner) {
            cuts_.push_back({item.end, " ;" + std::string(text_.substr(item.begin, item.end - item.begin))});
            chain_ = 0;
        }
    }
    std::vector<DotCut> Take() { return std::move(cuts_); }

private:
    std::string_view text_;
    std::size_t chain_ = 0;  // edges in the current chain since its last cut
    std::vector<DotCut> cuts_;
};

// Whether word is the DOT keyword (unquoted, in any case).
bool keyword(std::string_view word, std::string_view wanted)
{
    return word.size() == wanted.size() && std::equal(word.begin(), word.end(), wanted.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
           });
}

// The edges the statements make, counted as they are read: a statement's
// edge operator joins every vertex on its left with every one on its right.
class EdgeCount {
public:
    explicit EdgeCount(std::string_view text)
        : text_(text)
    { }

    // Reads the next item (Peek(0)), the ones after it in view.
    void See(Items& items)
    {
        const Item& item = *items.Peek(0);
        const char ch = text_[item.begin];
        if (item.kind == TokenKind::Operand)
            return operand(item, items.Peek(1));
        if (brackets_ > 0 || item.kind == TokenKind::Colon) {
            brackets_ -= ch == ']';
            return;
        }
        if (item.kind == TokenKind::EdgeOp && !groups_.empty())
            groups_.back().afterEdge = true;
        else if (ch == '=')
            value_ = true;
        else if (ch == '[')
            ++brackets_, endStatement();
        else if (ch == '{')
            named_ = false, groups_.push_back({std::exchange(subgraph_, std::string())});
        else if (ch == '}')
            close(item);
        else
            endStatement();
    }

private:
    struct Group {
        std::string name;  // a named subgraph's name
        std::uint64_t vertices = 0;  // named in it, repeats counted
        std::uint64_t previous = 0;  // vertices of the statement's last operand
        bool statement = false;  // a statement is under way
        bool afterEdge = false;  // its last item is an edge operator
    };

    void operand(const Item& item, const Item* next)
    {
        const std::string_view word = text_.substr(item.begin, item.end - item.begin);
        if (brackets_ > 0 || std::exchange(value_, false) || groups_.empty())
            return;
        if (next && next->kind == TokenKind::Other && text_[next->begin] == '=')
            return endStatement();  // an attribute's name
        if (keyword(word, "subgraph")) {
            named_ = true;
            return;
        }
        if (std::exchange(named_, false)) {
            // "subgraph NAME {": the group to come; "subgraph NAME" alone: the one known.
            if (next && next->kind == TokenKind::Other && text_[next->begin] == '{')
                subgraph_ = word;
            else
                vertices(sizes_[std::string(word)], item);
            return;
        }
        if (keyword(word, "node") || keyword(word, "edge") || keyword(word, "graph"))
            return endStatement();
        vertices(1, item);
    }

    void close(const Item& item)
    {
        if (groups_.empty())
            return;
        const Group group = std::move(groups_.back());
        groups_.pop_back();
        std::uint64_t count = group.vertices;
        if (!group.name.empty())
            count = sizes_[group.name] = std::min<std::uint64_t>(sizes_[group.name] + count, kCountCap);
        if (!groups_.empty())
            vertices(count, item);
    }

    // An operand of count vertices in the group open now.
    void vertices(std::uint64_t count, const Item& item)
    {
        Group& group = groups_.back();
        group.vertices = std::min(group.vertices + count, kCountCap);
        if (group.statement && group.afterEdge)
            add(group.previous * count, group.previous > 1 || count > 1, item);
        group.previous = count;
        group.statement = true;
        group.afterEdge = false;
    }

    void endStatement()
    {
        if (!groups_.empty())
            groups_.back().statement = groups_.back().afterEdge = false;
    }

    void add(std::uint64_t edges, bool expanded, const Item& item)
    {
        total_ += std::min(edges, kCountCap);
        if (total_ <= kMostEdges)
            return;
        if (!expanded)
            throw FormatError(TooManyEdgesText(kMostEdges));
        throw FormatError(AtLine(LineAt(text_, item.begin), SubgraphEdgesText(kMostEdges)));
    }

    // Far above the edge limit, far below overflowing a product of two.
    static constexpr std::uint64_t kCountCap = std::uint64_t{1} << 30;

    std::string_view text_;
    std::vector<Group> groups_;  // the graph's body and the subgraphs open in it
    std::unordered_map<std::string, std::uint64_t> sizes_;  // named subgraphs' vertices
    std::string subgraph_;  // the name of the subgraph whose "{" comes next
    std::uint64_t total_ = 0;
    int brackets_ = 0;  // inside an attribute list "[...]"
    bool value_ = false;  // an attribute's value comes next
    bool named_ = false;  // "subgraph" was the last word
};

}  // namespace

std::vector<DotCut> ScanDot(std::string_view text)
{
    Items items(text);
    ChainCuts cuts(text);
    EdgeCount count(text);
    TokenKind previous = TokenKind::Other;
    while (const Item* item = items.Peek(0)) {
        cuts.See(*item, previous, items.Peek(1));
        count.See(items);
        previous = item->kind;
        items.Pop();
    }
    return cuts.Take();
}

}  // namespace grafokhod
