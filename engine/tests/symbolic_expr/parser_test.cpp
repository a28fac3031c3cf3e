// The expression tokenizer and parser, and the reader of hand-written
// expression text with its messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "symbolic/expr_parser.h"
#include "symbolic/expr_text.h"
#include "symbolic/sympify.h"

namespace qv {
namespace {

// A null result can come from the tokenizer or from the parser, and the tests that use it do not
// tell the two apart.
SyntaxPtr parse(const std::string& text) {
    std::optional<std::vector<Token>> tokens = tokenize_expression(text);
    if (!tokens) return nullptr;
    return parse_expression_tokens(*tokens);
}

// A compact picture of a tree: (op a b), [-a], f(a,b), #w for Opaque.
std::string shape(const SyntaxNode& n) {
    switch (n.kind) {
        case SyntaxKind::IntLit: return n.int_value.to_decimal();
        case SyntaxKind::FloatLit: return "F" + std::to_string(n.float_value);
        case SyntaxKind::OtherLit: return "lit";
        case SyntaxKind::NameRef: return n.name;
        case SyntaxKind::BinOp: return std::string("(") + n.op + " " + shape(*n.left) + " " + shape(*n.right) + ")";
        case SyntaxKind::UnaryOp: return std::string("[") + n.op + shape(*n.left) + "]";
        case SyntaxKind::Call: {
            std::string s = n.name + "(";
            for (size_t i = 0; i < n.args.size(); ++i) s += (i ? "," : "") + shape(*n.args[i]);
            // The suffix is the total weight of the keyword arguments, which do not appear among
            // args: f(x, k=2) gives k2, one for the keyword and one for the number.
            return s + ")k" + std::to_string(n.keyword_weight);
        }
        // Only the weight is shown, so different constructs of equal weight look the same, such as
        // 'not x' and 'a.b'.
        case SyntaxKind::Opaque: return "#" + std::to_string(n.weight);
    }
    return "?";
}

TEST(ExpressionParser, Shapes) {
    struct Case {
        const char* text;
        const char* shape;  // nullptr: the parse fails
        // Zero means the weight is not checked separately. Cases that print as # already show it
        // in the shape.
        uint64_t weight = 0;
    };
    // Weights can be worked out by hand: a name counts 2, a number 1 and a binary operator 2 on
    // top of its operands, so x // 2 weighs 2 + 1 + 2 = 5. Powers group to the right and bind
    // tighter than a minus on their left, hence -(x**2). A positional argument may follow *a but
    // not k=1 or **k. Leading zeros are accepted only when the whole number is zero, so "00"
    // parses and "007" does not.
    const std::vector<Case> cases = {
        {"x**-1", "(^ x [-1])"},
        {"-x**2", "[-(^ x 2)]"},
        {"2**3**2", "(^ 2 (^ 3 2))"},
        {"a - b - c", "(- (- a b) c)"},
        {"a/b*c", "(* (/ a b) c)"},
        {"(x)", "x", 2},
        {"(x,)", "#4", 4},
        {"x,", "#4", 4},
        {"f(x, y)", "f(x,y)k0", 7},
        {"f(x, k=2)", "f(x)k2", 7},
        {"f(*x)", "#7"},
        {"f(x for x in y)", "#11"},
        {"f(k=1, x)", nullptr},
        {"f(**k, x)", nullptr},
        {"f(*a, x)", "#9"},
        {"x // 2", "#5", 5},
        {"x % 2", "#5", 5},
        {"x < y < z", "#9", 9},
        {"x if y else z", "#7"},
        {"x if y", nullptr},
        {"not x", "#4"},
        {"x not in y", "#6"},
        {"x is not y", "#6"},
        {"x not y", nullptr},
        {"a and b or c", "#10"},
        {"007", nullptr},
        {"00", "0"},
        {"0_0", "0"},
        {"1_000", "1000"},
        {"1__0", nullptr},
        {"1_", nullptr},
        {"1e5", "F100000.000000"},
        {"1.", "F1.000000"},
        {".5", "F0.500000"},
        {"1.5e-3", "F0.001500"},
        {"1e", nullptr},
        {"1.2.3", nullptr},
        {"1j", "lit"},
        {"0x1F", "31"},
        {"0o17", "15"},
        {"0b101", "5"},
        {"0x_ff", "255"},
        {"0x", nullptr},
        {"0b2", nullptr},
        {"True", "lit"},
        {"None", "lit"},
        {"'a'", "lit"},
        {"'a' \"b\"", "lit", 1},
        {"b'x'", "lit"},
        {"'''a\nb'''", "lit"},
        {"'abc", nullptr},
        {"'a\nb'", nullptr},
        {"lambda", nullptr},
        {"lambda x: x", "#6", 6},
        {"lambda x, *y, **z: x", "#10"},
        {"x = 1", nullptr},
        {"x\n# comment", "x"},
        {"x\ny", nullptr},
        {"(x\n+ 1)", "(+ x 1)"},
        {"x + \\\n1", "(+ x 1)"},
        {"x \\ 1", nullptr},
        {"# only", nullptr},
        {"", nullptr},
        {"(x", nullptr},
        {"x)", nullptr},
        {"a.b", "#4"},
        {"a.if", nullptr},
        {"a[1]", "#5"},
        {"a[1:2, ::3]", "#9"},
        {"a[]", nullptr},
        {"[1, 2]", "#4"},
        {"[x for x in y if x]", "#12"},
        {"{1: 2, 3}", "#4"},
        {"{x for x in y}", "#9"},
        {"{**a}", "#3"},
        {"()", "#2", 2},
        {"x := 1", "#4"},
        {"*x", "#4"},
        {"~x", "#4"},
        {"await x", nullptr},
        {"x @ y", "#6"},
        {"x | y ^ z & w << 1 >> 2", "#20", 20},
        {"x $ y", nullptr},
        {"θ + x", "(+ θ x)"},
        {"x\u00B2", "x\u00B2"},
        {"...", "lit"},
        {"f(x)(y)", "#8"},
        {"sin x", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SyntaxPtr tree = parse(c.text);
        if (!c.shape) {
            // The streamed message is evaluated only when the check fails, which is when the tree
            // is not null, so the dereference is sound.
            EXPECT_EQ(tree, nullptr) << shape(*tree);
            continue;
        }
        // This has to end the test on a null tree, because the next lines dereference it.
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(shape(*tree), c.shape);
        if (c.weight) { EXPECT_EQ(node_weight(*tree), c.weight); }
    }
}

TEST(ExpressionParser, TokensEndOnce) {
    std::optional<std::vector<Token>> t = tokenize_expression("# only a comment");
    ASSERT_TRUE(t.has_value());
    // Text without any expression still tokenizes, to the end token alone. It is the parser that
    // turns it down, as the "# only" case above shows.
    ASSERT_EQ(t->size(), 1u);
    EXPECT_EQ(t->back().kind, TokenKind::EndToken);
    t = tokenize_expression("1e-5+x**=y");
    ASSERT_TRUE(t.has_value());
    std::vector<std::string> texts;
    for (const Token& k : *t) texts.push_back(k.text);
    // The sign belongs to the exponent of 1e-5, and "**=" is taken as one token by longest match.
    // The end token has empty text.
    EXPECT_EQ(texts, (std::vector<std::string>{"1e-5", "+", "x", "**=", "y", ""}));
    t = tokenize_expression("0xe+1");
    ASSERT_TRUE(t.has_value());
    // After 0x the letter e is a hex digit, not an exponent mark, so the plus starts a new token.
    EXPECT_EQ((*t)[0].text, "0xe");
}

TEST(ExpressionParser, DeepNestingFailsCleanly) {
    // Far beyond anything 300 characters can hold: refused, not a crash.
    const std::string deep = std::string(20000, '(') + "x" + std::string(20000, ')');
    // Parentheses, prefix signs and right-grouping powers can each nest without limit, so each
    // needs its own depth check before the call stack runs out.
    EXPECT_EQ(parse(deep), nullptr);
    EXPECT_EQ(parse(std::string(20000, '-') + "x"), nullptr);
    std::string powers = "x";
    for (int i = 0; i < 5000; ++i) powers += "**x";
    EXPECT_EQ(parse(powers), nullptr);
    // Whatever fits in 300 characters parses.
    EXPECT_NE(parse(std::string(149, '(') + "x" + std::string(149, ')')), nullptr);
    EXPECT_NE(parse(std::string(299, '-') + "x"), nullptr);
    // This mixes both kinds of nesting in 298 characters, so the depth limit has to leave room for
    // parentheses and signs counted together.
    EXPECT_NE(parse(std::string(74, '(') + "-" + std::string(74, '(') + "x" + std::string(148, ')')), nullptr);
}

// ---- reading hand-written text ----

std::string read(const std::string& text) {
    // Errors carry the prefix "! ", so one expected string per case can stand for either a result
    // or a message.
    SympifyResult r = sympify_text(text);
    return r.ok() ? expr_to_text(r.value()) : "! " + r.error();
}

TEST(ExpressionReader, TextsAndMessages) {
    const std::string vars = " (this capability uses x, y, z, t)";
    struct Case {
        std::string text, result;
    };
    // The limit of 300 characters applies before trimming: x with 299 blanks passes, but 299
    // digits between two blanks make 301 and fail. Decimals become exact, so 2.5e-3 is 1/400. "2
    // (x+1)" is a product, while "x (x+1)" remains a call and is refused. x - x collapses to 0
    // before the division is checked, hence the division message, whereas 0**-1 is reported as
    // undefined. Messages quote the text as typed, blanks included.
    const std::vector<Case> cases = {
        {"", "! the expression is missing or too long"},
        {"   \t ", "! the expression is missing or too long"},
        {std::string(301, '1'), "! the expression is missing or too long"},
        {"x" + std::string(299, ' '), "x"},
        {" " + std::string(299, '1') + " ", "! the expression is missing or too long"},
        {"2x^2 + 3x - 1", "2*x**2 + 3*x - 1"},
        {"x^2", "x**2"},
        {"x\u00B2", "x**2"},
        {"x\u00B3 \u2212 x \u00D7 y \u00B7 z", "-x*y*z + x**3"},
        {"sin^2(x) + cos^2(x)", "sin(x)**2 + cos(x)**2"},
        {"sin\u00B2(x)", "sin(x)**2"},
        {"sin ^ 2 (x)+1", "sin(x)**2 + 1"},
        {"sin^2(sin^2(x))", "sin(sin(x)**2)**2"},
        {"xy", "x*y"},
        {"xyz", "x*y*z"},
        {"ex", "E*x"},
        {"xy(x+1)", "x*y*(x + 1)"},
        {"2(x+1)", "2*x + 2"},
        {"(x+1)(x-1)", "(x - 1)*(x + 1)"},
        {"x(x+1)", "x*(x + 1)"},
        {"[x+1]{x-1}", "(x - 1)*(x + 1)"},
        {"2 (x+1)", "2*x + 2"},
        {"(x) 2", "2*x"},
        {"x (x+1)", "! unsupported syntax in 'x (x+1)'"},
        {"0.1", "1/10"},
        {"2.5e-3", "1/400"},
        {"1e5", "100000"},
        {"1e400", "! unsupported syntax in '1e400'"},
        {"10**65", "! exponents are limited to 64 in size"},
        {"x**65", "! exponents are limited to 64 in size"},
        {"x**-65", "! exponents are limited to 64 in size"},
        {"x**(2**7)", "! exponents are limited to 64 in size"},
        {"x**y", "x**y"},
        {"x**64", "x**64"},
        {"2**64", "18446744073709551616"},
        {"1/0", "! division by zero in the expression"},
        {"1/(x-x)", "! division by zero in the expression"},
        {"log(0)", "! the expression is undefined"},
        {"0**-1", "! the expression is undefined"},
        {"tan(pi/2) + x", "! the expression is undefined"},
        {"a+1", "! unknown name 'a'" + vars},
        {"\u03B8", "! unknown name 'theta'" + vars},
        {"E", "! unknown name 'E'" + vars},
        {"Pi", "! unknown name 'Pi'" + vars},
        {"X", "! unknown name 'X'" + vars},
        {"foo(x)", "! unsupported syntax in 'foo(x)'"},
        {"log(x, 2)", "! unsupported syntax in 'log(x, 2)'"},
        {"log(x, base=2)", "! unsupported syntax in 'log(x, base=2)'"},
        {"sin()", "! unsupported syntax in 'sin()'"},
        {"Abs(x)", "! unsupported syntax in 'Abs(x)'"},
        {"x < 1", "! unsupported syntax in 'x < 1'"},
        {"x // 2", "! unsupported syntax in 'x // 2'"},
        {"True", "! unsupported syntax in 'True'"},
        {"'a'", "! unsupported syntax in \"'a'\""},
        {"sin x", "! cannot read the expression 'sin x'"},
        {"x = 1", "! cannot read the expression 'x = 1'"},
        {"(x+1", "! cannot read the expression '(x+1'"},
        {"  (x+1  ", "! cannot read the expression '  (x+1  '"},
        {"0x1F", "! unknown name 'x1'" + vars},
        {"1j", "! unknown name 'j'" + vars},
        {"pi/2", "pi/2"},
        {"\u03C0/2", "pi/2"},
        {"sqrt(8)", "2*sqrt(2)"},
        {"sin(pi)", "0"},
        {"ln(e)", "1"},
        {"arctan(1)", "pi/4"},
        {"arcsin(x) + arccos(x)", "asin(x) + acos(x)"},
        {"-x", "-x"},
        {"+x", "x"},
        {"e^x", "exp(x)"},
        {"t*z", "t*z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read(c.text), c.result);
    }
}

TEST(ExpressionReader, WeightLimit) {
    std::string sum = "x";
    for (int i = 1; i < 40; ++i) sum += "+x";
    // Forty names at 2 each and 39 additions at 2 each make 80 + 78 = 158. One more "+x" adds 4,
    // which crosses the limit.
    EXPECT_EQ(read(sum), "40*x");  // weight 158
    EXPECT_EQ(read(sum + "+x"), "! the expression is too complex");  // weight 162
    // The weight is checked before any conversion.
    EXPECT_EQ(read(sum + "+1/0"), "! the expression is too complex");
}

TEST(ExpressionReader, Rewrites) {
    EXPECT_EQ(normalize_expression_text("2x^2"), "2*x**2");
    // The power moves behind the call, since sin**2(x) would otherwise read as the name sin raised
    // to a call of 2.
    EXPECT_EQ(normalize_expression_text("sin**2(x)+1"), "(sin(x))**2+1");
    // The e and E inside numbers must not be split off as a factor, or 2E-3 would turn into a
    // difference.
    EXPECT_EQ(normalize_expression_text("1e5 + 2E-3"), "1e5 + 2E-3");
    EXPECT_EQ(normalize_expression_text("2 (x+1)"), "2*(x+1)");
    EXPECT_EQ(normalize_expression_text("(x+1) (x-1)"), "(x+1)*(x-1)");
    // Known names stay whole, even though this one begins with the variable t.
    EXPECT_EQ(normalize_expression_text("theta"), "theta");
    // pi is a constant and cannot be called, so a product sign goes in before the parenthesis.
    EXPECT_EQ(normalize_expression_text("pi(x)"), "pi*(x)");
    // At most four function powers are rewritten.
    EXPECT_EQ(normalize_expression_text("sin^2(x)+sin^2(x)+sin^2(x)+sin^2(x)+sin^2(x)"),
              "(sin(x))**2+(sin(x))**2+(sin(x))**2+(sin(x))**2+sin**2*(x)");
    // An unbalanced function power stops the rewriting.
    EXPECT_EQ(normalize_expression_text("sin^2(x"), "sin**2*(x");
    // \1 in the replacement stands for the first captured group.
    EXPECT_EQ(regex_replace_fixed("a1b2", "(\\d)", "<\\1>"), "a<1>b<2>");
    EXPECT_EQ(regex_replace_fixed("abc", "(", "x"), "abc");  // a pattern that does not compile
}

TEST(ExpressionReader, Undefined) {
    EXPECT_TRUE(expr_is_undefined(Expr::nan()));
    // The infinity sits two levels down, inside a power inside a sine, so the check has to walk
    // the whole tree. The raw node keeps it there without simplification.
    EXPECT_TRUE(expr_is_undefined(func_apply(FuncKind::Sin, Expr::raw_pow(Expr::symbol("x"), Expr::complex_infinity()))));
    EXPECT_FALSE(expr_is_undefined(Expr::symbol("x")));
    EXPECT_TRUE(exponent_too_large(Expr::integer(65)));
    EXPECT_TRUE(exponent_too_large(Expr::integer(-65)));
    // The limit is inclusive: 64 passes, and 65 of either sign does not.
    EXPECT_FALSE(exponent_too_large(Expr::integer(64)));
    // A symbol has no size to compare, so it passes, which is why x**y can be read.
    EXPECT_FALSE(exponent_too_large(Expr::symbol("x")));
    EXPECT_FALSE(exponent_too_large(Expr::complex_infinity()));
    // A constant exponent is judged by its numeric value even though it is not a plain number.
    EXPECT_TRUE(exponent_too_large(mul_pair(Expr::integer(21), Expr::pi())));  // about 65.97
}

}  // namespace
}  // namespace qv
