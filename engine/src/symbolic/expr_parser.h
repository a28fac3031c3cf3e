// Tokenizer and parser of expression text in Python's expression syntax.
//
// The whole expression grammar is parsed, so text in that syntax is never
// misread, but the tree keeps only what the symbolic layer can use: numbers,
// names, + - * / **, unary signs and calls of a plain name. Everything else
// collapses into an Opaque node that keeps only its weight (a size measure).
// Failures carry no reason: the caller words one message for all of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exact/exact.h"

namespace qv {

enum class TokenKind : uint8_t { NumberToken, NameToken, StringToken, OperatorToken, EndToken };

struct Token {
    TokenKind kind;
    std::string text;  // empty for strings and the end
};

enum class SyntaxKind : uint8_t { IntLit, FloatLit, OtherLit, NameRef, BinOp, UnaryOp, Call, Opaque };

struct SyntaxNode;
using SyntaxPtr = std::unique_ptr<SyntaxNode>;

struct SyntaxNode {
    SyntaxKind kind;
    ExactInt int_value;              // IntLit (non-negative)
    double float_value = 0;          // FloatLit
    std::string name;                // NameRef, Call
    char op = 0;                     // BinOp: + - * / ^ (power); UnaryOp: + -
    SyntaxPtr left, right;           // BinOp; UnaryOp uses left
    std::vector<SyntaxPtr> args;     // Call: positional arguments in order
    uint64_t keyword_weight = 0;     // Call
    uint64_t weight = 0;             // Opaque

    explicit SyntaxNode(SyntaxKind k) : kind(k) {}
    ~SyntaxNode();
};

// Nesting deeper than this fails the parse instead of exhausting the stack.
// The count grows by three per bracket level and by one per unary sign,
// power or "not", so text of 300 characters stays below 500.
inline constexpr size_t kMaxParseDepth = 1000;

std::optional<std::vector<Token>> tokenize_expression(std::string_view text);
// The whole list must be consumed.
SyntaxPtr parse_expression_tokens(const std::vector<Token>& tokens);
uint64_t node_weight(const SyntaxNode& node);

// The parse rules, for tests and the parser itself. Each returns nothing on failure.
struct TokenReader {
    const std::vector<Token>& tokens;
    size_t pos = 0;
    size_t depth = 0;  // current nesting of the rules
    bool too_deep = false;
    const Token& peek(size_t ahead = 0) const;
};
SyntaxPtr parse_star_named(TokenReader& r);
SyntaxPtr parse_expression(TokenReader& r);
SyntaxPtr parse_not_test(TokenReader& r);
SyntaxPtr parse_factor(TokenReader& r);
SyntaxPtr parse_primary(TokenReader& r);
SyntaxPtr parse_comprehension(TokenReader& r, SyntaxPtr element);
SyntaxPtr parse_number_literal(std::string_view text);

}  // namespace qv
