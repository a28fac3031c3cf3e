// Sides and tails of a test, and choices said in words or by negation.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

namespace {

static constexpr std::string_view kUp[] = {"greater", "bigger", "larger", "more", "higher", "exceed", "exceeds",
                                           "above", "increase", "increases", "increased", "raise", "raises",
                                           "improve", "improves", "right", "longer", "taller", "heavier",
                                           "exceeding", "exceeded", "stronger"};
static constexpr std::string_view kDown[] = {"less", "smaller", "lower", "fewer", "below", "decrease",
                                             "decreases", "decreased", "reduce", "reduces", "left", "worse",
                                             "shorter", "sooner", "earlier", "weaker"};
// Comparatives of one measure each; read only as written, since many
// everyday words are a letter from them ("farmer", "order", "folder").
static constexpr std::string_view kUpAsWritten[] = {"louder", "warmer", "hotter", "wider", "deeper", "thicker", "wetter"};
static constexpr std::string_view kDownAsWritten[] = {"quieter", "colder",    "cooler",   "cheaper",
                                                      "thinner", "narrower", "shallower", "lighter", "drier"};
// "more consistent", "less precise": of a spread, steadiness is its
// opposite side; of a mean it names no side at all.
static constexpr std::string_view kSteady[] = {"consistent", "precise", "stable", "uniform", "steady",
                                               "predictable", "reliable", "repeatable", "homogeneous"};
static constexpr std::string_view kTwo[] = {"differ", "differs", "different"};
// "Did the diet reduce weight?": a change from the first measurement to
// the second is the opposite side of first minus second, and which list
// is the first is the reader's guess; comparing two samples, such a verb
// leaves the side open instead of choosing it.
static constexpr std::string_view kChange[] = {"increase", "increases", "increased", "raise",   "raises",
                                               "raised",   "improve",   "improves",  "improved", "decrease",
                                               "decreases", "decreased", "reduce",   "reduces",  "reduced",
                                               "lowered",  "lowers",    "boost",     "boosts",   "boosted"};
// Times measured, and no speed or rate: "faster" means a lower time.
static constexpr std::string_view kTimes[] = {"time", "times", "ms", "millisecond", "milliseconds", "second",
                                              "seconds", "sec", "secs", "minute", "minutes", "min", "mins",
                                              "hour", "hours", "hr", "hrs", "latency", "duration", "durations",
                                              "wait", "waits", "waiting"};
static constexpr std::string_view kSpeeds[] = {"speed", "speeds", "velocity", "mph", "kph", "throughput",
                                               "rate", "rates", "wpm"};

// "Lower is better", "the higher the better": which way is good, said of
// the measure, names no side of the test; the length of the phrase at i, or 0.
std::size_t better_way_at(const ReadState& s, std::size_t i) {
    for (const std::vector<std::string>& ph : s.model.pack.lexicon.phrases("better_way_said")) {
        std::size_t k = 0;
        while (k < ph.size() && i + k < s.n && s.tokens[i + k].lower == ph[k]) ++k;
        if (k == ph.size()) return k;
    }
    return 0;
}

// What the question measures, and what its words say of the side asked.
struct SideRead {
    bool tests_spread = false;
    bool two_samples = false;
    bool table_input = false;
    bool timed = false;
    bool speed_only = false;
    bool low_is_good = false;
    bool change = false;
    bool up = false, down = false, two = false;
    std::size_t side_at = 0;  // where the word or sign naming the side stands
    std::size_t change_at = 0;
    bool change_up = false;
    bool change_vague = false;
    // "Are they doing better than average?": better is higher for scores and
    // lower for times or errors, so such a word alone leaves the side open.
    bool vague = false;
};

// What is measured and how many samples are compared, which decide what a side word means.
SideRead side_context(const ReadState& s) {
    SideRead side;
    const std::string own_name = lower_text(s.procedure.name);
    const bool tests_spread = own_name.find("t-test") == std::string::npos &&
                              (own_name.find("variance") != std::string::npos ||
                               own_name.find("standard deviation") != std::string::npos);
    side.tests_spread = tests_spread;
    int samples = 0;
    for (const ProcedureInput& p : s.procedure.inputs) samples += p.type == "vector" ? 1 : 0;
    // Two groups' counts or summaries ("successes in sample 2", "mean of
    // group 2") compare two samples as two lists do.
    const bool second_group = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& p) {
        return is_scalar_type(p.type) && (meaning_has(p, {"sample 2"}) || meaning_has(p, {"group 2"}));
    });
    const bool two_samples = samples >= 2 || second_group;
    side.two_samples = two_samples;
    const bool table_input = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                         [](const ProcedureInput& p) { return p.type == "matrix"; });
    side.table_input = table_input;
    // "claims per hour" is a rate; "hours per claim" is still a time.
    bool per_time = false;
    for (std::size_t i = 0; i + 1 < s.n; ++i)
        if (word_at(s, i, "per"))
            for (std::string_view w : kTimes) per_time = per_time || word_at(s, i + 1, w);
    const bool speed = says_any_word(s.tokens, kSpeeds) || per_time;
    const bool timed = says_any_word(s.tokens, kTimes) && !speed;
    // "typing speed (wpm) ... am I faster on A?": of a speed alone, faster is higher.
    const bool speed_only = speed && !says_any_word(s.tokens, kTimes);
    // "beats the old 3.5%", "tops last year's rate": a verb of winning is
    // higher, unless what is measured is better low (times, defects, costs).
    static constexpr std::string_view kLowIsGood[] = {
        "defect", "defects", "defective", "defectives", "error", "errors", "failure", "failures", "fault",
        "faults", "cost", "costs", "complaint", "complaints", "churn", "loss", "losses", "death", "deaths",
        "mortality", "crash", "crashes", "accident", "accidents", "injury", "injuries", "returns", "scrap",
        "rejects", "rejected", "dropout", "dropouts", "abandoned", "bounce", "price", "prices", "pollution",
        "latency", "delay", "delays", "golf", "strokes", "handicap", "pain", "relapse", "infections"};
    bool low_is_good = timed || says_any_word(s.tokens, kLowIsGood);
    for (std::size_t i = 0; i < s.n && !low_is_good; ++i)
        low_is_good = better_way_at(s, i) > 0 && s.model.pack.lexicon.has("low_words", s.tokens[i].lower);
    side.timed = timed;
    side.speed_only = speed_only;
    side.low_is_good = low_is_good;
    side.side_at = s.n;
    side.change_at = s.n;
    return side;
}

// "did the new drug lower it?": "lower" as a verb of change, not "lower than".
bool lower_as_verb(const ReadState& s, std::size_t i, std::string_view w) {
    if (w != "lower" || word_at(s, i + 1, "than")) return false;
    // "helped lower the pressure" of lists labelled by their time ("before:
    // 148, ...; after: 140, ..."): a verb taking a bare verb after it. Of two
    // groups side by side "lower" is still read as the group said lower.
    if (i > 0 && is_word(s.tokens[i - 1]) && word_in_class(s, "verbs_before_a_bare_verb", i - 1))
        for (std::size_t k = 0; k + 1 < s.n; ++k) {
            const QuestionToken& next = s.tokens[k + 1];
            if (is_word(s.tokens[k]) && time_of_label(s.tokens[k].lower) != 0 &&
                (next.text == ":" || next.kind == QuestionTokenKind::Number || next.kind == QuestionTokenKind::List))
                return true;
        }
    for (std::size_t k = i, steps = 0; k > 0 && steps < 4 && !sentence_end(s.tokens[k - 1]); --k, ++steps)
        for (std::string_view v : {"did", "does", "do", "will", "would", "can", "could", "to"})
            if (word_at(s, k - 1, v)) return true;
    return false;
}

// "did weight go down?", "sales went up", "did it drop?": phrasal and
// plain verbs of change are such a verb too.
bool phrasal_change(const ReadState& s, std::size_t i, std::string_view w) {
    static constexpr std::string_view kMove[] = {"go", "goes", "went", "gone", "going", "come", "comes", "came"};
    static constexpr std::string_view kPlain[] = {"drop", "drops", "dropped", "fall", "falls", "fell",
                                                  "rise", "rises", "rose", "decline", "declines", "declined"};
    // "seven rose bushes", "the rose garden": a flower, not a rise.
    if (w == "rose") {
        for (std::string_view b : {"a", "the", "my", "our", "their", "his", "her", "of", "each", "every"})
            if (i > 0 && word_at(s, i - 1, b)) return false;
        if (i > 0 && s.tokens[i - 1].kind == QuestionTokenKind::Number) return false;
        for (std::string_view n : {"bush", "bushes", "garden", "gardens", "bed", "beds", "petals", "hips", "plant", "plants",
                                   "variety", "varieties", "cuttings"})
            if (word_at(s, i + 1, n)) return false;
    }
    if (std::find(std::begin(kPlain), std::end(kPlain), w) != std::end(kPlain)) return true;
    return std::find(std::begin(kMove), std::end(kMove), w) != std::end(kMove) &&
           (word_at(s, i + 1, "up") || word_at(s, i + 1, "down"));
}

// "has dropped", "has the fill dropped?": a perfect tense says a change.
bool perfect_before(const ReadState& s, std::size_t i) {
    for (std::size_t k = i, steps = 0; k > 0 && steps < 4 && !sentence_end(s.tokens[k - 1]); --k, ++steps)
        if (word_at(s, k - 1, "has") || word_at(s, k - 1, "have") || word_at(s, k - 1, "had")) return true;
    return false;
}

bool became_before(const ReadState& s, std::size_t i) {
    for (std::string_view v : {"got", "get", "gets", "getting", "gotten", "become", "became", "becomes", "grew", "grow", "grown"})
        if (i > 0 && word_at(s, i - 1, v)) return true;
    return false;
}

bool is_move_word(std::string_view w) {
    return w == "go" || w == "goes" || w == "went" || w == "gone" || w == "going";
}

bool wins(std::string_view w) {
    for (std::string_view v : {"beat", "beats", "beating", "outdo", "outdoes", "outdid"})
        if (w == v) return true;
    return false;
}

// "Surpass" and "outsell" are higher whatever is measured.
bool surpasses(std::string_view w) {
    for (std::string_view v : {"surpass", "surpasses", "surpassed", "surpassing", "outsell", "outsells"})
        if (w == v) return true;
    return false;
}

// "did the diet bring their weight down?", "push sales up": a verb that
// moves what follows it, its particle after the object and closing the
// clause, is a verb of change; up (true) or down (false). "bring the dog up
// to the vet" closes no clause there.
std::optional<bool> moves_its_object(const ReadState& s, std::size_t i, std::string_view w) {
    static constexpr std::string_view kMovers[] = {"bring", "brings", "brought", "bringing", "push", "pushes",
                                                   "pushed", "pushing", "drive", "drives", "drove", "driven",
                                                   "driving", "knock", "knocks", "knocked", "drag", "drags",
                                                   "dragged", "pull", "pulls", "pulled"};
    if (std::find(std::begin(kMovers), std::end(kMovers), w) == std::end(kMovers)) return std::nullopt;
    for (std::size_t k = i + 2; k < s.n && k <= i + 4; ++k) {
        if (!is_word(s.tokens[k - 1])) return std::nullopt;
        if (!word_at(s, k, "up") && !word_at(s, k, "down")) continue;
        if (k + 1 < s.n && is_word(s.tokens[k + 1]) && !word_at(s, k + 1, "at")) return std::nullopt;
        return word_at(s, k, "up");
    }
    return std::nullopt;
}

// "the pupils' scores", "the yield": a measure better high.
bool says_a_measure_better_high(const ReadState& s) {
    for (std::size_t i = 0; i < s.n; ++i)
        if (is_word(s.tokens[i]) && word_in_class(s, "measures_better_high", i)) return true;
    return false;
}

// "I'd like to show the tutoring helped", "we want to prove the new feed
// works": a wish to show that a thing helped claims an improvement, as
// "improved" does, not a mere difference. Only after such a wish in the same
// sentence: "can you help me" asks nothing of the data.
bool wished_shown_to_help(const ReadState& s, std::size_t i) {
    // "helped lower the pressure" says its way in the verb after it.
    if (!word_in_class(s, "improvement_verbs", i) || (i + 1 < s.n && is_word(s.tokens[i + 1]))) return false;
    for (std::size_t k = i, steps = 0; k > 0 && steps < 6 && !sentence_end(s.tokens[k - 1]); --k, ++steps)
        if (is_word(s.tokens[k - 1]) && word_in_class(s, "wishes_to_show", k - 1)) return true;
    return false;
}

// A verb of change: of one sample it names the side, of two it says which
// way the second moved from the first. True when the word is read so.
bool read_change_word(const ReadState& s, SideRead& side, std::size_t i, const std::string& w) {
    const bool two_samples = side.two_samples, table_input = side.table_input, low_is_good = side.low_is_good;
    bool &up = side.up, &down = side.down, &two = side.two, &change = side.change;
    std::size_t &side_at = side.side_at, &change_at = side.change_at;
    bool &change_up = side.change_up, &change_vague = side.change_vague;
    if (const std::optional<bool> moves = table_input ? std::nullopt : moves_its_object(s, i, w)) {
        if (!two_samples) {
            if (!up && !down) side_at = i;
            (*moves ? up : down) = true;
        } else if (!change) {
            change_at = i;
            change_vague = false;
            change_up = *moves;
        }
        change = change || two_samples;
        return true;
    }
    // "our handling time has gone up", "has the rate dropped?": of one
    // sample against a value, a verb of change names the side.
    // "128 came up" (of seeds) is no change, nor "fell ill"; a table of
    // counts has no one sample to change.
    if (!two_samples && !table_input && phrasal_change(s, i, w) && !w.starts_with("com") && w != "came" &&
        (is_move_word(w) || perfect_before(s, i))) {
        // "gone up or down", "risen or fallen": both sides.
        const std::size_t after = word_at(s, i + 1, "up") || word_at(s, i + 1, "down") ? i + 2 : i + 1;
        if (word_at(s, after, "or")) {
            two = true;
            return true;
        }
        const bool rises = w.starts_with("ris") || w == "rose" || word_at(s, i + 1, "up");
        if (!up && !down) side_at = i;
        (rises ? up : down) = true;
        return true;
    }
    if (two_samples && wished_shown_to_help(s, i)) {
        if (!change) {
            change_at = i;
            // Better low (times, errors, costs): the improvement is a fall;
            // better high (scores, yields, sales): a rise; else not said.
            change_vague = !low_is_good && !says_a_measure_better_high(s);
            change_up = !low_is_good;
        }
        change = true;
        return true;
    }
    if (two_samples && (std::find(std::begin(kChange), std::end(kChange), w) != std::end(kChange) ||
                        lower_as_verb(s, i, w) || phrasal_change(s, i, w))) {
        // "whether each went up or went down", "increased or decreased": both
        // ways; "did it increase or not?" still asks one.
        const std::size_t after = word_at(s, i + 1, "up") || word_at(s, i + 1, "down") ? i + 2 : i + 1;
        const std::size_t other = after + 1;
        const bool changes_too =
            other < s.n && is_word(s.tokens[other]) &&
            (word_at(s, other, "up") || word_at(s, other, "down") || phrasal_change(s, other, s.tokens[other].lower) ||
             std::find(std::begin(kChange), std::end(kChange), s.tokens[other].lower) != std::end(kChange));
        if (word_at(s, after, "or") && changes_too) {
            two = true;
            return true;
        }
        // The second of such a pair, read with the first.
        if (two && i >= 1 && word_at(s, i - 1, "or")) return true;
        if (!change) {
            change_at = i;
            // "improved the times": better, which is lower for times.
            change_vague = w.starts_with("impro") && low_is_good;
            change_up = w.starts_with("incr") || w.starts_with("rais") || w.starts_with("impro") ||
                        w.starts_with("boost") || w.starts_with("ris") || w == "rose" ||
                        word_at(s, i + 1, "up");
        }
        change = true;
        return true;
    }
    // "did the journeys get shorter?": a comparative after a verb of
    // becoming is a change from one list to the other, as "decrease" is.
    if (two_samples && (became_before(s, i) || caused_before(s, i)) && !word_at(s, i + 1, "than")) {
        bool rises = is_one_of(kUp, w) || is_one_of(kUpAsWritten, w);
        bool falls = is_one_of(kDown, w) || is_one_of(kDownAsWritten, w);
        if (const std::optional<bool> pace = pace_rises(w, side.timed, side.speed_only)) (*pace ? rises : falls) = true;
        if (rises || falls) {
            if (!change) {
                change_at = i;
                change_up = rises;
            }
            change = true;
            return true;
        }
    }
    return false;
}

// "7 patients got better and 2 did not", "8 dogs became thinner": a word
// said of a count, after a verb of becoming, names the outcome a table
// counts, not a side.
bool tells_a_counted_outcome(const ReadState& s, std::size_t i) {
    if (i < 2 || !(word_at(s, i - 1, "got") || word_at(s, i - 1, "get") || word_at(s, i - 1, "became") ||
                   word_at(s, i - 1, "become") || word_at(s, i - 1, "felt") || word_at(s, i - 1, "feel")))
        return false;
    for (std::size_t k = i - 1; k > 0 && i - k <= 3; --k) {
        if (s.tokens[k - 1].kind == QuestionTokenKind::Number) return true;
        if (!is_word(s.tokens[k - 1])) return false;
    }
    return false;
}

// "an association between the drug and getting better": a word inside
// the two things said to be associated names one of them, not a side.
bool names_an_associated_variable(const ReadState& s, std::size_t i) {
    for (std::size_t k = i; k > 0 && i - k < 8; --k) {
        if (!is_word(s.tokens[k - 1])) return false;
        if (!word_at(s, k - 1, "between")) continue;
        static constexpr std::string_view kAssociated[] = {"association", "associations", "relationship", "relation",
                                                           "link", "connection", "dependence"};
        return k >= 2 && is_word(s.tokens[k - 2]) &&
               std::find(std::begin(kAssociated), std::end(kAssociated), s.tokens[k - 2].lower) != std::end(kAssociated);
    }
    return false;
}

// "kept at 3 g or less", "a life of 12 hours or more": a value and its
// bound after "or" state a limit, not the side asked; the word names
// which way the limit holds (1 a floor, -1 a ceiling, 0 none). The value
// may carry its unit between ("3 g or less").
int bound_after_a_value(const ReadState& s, std::size_t i) {
    if (i < 2 || !word_at(s, i - 1, "or") || !is_word(s.tokens[i])) return 0;
    const bool valued = s.tokens[i - 2].kind == QuestionTokenKind::Number ||
                        (i >= 3 && is_word(s.tokens[i - 2]) && s.tokens[i - 3].kind == QuestionTokenKind::Number);
    if (!valued) return 0;
    const std::string_view w = s.tokens[i].lower;
    if (w == "more" || w == "greater" || w == "higher" || w == "above" || w == "over" || w == "larger") return 1;
    if (w == "less" || w == "fewer" || w == "lower" || w == "below" || w == "under" || w == "smaller") return -1;
    return 0;
}

// Comparatives, signs and prefixes of one word that name a side. True when
// the reading of sides stops here, with a doubt.
// "are we over target?", "is spending under the budget?": the norm the data
// are held against, ending its clause after "over" or "under", makes the two
// words "above" and "below"; "over the target period" names no side.
bool norm_closes_clause(const ReadState& s, std::size_t j) {
    while (j < s.n && (word_at(s, j, "the") || word_at(s, j, "our") || word_at(s, j, "their") ||
                       word_at(s, j, "its") || word_at(s, j, "your") || word_at(s, j, "my")))
        ++j;
    if (j >= s.n || !is_word(s.tokens[j]) || !word_in_class(s, "norms_held_against", j)) return false;
    return j + 1 >= s.n || !is_word(s.tokens[j + 1]);
}

bool read_side_word(ReadState& s, const ProcedureInput& in, SideRead& side, std::size_t i, const std::string& w) {
    const QuestionToken& t = s.tokens[i];
    const bool tests_spread = side.tests_spread, low_is_good = side.low_is_good, timed = side.timed, speed_only = side.speed_only;
    bool &up = side.up, &down = side.down, &two = side.two, &vague = side.vague;
    std::size_t& side_at = side.side_at;
    const bool was = up || down;
    if ((w == "more" || w == "less") && i + 1 < s.n && is_word(s.tokens[i + 1]) &&
        std::find(std::begin(kSteady), std::end(kSteady), s.tokens[i + 1].lower) != std::end(kSteady)) {
        if (!tests_spread) vague = true;
        else {
            if (!was) side_at = i;
            ((w == "more") ? down : up) = true;
        }
        return false;
    }
    // "is the variation worse than allowed?": of a spread, worse is wider.
    if (w == "worse" && tests_spread) {
        if (!was) side_at = i;
        up = true;
        return false;
    }
    if (w == "better" || w.starts_with("outperform")) vague = true;
    // "a worse error rate" is a higher one: of a measure better low, "worse" says no side here.
    if (w == "worse" && low_is_good) {
        vague = true;
        return false;
    }
    if (wins(w) || surpasses(w)) {
        if (low_is_good && !surpasses(w)) vague = true;
        else {
            if (!was) side_at = i;
            up = true;
        }
    }
    // "is A preferred?": a preference, like "better", says no side of the scale.
    if (w == "preferred" || w == "prefer" || w == "favoured" || w == "favored") vague = true;
    // "faster" is lower for times and higher for speeds.
    if (w == "faster" || w == "quicker" || w == "slower") {
        if (timed) ((w == "slower") ? up : down) = true;
        else if (speed_only) ((w == "slower") ? down : up) = true;
        else vague = true;
        if (!was && (timed || speed_only)) side_at = i;
    }
    // "a positive correlation", "negatively associated": the sign of
    // a relation names the side of a test of it.
    if ((w == "positive" || w == "positively" || w == "negative" || w == "negatively") && i + 1 < s.n &&
        is_word(s.tokens[i + 1])) {
        const std::string next = normalize_word(s.tokens[i + 1].lower);
        // "a real positive link", "negatively connected": the plain words of a relation too.
        for (std::string_view r : {"correlation", "correlated", "association", "associated", "relationship", "related",
                                   "relation", "trend", "slope", "link", "linked", "connection", "connected"})
            if (next == r) (w.starts_with("pos") ? up : down) = true;
    }
    if ((w == "positive" || w == "negative") && relation_said_signed(s, i)) {
        // "the mean change is positive" of two samples: which minus which is
        // not said, so the sign names no side.
        if (two_lists_placed(s) && signs_a_change(s, i)) {
            s.doubt(fill("the direction of {} is not clear from the question", in.symbol));
            return true;
        }
        (w == "positive" ? up : down) = true;
    }
    // "left eye", "right hand": a side of the body or a place; only
    // "left-tailed", "right tail" and the like name a tail.
    if ((w == "left" || w == "right") && !names_a_tail(s, i)) return false;
    for (std::string_view u : kUp) up = up || w == u;
    for (std::string_view d : kDown) down = down || w == d;
    // "is the death rate under 30%?", "is it over 0.4?": before a share or a
    // value that ends the sentence they are "below" and "above"; before what
    // was counted or the time it took ("over 46 calls", "over 8 nights") they
    // name no side.
    if ((w == "under" || w == "over") && t.lower == w && i + 1 < s.n &&
        s.tokens[i + 1].kind == QuestionTokenKind::Number &&
        (percent_mark(s, i + 1) > 0 || i + 2 >= s.n || sentence_end(s.tokens[i + 2])))
        (w == "over" ? up : down) = true;
    if ((w == "over" || w == "under") && t.lower == w && norm_closes_clause(s, i + 1)) (w == "over" ? up : down) = true;
    for (std::string_view u : kUpAsWritten) up = up || w == u;
    for (std::string_view d : kDownAsWritten) down = down || w == d;
    if (!was && (up || down)) side_at = i;
    for (std::string_view d : kTwo) two = two || w == d;
    // "is the machine overfilling?", "are bags underweight?": an
    // over- or under- word of amount names the side by its prefix.
    // "under-filling" is written with a hyphen as often as without.
    std::string joined = w;
    if ((w == "over" || w == "under") && t.lower.starts_with(w + "-")) joined = w + t.lower.substr(w.size() + 1);
    // "The brochure claims 10 hours ... is it overstating?": a claim stated too
    // high is data below it, so said of what someone states, over- and
    // under-stating turn round.
    // Looked for only beside such a word: this runs for every word of a long question.
    bool claim_said = false;
    if (joined.starts_with("over") || joined.starts_with("under"))
        for (std::size_t k = 0; k < s.n && !claim_said; ++k)
            claim_said = is_word(s.tokens[k]) && word_in_class(s, "stated_by_someone", k);
    for (std::string_view stem : {"fill", "weigh", "charg", "estimat", "stat", "spend", "spent",
                                  "perform", "dos", "paid", "pay"}) {
        bool over = joined.starts_with("over") && std::string_view(joined).substr(4).starts_with(stem);
        bool under = joined.starts_with("under") && std::string_view(joined).substr(5).starts_with(stem);
        if (claim_said && (stem == "stat" || stem == "estimat")) std::swap(over, under);
        if (!was && (over || under)) side_at = i;
        up = up || over;
        down = down || under;
    }
    // "lesss", "grater": a word of no capability one edit from a word of a side.
    if (char_count(w) < 5 || s.index.idf.contains(w) || s.index.idf.contains(normalize_word(w))) return false;
    for (std::string_view u : kUp) up = up || misspelling_of(w, u);
    for (std::string_view d : kDown) down = down || misspelling_of(w, d);
    return false;
}

// "more often than down": the words of a comparison of how often, with the
// way compared after "than"; 0 where none starts at i. "Less often than"
// turns the side to the way after "than", which is not read here.
std::size_t how_often_compared(const ReadState& s, std::size_t i) {
    if (!word_at(s, i, "more")) return 0;
    if (!word_at(s, i + 1, "often") && !word_at(s, i + 1, "frequently")) return 0;
    return word_at(s, i + 2, "than") && i + 3 < s.n && is_word(s.tokens[i + 3]) ? 4 : 2;
}

// Words and signs from..to that name a side or a change.
void scan_sides(ReadState& s, const ProcedureInput& in, SideRead& side, std::size_t from, std::size_t to) {
    bool &up = side.up, &down = side.down, &two = side.two;
    std::size_t& side_at = side.side_at;
    for (std::size_t i = from; i < to; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind == QuestionTokenKind::Symbol) {
            if (t.text == ">" || t.text == ">=") up = true;
            if (t.text == "<" || t.text == "<=") down = true;
            if (t.text == "≠" || t.text == "!=") two = true;
            if (t.text == ">" || t.text == ">=" || t.text == "<" || t.text == "<=") side_at = i;
            continue;
        }
        if (!is_word(t)) continue;
        if (compares_a_counted_measure(s, i) || names_a_place(s, i)) continue;
        if (bound_after_a_value(s, i) != 0) continue;
        if (const std::size_t said = better_way_at(s, i); said > 0) {
            i += said - 1;
            continue;
        }
        if (side.table_input && (tells_a_counted_outcome(s, i) || names_an_associated_variable(s, i))) continue;
        // "did sales go up more often than down?": how often each way counts the
        // changes; the change before it names the side, the one after "than" none.
        if (const std::size_t said = how_often_compared(s, i); said > 0) {
            i += said - 1;
            continue;
        }
        // "a one-sided upper-tail test": "upper" names a side only beside "tail".
        if ((t.lower.starts_with("upper-tail") ||
             (t.lower == "upper" && (word_at(s, i + 1, "tail") || word_at(s, i + 1, "tailed")))) &&
            !up && !down) {
            up = true;
            side_at = i;
            continue;
        }
        for (const std::string& w : split_at(t.lower, '-')) {
            if (read_change_word(s, side, i, w)) continue;
            if (read_side_word(s, in, side, i, w)) return;
        }
    }
}

// Sides written in the null and the alternative, or in the setting before a closing question.
void read_sides_of_closing_question(ReadState& s, const ProcedureInput& in, SideRead& side) {
    bool &up = side.up, &down = side.down, &two = side.two, &vague = side.vague;
    std::size_t& side_at = side.side_at;
    // Both sides written, one in the null and one in the alternative: the alternative's is the test's.
    if (up && down) {
        if (const int sign = sign_of_written_alternative(s); sign != 0) {
            up = sign == 1;
            down = sign == -1;
            two = sign == 2;
        }
    }
    // "The variances look different ... Is downtown higher?": the question
    // that ends the text names one side and no other; the words before it
    // describe the setting.
    if (two && (up || down) && s.n >= 2 && s.tokens[s.n - 1].text == "?") {
        std::size_t from = s.n - 1;
        while (from > 0 && !sentence_end(s.tokens[from - 1])) --from;
        // The side is the first list's only: a later list's label there ("is
        // south higher?") turns it round, which this rule does not read.
        std::vector<std::string> labels;
        for (std::size_t i = 0; i + 1 < s.n; ++i) {
            if (!is_word(s.tokens[i])) continue;
            std::size_t j = i + 1;
            if (s.tokens[j].text == ":" || s.tokens[j].text == "=") ++j;
            const bool list = j < s.n && (s.tokens[j].kind == QuestionTokenKind::List ||
                                          (s.tokens[j].kind == QuestionTokenKind::Number && j + 2 < s.n &&
                                           s.tokens[j + 1].text == "," && s.tokens[j + 2].kind == QuestionTokenKind::Number));
            if (list) labels.push_back(s.tokens[i].lower);
        }
        for (std::size_t i = from; i < s.n; ++i)
            if (is_word(s.tokens[i]) && std::find(labels.begin() + (labels.empty() ? 0 : 1), labels.end(), s.tokens[i].lower) != labels.end())
                from = s.n;
        up = down = two = false;
        side_at = s.n;
        scan_sides(s, in, side, from, s.n);
        if (!up && !down) {
            up = down = two = false;
            side_at = s.n;
            scan_sides(s, in, side, 0, s.n);
        }
    }
    // "... one courier is way more erratic. Is there a difference in average
    // time?": a closing question about a difference and no side asks about
    // both sides; a side word in the setting before it describes the data.
    if ((up || down) && !two && side_at < s.n && s.n >= 2 && s.tokens[s.n - 1].text == "?") {
        std::size_t from = s.n - 1;
        while (from > 0 && !sentence_end(s.tokens[from - 1])) --from;
        bool differs = false;
        for (std::size_t i = from; i < s.n; ++i)
            for (std::string_view w : {"difference", "differences", "differ", "differs", "different"})
                differs = differs || word_at(s, i, w);
        if (differs && side_at < from) {
            const bool was_up = up, was_down = down, was_vague = vague;
            up = down = false;
            scan_sides(s, in, side, from, s.n);
            if (!up && !down) {
                two = true;
                side_at = s.n;
            } else {
                up = was_up;
                down = was_down;
                vague = was_vague;
            }
        }
    }
}

// A side said beside the number of tails; true when the question is one-sided.
bool read_one_sided(ReadState& s, SideRead& side) {
    bool &up = side.up, &down = side.down;
    std::size_t& side_at = side.side_at;
    // "one-tailed upper", "lower one-sided": a side word beside the number of
    // tails names the side; "one-sided" with no side read at all leaves it
    // open, since the two-sided default would answer another question.
    bool one_sided = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        const bool one = w == "one-sided" || w == "one-tailed" || w == "one-tail" || w == "onesided" ||
                         ((w == "sided" || w == "tailed") && i >= 2 && s.tokens[i - 1].text == "-" &&
                          s.tokens[i - 2].text == "1") ||
                         (w == "one" && (word_at(s, i + 1, "sided") || word_at(s, i + 1, "tailed")));
        if (!one) continue;
        one_sided = true;
        // "one tailed (upper)": the side may stand in brackets after the run.
        const std::size_t bracketed = i + 2 < s.n && s.tokens[i + 2].text == "(" ? i + 3 : i - 1;
        for (std::size_t k : {i + 1, i + 2, i - 1, bracketed}) {
            if (k >= s.n || up || down) continue;
            if (word_at(s, k, "upper")) up = true;
            if (word_at(s, k, "lower")) down = true;
            if (up || down) side_at = k;
        }
    }
    // "one-tailed, alpha = 0.05, upper", "one tailed, upper": the side said as
    // a field of its own, between commas or at the end, in a one-sided question.
    if (one_sided && !up && !down) {
        auto edge = [&](std::size_t k) {
            if (k >= s.n) return true;
            const std::string& t = s.tokens[k].text;
            return t == "," || t == ";" || t == "(" || t == ")" || t == "." || t == "?" || t == ":";
        };
        for (std::size_t k = 0; k < s.n; ++k) {
            const bool upper = word_at(s, k, "upper"), lower = word_at(s, k, "lower");
            if (!upper && !lower) continue;
            if (!(k == 0 || edge(k - 1)) || !edge(k + 1)) continue;
            if (up || down) {  // two such fields: not guessed between
                up = down = false;
                break;
            }
            up = upper;
            down = lower;
            side_at = k;
        }
    }
    return one_sided;
}

// The side read, placed, or a doubt where it is not clear.
void place_direction(ReadState& s, const ProcedureInput& in, SideRead& side, const std::string* lower,
                     const std::string* upper, const std::string* both) {
    const bool two_samples = side.two_samples, change = side.change, two = side.two, low_is_good = side.low_is_good;
    bool &up = side.up, &down = side.down, &vague = side.vague;
    const std::size_t side_at = side.side_at, change_at = side.change_at;
    const bool change_up = side.change_up, change_vague = side.change_vague;
    // "Which class waits longer?": asking which of two samples is no side.
    if (two_samples && (up || down) && side_at < s.n) {
        std::size_t from = side_at;
        while (from > 0 && !sentence_end(s.tokens[from - 1])) --from;
        if (word_at(s, from, "which")) {
            up = down = false;
            vague = true;
        }
    }
    if (change && !up && !down) {
        // "Did the new drug lower it?" with the lists labelled old and new:
        // the sample the verb is said of sets the side.
        int order = compared_sample_order(s, change_at, true, !change_vague);
        if (order == 0 && !change_vague) order = difference_time_order(s);
        // "did the physio improve pain?": of a measure better low, an
        // improvement is a fall, which the verb alone does not say.
        const bool improves_low = low_is_good && s.tokens[change_at].lower.starts_with("impro");
        if ((order != 1 && order != -1) || improves_low) {
            s.doubt(fill("the direction of {} is not clear from the question", in.symbol));
            return;
        }
        s.placed.insert_or_assign(in.symbol, InputValue::text(change_up == (order == 1) ? *upper : *lower));
        return;
    }
    if (vague && !up && !down) {
        s.doubt(fill("the direction of {} is not clear from the question", in.symbol));
        return;
    }
    if (up == down) {
        if (up && !two) s.doubt(fill("the direction of {} is not clear from the question", in.symbol));
        // "H1: p ≠ p0", "do the means differ": no side named, both sides meant.
        if (!up && two && both) s.placed.insert_or_assign(in.symbol, InputValue::text(*both));
        return;
    }
    if (two && both) {
        s.doubt(fill("the direction of {} is not clear from the question", in.symbol));
        return;
    }
    if (two_samples && side_at < s.n) {
        const int order = compared_sample_order(s, side_at);
        if (order == 2) {
            s.doubt(fill("the direction of {} is not clear from the question", in.symbol));
            return;
        }
        if (order == -1) up = !up;
    }
    s.placed.insert_or_assign(in.symbol, InputValue::text(up ? *upper : *lower));
}

// Where a phrase of the lexicon class begins at i, its length in tokens; 0 otherwise.
std::size_t phrase_at(const ReadState& s, std::string_view cls, std::size_t i) {
    for (const std::vector<std::string>& ph : s.model.pack.lexicon.phrases(cls)) {
        std::size_t k = 0;
        while (k < ph.size() && i + k < s.n && s.tokens[i + k].lower == ph[k]) ++k;
        if (k == ph.size()) return k;
    }
    return 0;
}

// The value a test holds its data against, when it is placed.
std::optional<double> tested_value(const ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!is_scalar_type(in.type) || !meaning_has(in, {"hypothesised"})) continue;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end()) return std::nullopt;
        if (it->second.kind() == InputValue::Kind::Float) return it->second.as_float();
        if (it->second.kind() == InputValue::Kind::Int) return static_cast<double>(it->second.as_int());
    }
    return std::nullopt;
}

// "The maker claims the mean life is at least 12 hours. Test the claim.": a
// bound someone states for the value tested is the null hypothesis, so the
// test asks the other side of it; a claimed floor asks below, a claimed
// ceiling above. Only where no word of the question names a side, and one
// such bound is stated. "Test whether the mean is at least 12" says no
// claim: which side is the null is not said, and the side is left open.
enum class ClaimedBound { none, read, unclear };
ClaimedBound read_claimed_bound(const ReadState& s, SideRead& side) {
    std::optional<bool> floor;
    std::size_t at = s.n;
    const std::optional<double> tested = tested_value(s);
    bool unclaimed = false;
    for (std::size_t j = 0; j < s.n; ++j) {
        std::size_t low = phrase_at(s, "claimed_floor", j), high = phrase_at(s, "claimed_ceiling", j);
        std::size_t len = low ? low : high;
        // The bound holds a number or a share: "at least 12 hours", "at most half".
        std::size_t v = j + len;
        if (const int after = bound_after_a_value(s, j); after != 0) {
            // "3 g or less": the bound's words follow its value.
            low = after > 0 ? 1 : 0;
            high = after < 0 ? 1 : 0;
            len = 1;
            v = s.tokens[j - 2].kind == QuestionTokenKind::Number ? j - 2 : j - 3;
        } else if (!len || v >= s.n ||
                   !(s.tokens[v].kind == QuestionTokenKind::Number || s.spelled[v] ||
                     word_in_class(s, "fraction_of_a_whole", v)))
            continue;
        bool claimed = false;
        const std::size_t start = std::min(j, v);
        for (std::size_t i = start; i > 0 && i + 8 > start && !sentence_end(s.tokens[i - 1]); --i)
            claimed = claimed || (is_word(s.tokens[i - 1]) && word_in_class(s, "stated_by_someone", i - 1));
        if (!claimed) {
            unclaimed = unclaimed || (tested && s.tokens[v].kind == QuestionTokenKind::Number && s.tokens[v].value == *tested);
            continue;
        }
        if (floor && *floor != (low > 0)) return ClaimedBound::unclear;  // two bounds: not chosen between
        floor = low > 0;
        at = j;
    }
    if (!floor) return unclaimed ? ClaimedBound::unclear : ClaimedBound::none;
    (*floor ? side.down : side.up) = true;
    side.side_at = at;
    return ClaimedBound::read;
}

}  // namespace

void read_direction(ReadState& s, const ProcedureInput& in) {
    const std::string* lower = nullptr;
    const std::string* upper = nullptr;
    const std::string* both = nullptr;
    for (const std::string& c : in.choices) {
        if (c == "less" || c == "left-tailed") lower = &c;
        else if (c == "greater" || c == "right-tailed") upper = &c;
        else if (c == "two-sided" || c == "two-tailed") both = &c;
    }
    if (!lower || !upper) return;
    SideRead side = side_context(s);
    scan_sides(s, in, side, 0, s.n);
    read_sides_of_closing_question(s, in, side);
    const bool one_sided = read_one_sided(s, side);
    if (!side.up && !side.down && !side.two && !side.change && !side.vague &&
        read_claimed_bound(s, side) == ClaimedBound::unclear) {
        s.doubt(fill("the direction of {} is not clear from the question", in.symbol));
        return;
    }
    if (one_sided && !side.up && !side.down && !side.change) {
        s.doubt(fill("the direction of {} is not clear from the question", in.symbol));
        return;
    }
    place_direction(s, in, side, lower, upper, both);
}

// "Is B less than A?", "is machine A less consistent?": a side whose choice
// is written as a plain word ("less", "greater") was taken as written, which
// is first minus second said of the first sample, of a level. The sample the
// comparison names turns it when it is the second, and steadiness said of a
// spread ("less consistent") turns it too. Written once only; a sample order
// that is not clear leaves the word as written.
void check_written_side(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "choice") continue;
        const auto placed = s.placed.find(in.symbol);
        if (placed == s.placed.end() || !placed->second.is_text()) continue;
        const std::string written = placed->second.as_text();
        const std::string other = written == "less" ? "greater" : "less";
        if ((written != "less" && written != "greater") ||
            std::find(in.choices.begin(), in.choices.end(), other) == in.choices.end())
            continue;
        std::optional<std::size_t> at;
        bool twice = false;
        for (std::size_t i = 0; i < s.n; ++i)
            if (word_at(s, i, written)) {
                twice = twice || at.has_value();
                at = i;
            }
        if (!at || twice) continue;
        // "kept at 3 g or less ... is it more variable?": the word states a
        // limit after its value, not the side asked, which the other words tell.
        if (bound_after_a_value(s, *at) != 0) {
            s.placed.erase(in.symbol);
            read_direction(s, in);
            continue;
        }
        const SideRead side = side_context(s);
        bool turn = false;
        if (*at + 1 < s.n && is_word(s.tokens[*at + 1]) &&
            std::find(std::begin(kSteady), std::end(kSteady), s.tokens[*at + 1].lower) != std::end(kSteady)) {
            if (!side.tests_spread) continue;
            turn = true;
        }
        if (side.two_samples && compared_sample_order(s, *at) == -1) turn = !turn;
        if (turn) placed->second = InputValue::text(other);
    }
}

// The words an input's meaning gives a choice in brackets right after it:
// "pooled" is "equal variances" in "welch (unequal variances) or pooled
// (equal variances)". Empty when the meaning gives none.
std::string choice_gloss(std::string_view meaning, std::string_view choice) {
    const std::string m = lower_text(meaning);
    const std::string c = lower_text(choice) + " (";
    std::size_t at = m.find(c);
    while (at != std::string::npos && at > 0 && std::isalnum(static_cast<unsigned char>(m[at - 1])))
        at = m.find(c, at + 1);
    if (at == std::string::npos) return {};
    const std::size_t open = at + c.size();
    const std::size_t close = m.find(')', open);
    if (close == std::string::npos) return {};
    return m.substr(open, close - open);
}

// "equal population variances", "the variances are (not) equal", "the same
// variance", "different variances": a two-word gloss of a choice said with a
// word between, turned round after a verb of being, or with "same" for
// "equal" and "different" for "unequal". A negation inside the turned phrase
// or before it negates the choice. Exact writings are found elsewhere.
void loose_gloss_choices(const ProcedureInput& in, std::size_t c, Tokens tokens, std::vector<NegatedChoice>& out) {
    const std::string gloss = choice_gloss(in.meaning, in.choices[c]);
    // Plain words only: a name ("Levene's original", "Brown-Forsythe") is said as written.
    if (std::any_of(gloss.begin(), gloss.end(), [](char ch) { return ch == '\'' || ch == '-'; })) return;
    if (in.meaning.find(gloss) == std::string::npos) return;  // written with capitals
    const std::vector<std::string> pw = phrase_words(gloss);
    if (pw.size() != 2) return;
    static constexpr std::string_view kNegations[] = {"not", "no", "dont", "doesnt", "without", "never", "cannot",
                                                      "arent", "isnt", "werent", "wasnt", "shouldnt"};
    // "don't suppose that the variances are equal": "suppose" and "presume" say "assume".
    static constexpr std::string_view kBefore[] = {"assume", "assuming", "assumed", "assumption", "suppose", "supposing",
                                                   "presume", "presuming", "of", "the", "that", "use", "using", "be",
                                                   "to", "two", "both", "their", "its"};
    static constexpr std::string_view kLink[] = {"are", "is", "were", "was", "be", "assumed", "taken", "believed",
                                                 "known", "to", "both", "all", "roughly", "approximately", "about"};
    auto one_of = [](std::span<const std::string_view> set, std::string_view w) {
        return std::find(set.begin(), set.end(), w) != set.end();
    };
    auto word = [&](std::size_t i) {
        return i < tokens.size() && is_word(tokens[i]) ? normalize_word(without_apostrophes(tokens[i].lower)) : std::string();
    };
    const std::string adj = normalize_word(pw[0]), noun = normalize_word(pw[1]);
    auto is_adj = [&](const std::string& w, bool& synonym) {
        synonym = (adj == "equal" && w == "same") || (adj == "unequal" && w == "different");
        return w == adj || synonym;
    };
    auto is_noun = [&](const std::string& w) { return !w.empty() && (w == noun || w + "s" == noun || w == noun + "s"); };
    auto negated_before = [&](std::size_t at) -> std::optional<std::size_t> {
        for (std::size_t k = at; k > 0 && at - k < 4; --k) {
            const std::string w = word(k - 1);
            if (one_of(kNegations, w)) return k - 1;
            if (!one_of(kBefore, w)) break;
        }
        return std::nullopt;
    };
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        bool synonym = false;
        const std::string w = word(at);
        if (is_adj(w, synonym)) {
            // "equal population variances": up to two plain words between.
            for (std::size_t k = at + 1; k < tokens.size() && k <= at + 3; ++k) {
                const std::string v = word(k);
                if (v.empty() || one_of(kNegations, v)) break;
                if (!is_noun(v)) continue;
                if (k == at + 1 && !synonym) break;  // the exact writing
                out.push_back({&in, c, negated_before(at)});
                break;
            }
        } else if (is_noun(w)) {
            // "the variances are not assumed equal"
            std::optional<std::size_t> negation = negated_before(at);
            std::size_t k = at + 1;
            bool linked = false;
            for (; k < tokens.size() && k <= at + 4; ++k) {
                const std::string v = word(k);
                if (one_of(kLink, v)) linked = true;
                else if (one_of(kNegations, v) && v != "without") negation = k;
                else break;
            }
            bool syn = false;
            if (linked && is_adj(word(k), syn)) out.push_back({&in, c, negation});
        }
    }
}

}  // namespace reader

std::vector<NegatedChoice> negated_choices(const Procedure& procedure, Tokens tokens) {
    std::vector<NegatedChoice> out;
    static constexpr std::string_view kNegations[] = {"not", "no", "dont", "doesnt", "without", "never", "cannot", "arent", "isnt", "shouldnt"};
    // "I don't want to assume equal variances": a wish not to assume is a negation too.
    static constexpr std::string_view kBetween[] = {"assume", "assuming", "assumed", "assumption", "suppose", "supposing", "presume",
                                                    "presuming", "of", "the", "that", "use", "using", "be", "to", "want", "wish"};
    auto one_of = [](std::span<const std::string_view> set, std::string_view w) {
        return std::find(set.begin(), set.end(), w) != set.end();
    };
    auto word = [&](std::size_t i) { return is_word(tokens[i]) ? without_apostrophes(tokens[i].lower) : std::string(); };
    if (std::none_of(procedure.inputs.begin(), procedure.inputs.end(), [](const ProcedureInput& in) {
            return in.type == "choice" && in.choices.size() == 2;
        }))
        return out;
    // The question's words in index form, once for every phrase compared.
    std::vector<std::string> normalized(tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) normalized[i] = normalize_word(word(i));
    // "pool" for "pooled", "variance" for "variances" (both in index form).
    auto same = [](const std::string& x, const std::string& y) {
        const std::string& a = x.size() > y.size() ? y : x;
        const std::string& b = x.size() > y.size() ? x : y;
        return a == b || (!a.empty() && (b == a + "ed" || b == a + "ing"));
    };
    for (const ProcedureInput& in : procedure.inputs) {
        if (in.type != "choice" || in.choices.size() != 2) continue;
        for (std::size_t c = 0; c < 2; ++c) {
            for (const std::string& phrase : {in.choices[c], choice_gloss(in.meaning, in.choices[c])}) {
                std::vector<std::string> pw = phrase_words(phrase);
                if (pw.empty()) continue;
                for (std::string& w : pw) w = normalize_word(w);
                for (std::size_t at = 0; at + pw.size() <= tokens.size(); ++at) {
                    bool match = true;
                    for (std::size_t k = 0; k < pw.size() && match; ++k) match = same(normalized[at + k], pw[k]);
                    if (!match) continue;
                    std::size_t negation = tokens.size();
                    for (std::size_t k = at; k > 0 && at - k < 4; --k) {
                        const std::string w = word(k - 1);
                        if (one_of(kNegations, w)) { negation = k - 1; break; }
                        if (!one_of(kBetween, w)) break;
                    }
                    for (std::size_t k = at + pw.size(); negation == tokens.size() && k < tokens.size() && k < at + pw.size() + 2; ++k) {
                        const std::string w = word(k);
                        if (one_of(kNegations, w) && w != "without" && w != "no") negation = k;
                        else if (w != "are" && w != "is" && w != "were" && w != "was") break;
                    }
                    out.push_back({&in, c, negation == tokens.size() ? std::nullopt : std::optional<std::size_t>(negation)});
                }
            }
            loose_gloss_choices(in, c, tokens, out);
        }
    }
    return out;
}

namespace reader {

// The other choice of a two-way choice the question writes only negated,
// when the other one is not written plainly either; null otherwise.
const std::string* choice_by_negation(const Procedure& procedure, Tokens tokens, const ProcedureInput& in) {
    bool negated[2] = {false, false};
    bool plain[2] = {false, false};
    for (const NegatedChoice& n : negated_choices(procedure, tokens)) {
        if (n.input != &in) continue;
        (n.negation ? negated : plain)[n.choice] = true;
    }
    // "without assuming equal variances (Welch)": the other choice written
    // plainly beside the negated one agrees with it.
    for (std::size_t c = 0; c < 2; ++c)
        if (negated[c] && !plain[c] && !negated[1 - c]) return &in.choices[1 - c];
    return nullptr;
}

// The one choice of a two-way choice written plainly, though not word for
// word ("equal population variances", "the variances are equal"), when
// neither choice is also written negated or the other plainly.
const std::string* choice_said_loosely(const Procedure& procedure, Tokens tokens, const ProcedureInput& in) {
    if (in.choices.size() != 2) return nullptr;
    bool negated[2] = {false, false};
    bool plain[2] = {false, false};
    for (const NegatedChoice& n : negated_choices(procedure, tokens))
        if (n.input == &in && n.negation) negated[n.choice] = true;
    std::vector<NegatedChoice> loose;
    for (std::size_t c = 0; c < 2; ++c) loose_gloss_choices(in, c, tokens, loose);
    for (const NegatedChoice& n : loose) (n.negation ? negated : plain)[n.choice] = true;
    // "Welch's method": a choice named after a person, written in the possessive.
    for (std::size_t c = 0; c < 2; ++c)
        for (const QuestionToken& t : tokens)
            if (is_word(t) && (t.lower == lower_text(in.choices[c]) + "'s" || t.lower == lower_text(in.choices[c]) + "’s"))
                plain[c] = true;
    for (std::size_t c = 0; c < 2; ++c)
        if (plain[c] && !negated[c] && !plain[1 - c] && !negated[1 - c]) return &in.choices[c];
    return nullptr;
}

}  // namespace reader

}  // namespace qv
