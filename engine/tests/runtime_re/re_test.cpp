// The re module against CPython's re, the pattern rewrite, the cache, match
// objects, templates, and the places where our rules differ on purpose.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/pyre.h"
#include "runtime/text.h"

namespace qv {
namespace {

using nlohmann::json;

// Checks the runtime's Python-style regular expressions by calling the C++ entry points directly.
// A pattern and its flags go through re_compile, and the resulting pattern is handed to re_search,
// re_split, re_sub or re_fullmatch_test; match results are then read through match_method,
// match_group or the raw MatchRecord. Errors travel as PyResult values, and err turns them into
// text so that one comparison covers both kind and message. Offsets inside a MatchRecord are
// bytes, while positions passed in or given to Python code are characters, so several subjects
// begin with a two-byte letter to tell the two apart.
std::string err(const PyResult& r) { return r.ok() ? std::string("ok") : py_error_debug(r.error()); }
PyValue S(std::string_view s) { return make_str(s); }
PyValue I(int64_t i) { return PyValue::integer(i); }

// A failed compile is recorded without stopping the test, and a default PyValue comes back.
// Callers pass the result straight to pattern_of, so this helper is meant for patterns that must
// compile; refusals are tested through re_compile itself.
PyValue compiled(std::string_view p, int64_t flags = 0) {
    PyResult r = re_compile(p, flags);
    EXPECT_TRUE(r.ok()) << p << ": " << err(r);
    return r.ok() ? r.take() : PyValue();
}

// Reads one JSON object per line and skips blank lines. If the file can't be opened, the check
// fails and the list is empty, so the table test still fails although its loop has nothing to run.
// A malformed line makes json::parse throw.
std::vector<json> read_cases() {
    std::ifstream in(std::string(QV_TEST_DATA) + "/re_cases.jsonl");
    EXPECT_TRUE(in.good());
    std::vector<json> rows;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) rows.push_back(json::parse(line));
    return rows;
}

// A re.Match against {"spans": [[s, e], ...], "groups": [...]}.
::testing::AssertionResult match_is(const PyValue& m, const json& want) {
    // A null in the table stands for None. Anything else in m is then taken to be a match, whose
    // start in bytes goes into the failure text.
    if (want.is_null()) {
        if (m.is(Tag::None)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "want None, got a match at " << match_of(m).spans[0].start;
    }
    if (!m.is(Tag::Match)) return ::testing::AssertionFailure() << "want a match, got None";
    const MatchRecord& rec = match_of(m);
    // spans includes the whole match as entry 0, hence the minus one when the group count is
    // reported. Equal sizes also make the indexing into want below valid.
    if (rec.spans.size() != want["spans"].size())
        return ::testing::AssertionFailure() << "group count " << rec.spans.size() - 1;
    for (size_t g = 0; g < rec.spans.size(); ++g) {
        PyValue gv = I(static_cast<int64_t>(g));
        // The span is asked for through the method, not read from rec.spans, because the table
        // holds character positions and the record holds bytes.
        PyResult span = match_method(rec, "span", std::span<const PyValue>(&gv, 1));
        if (!span.ok()) return ::testing::AssertionFailure() << "span failed";
        const auto& t = span.value().tuple_items();
        if (t[0].as_int() != want["spans"][g][0].get<int64_t>() || t[1].as_int() != want["spans"][g][1].get<int64_t>())
            return ::testing::AssertionFailure() << "group " << g << " span (" << t[0].as_int() << ", " << t[1].as_int()
                                                 << ") want " << want["spans"][g].dump();
        PyResult text = match_group(rec, gv);
        const json& wt = want["groups"][g];
        // A group that took no part must be None, which differs from a group that matched the
        // empty text: null in the table accepts only None, and "" accepts only an empty Str.
        if (wt.is_null() ? !text.value().is(Tag::None) : (!text.value().is(Tag::Str) || text.value().as_str() != wt.get<std::string>()))
            return ::testing::AssertionFailure() << "group " << g << " text differs, want " << wt.dump();
    }
    return ::testing::AssertionSuccess();
}

TEST(Re, MatchesCPythonTable) {
    for (const json& row : read_cases()) {
        std::string p = row["p"].get<std::string>();
        int64_t flags = row["f"].get<int64_t>();
        std::string op = row["op"].get<std::string>();
        // Compilation comes before the branch on op because the "compile" rows test this very
        // result: each of them lists a pattern that must be refused with kind Other, the kind that
        // carries re.error.
        PyResult c = re_compile(p, flags);
        std::string where = op + " /" + p + "/ flags " + std::to_string(flags) +
                            (row.contains("s") ? " on " + json(row["s"]).dump() : std::string());
        if (op == "compile") {
            EXPECT_FALSE(c.ok()) << where;
            if (!c.ok()) {
                EXPECT_EQ(c.error().kind, ErrKind::Other) << where << ": " << err(c);
            }
            continue;
        }
        ASSERT_TRUE(c.ok()) << where << ": " << err(c);
        // pat refers into the value held by c, so c has to live until the end of the row.
        const CompiledPattern& pat = pattern_of(c.value());
        PyValue subject = S(row["s"].get<std::string>());
        if (op == "split") {
            PyResult r = re_split(pat, subject.as_str(), row["max"].get<int64_t>());
            ASSERT_TRUE(r.ok()) << where;
            const auto& items = r.value().list_items();
            const json& want = row["r"];
            ASSERT_EQ(items.size(), want.size()) << where << " maxsplit " << row["max"];
            for (size_t i = 0; i < items.size(); ++i) {
                // As in Python, split puts the captured groups between the pieces, and a group
                // that took no part appears as None rather than as an empty string.
                if (want[i].is_null()) {
                    EXPECT_TRUE(items[i].is(Tag::None)) << where << " item " << i;
                } else {
                    EXPECT_EQ(items[i].as_str(), want[i].get<std::string>()) << where << " item " << i;
                }
            }
        } else if (op == "sub") {
            PyResult r = re_sub(pat, S(row["repl"].get<std::string>()), subject);
            std::string w = where + " repl " + row["repl"].dump();
            if (row["r"].is_object()) {
                // An object as the expected result means that the substitution must fail. A
                // success is mapped to Value, so the comparison with Other fails without error()
                // being called on a good result.
                EXPECT_EQ(r.ok() ? ErrKind::Value : r.error().kind, ErrKind::Other) << w << ": " << err(r);
            } else {
                ASSERT_TRUE(r.ok()) << w << ": " << err(r);
                EXPECT_EQ(r.value().as_str(), row["r"].get<std::string>()) << w;
            }
        } else {
            // The remaining rows use op itself as the search mode, such as "match" or "fullmatch",
            // and pos counts characters.
            PyResult r = re_search(pat, op, subject, row["pos"].get<int64_t>());
            ASSERT_TRUE(r.ok()) << where << ": " << err(r);
            EXPECT_TRUE(match_is(r.value(), row["r"])) << where << " pos " << row["pos"];
        }
    }
}

// Each row pairs Python syntax with the text given to the engine. Braces stay active only when
// they form a count, and a missing lower bound becomes 0, so a{,3} turns into a{0,3}; other braces
// are escaped. A ] that comes first in a class is literal, as is a [ inside one. \Z becomes \z
// because in Perl-style syntax \Z also matches before a final newline, and \v becomes \x0b because
// there it names a class of vertical whitespace.
TEST(Translate, RewritesForTheEngine) {
    struct Row {
        const char* in;
        const char* out;
    };
    for (Row r : {Row{"a{2}", "a{2}"}, Row{"a{,3}", "a{0,3}"}, Row{"a{2,}", "a{2,}"}, Row{"a{2,5}", "a{2,5}"},
                  Row{"a{x}", "a\\{x\\}"}, Row{"a{", "a\\{"}, Row{"a{}", "a\\{\\}"}, Row{"a{,}", "a\\{,\\}"},
                  Row{"a}", "a\\}"}, Row{"[]a]", "[\\]a]"}, Row{"[^]a]", "[^\\]a]"}, Row{"[a[b]", "[a\\[b]"},
                  Row{"\\[", "\\["}, Row{"\\Z", "\\z"}, Row{"a$", "a$"}, Row{"\\{2}", "\\{2\\}"},
                  Row{"\\u00e9", "\\x{00e9}"}, Row{"\\v", "\\x0b"}}) {
        auto t = translate_pattern(r.in, 0);
        ASSERT_TRUE(t.ok()) << r.in;
        EXPECT_EQ(t.value(), r.out) << r.in;
    }
    // The debug form escapes backslashes again, so four in this source are two in the debug text
    // and one in the message itself.
    EXPECT_EQ(err(re_compile("ab\\", 0)), "Other(\"re.error: bad escape (end of pattern)\")");
    EXPECT_EQ(err(re_compile("a\\q", 0)), "Other(\"re.error: bad escape \\\\q\")");
}

TEST(Compile, FlagsAndCache) {
    // One unsupported bit refuses the entire set, and the message gives the full value: 2 | 256 is
    // reported as 258.
    EXPECT_EQ(err(re_compile("a", 1)), "Unsupported(\"re flags 1\")");
    EXPECT_EQ(err(re_compile("a", 2 | 256)), "Unsupported(\"re flags 258\")");
    PyValue ci = compiled("ab", kReIgnoreCase);
    PyResult m = re_search(pattern_of(ci), "match", S("AB"), 0);
    ASSERT_TRUE(m.ok());
    EXPECT_TRUE(m.value().is(Tag::Match));
    EXPECT_TRUE(compiled("a b", kReIgnoreCase | kReMultiline | kReDotAll | kReVerbose).is(Tag::Pattern));

    // The same key gives the same shared pattern on this thread, a new one elsewhere.
    PyValue a = compiled("x+y", 0), b = compiled("x+y", 0);
    // Comparing box addresses tests identity, not equality. The next check shows that the flags
    // belong to the cache key along with the pattern text.
    EXPECT_EQ(a.box(), b.box());
    EXPECT_NE(a.box(), compiled("x+y", kReIgnoreCase).box());
    // Only the address leaves the thread and it is never dereferenced, since the pattern may be
    // gone once the thread ends. The value a still holds its own pattern, so that address can't be
    // reused for the other one.
    const Shared* other = nullptr;
    std::thread t([&] {
        PyResult r = re_compile("x+y", 0);
        other = r.ok() ? r.value().box() : nullptr;
    });
    // The join must come before other is read; it makes the thread's write visible here.
    t.join();
    EXPECT_NE(other, nullptr);
    EXPECT_NE(other, a.box());
    // A refused pattern is not cached: it is refused again.
    EXPECT_FALSE(re_compile("(", 0).ok());
    EXPECT_FALSE(re_compile("(", 0).ok());
}

TEST(Search, Positions) {
    // The PyValue from compiled is a temporary that ends with this statement. The reference stays
    // usable only while something else, here the thread's pattern cache, holds the pattern.
    const CompiledPattern& b = pattern_of(compiled("b"));
    // Gives the start in characters, -1 for no match and -100 for an error, so a failed search
    // can't pass for a plain miss.
    auto start_of = [&](const char* mode, const char* s, int64_t pos) -> int64_t {
        PyResult r = re_search(b, mode, S(s), pos);
        if (!r.ok()) return -100;
        if (r.value().is(Tag::None)) return -1;
        return match_char_pos(match_of(r.value()), match_of(r.value()).spans[0].start);
    };
    EXPECT_EQ(start_of("match", "abc", 0), -1);
    EXPECT_EQ(start_of("search", "abc", 0), 1);
    EXPECT_EQ(start_of("match", "abc", 1), 1);
    // fullmatch covers the text from pos to the end. From position 1, "abc" leaves "bc", which is
    // too long for b, while "ab" leaves exactly "b".
    EXPECT_EQ(start_of("fullmatch", "abc", 1), -1);
    EXPECT_EQ(start_of("fullmatch", "ab", 1), 1);
    // A negative pos acts like 0, and one past the end finds nothing; neither is an error.
    EXPECT_EQ(start_of("search", "abc", -5), 1);
    EXPECT_EQ(start_of("search", "abc", 99), -1);
    // Positions count characters.
    const CompiledPattern& a = pattern_of(compiled("a"));
    // The literal is split because a is a hex digit and would otherwise be read as part of \xa9.
    // Character position 1 lies at byte 2, after the two-byte letter.
    PyResult r = re_search(a, "match", S("\xc3\xa9" "a"), 1);
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(r.value().is(Tag::Match));
    EXPECT_EQ(match_of(r.value()).spans[0].start, 2u);  // bytes inside the record
    auto full = re_fullmatch_test(pattern_of(compiled("-?\\d+")), "-12");
    ASSERT_TRUE(full.ok());
    EXPECT_TRUE(full.value());
    // A trailing newline is part of the text and is not forgiven.
    EXPECT_FALSE(re_fullmatch_test(pattern_of(compiled("-?\\d+")), "-12\n").value());
}

// The nested repeats can divide 60 letters in 2^59 ways, and the final "!" makes each of them
// fail. The search has to give up with a re.error; returning None would claim that the search was
// completed.
TEST(Search, RunawayPatternFailsAsReError) {
    const CompiledPattern& p = pattern_of(compiled("(a+)+$"));
    PyResult r = re_search(p, "search", S(std::string(60, 'a') + "!"), 0);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind, ErrKind::Other);
    EXPECT_EQ(r.error().msg.rfind("re.error: ", 0), 0u) << r.error().msg;
    // split must report the same failure instead of returning the text unsplit.
    PyResult s = re_split(p, std::string(60, 'a') + "!", 0);
    EXPECT_FALSE(s.ok());
}

TEST(Search, InvalidUtf8SubjectIsAnError) {
    // The byte 0xff can't occur in UTF-8. The subject is refused even though an a follows that
    // would match.
    PyResult r = re_search(pattern_of(compiled("a")), "search", S("\xff" "a"), 0);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind, ErrKind::Other);
}

TEST(MatchObject, Methods) {
    const CompiledPattern& p = pattern_of(compiled("(a)(b)?"));
    PyResult r = re_search(p, "match", S("ac"), 0);
    ASSERT_TRUE(r.ok());
    const MatchRecord& m = match_of(r.value());
    // m refers into r, so r must outlive these calls. The span covers args, which lives for the
    // length of one call.
    auto call = [&](const char* name, std::vector<PyValue> args) {
        return match_method(m, name, std::span<const PyValue>(args.data(), args.size()));
    };
    EXPECT_EQ(call("group", {}).value().as_str(), "a");
    EXPECT_EQ(call("group", {I(1)}).value().as_str(), "a");
    EXPECT_TRUE(call("group", {I(2)}).value().is(Tag::None));
    // One argument gives the bare value, several give a tuple, and none means group 0.
    PyResult both = call("group", {I(0), I(1)});
    ASSERT_TRUE(both.ok());
    ASSERT_EQ(both.value().tuple_items().size(), 2u);
    EXPECT_EQ(both.value().tuple_items()[1].as_str(), "a");
    PyResult groups = call("groups", {});
    ASSERT_TRUE(groups.ok());
    EXPECT_EQ(groups.value().tuple_items()[0].as_str(), "a");
    EXPECT_TRUE(groups.value().tuple_items()[1].is(Tag::None));
    EXPECT_EQ(call("groups", {S("-")}).value().tuple_items()[1].as_str(), "-");
    PyResult span2 = call("span", {I(2)});
    ASSERT_TRUE(span2.ok());
    // Group 2 took no part in matching "ac", so both ends are -1.
    EXPECT_EQ(span2.value().tuple_items()[0].as_int(), -1);
    EXPECT_EQ(span2.value().tuple_items()[1].as_int(), -1);
    EXPECT_EQ(call("start", {}).value().as_int(), 0);
    EXPECT_EQ(call("end", {}).value().as_int(), 1);
    // Numbers out of range, unknown names and negative numbers all give Index. A boolean is not
    // accepted as the number 1, and one bad number among several fails the entire call.
    EXPECT_EQ(err(call("group", {I(3)})), "Index");
    EXPECT_EQ(err(call("group", {S("x")})), "Index");
    EXPECT_EQ(err(call("group", {PyValue::boolean(true)})), "Index");
    EXPECT_EQ(err(call("start", {I(-1)})), "Index");
    EXPECT_EQ(err(call("group", {I(0), I(7)})), "Index");
    EXPECT_EQ(err(call("expand", {})), "Unsupported(\"Match.expand\")");

    // Named groups and character positions.
    PyResult n = re_search(pattern_of(compiled("(?P<w>b)")), "search", S("\xc3\xa9" "b"), 0);
    ASSERT_TRUE(n.ok());
    const MatchRecord& nm = match_of(n.value());
    PyValue w = S("w");
    // The b is at byte 2 but at character 1, and both a name and the default group 0 give
    // character positions.
    EXPECT_EQ(match_method(nm, "start", std::span<const PyValue>(&w, 1)).value().as_int(), 1);
    PyResult sp = match_method(nm, "span", {});
    EXPECT_EQ(sp.value().tuple_items()[0].as_int(), 1);
    EXPECT_EQ(sp.value().tuple_items()[1].as_int(), 2);
}

TEST(MatchObject, KeepsTheSubjectNotThePattern) {
    PyValue subject = S("xyz");
    PyResult r = re_search(pattern_of(compiled("y")), "search", subject, 0);
    ASSERT_TRUE(r.ok());
    // The same box means that the match shares the caller's string, so its byte offsets refer to
    // that very text.
    EXPECT_EQ(match_of(r.value()).subject.box(), subject.box());
}

TEST(Sub, TemplateLanguage) {
    const CompiledPattern& p = pattern_of(compiled("(\\d+)"));
    // The subject has two matches, "1" and "22", so each template is expanded twice: \0\0 doubles
    // both and gives a11b2222. Errors come back as text through the same return value.
    auto sub = [&](const char* repl) {
        PyResult r = re_sub(p, S(repl), S("a1b22"));
        return r.ok() ? r.value().as_str() : py_error_debug(r.error());
    };
    EXPECT_EQ(sub("[\\1]"), "a[1]b[22]");
    EXPECT_EQ(sub("\\g<1>"), "a1b22");
    EXPECT_EQ(sub("\\0\\0"), "a11b2222");
    EXPECT_EQ(sub("\\n"), "a\nb\n");
    // A backslash before punctuation or at the end of the template is kept as it is, while an
    // unknown letter such as \q is refused.
    EXPECT_EQ(sub("\\."), "a\\.b\\.");
    EXPECT_EQ(sub("x\\"), "ax\\bx\\");
    EXPECT_EQ(sub("\\10"), "Other(\"re.error: invalid group reference 10\")");
    EXPECT_EQ(sub("\\q"), "Other(\"re.error: bad escape \\\\q\")");
    EXPECT_EQ(sub("\\g<1"), "Other(\"re.error: missing >\")");
    EXPECT_EQ(sub("ab\\g<"), "Other(\"re.error: missing >\")");
    EXPECT_EQ(sub("\\g"), "Other(\"re.error: missing >\")");
    EXPECT_EQ(sub("\\g<x>"), "Other(\"re.error: unknown group name 'x'\")");
    EXPECT_EQ(sub("\\g>"), "Other(\"re.error: missing <\")");
    // An optional group that did not take part gives the empty text.
    PyResult opt = re_sub(pattern_of(compiled("(a)|(b)")), S("[\\1\\2]"), S("ab"));
    ASSERT_TRUE(opt.ok());
    EXPECT_EQ(opt.value().as_str(), "[a][b]");
}

TEST(Sub, ReplacementKinds) {
    const CompiledPattern& d = pattern_of(compiled("\\d"));
    // The repl is checked once a match needs it. "a1" has one, so the integer is refused here,
    // while "abc" below has none.
    EXPECT_EQ(err(re_sub(d, I(7), S("a1"))), "Type(\"repl must be a str or a function\")");
    PyResult none = re_sub(d, I(7), S("abc"));  // no match: the repl is never looked at
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.value().as_str(), "abc");
    PyResult bad = re_sub(d, S("\\9"), S("abc"));  // nor is a faulty template
    ASSERT_TRUE(bad.ok());
    EXPECT_EQ(bad.value().as_str(), "abc");
}

TEST(Sub, FunctionReplacement) {
    const CompiledPattern& d = pattern_of(compiled("\\d"));
    // The returned value is written with str(): an Int in decimal.
    PyValue seven = make_function([](std::span<const PyValue>) -> PyResult { return PyValue::integer(7); });
    PyResult r = re_sub(d, seven, S("a1b2"));
    ASSERT_TRUE(r.ok()) << err(r);
    EXPECT_EQ(r.value().as_str(), "a7b7");
    // The function sees each match, with positions in characters.
    PyValue where = make_function([](std::span<const PyValue> args) -> PyResult {
        const MatchRecord& m = match_of(args[0]);
        return PyValue::integer(match_char_pos(m, m.spans[0].start));
    });
    PyResult w = re_sub(d, where, S("\xc3\xa9" "1\xc3\xa9" "2"));
    ASSERT_TRUE(w.ok());
    // The digits are at characters 1 and 3 but at bytes 2 and 5. The first is replaced by its own
    // position, 1, so only the second visibly changes.
    EXPECT_EQ(w.value().as_str(), "\xc3\xa9" "1\xc3\xa9" "3");
    PyValue failing = make_function([](std::span<const PyValue>) -> PyResult { return value_error("no"); });
    // An error from the function passes through with its own kind and is not wrapped as a
    // re.error.
    EXPECT_EQ(err(re_sub(d, failing, S("a1"))), "Value(\"no\")");
}

TEST(TextForms, PatternAndMatch) {
    PyValue p = compiled("a(b)", kReIgnoreCase);
    // The flags are left out of the text, although this pattern ignores case.
    EXPECT_EQ(repr(p), "re.compile('a(b)')");
    PyResult m = re_search(pattern_of(p), "search", S("\xc3\xa9" "xAB"), 0);
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(repr(m.value()), "<re.Match object; span=(2, 4), match='AB'>");
}

// Deliberate differences from CPython.
TEST(Deliberate, BracesWithOnlyACommaAreLiteral) {
    // CPython reads 'a{,}' as 'a*'.
    const CompiledPattern& p = pattern_of(compiled("a{,}"));
    PyResult r = re_search(p, "search", S("aaa{,}"), 0);
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(r.value().is(Tag::Match));
    // The match is the last a followed by the literal braces, at index 2. Read as a*, the pattern
    // would have matched at 0.
    EXPECT_EQ(match_of(r.value()).spans[0].start, 2u);
}

TEST(Deliberate, TemplateGroupZeroAndSignedNumbers) {
    // CPython reads \0 as the octal escape for NUL and refuses \g<+1>.
    const CompiledPattern& p = pattern_of(compiled("(b)"));
    PyResult zero = re_sub(p, S("<\\0>"), S("abc"));
    ASSERT_TRUE(zero.ok());
    EXPECT_EQ(zero.value().as_str(), "a<b>c");
    PyResult plus = re_sub(p, S("\\g<+1>"), S("abc"));
    ASSERT_TRUE(plus.ok());
    EXPECT_EQ(plus.value().as_str(), "abc");
    // At most two digits form a group number: the third is text.
    PyResult three = re_sub(p, S("\\100"), S("b"));
    EXPECT_EQ(err(three), "Other(\"re.error: invalid group reference 10\")");
}

}  // namespace
}  // namespace qv
