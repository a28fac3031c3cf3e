#include "ask/answer/answer_gate.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace qv {

namespace {

// The messages of the reader's doubts, each with its kind. A '*' stands for
// the part that differs between questions (a word, a symbol, a name). The
// kinds are what the model's record counts, so a kind keeps its name when a
// message is reworded; a message matched by no line is of no kind.
struct DoubtTemplate {
    std::string_view kind;
    std::string_view text;
};

constexpr DoubtTemplate kDoubtTemplates[] = {
    // The asked words and the asked result.
    {"unmentioned_word", "the question asks about '*', which this capability does not mention"},
    {"asked_word_unknown", "the asked '*' is not a word of this capability"},
    {"no_named_result", "the question does not name a result this capability gives"},
    {"unnamed_result_part", "the question asks about a result of '*', which this capability does not name"},
    {"unsaid_quantity", "the question does not say which quantity it asks for"},
    {"unsaid_result_side", "the result is the '*' one, which the question does not say"},
    {"asked_input_unknown_word", "the asked quantity is the input *, and the asked '*' is no word of any capability"},
    {"asked_input", "the asked quantity is the input *"},
    {"asked_symbol", "the asked quantity is written as the symbol '*'"},
    {"asked_quantity_unnamed", "the asked quantity is not named"},
    {"asked_ordinal_result", "the question asks for the *th *, which this capability does not give"},
    {"asked_prediction", "the question asks for a prediction (*), which * gives"},
    {"asked_share_cut_off", "the question states a share at one end of the distribution, whose cut-off value it asks for"},
    // Words the reader meets but does not read.
    {"negated_lack", "the word '*' says only what is not at hand, which this reader does not read"},
    {"unread_negation", "the word '*' changes the meaning in a way this reader does not read"},
    {"unread_wording", "the wording '*' is not read by this reader"},
    {"wording_sets_state", "the wording sets which state a stated quantity belongs to"},
    {"unread_optional_mention", "the question mentions '*' of the optional input *, which is not read"},
    {"unstated_situation", "the situation '*' is not stated"},
    // Words that tell one capability from its sibling.
    {"sibling_word_unsaid", "the question does not say '*', which tells this capability from *"},
    {"names_other_capability", "the question names *, not this capability"},
    {"names_other_method", "the question names '*', the method of *"},
    {"names_other_pairs_test", "the question names *, another test of pairs"},
    {"brackets_name_other", "the words in brackets after '*' name *"},
    {"lists_labelled_other", "the lists are labelled *, the inputs of *"},
    {"unsaid_two_sample_test", "two samples are compared, and the question does not say by which test"},
    {"one_sample_design_named", "the question names a one-sample design, which this two-sample capability is not"},
    {"two_sample_design_named", "the question names a two-sample design, which this one-sample capability is not"},
    {"other_chart_named", "the question names the * chart, not this one"},
    {"factors_told", "the question describes a design of * factors"},
    {"blocks_left_out", "the question says the design has blocks, which this capability leaves out"},
    {"blocks_unsaid", "the question does not say what the blocks are"},
    {"values_of_other_role", "the question says the values are the *'s, which this capability does not take"},
    {"whole_population", "the question says its values are the whole population"},
    {"a_sample", "the question says its values are a sample"},
    {"weight_measured", "the word 'weight' says what the values measure, and no weights are stated"},
    // Chances, tails and outcomes.
    {"other_tail", "the question says '*', which asks for the other tail"},
    {"chance_of_absence", "the question asks for the chance of '*', and this capability gives the chance of its absence"},
    {"chance_by_the_time", "the question asks for the chance that the event happens by the time, and this capability gives the *"},
    {"chance_of_other_outcome", "the question asks about '*', and the chance it states is of another outcome"},
    {"outside_two_values", "the question asks about falling outside the two values, and this capability gives *"},
    {"second_bound_unsaid", "the question bounds the value on both sides, and gives no value for the second bound"},
    {"event_and_failure", "the question names an event and its failure; which one a stated chance is of is not clear"},
    {"trials_up_to_other", "the question counts trials up to a '*', but the chance it states may be of the other outcome"},
    {"first_success_trial", "the question asks on which trial the first success comes, not whether one comes"},
    {"first_success_count", "the question asks on which trial a success comes, not how many successes there are"},
    {"at_least_one_elsewhere", "the question asks for the chance of at least one occurrence, which another capability gives"},
    {"k_out_of_n_cue", "the count after '*' is the condition for a whole system to work, as in a k-out-of-n system"},
    {"average_not_one_value", "the question asks about an average, not one value"},
    {"rate_other_stretch", "the rate is given per *, and the question asks about another stretch of time"},
    {"alpha_not_result", "the alpha said is a significance level, not this capability's result"},
    {"compares_spread_tests_mean", "the question compares a standard deviation, and this capability tests a mean"},
    {"compares_mean_tests_spread", "the question compares a mean, and this capability tests a spread"},
    {"distances_measured", "the question speaks of distances measured, not of distances from the mean"},
    {"put_back", "the question puts each draw back, which *"},
    {"variances_not_equal", "the question says the variances are not assumed equal"},
    {"sigma_unknown", "the question says the population sigma is unknown"},
    {"population_sd_known", "the question calls the standard deviation the population's, which is a known sigma"},
    {"sample_sd_named", "the question calls the standard deviation the sample's, which is no known sigma"},
    {"waiting_time_named", "the question names an * time, not *"},
    {"t_test_asked", "the question asks for a t-test, *"},
    {"count_bounded", "the question bounds a count, *"},
    {"part_of_trials", "the question counts a part of a stated number of trials, *"},
    {"mean_below_one", "the mean of this capability is a chance below 1, *"},
    {"power_asked", "the question asks how likely a shift told in parts of the spread is found, which is the power of a test"},
    // Values and how they are written.
    {"given_twice", "* is given twice"},
    {"several_values", "several values of * are written"},
    {"chance_above_one", "* is a chance, but the number read for it is more than 1"},
    {"count_not_whole", "* is a count, but * does not give a whole number"},
    {"level_below_half", "* is read as a confidence level below one half"},
    {"sample_size_not_whole", "* is a sample size, which a whole number of one or more gives"},
    {"unread_expression", "* is written as an expression this reader does not read"},
    {"unit_needed", "* needs a unit of its kind"},
    {"unit_on_pure_number", "* is a pure number, but a unit is written after it"},
    {"table_shape", "* takes a * table, and the values read form another"},
    {"count_of_total", "'* of *' is a count of a total, which this capability does not read"},
    {"words_describe_result", "the words before * describe a result, not *"},
    {"pairs_not_differences", "the one list is not said to be the differences of the pairs; * may be one set of readings"},
    {"points_as_pairs", "points written as pairs are read only by a documented form"},
    {"not_a_number_list", "a list that is not a list of numbers"},
    {"lists_unclear", "which list is which is not clear from the words before them"},
    {"list_of_values", "a list of values"},
    // Written notation.
    {"notation_unread_statement", "the question gives *, which this reader does not read"},
    {"notation_family_unsaid", "the question writes only symbols, which do not say whether the distribution is *"},
    {"notation_taken_not_given", "the question asks for *, a probability this capability takes rather than gives"},
    {"notation_several", "the question writes several probabilities"},
    {"notation_other_probability", "the question asks for *, which is not the probability this capability gives"},
    {"notation_sample_mean", "the question asks for *, the probability of a sample mean"},
    {"notation_variance_written", "N(*) may give the variance, not the standard deviation"},
    {"notation_other_family", "the question writes a * distribution, which this capability does not use"},
    {"notation_parameters", "the * parameters *(*) are not *"},
    {"notation_uncomputed_call", "the question asks for *(...), which this capability does not compute"},
};

// Kinds whose quoted word decides how far they can be trusted: an everyday
// word of asking ("know", "plot", "work out") the capability does not list is
// weighed apart from a word that may name another capability's result. The
// word classes are the model's (its lexicon), so the engine lists no words.
struct WordRefinement {
    std::string_view kind;
    std::string_view word_class;
    std::string_view refined;
};

constexpr WordRefinement kWordRefinements[] = {
    {"asked_word_unknown", "request_words", "asked_request_word"},
    {"unmentioned_word", "request_words", "unmentioned_request_word"},
    // "the cost of a bearing after 1200 hours": a money or physical measure
    // asked for is no capability's result, however clear the reading stands.
    {"asked_word_unknown", "measures_of_the_world", "asked_world_measure"},
    {"unmentioned_word", "measures_of_the_world", "unmentioned_world_measure"},
};

// The first quoted word of a doubt ("the asked 'know' is ..."), or empty.
std::string_view quoted_word(std::string_view doubt) {
    const std::size_t open = doubt.find('\'');
    if (open == std::string_view::npos) return {};
    const std::size_t close = doubt.find('\'', open + 1);
    if (close == std::string_view::npos) return {};
    return doubt.substr(open + 1, close - open - 1);
}

// Whether text fits a template whose '*' stands for any run of characters.
bool fits(std::string_view text, std::string_view tmpl) {
    const std::size_t star = tmpl.find('*');
    if (star == std::string_view::npos) return text == tmpl;
    const std::string_view head = tmpl.substr(0, star);
    if (!text.starts_with(head)) return false;
    std::string_view rest_tmpl = tmpl.substr(star + 1);
    std::string_view rest = text.substr(head.size());
    // The piece before the next star must come somewhere later; the last
    // piece must end the text.
    while (true) {
        const std::size_t next = rest_tmpl.find('*');
        if (next == std::string_view::npos) return rest.size() >= rest_tmpl.size() && rest.ends_with(rest_tmpl);
        const std::string_view piece = rest_tmpl.substr(0, next);
        const std::size_t at = rest.find(piece);
        if (at == std::string_view::npos) return false;
        rest = rest.substr(at + piece.size());
        rest_tmpl = rest_tmpl.substr(next + 1);
    }
}

// A reading stands clear when every other capability's reading scores below
// this share of its score. Measured on the development sets, whole readings
// standing so clear were right about nine times in ten whatever their
// doubts, against four in five for the rest.
constexpr float kClearShare = 0.7f;

// The one-sided normal quantile for a bound that misses about one time in twenty.
constexpr double kBoundQuantile = 1.6448536269514722;

}  // namespace

std::string_view doubt_kind(std::string_view doubt) {
    for (const DoubtTemplate& t : kDoubtTemplates)
        if (fits(doubt, t.text)) return t.kind;
    return {};
}

std::string_view doubt_kind(std::string_view doubt, const Lexicon& lexicon) {
    const std::string_view kind = doubt_kind(doubt);
    for (const WordRefinement& r : kWordRefinements)
        if (kind == r.kind && lexicon.has(r.word_class, quoted_word(doubt))) return r.refined;
    return kind;
}

double least_supported_precision(std::size_t right, std::size_t wrong) {
    const double n = static_cast<double>(right) + static_cast<double>(wrong);
    if (n <= 0.0) return 0.0;
    const double p = static_cast<double>(right) / n;
    const double z2 = kBoundQuantile * kBoundQuantile;
    const double centre = p + z2 / (2.0 * n);
    const double spread = kBoundQuantile * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n));
    return std::clamp((centre - spread) / (1.0 + z2 / n), 0.0, 1.0);
}

double doubted_reading_evidence(const DoubtTrust& trust, const Lexicon& lexicon,
                                const std::vector<std::string>& doubts, bool stands_clear) {
    std::set<std::string_view> kinds;
    for (const std::string& d : doubts) {
        const std::string_view kind = doubt_kind(d, lexicon);
        if (kind.empty()) return 0.0;
        kinds.insert(kind);
    }
    double evidence = 1.0;
    for (std::string_view kind : kinds) {
        // Readings that stood clear were right more often than readings at
        // large, so the bound over all of them holds for a clear one too;
        // the bound over the clear ones alone may say more.
        const DoubtRecord* record = trust.find(kind);
        const DoubtRecord* clear = stands_clear ? trust.find_clear(kind) : nullptr;
        if (!record && !clear) return 0.0;
        evidence *= std::max(record ? least_supported_precision(record->right, record->wrong) : 0.0,
                             clear ? least_supported_precision(clear->right, clear->wrong) : 0.0);
    }
    return evidence;
}

bool answers_doubted_reading(const DoubtTrust& trust, const Lexicon& lexicon,
                             const std::vector<std::string>& doubts, bool stands_clear) {
    return doubted_reading_evidence(trust, lexicon, doubts, stands_clear) >= trust.least_precision;
}

bool stands_clear(const std::vector<Reading>& readings) {
    if (readings.empty() || !(readings.front().score > 0.0f)) return false;
    const Reading& top = readings.front();
    return std::none_of(readings.begin() + 1, readings.end(), [&](const Reading& r) {
        return r.key != top.key && r.score >= kClearShare * top.score;
    });
}

}  // namespace qv
