// Formula answers: a failure becomes a sentence naming the quantity in the
// user's words; a value is checked once more against the relation and for
// loss of significance before it is reported.
#include <charconv>
#include <cmath>

#include "model/formula.h"
#include "text/number.h"

namespace qv {

namespace {

using K = FormulaFailure::Kind;

// Shared ending of the messages for Inadmissible, NoRealValue and WrongSignOutOfRange. It is a
// full sentence, so the text before it has to end with a full stop and a blank.
constexpr std::string_view kTail = "These inputs cannot all hold at once: check each value and its unit.";

// Turns identifiers from the model data into words for a sentence: "initial_speed" becomes
// "initial speed".
std::string blanks(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c == '_') c = ' ';
    return out;
}

// Returns a pointer into the caller's vector, valid while that vector is neither changed nor
// destroyed, or null for an unknown name. The small helpers below all accept that null.
const FormulaSymbol* find_symbol(const std::vector<FormulaSymbol>& symbols, std::string_view name) {
    for (const FormulaSymbol& s : symbols)
        if (s.name == name) return &s;
    return nullptr;
}

// The description wins; the kind, with its underscores turned to blanks, stands in when the
// description is empty.
std::string what(const FormulaSymbol* s) {
    if (!s) return {};
    return s->desc.empty() ? blanks(s->kind) : s->desc;
}

std::string unit_of(const FormulaSymbol* s, const KindMap& kinds) {
    if (!s) return {};
    auto it = kinds.find(s->kind);
    return it == kinds.end() ? std::string() : it->second.unit;
}

// The blank before the unit is part of the suffix, so callers can append it straight to a number:
// "2" and " m" give "2 m". A unit of "1" marks a pure number and adds nothing, as does an unknown
// kind.
std::string unit_suffix(const FormulaSymbol* s, const KindMap& kinds) {
    const std::string u = unit_of(s, kinds);
    return u.empty() || u == "1" ? std::string() : " " + u;
}

// Completes "must be ...". Signs other than the two named here, and a missing symbol, get the
// neutral "valid".
std::string requirement(const FormulaSymbol* s) {
    if (s && s->sign == "positive") return "greater than zero";
    if (s && s->sign == "nonnegative") return "zero or more";
    return "valid";
}

// floor(e) with no decimals, every digit written out: exponents reach far
// beyond a 64-bit integer (exp(1e300) is about 1e(4.3e299)).
std::string whole(double e) {
    // Adding 0.0 turns a negative zero into a plain zero, so the text cannot read "1e-0". Rounding
    // goes downwards: 308.7 gives 308 and -320.4 gives -321.
    const double f = std::floor(e) + 0.0;
    if (!std::isfinite(f)) return format_sig(f, 6);
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed, 0);
    return ec == std::errc() ? std::string(buf, end) : format_sig(f, 6);
}

// An ambiguous result has its own outcome. Results beyond double range or precision are out of
// scope, since the inputs may still be consistent. The remaining kinds, WrongSignOutOfRange among
// them, count as invalid input.
std::string outcome_of(K kind) {
    switch (kind) {
    case K::Ambiguous: return std::string(kAmbiguous);
    case K::OutOfRange:
    case K::Unreliable: return std::string(kOutOfScope);
    default: return std::string(kInvalidInput);
    }
}

// Puts the formula's name in front, which failure_message leaves out. The target and the SI values
// are attached as well, so a failed answer still shows how the inputs were read.
Answer failure_answer(const Model& model, const FormulaRequest& req, const FormulaFailure& failure) {
    Answer a = outcome_answer(outcome_of(failure.kind),
                              req.formula->name + ": " +
                                  failure_message(req.formula->symbols, model.pack.kinds, failure, req.shown));
    a.solved_for = req.target;
    a.si = req.si;
    return a;
}

}  // namespace

std::string value_with_unit(double x, const FormulaSymbol& symbol, const KindMap& kinds) {
    return format_sig(x, 4) + unit_suffix(&symbol, kinds);
}

std::string failure_message(const std::vector<FormulaSymbol>& symbols, const KindMap& kinds,
                            const FormulaFailure& failure,
                            const std::unordered_map<std::string, std::string>& shown) {
    // S is null when the failure names a symbol the formula does not list. The message is still
    // built, with an empty description and no unit.
    const FormulaSymbol* S = find_symbol(symbols, failure.symbol);
    const std::string& N = failure.symbol;
    const std::string named = what(S) + " (" + N + ")";
    // Same format as value_with_unit, but it also works when S is null.
    auto with_unit = [&](double x) { return format_sig(x, 4) + unit_suffix(S, kinds); };
    switch (failure.kind) {
    case K::InputSign: {
        // Quotes the input from the shown texts, in the user's own number and unit rather than the
        // SI value.
        auto it = shown.find(N);
        return named + " must be " + requirement(S) + ", but it was given as " +
               (it == shown.end() ? std::string() : it->second) + ". Check this input.";
    }
    case K::Inadmissible:
        // One value is enough to explain the refusal, so the first is quoted; an empty list is
        // written as 0 to avoid reading a missing element.
        return "with these inputs, " + named + " would come out as " +
               with_unit(failure.values.empty() ? 0.0 : failure.values.front()) + ", which is impossible: it must be " +
               requirement(S) + ". " + std::string(kTail);
    case K::NoRealValue:
        return "with these inputs, no real value of " + named +
               " satisfies the formula (it would need, for example, the square root or logarithm of a negative "
               "number, or a division by zero). " +
               std::string(kTail);
    // Every candidate is listed: 2 and -3 in metres give "allow 2 values of ...: 2 m, -3 m".
    case K::Ambiguous: {
        std::string list;
        for (double v : failure.values) {
            if (!list.empty()) list += ", ";
            list += with_unit(v);
        }
        return "these inputs allow " + std::to_string(failure.values.size()) + " values of " + named + ": " + list +
               ". The formula alone cannot choose between them; use a capability or a condition that tells them "
               "apart.";
    }
    case K::OutOfRange:
        // The exponent's sign separates the two ends of the range: -400.2 is reported as about
        // 1e-401 and effectively zero, 400.2 as about 1e400 and too large.
        if (failure.exponent < 0)
            return "with these inputs, " + named + " comes out at about 1e" + whole(failure.exponent) +
                   unit_suffix(S, kinds) +
                   ", smaller than the smallest number this program can represent (about 1e-308): it is "
                   "effectively zero.";
        return "with these inputs, " + named + " comes out at about 1e" + whole(failure.exponent) +
               unit_suffix(S, kinds) + ", larger than the largest number this program can represent (about 1e308).";
    case K::Unreliable:
        return "with these inputs " + named +
               " cannot be computed reliably: nearly equal quantities cancel in the formula and no digit of the "
               "result survives in double precision. Check each value and its unit.";
    case K::WrongSignOutOfRange:
        // The value itself does not fit a double, so the text is put together from its sign and
        // its exponent: a sign of -1 with exponent 400.2 gives "-1e400".
        return "with these inputs, " + named + " would come out at about " + (failure.sign < 0 ? "-" : "") + "1e" +
               whole(failure.exponent) + unit_suffix(S, kinds) + ", which is impossible: it must be " +
               requirement(S) + ". " + std::string(kTail);
    }
    // Reached only for a kind outside the enumerators, since each case above returns.
    return {};
}

// Takes one of three ways: a failure becomes its sentence, a value that passes the relation but
// has lost too many digits becomes an out-of-scope answer, and the rest becomes a full answer,
// marked solved or internal error. req.formula must not be null.
Answer formula_answer(const Model& model, const FormulaRequest& req, const FormulaResult& result) {
    if (!result.ok()) return failure_answer(model, req, result.error());
    const Formula& f = *req.formula;
    const KindMap& kinds = model.pack.kinds;
    const FormulaSymbol* T = find_symbol(f.symbols, req.target);
    const double v = result.value().value;
    const double err = result.value().err;

    // The check works on a copy, so the request keeps the bindings it came with. The target's
    // entry is set to v even if the bindings already hold one.
    Bindings with = req.bindings;
    with.insert_or_assign(req.target, v);
    const auto check = residual_check(f, with);
    // No check result at all is reported like a missing real value. That differs from a check that
    // runs and does not pass, which ends as an internal error below.
    if (!check) return failure_answer(model, req, FormulaFailure{K::NoRealValue, req.target, 0.0, {}, 0.0, 1.0});
    const bool passes = residual_passes(check);

    // Relative error bound. A zero value would divide by zero, so it counts as exact here and
    // skips the loss-of-digits test.
    const double rel = v == 0 ? 0.0 : err / std::fabs(v);
    // A bound above 1e-5 leaves fewer than about five certain digits. The test is kept to values
    // that pass the check and formulas with consistent dimensions, so that the other cases reach
    // the internal error below.
    if (passes && rel > 1e-5 && f.dimensions_consistent) {
        // Certain digits from the error bound: v = 2 with err = 0.004 gives rel = 0.002, -log10 is
        // about 2.7, so n = 2. With err = 0.5, rel is 0.25 and n is 0. A bound larger than the
        // value gives a negative count, which becomes 0. The limits come before the cast because
        // converting an infinite double to int is undefined.
        const double digits = std::floor(-std::log10(rel));
        const int n = std::isnan(digits) || digits < 0 ? 0 : static_cast<int>(std::fmin(digits, 17));
        std::string message;
        // A single certain digit is treated like none: the value is left out of the message. From
        // two digits on it is quoted, rounded to just those digits.
        if (n <= 1)
            message = f.name + ": with these inputs " + what(T) + " (" + req.target +
                      ") cannot be computed reliably: nearly equal quantities cancel in the formula. Give the inputs "
                      "with more significant digits, or check that they are not almost equal by mistake.";
        else
            message = f.name + ": with these inputs only about " + std::to_string(n) + " significant digits of " +
                      what(T) + " (" + req.target + ") are certain (nearly equal quantities cancel in the formula): " +
                      what(T) + " \u2248 " + format_sig(v, n) + unit_suffix(T, kinds) +
                      ". Give the inputs with more significant digits, or check that they are not almost equal by "
                      "mistake.";
        Answer a = outcome_answer(std::string(kOutOfScope), std::move(message));
        a.solved_for = req.target;
        a.si = req.si;
        return a;
    }

    // Both conditions are needed. A value that fails the relation, or a formula not marked as
    // dimensionally consistent, gives an internal error with a.value left unassigned, while the
    // descriptive fields are filled in either way.
    const bool solved = passes && f.dimensions_consistent;
    Answer a;
    a.outcome = std::string(solved ? kSolved : kInternalError);
    if (solved) a.value = v;
    a.unit = unit_of(T, kinds);
    a.solved_for = req.target;
    a.si = req.si;
    a.target = req.target;
    a.phrase = what(T);
    a.assumptions = req.assumptions;
    // The formula's required tags are stated as one extra assumption after those of the request:
    // "steady_state" and "no_friction" give "the situation is: steady state, no friction".
    if (!f.requires_tags.empty()) {
        std::string situation;
        for (const std::string& tag : f.requires_tags) {
            if (!situation.empty()) situation += ", ";
            situation += blanks(tag);
        }
        a.assumptions.push_back("the situation is: " + situation);
    }
    a.name = f.name;
    a.equation = f.equation;
    // Follows given_order because shown is an unordered map. A name without a binding is still
    // listed with NaN as its value, and one without a shown text gets an empty string.
    for (const std::string& name : req.given_order) {
        auto it = req.shown.find(name);
        auto b = req.bindings.find(name);
        a.given.push_back(GivenValue{name, unit_of(find_symbol(f.symbols, name), kinds),
                                     b == req.bindings.end() ? std::nan("") : b->second,
                                     it == req.shown.end() ? std::string() : it->second});
    }
    return a;
}

}  // namespace qv
