// Questions that ask for something other than a result: knowledge, prose,
// forecasts, counts to reach a target, geometry, algebra and science.
#include "ask/answer/asking.h"

namespace qv {

namespace asking {

namespace {

constexpr std::string_view kSoftware[] = {
    "excel",  "spreadsheet", "spreadsheets", "sheets", "python", "spss",    "stata",  "sas",
    "minitab", "matlab",     "numpy",        "pandas", "scipy",  "jamovi",  "jasp",   "tableau",
    "libreoffice", "rstudio", "sql", "javascript", "typescript", "java", "vba", "jest", "bash", "powershell", "git", "pytest",
    "docker", "stdout", "stderr", "google", "typeform"};

// What the words of a question say it asks, gathered word by word.
struct KnowledgeAsk {
    Tokens tokens;
    std::size_t& values;
    // Asked without values: "how do I ... in Excel", "the difference between a and b", "define".
    bool software = false, how = false, difference = false, meaning = false, pick = false;
    // Asked whatever numbers the question tells of its setting ("a sample of
    // 30", "p < 0.05", "52% to 48%"): how a program fails, which method to
    // choose, what a stated figure means, who made something, why, study advice.
    bool trouble = false, history = false, means = false, choice = false, why = false, advice = false;
    // "What was the average life expectancy in 14th-century England?": a
    // figure of the past to look up, whose only numbers are its years.
    bool past_figure = false, success_rate = false;
    std::size_t dated = 0;
    // "How long can live minnows survive in a bucket?", unless a model of a lifetime is stated.
    bool care = false;
    bool formula = false, call = false;

    bool software_at(std::size_t i) const {
        std::string_view w = lower_word_at(tokens, i);
        if (w.empty()) return false;
        if (w.ends_with("'s")) w.remove_suffix(2);
        if (std::find(std::begin(kSoftware), std::end(kSoftware), w) != std::end(kSoftware)) return true;
        // "in R", "using R", "my R script": the capital letter names the program.
        if (tokens[i].text != "R") return false;
        if (is_one_of({"script", "scripts", "code", "package", "packages", "function", "console"}, lower_word_at(tokens, i + 1))) return true;
        return i > 0 && is_one_of({"in", "using", "with", "into"}, lower_word_at(tokens, i - 1)) &&
               (i + 1 == tokens.size() || !is_word(tokens[i + 1]) || is_one_of({"and", "or", "please"}, lower_word_at(tokens, i + 1)));
    }
    bool sentence_start(std::size_t i) const {
        return i == 0 || tokens[i - 1].text == "." || tokens[i - 1].text == "?" || tokens[i - 1].text == "!" ||
               tokens[i - 1].text == ":";
    }
    // A question may also open after a dash or a comma ("For gamers, is ...").
    bool clause_start(std::size_t i) const {
        return sentence_start(i) || tokens[i - 1].text == "," || tokens[i - 1].text == "-" || tokens[i - 1].text == "\u2013" ||
               tokens[i - 1].text == "\u2014" || tokens[i - 1].text == ";";
    }
    // Whether a yes-or-no question opens with one of the verbs within the few words before i.
    bool yes_no_opens_before(std::size_t i, std::size_t span, std::initializer_list<std::string_view> verbs) const {
        for (std::size_t k = i; k-- > 0 && i - k <= span;)
            if (clause_start(k) && is_one_of(verbs, lower_word_at(tokens, k))) return true;
        return false;
    }
    // Whether "come" (a word's origin) follows i within span words.
    bool comes_within(std::size_t i, std::size_t span) const {
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + span; ++k)
            if (is_one_of({"come", "comes", "came"}, lower_word_at(tokens, k))) return true;
        return false;
    }
    // A number, and whether it dates the question (a year, a century, a season, a day of a month).
    void count_value_at(std::size_t i) {
        const QuestionToken& t = tokens[i];
        ++values;
        const bool year = t.value >= 1000 && t.value <= 2100 && t.value == std::floor(t.value);
        // "14th century", "14th-century" (the suffix glued to its hyphenated noun).
        const std::string_view glued = lower_word_at(tokens, i + 1);
        const bool century = (is_ordinal_suffix(tokens, i + 1) &&
                              (lower_word_at(tokens, i + 2) == "century" ||
                               (i + 3 < tokens.size() && tokens[i + 2].text == "-" && lower_word_at(tokens, i + 3) == "century"))) ||
                             (i + 1 < tokens.size() && !tokens[i + 1].space_before && glued.size() == 10 &&
                              glued.substr(2) == "-century" && is_one_of({"st", "nd", "rd", "th"}, glued.substr(0, 2)));
        // "2015-16": the second year of a season.
        const bool season = i >= 2 && (tokens[i - 1].text == "-" || tokens[i - 1].text == "/") &&
                            tokens[i - 2].kind == QuestionTokenKind::Number && tokens[i - 2].value >= 1000 &&
                            tokens[i - 2].value <= 2100 && !tokens[i].space_before;
        // "the 5th of November 1605", "on 14 July": a day of a month.
        std::size_t m = is_ordinal_suffix(tokens, i + 1) ? i + 2 : i + 1;
        if (lower_word_at(tokens, m) == "of") ++m;
        const bool month = is_month_name(lower_word_at(tokens, m)) || (m < tokens.size() && tokens[m].text == "May");
        const bool day = t.value >= 1 && t.value <= 31 && t.value == std::floor(t.value) && month;
        if (year || century || season || day) ++dated;
    }
    // How to use a program, how it fails, who made a thing, what a word means.
    void reads_programs_history_and_meanings(std::size_t i, std::string_view w) {
        if (software_at(i)) software = true;
        // "list(range(2, 20, 3))": a call written as code.
        if (i + 1 < tokens.size() && tokens[i + 1].text.starts_with("(") && !tokens[i + 1].space_before && char_count(w) >= 3) call = true;
        if (w == "how" && (is_one_of({"do", "does", "can", "could", "would", "should", "to"}, lower_word_at(tokens, i + 1)))) how = true;
        // "what does random.sample do in Python": what a program's function does.
        if (w == "what" && lower_word_at(tokens, i + 1) == "does")
            for (std::size_t k = i + 2; k < tokens.size() && k <= i + 7; ++k)
                if (is_one_of({"do", "return", "returns"}, lower_word_at(tokens, k))) how = true;
        if (is_one_of({"why", "wrong", "error", "syntax", "nan", "crash", "crashes", "install", "slow", "debug", "function",
                "query", "typeerror"},
               w) ||
            (w == "speed" && (lower_word_at(tokens, i + 1) == "up" || lower_word_at(tokens, i + 2) == "up")))
            trouble = true;
        if (w == "syntax") choice = true;
        if (w == "who" && (is_one_of({"invented", "developed", "discovered", "created", "introduced", "devised", "proposed",
                               "coined", "named", "first", "wrote", "founded", "painted", "composed", "directed", "built"},
                              lower_word_at(tokens, i + 1)) ||
                           (lower_word_at(tokens, i + 1) == "came" && lower_word_at(tokens, i + 2) == "up") ||
                           // "Who won the 2003 World Series?"; "who won a significantly higher share" asks a test.
                           (lower_word_at(tokens, i + 1) == "won" && lower_word_at(tokens, i + 2) == "the" && !says_significance(tokens))))
            history = true;
        if (w == "history" && lower_word_at(tokens, i + 1) == "of") history = true;
        // "what does a p-value actually mean", "what is meant by", "the meaning of", "define".
        // "what do the numbers 10-10-10 on fertilizer mean" reaches further.
        if (w == "what" && is_one_of({"does", "do"}, lower_word_at(tokens, i + 1)))
            for (std::size_t k = i + 2; k < tokens.size() && k <= i + 14; ++k) {
                if (lower_word_at(tokens, k) != "mean") continue;
                // "what does a z-score of 130 mean when the mean is 100 ...":
                // the values that follow make it a question to work out.
                const bool closes = k + 1 == tokens.size() || !is_word(tokens[k + 1]) ||
                                    is_one_of(kMeaningCloses, lower_word_at(tokens, k + 1));
                (closes ? means : meaning) = true;
            }
        if ((w == "meant" && lower_word_at(tokens, i + 1) == "by") || (w == "meaning" && lower_word_at(tokens, i + 1) == "of") ||
            (w == "in" && lower_word_at(tokens, i + 1) == "plain" && is_one_of({"english", "words", "language", "terms"}, lower_word_at(tokens, i + 2))))
            means = true;
        if (w == "define" || (w == "definition" && lower_word_at(tokens, i + 1) == "of")) meaning = true;
        // "Where does the word 'deviation' come from?": a word's history.
        if (is_one_of({"etymology", "etymologically"}, w) ||
            (w == "word" && comes_within(i, 5) && lower_word_at(tokens, i - 1) == "the" &&
             is_one_of({"does", "did"}, lower_word_at(tokens, i - 2))) ||
            (w == "origin" && lower_word_at(tokens, i + 1) == "of" && lower_word_at(tokens, i + 2) == "the" &&
             is_one_of({"word", "term", "name"}, lower_word_at(tokens, i + 3))))
            meaning = true;
        // "what's the difference between standard deviation and standard error".
        if (is_one_of({"difference", "differences", "diffrence", "differnce"}, w) && lower_word_at(tokens, i + 1) == "between") difference = true;
        // "choose between a t-test and ...", "which test should I use", "should my survey use ...".
        if (is_one_of({"choose", "decide", "pick"}, w) && lower_word_at(tokens, i + 1) == "between") choice = true;
    }
    // Which method to choose, and meanings: translations, signs, timetables.
    void reads_choices_and_meanings(std::size_t i, std::string_view w) {
        // "what cut-off should I use" asks for a value: with numbers only a
        // choice between things ("a t-test or Mann-Whitney") is knowledge.
        if (w == "should") {
            const bool between = std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                                             tokens.begin() + static_cast<std::ptrdiff_t>(std::min(tokens.size(), i + 12)),
                                             [](const QuestionToken& o) { return o.lower == "or"; });
            if (is_one_of({"i", "we"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 2) == "use")
                (between ? choice : pick) = true;
            if (is_one_of({"my", "our", "the", "a"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 3) == "use" &&
                between)
                choice = true;
        }
        if (w == "when" && lower_word_at(tokens, i + 1) == "to" && lower_word_at(tokens, i + 2) == "use") pick = true;
        if (w == "which" && is_one_of({"test", "tests", "method", "methods", "one", "model", "approach", "analysis"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"should", "do", "would", "to"}, lower_word_at(tokens, i + 2)))
            choice = true;
        if (w == "why" && sentence_start(i)) why = true;
        // "How do you say 'standard deviation' in Spanish?", "thanks, that helped".
        if ((w == "say" && lower_word_at(tokens, i - 1) == "you" && lower_word_at(tokens, i - 2) == "do" && lower_word_at(tokens, i - 3) == "how") || w == "translate")
            meaning = true;
        // "What's the sign for 'statistics' in ASL?", "how do you sign 'mean' in BSL".
        if (is_one_of({"asl", "bsl", "makaton", "auslan"}, w) ||
            (w == "sign" && (lower_word_at(tokens, i + 1) == "language" ||
                             (lower_word_at(tokens, i + 1) == "for" && i + 2 < tokens.size() && is_quote_mark(tokens, i + 2)))) ||
            (w == "sign" && lower_word_at(tokens, i - 1) == "you" && lower_word_at(tokens, i - 2) == "do" &&
             lower_word_at(tokens, i - 3) == "how"))
            meaning = true;
        if (i == 0 && (w == "thanks" || w == "cheers" || (w == "thank" && lower_word_at(tokens, 1) == "you"))) meaning = true;
        // "How frequent are the ferries to Hvar in October?": a timetable to look up.
        if (w == "how" && is_one_of({"frequent", "often"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"are", "is", "do", "does"}, lower_word_at(tokens, i + 2)) &&
            says_word_within(tokens, i + 3, i + 6,
                             {"ferries", "ferry", "buses", "bus", "trains", "train", "trams", "tram", "flights", "sailings",
                              "departures", "services", "coaches", "boats", "collections"}))
            meaning = true;
        // "In y = kx, which is the independent variable?": a term of a formula.
        if (w == "which" && is_one_of({"is", "one"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"independent", "dependent", "explanatory", "response"}, lower_word_at(tokens, i + 3)) &&
            is_one_of({"variable", "variables"}, lower_word_at(tokens, i + 4)))
            pick = true;
        // "How random is the key generation, really?"
        if (w == "how" && lower_word_at(tokens, i + 1) == "random") meaning = true;
    }
    // Advice on what to do: rules of law, things weighed up, ideas, whether it is safe.
    void reads_advice_on_what_to_do(std::size_t i, std::string_view w) {
        // "Should I stop at 4 cups a day?", "should we sell now?", "what evidence
        // should I send them?": advice on what to do.
        if (w == "should" && is_one_of({"i", "we"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"stop", "quit", "buy", "sell", "eat", "drink", "worry", "see", "call", "plant", "book", "invest", "move",
                "be", "put", "save", "spend",
                "switch", "wait", "cut", "send", "tell", "say", "ask", "bring", "pay", "claim", "declare", "complain", "apply",
                "contact", "change", "replace", "mention", "accept", "upgrade", "leave", "rent", "hire", "fix", "sign",
                "return", "go", "add", "water", "feed", "repot", "prune", "paint", "sand", "seal", "get", "rest", "ring", "phone",
                "visit"},
               lower_word_at(tokens, i + 2)) &&
            !asks_how_many_before(tokens, i))
            advice = true;
        // "Is it legal for HR to ask ...", "are pupils allowed to leave ...",
        // "is that even enforceable?": a rule of law or of a place.
        // "is that even allowed?"
        if (is_one_of({"legal", "illegal", "enforceable", "lawful", "unlawful"}, w) ||
            (is_one_of({"allowed", "permitted"}, w) &&
             (lower_word_at(tokens, i + 1) == "to" || i + 1 == tokens.size() || tokens[i + 1].text == "?")))
            if (yes_no_opens_before(i, 8, {"is", "are", "can", "may", "do", "does", "am"})) advice = true;
        // "is a 240 Hz monitor better than a 165 Hz one?", "can you notice the
        // difference between 1 ms and 5 ms?", "what am I doing wrong?".
        // "better than guessing" or "than chance" asks for a test.
        if (w == "better" && lower_word_at(tokens, i + 1) == "than" &&
            !is_one_of({"guessing", "guess", "chance", "random", "expected", "average"}, lower_word_at(tokens, i + 2)))
            if (yes_no_opens_before(i, 10, {"is", "are", "would", "will"})) advice = true;
        if (is_one_of({"notice", "tell", "see", "hear", "feel", "taste"}, w) && lower_word_at(tokens, i + 1) == "the" &&
            lower_word_at(tokens, i + 2) == "difference")
            advice = true;
        if (w == "doing" && lower_word_at(tokens, i + 1) == "wrong") advice = true;
        // "What should I do next?", "does that count as osteopenia?", "what counts as a
        // significant change", "or is that just hype?", "can I sue", "am I legally required".
        if (w == "what" && lower_word_at(tokens, i + 1) == "should" && is_one_of({"i", "we"}, lower_word_at(tokens, i + 2)) &&
            lower_word_at(tokens, i + 3) == "do")
            advice = true;
        if ((w == "count" && lower_word_at(tokens, i + 1) == "as" && is_one_of({"that", "this", "it"}, lower_word_at(tokens, i - 1))) ||
            (w == "counts" && lower_word_at(tokens, i + 1) == "as" && lower_word_at(tokens, i - 1) == "what"))
            advice = true;
        if (is_one_of({"hype", "myth", "folklore", "suing", "lawsuit"}, w)) advice = true;
        // "Any ideas to pass the time?", "ideas for a team name".
        if (w == "ideas" && (lower_word_at(tokens, i - 1) == "any" || is_one_of({"for", "to", "on"}, lower_word_at(tokens, i + 1))))
            advice = true;
        // "any ways to cut it?", "tips for a first marathon".
        if ((is_one_of({"ways", "tips"}, w) && lower_word_at(tokens, i - 1) == "any") ||
            (w == "tips" && is_one_of({"for", "on", "to"}, lower_word_at(tokens, i + 1))))
            advice = true;
        // "is it ok for him to lift weights at 13?", "is it safe for my dog";
        // "is it safe to say they are related" asks of an inference.
        if (w == "it" && yes_no_opens_before(i, 1, {"is", "was", "would"}) &&
            ((is_one_of({"ok", "okay", "alright", "fine", "wise", "advisable"}, lower_word_at(tokens, i + 1)) &&
              is_one_of({"to", "for"}, lower_word_at(tokens, i + 2))) ||
             (lower_word_at(tokens, i + 1) == "safe" && lower_word_at(tokens, i + 2) == "for")) &&
            !says_any_word(tokens, {"say", "conclude", "assume", "claim", "reject", "accept", "treat", "ignore", "pool", "use"}))
            advice = true;
    }
    // What one must or can do, claims, purchases and which of two figures a thing has.
    void reads_needs_claims_and_purchases(std::size_t i, std::string_view w) {
        // "Do I have to fill it in?", "do I need a tree survey before I fell it?",
        // "what can I make for tea?": what one must or can do.
        // "Which eyesight test do I have to pass ...".
        const bool asked_which = ((i >= 2 && lower_word_at(tokens, i - 2) == "which" && clause_start(i - 2)) ||
                                  (i >= 3 && lower_word_at(tokens, i - 3) == "which" && clause_start(i - 3))) &&
                                 lower_word_at(tokens, i + 2) == "have";
        if (w == "do" && (clause_start(i) || asked_which) && is_one_of({"i", "we"}, lower_word_at(tokens, i + 1)) &&
            ((lower_word_at(tokens, i + 2) == "have" && lower_word_at(tokens, i + 3) == "to") ||
             (lower_word_at(tokens, i + 2) == "need" && is_one_of({"a", "an", "to", "planning", "permission"}, lower_word_at(tokens, i + 3)))))
            advice = true;
        if (w == "what" && lower_word_at(tokens, i + 1) == "can" && is_one_of({"i", "we"}, lower_word_at(tokens, i + 2)) &&
            is_one_of({"make", "cook", "bake", "do", "use"}, lower_word_at(tokens, i + 3)))
            advice = true;
        // "Does my 1978 yacht need a survey before I sell her?"
        // "does my sample need to be larger?" asks of a study, not a thing owned.
        // "Does a Brazilian player need a visa ...?"
        if (w == "does" && clause_start(i) && is_one_of({"my", "our", "a", "an"}, lower_word_at(tokens, i + 1)))
            for (std::size_t k = i + 2; k < tokens.size() && k <= i + 6; ++k) {
                if (is_one_of({"sample", "samples", "data", "dataset", "study", "experiment", "model", "test", "design", "poll",
                               "survey", "group", "groups", "result", "results"},
                              lower_word_at(tokens, k)))
                    break;
                if (lower_word_at(tokens, k) == "need" && is_one_of({"a", "an", "to"}, lower_word_at(tokens, k + 1))) advice = true;
            }
        // "Google Forms or Typeform - which one ...": a choice of programs.
        if (w == "which" && software) choice = true;
        // "Can our charity claim Gift Aid on a £25 donation?": what one may claim back.
        if (w == "claim" && is_one_of({"gift", "tax", "vat", "expenses", "back", "benefit", "benefits", "allowance", "relief",
                                       "compensation", "refund", "mileage", "for", "on"},
                                      lower_word_at(tokens, i + 1)) &&
            yes_no_opens_before(i, 6, {"can", "could", "may", "do", "does", "am", "are", "is"}))
            advice = true;
        // "Cheapest way to get from Heathrow to Bath?", "is it cheaper to lease
        // or buy ...?", "where can I get a free sample of cups?": advice.
        if (is_one_of({"cheapest", "quickest", "easiest", "best", "fastest", "safest"}, w) && lower_word_at(tokens, i + 1) == "way" &&
            lower_word_at(tokens, i + 2) == "to")
            advice = true;
        if (is_one_of({"cheaper", "quicker", "easier", "safer"}, w) && lower_word_at(tokens, i + 1) == "to" &&
            yes_no_opens_before(i, 4, {"is", "would", "will"}))
            advice = true;
        if (w == "where" && clause_start(i) && is_one_of({"can", "do", "should", "could"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"i", "we"}, lower_word_at(tokens, i + 2)) &&
            is_one_of({"get", "buy", "find", "order", "park", "stay", "go", "donate", "recycle", "hire", "rent"}, lower_word_at(tokens, i + 3)))
            advice = true;
        // "Is the range on the Bosch laser 30 m or 50 m?": which of two figures a
        // thing has, to look up.
        if (w == "or" && i >= 2 && i + 2 < tokens.size() && tokens[i - 2].kind == QuestionTokenKind::Number &&
            tokens[i + 1].kind == QuestionTokenKind::Number && is_word(tokens[i - 1]) &&
            tokens[i - 1].lower == lower_word_at(tokens, i + 2) && (i + 3 == tokens.size() || tokens[i + 3].text == "?") &&
            (yes_no_opens_before(i, 16, {"is", "was", "are", "were", "does", "do"}) ||
             // "What's the standard width of a roll of carpet, 4 m or 5 m?"
             (i >= 4 && tokens[i - 3].text == "," && is_word(tokens[i - 4]) && tokens[i - 4].lower != tokens[i - 1].lower &&
              yes_no_opens_before(i, 24, {"what's", "whats", "what", "which"}))))
            advice = true;
        // "Is there an eyesight test drivers have to pass?": a requirement, not a test of data.
        if (is_one_of({"pass", "sit", "take"}, w) && lower_word_at(tokens, i - 1) == "to" &&
            is_one_of({"have", "has", "need", "needs"}, lower_word_at(tokens, i - 2)) &&
            yes_no_opens_before(i, 12, {"is", "are", "do", "does"}))
            advice = true;
        // "Is the 56 g or the 112 g tub better value?": a purchase weighed up.
        if (w == "value" && (is_one_of({"better", "good"}, lower_word_at(tokens, i - 1)) ||
                             (lower_word_at(tokens, i + 1) == "for" && lower_word_at(tokens, i + 2) == "money")))
            advice = true;
        // "Should I take the per diem or claim my receipts instead?": expenses.
        if (w == "claim" && is_one_of({"my", "our", "receipts", "expenses", "mileage"}, lower_word_at(tokens, i + 1)) &&
            yes_no_opens_before(i, 14, {"should", "can", "could", "may", "do", "does"}))
            advice = true;
        // "Ice it for 20 minutes or longer?": a choice of how long, asked of experience.
        if (is_one_of({"longer", "shorter"}, w) && i >= 3 && lower_word_at(tokens, i - 1) == "or" &&
            tokens[i - 3].kind == QuestionTokenKind::Number && (i + 1 == tokens.size() || tokens[i + 1].text == "?") &&
            !says_any_word(tokens, {"probability", "chance", "chances", "odds", "likely", "proportion", "percent", "fraction"}))
            advice = true;
        if (is_one_of({"sue", "waive", "evict", "legally"}, w))
            if (yes_no_opens_before(i, 8, {"can", "may", "could", "am", "is", "are", "do", "does"})) advice = true;
        // "How do I fix a 500 internal server error?": a repair, whatever its numbers.
        if (w == "how" && is_one_of({"do", "can", "could", "should"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"i", "we", "you"}, lower_word_at(tokens, i + 2)) &&
            is_one_of({"fix", "repair", "unblock", "unjam", "reset"}, lower_word_at(tokens, i + 3)))
            advice = true;
    }
    // Formulas, worries, facts checked, and whether a thing is worth it or too much.
    void reads_worries_worth_and_facts(std::size_t i, std::string_view w) {
        // "What's the standard deviation formula in Excel?": a program's formula, not a result.
        if (is_one_of({"formula", "formulas", "formulae"}, w)) formula = true;
        // "the most ibuprofen I can safely take", "should I be worried?"
        if ((w == "safely" && is_one_of({"take", "eat", "drink", "give", "store", "leave", "use"}, lower_word_at(tokens, i + 1))) ||
            is_one_of({"worried", "concerned"}, w))
            advice = true;
        if (w == "go" && lower_word_at(tokens, i + 1) == "wrong" && lower_word_at(tokens, i - 1) == "i") advice = true;
        // "Is the Nile actually longer ... or is that disputed?", "was his IQ
        // actually 160 or did someone make that up?": a fact checked.
        if (w == "actually")
            if (yes_no_opens_before(i, 8, {"is", "was", "are", "were", "did", "does", "do"})) advice = true;
        if ((w == "make" && is_one_of({"that", "it", "this"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 2) == "up") ||
            (w == "made" && lower_word_at(tokens, i + 1) == "up"))
            advice = true;
        // "is 3:5 the same thing as 3/5?"
        if (w == "same" && lower_word_at(tokens, i + 1) == "thing" && lower_word_at(tokens, i + 2) == "as") means = true;
        // "Who was the inventor with 1,093 patents?", "what odds did Eisenhower give?"
        if (w == "who" && sentence_start(i) && is_one_of({"was", "were"}, lower_word_at(tokens, i + 1))) history = true;
        if (w == "what" && is_one_of({"odds", "chances"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"did", "were", "was", "had"}, lower_word_at(tokens, i + 2)))
            past_figure = true;
        // "is it worth it", "the odds the season pass pays off", "does my time
        // still count", "the world record for the 100 m".
        if ((w == "worth" && lower_word_at(tokens, i + 1) == "it" &&
             (i + 2 == tokens.size() || tokens[i + 2].text == "?" ||
              (lower_word_at(tokens, i + 2) == "for" && yes_no_opens_before(i, 12, {"is", "are", "would", "will"})))) ||
            (w == "worth" && is_one_of({"reading", "watching", "buying", "seeing", "visiting", "learning"}, lower_word_at(tokens, i + 1))) ||
            (is_one_of({"pay", "pays", "paid"}, w) && lower_word_at(tokens, i + 1) == "off") ||
            (w == "count" && lower_word_at(tokens, i - 1) == "still") || (w == "record" && lower_word_at(tokens, i - 1) == "world"))
            advice = true;
        // "the average number of charge cycles before a phone battery wears
        // out": a typical figure to look up, when no data of one's own is spoken of.
        if (is_one_of({"average", "mean", "typical", "usual"}, w) && lower_word_at(tokens, i + 1) == "number" &&
            lower_word_at(tokens, i + 2) == "of" &&
            !says_any_word(tokens, {"my", "our", "your", "these", "those", "this", "following", "data", "sample", "list", "given",
                                    "observed", "recorded", "counted"}) &&
            [&] {
                for (std::size_t k = i + 4; k + 1 < tokens.size() && k <= i + 8; ++k)
                    if (is_one_of({"before", "per", "in", "on", "for"}, lower_word_at(tokens, k)) &&
                        is_one_of({"a", "an"}, lower_word_at(tokens, k + 1)))
                        return true;
                return false;
            }())
            meaning = true;
        // "Is Kafka's The Trial a good first book?", "is a 20 year old car a good buy?"
        if (w == "good" && lower_word_at(tokens, i - 1) == "a" &&
            is_one_of({"first", "book", "read", "film", "movie", "novel", "album", "gift", "present", "buy", "idea", "age"},
                      lower_word_at(tokens, i + 1)) &&
            yes_no_opens_before(i, 14, {"is", "are", "would", "will", "was"}))
            advice = true;
        // "Is an 8 percent slope too steep for a driveway?"
        if (w == "too" &&
            is_one_of({"steep", "high", "low", "hot", "cold", "heavy", "big", "small", "long", "short", "fast", "slow", "old",
                       "young", "early", "late", "loud", "expensive", "strong", "weak", "thick", "thin", "wide", "narrow"},
                      lower_word_at(tokens, i + 1)) &&
            (lower_word_at(tokens, i + 2) == "for" || i + 2 == tokens.size() || tokens[i + 2].text == "?") &&
            yes_no_opens_before(i, 14, {"is", "are", "would", "will"}) &&
            !says_any_word(tokens, {"sample", "test", "significance", "confidence", "power", "interval"}))
            advice = true;
    }
    // Figures to look up: success rates, sizes to buy, records, rules, and worries about oneself.
    void reads_figures_to_look_up(std::size_t i, std::string_view w) {
        if (w == "success" && lower_word_at(tokens, i + 1) == "rate" && lower_word_at(tokens, i + 2) == "of" &&
            lower_word_at(tokens, i - 1) == "the" &&
            (is_one_of({"what's", "whats"}, lower_word_at(tokens, i - 2)) ||
             (lower_word_at(tokens, i - 2) == "is" && lower_word_at(tokens, i - 3) == "what")) &&
            !says_any_word(tokens, {"test", "interval", "significant", "significance", "compare", "confidence", "sample",
                                    "probability", "chance", "chances", "odds", "likely", "expected"}))
            success_rate = true;
        // "What size solar cover do I need for a 13 by 26 foot pool?": a thing to buy;
        // "what sample size do I need" is a study's.
        if (w == "size" && lower_word_at(tokens, i - 1) == "what" &&
            [&] {
                for (std::size_t k = i + 1; k + 2 < tokens.size() && k <= i + 4; ++k)
                    if (lower_word_at(tokens, k) == "do" && is_one_of({"i", "we"}, lower_word_at(tokens, k + 1)) &&
                        lower_word_at(tokens, k + 2) == "need")
                        return !says_any_word(tokens, {"sample", "samples", "margin", "power", "confidence", "study", "survey",
                                                       "group", "groups", "estimate", "detect"});
                return false;
            }())
            advice = true;
        // "What frame size for someone 178 cm tall?": a size of a thing to buy.
        if (w == "size" && i >= 2 && is_one_of({"what", "which"}, lower_word_at(tokens, i - 2)) &&
            is_one_of({"frame", "shoe", "dress", "ring", "bed", "tyre", "tire", "wheel", "helmet", "glove", "boot", "bra", "wetsuit",
                       "ski", "skis", "bike", "collar", "harness", "crate", "cage", "tank", "nappy", "pram"},
                      lower_word_at(tokens, i - 1)))
            advice = true;
        // "Who had the meanest defence in Serie A in 2021?", "who ran the
        // first clinical trial for scurvy?": a record or the past to look up.
        if (w == "who" && sentence_start(i) &&
            is_one_of({"had", "won", "scored", "held", "ran", "invented", "discovered", "founded", "conducted", "designed",
                       "developed", "wrote", "built", "passes", "passed", "marries", "married", "dies", "died", "kills",
                       "killed"},
                      lower_word_at(tokens, i + 1)))
            past_figure = true;
        // "what's the odds you can actually understand sarcasm": chat with the program.
        if (w == "you" && [&] {
                std::size_t k = i + 1;
                while (k < tokens.size() && k <= i + 3 &&
                       is_one_of({"can", "could", "actually", "really", "even", "ever"}, lower_word_at(tokens, k)))
                    ++k;
                return is_one_of({"understand", "feel", "dream", "laugh", "love", "hate", "sing"}, lower_word_at(tokens, k));
            }())
            meaning = true;
        // "How do I explain a 14-month gap on my CV?"
        if (w == "explain" && is_one_of({"i", "we"}, lower_word_at(tokens, i - 1)) &&
            is_one_of({"do", "should", "can", "could"}, lower_word_at(tokens, i - 2)) && lower_word_at(tokens, i - 3) == "how")
            advice = true;
        // "How long did the first field trial of the vaccine run?": the past, to look up.
        if (w == "how" && lower_word_at(tokens, i + 1) == "long" && lower_word_at(tokens, i + 2) == "did") past_figure = true;
        // "the maximum number of substitutes allowed in rugby": a rule to look up.
        if (is_one_of({"maximum", "minimum", "max", "min"}, w) && lower_word_at(tokens, i + 1) == "number" &&
            says_word_within(tokens, i + 2, i + 8, {"allowed", "permitted", "legal", "allowable"}))
            advice = true;
        // "Is it ok to take ibuprofen ...?", "is it safe to eat ...": advice.
        if (w == "it" && lower_word_at(tokens, i - 1) == "is" &&
            is_one_of({"ok", "okay", "safe", "alright", "fine"}, lower_word_at(tokens, i + 1)) &&
            lower_word_at(tokens, i + 2) == "to" && clause_start(i - 1) &&
            is_one_of({"take", "eat", "drink", "give", "mix", "drive", "swim", "fly", "travel", "wear", "sleep", "freeze", "reheat",
                       "exercise", "bathe", "feed"},
                      lower_word_at(tokens, i + 3)))
            advice = true;
        // "Is it significant if my blood pressure is 14 points higher ...?": a worry about oneself.
        if (w == "significant" && is_one_of({"it", "that", "this"}, lower_word_at(tokens, i - 1)) &&
            lower_word_at(tokens, i - 2) == "is" &&
            is_one_of({"if", "that", "when"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 2) == "my")
            advice = true;
    }
    // Care, recommendations, rules of thumb, choices of two figures, and the past.
    void reads_care_recommendations_and_the_past(std::size_t i, std::string_view w) {
        // "How long can live minnows survive in a bucket?": a fact of care, not a lifetime of a model.
        if (w == "how" && lower_word_at(tokens, i + 1) == "long" && is_one_of({"can", "do", "does", "will", "should"}, lower_word_at(tokens, i + 2)))
            for (std::size_t k = i + 3; k < tokens.size() && k <= i + 8; ++k)
                if (is_one_of({"survive", "live", "keep", "stay"}, lower_word_at(tokens, k))) care = true;
        // "Who do I have to report that to?", "can you recommend ...".
        if (w == "who" && sentence_start(i) && is_one_of({"do", "should", "can", "could", "would", "will"}, lower_word_at(tokens, i + 1)))
            advice = true;
        // "Recomend a hymn ..." as often as "recommend".
        if (is_one_of({"recommend", "recomend", "reccomend", "reccommend", "suggest"}, w) &&
            (sentence_start(i) || (i >= 2 && lower_word_at(tokens, i - 1) == "you" && sentence_start(i - 2))))
            advice = true;
        // "the most common reasons people fail": knowledge of the world, not a mode of data.
        if (is_one_of({"common", "frequent", "usual"}, w) && i > 0 && lower_word_at(tokens, i - 1) == "most" &&
            is_one_of({"reasons", "causes", "mistakes", "symptoms", "problems", "complaints", "excuses", "injuries", "errors",
                "questions", "ways", "signs", "side"},
               lower_word_at(tokens, i + 1)))
            advice = true;
        // "Is a sample of 30 always big enough ...?": a rule of thumb asked yes or no.
        if (w == "always")
            for (std::size_t k = 0; k < i && !advice; ++k)
                if (sentence_start(k) && is_one_of({"is", "are", "does", "do", "can", "will", "must"}, lower_word_at(tokens, k)))
                    advice = true;
        // "What's a good cooking time, 9 or 12 min?", "which works better, 80 Hz or
        // 4 Hz?": a choice of two figures asked of experience.
        if ((w == "good" && i > 0 && lower_word_at(tokens, i - 1) == "a") || w == "better" || w == "best")
            for (std::size_t k = i + 1; k + 2 < tokens.size(); ++k) {
                // "9 or 12 min", "80 Hz or 4 Hz".
                const std::size_t o = k + 1 < tokens.size() && is_word(tokens[k + 1]) && tokens[k + 1].lower != "or" ? k + 2 : k + 1;
                if (tokens[k].kind == QuestionTokenKind::Number && lower_word_at(tokens, o) == "or" && o + 1 < tokens.size() &&
                    tokens[o + 1].kind == QuestionTokenKind::Number)
                    advice = true;
            }
        if (w == "what" && is_one_of({"was", "were"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 2) == "the" &&
            is_one_of({"average", "mean", "median", "typical", "usual"}, lower_word_at(tokens, i + 3)))
            past_figure = true;
        // "What's the expected lifespan of a boiler fitted in 2011?": a figure to look up.
        const std::size_t the_at = w == "what" ? i + 2 : i + 1;  // after "what is" or "what's"
        if ((is_one_of({"what's", "whats"}, w) || (w == "what" && lower_word_at(tokens, i + 1) == "is")) &&
            lower_word_at(tokens, the_at) == "the" &&
            is_one_of({"expected", "typical", "usual", "normal"}, lower_word_at(tokens, the_at + 1)) &&
            is_one_of({"lifespan", "life", "lifetime", "cost", "price", "salary", "size"}, lower_word_at(tokens, the_at + 2)))
            past_figure = true;
        // "What's the target mean response time for a category 2 call?": a figure
        // someone sets, to look up; a sample's size or power is worked out.
        if ((is_one_of({"what's", "whats"}, w) || (w == "what" && lower_word_at(tokens, i + 1) == "is")) &&
            lower_word_at(tokens, the_at) == "the" &&
            is_one_of({"target", "official", "statutory", "government"}, lower_word_at(tokens, the_at + 1)) &&
            !is_one_of({"sample", "power", "size", "margin", "number"}, lower_word_at(tokens, the_at + 2)))
            advice = true;
        // "check my numbers against last night's draw": news to look up.
        if (is_one_of({"night's", "yesterday's", "today's", "tonight's"}, w) &&
            is_one_of({"draw", "results", "result", "episode", "news"}, lower_word_at(tokens, i + 1)))
            advice = true;
        // "What were Leicester's odds of winning the league in 2015-16?",
        // "what exactly was being tested in the trial of 1925?", "the
        // significance of the 5th of November 1605": the past, to look up.
        if (w == "what" && (is_one_of({"was", "were"}, lower_word_at(tokens, i + 1)) ||
                            (lower_word_at(tokens, i + 1) == "exactly" && is_one_of({"was", "were"}, lower_word_at(tokens, i + 2)))))
            past_figure = true;
        if (w == "significance" && lower_word_at(tokens, i - 1) == "the" && lower_word_at(tokens, i + 1) == "of") past_figure = true;
        // "What was the significance of Luther's 95 theses?": history, whatever its numbers.
        if (w == "significance" && lower_word_at(tokens, i - 1) == "the" && lower_word_at(tokens, i + 1) == "of" &&
            is_one_of({"was", "were"}, lower_word_at(tokens, i - 2)))
            history = true;
        // "52% to 48% with a 3-point margin. Does that mean it is a dead heat?"
        if (w == "does" && sentence_start(i) && is_one_of({"that", "this", "it"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 2) == "mean") means = true;
        // "How often should I feed a kitten?" asks for advice, not a most frequent value.
        if (w == "advice" || (w == "tips" && is_one_of({"for", "on", "to"}, lower_word_at(tokens, i + 1))) ||
            (w == "how" && lower_word_at(tokens, i + 1) == "often" && lower_word_at(tokens, i + 2) == "should") ||
            // "How often does a farrier need a tetanus booster?"
            (w == "how" && lower_word_at(tokens, i + 1) == "often" && is_one_of({"does", "do"}, lower_word_at(tokens, i + 2)) &&
             says_word_within(tokens, i + 3, i + 7, {"need", "needs"})) ||
            (w == "how" && lower_word_at(tokens, i + 1) == "should" && is_one_of({"i", "we"}, lower_word_at(tokens, i + 2)) &&
             is_one_of({"plan", "prepare", "study", "revise"}, lower_word_at(tokens, i + 3))) ||
            (w == "tips" && i > 0 && is_one_of({"any", "study", "some"}, lower_word_at(tokens, i - 1))))
            advice = true;
    }
};

}  // namespace

// A question that asks for knowledge about statistics rather than a result
// of data, and states no number to work with: how to do it in a program
// ("how do I run a regression in Excel 2019?"), who made a method and when,
// what a term means, which method to choose. No capability answers it,
// however plainly it names one. The version of a program ("Excel 2019",
// "Python 3") is no value.
bool asks_knowledge_not_a_result(const Model& model, Tokens tokens, std::size_t& values) {
    KnowledgeAsk s{tokens, values};
    values = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        // "an int[] array": brackets with nothing in them are code.
        if (t.kind == QuestionTokenKind::List && (t.text == "[]" || t.text == "()")) continue;
        // The numbers of code a program is asked about are its arguments, no values.
        if (t.kind == QuestionTokenKind::List) {
            if (!(s.software && s.call)) return false;
            values = 0;
            return true;
        }
        // A number is a value unless it is the version of a program named right before it.
        // "error code 0x80070005" names a code, no value.
        if (t.kind == QuestionTokenKind::Number && i > 0 && is_one_of({"code", "codes"}, lower_word_at(tokens, i - 1))) continue;
        if (t.kind == QuestionTokenKind::Number && !(i > 0 && s.software_at(i - 1))) s.count_value_at(i);
        const std::string_view w = lower_word_at(tokens, i);
        if (w.empty()) continue;
        s.reads_programs_history_and_meanings(i, w);
        s.reads_choices_and_meanings(i, w);
        s.reads_advice_on_what_to_do(i, w);
        s.reads_needs_claims_and_purchases(i, w);
        s.reads_worries_worth_and_facts(i, w);
        s.reads_figures_to_look_up(i, w);
        s.reads_care_recommendations_and_the_past(i, w);
    }
    // "In SPSS how do I rename 23 variables?": how to use a program, whatever numbers its setting has.
    if (s.software && s.call && !says_a_statistical_function(model, tokens)) {
        values = 0;
        return true;
    }
    if (s.history || s.means || s.choice || s.why || s.advice || (s.software && (s.trouble || s.how))) return true;
    if (s.past_figure && values == s.dated) return true;
    // "What's the success rate of IVF at 38?": a figure to look up, beside at most an age.
    if (s.success_rate && values <= 1) return true;
    if (s.care && !says_a_lifetime_model(tokens)) return true;
    return values == 0 && ((s.software && (s.how || s.formula)) || s.meaning || s.difference || s.pick);
}

// "Write a short press release about it", "draft an email to the team":
// a request to write a piece of prose asks for no number, whatever
// statistics words the story around it uses.
bool asks_to_write_prose(Tokens tokens) {
    static constexpr std::string_view kWriting[] = {"write", "draft", "compose", "make", "create", "plan", "word", "phrase", "wording"};
    static constexpr std::string_view kProse[] = {"release", "letter",  "email",  "e-mail", "poem",    "essay",
                                                  "story",   "speech",  "post",   "tweet",  "caption", "slogan",
                                                  "article", "blog",    "song",   "joke",   "message", "invitation",
                                                  "apology", "limerick", "haiku", "paragraph", "query", "script",
                                                  "program", "function", "macro", "regex", "timetable", "rota",
                                                  "itinerary", "schedule", "memo", "notice", "announcement",
                                                  "correction"};
    auto in = [](std::span<const std::string_view> list, std::string_view w) {
        return std::find(list.begin(), list.end(), w) != list.end();
    };
    // "is it 'the bilge has been pumped out' or 'the bilge was pumped out'?": which wording is right.
    auto quote = [&](std::size_t i) { return is_quote_mark(tokens, i); };
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i)
        if (tokens[i].lower == "or" && quote(i - 1) && quote(i + 1)) return true;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i]) || !in(kWriting, tokens[i].lower)) continue;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 4 && is_word(tokens[k]); ++k)
            if (in(kProse, tokens[k].lower)) return true;
    }
    return false;
}

// Whether the question says one of the capability's names of several words
// as written ("z critical value", "standard error of the mean"), when the
// name is no pair of everyday words ("standard error" is also a stream).
bool says_name_phrase(const Model& model, Tokens tokens, const Reading& top) {
    const Procedure* p = find_capability(model.pack.procedures, top.key);
    if (!p) return false;
    WordSet own;
    for (const std::string& w : phrase_words(p->name)) own.insert(normalize_word(w));
    std::vector<std::string> said;
    for (const QuestionToken& t : tokens)
        if (is_word(t))
            for (const std::string& part : split_at(without_apostrophes(t.lower), '-'))
                if (!part.empty()) said.push_back(normalize_word(part));
    auto says = [&](const std::string& text) {
        std::vector<std::string> words;
        for (const std::string& w : phrase_words(text)) words.push_back(normalize_word(w));
        if (words.size() < 2) return false;
        std::size_t content = 0;
        bool uncommon = false;
        static constexpr std::string_view kJoining[] = {"of", "the", "a", "an", "and", "or", "in", "for", "to", "on", "at", "by", "with"};
        std::size_t of_name = 0;
        for (const std::string& w : words) {
            if (std::find(std::begin(kJoining), std::end(kJoining), w) != std::end(kJoining)) continue;
            ++content;
            if (own.contains(w)) ++of_name;
            uncommon = uncommon || (char_count(w) >= 3 && !is_everyday_word(w) && !is_stop_word(w));
        }
        // Two words of the capability's own name at least: "most common" says no mode.
        if (content < 2 || of_name < 2 || (!uncommon && content < 3)) return false;
        return std::search(said.begin(), said.end(), words.begin(), words.end()) != said.end();
    };
    return says(p->name) || std::any_of(p->keywords.begin(), p->keywords.end(), says);
}

// "What fraction of test-takers score below 420?", "what's the chance I get
// no comments": the asked words are an everyday name of a chance.
bool asks_a_chance(Tokens tokens) {
    const std::vector<std::string> asked = asked_quantity_words(tokens);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const std::string w = normalize_word(asked[i]);
        if (is_stop_word(w) || is_generic_data_word(w)) continue;
        // "the percentage increase" from one price to another is a change, no share.
        if ((w == "percentage" || w == "percent") && i + 1 < asked.size() &&
            is_one_of({"increase", "decrease", "change", "rise", "drop", "fall", "growth", "difference"}, asked[i + 1]))
            return false;
        return w == "chance" || w == "likely" || w == "likelihood" || w == "probability" || w == "fraction" ||
               w == "proportion" || w == "percentage" || w == "odds";
    }
    return false;
}

// "out of 150 men 48 said yes, and out of 160 women 66", "12 of 40 and 9 of
// 35": two counts of a whole or more are data of shares; "a 95% interval",
// "at the 90 percent confidence": a level of confidence before its interval.
bool states_counts_or_a_level(Tokens tokens) {
    auto number = [&](std::size_t k) { return k < tokens.size() && tokens[k].kind == QuestionTokenKind::Number; };
    auto word = [&](std::size_t k, std::string_view w) { return k < tokens.size() && is_word(tokens[k]) && tokens[k].lower == w; };
    std::size_t counts = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (word(i, "out") && word(i + 1, "of") && number(i + 2)) ++counts;
        else if (number(i) && word(i + 1, "of") && number(i + 2) && tokens[i].value <= tokens[i + 2].value) ++counts;
        const std::size_t after = number(i) && i + 1 < tokens.size() && tokens[i + 1].text == "%" ? i + 2
                                  : number(i) && word(i + 1, "percent")                         ? i + 2
                                                                                                : 0;
        if (after && (word(after, "interval") || word(after, "confidence")) && tokens[i].value >= 50 &&
            tokens[i].value < 100)
            return true;
    }
    return counts >= 2 || (counts == 1 && says_significance(tokens));
}

// "4 or more teams", "6 or fewer right": a tail of a count.
bool asks_a_count_tail(Tokens tokens) {
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i)
        if (tokens[i].kind == QuestionTokenKind::Number && lower_word_at(tokens, i + 1) == "or" &&
            is_one_of({"more", "fewer", "less", "over", "under"}, lower_word_at(tokens, i + 2)))
            return true;
    return false;
}

// Whether the question writes at least so many numbers.
bool states_values(Tokens tokens, std::size_t at_least) {
    return static_cast<std::size_t>(std::count_if(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
               return t.kind == QuestionTokenKind::Number;
           })) >= at_least;
}

// "Is it likely that the band tours again?", "what are the odds that we win
// the league?", "how likely is it that my boss agrees?": a chance asked of
// a single future event, with no coin, die, rate, share or distribution to
// work it out from, is a forecast, not a probability question. When the best
// reading explains little of its few numbers (places none of them, or one
// while needing three inputs more: "... they weigh cabin bags? mine is 11
// kg", "my committee reads all 312 pages"), the numbers describe the event,
// not a distribution to work from.
bool asks_a_forecast(const Model& model, Tokens tokens, bool numbers_explain_little) {
    bool asked = false;
    std::size_t numbers = 0;
    // "the probability of a 51% attack ever happening": a share that names
    // the event is no chance to work from.
    bool ever = false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        if (lower_word_at(tokens, i) == "ever" && is_one_of({"happen", "happening", "happens", "occur", "occurring"}, lower_word_at(tokens, i + 1)))
            ever = true;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        if (t.kind == QuestionTokenKind::List || (t.text == "%" && !ever)) return false;
        // "kick-off at 3": an hour of the day sets the scene.
        const bool hour = t.kind == QuestionTokenKind::Number && i > 0 && lower_word_at(tokens, i - 1) == "at" &&
                          t.value >= 1 && t.value <= 12 && t.value == std::floor(t.value) &&
                          (i + 1 == tokens.size() || !is_word(tokens[i + 1]) ||
                           is_one_of({"pm", "am", "o'clock", "oclock", "tomorrow", "today", "tonight", "on", "this", "next"},
                                     lower_word_at(tokens, i + 1)));
        if (t.kind == QuestionTokenKind::Number && !hour && ++numbers > 2) return false;
    }
    if (says_numbers_in_words(tokens)) return false;
    // "4 or more teams", "6 or fewer right": a tail of a count, worked out from a rate or a share.
    if (asks_a_count_tail(tokens)) return false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w.empty()) continue;
        // "the probability the government calls an election": a probability
        // without a number to work from is a forecast as a chance is.
        if (w.starts_with("probabil") || w.starts_with("probabl")) {
            // "is there any probability the council lets us run 8 more": a hope, not a model.
            const bool any = i >= 3 && lower_word_at(tokens, i - 1) == "any" && lower_word_at(tokens, i - 2) == "there" &&
                             lower_word_at(tokens, i - 3) == "is";
            if (numbers > (numbers_explain_little ? 2 : ever || any ? 1 : 0)) return false;
            asked = true;
            continue;
        }
        // Words of a setting a chance is worked out from.
        if (class_has_word(model, "forecast_setting", w) ||
            (!numbers_explain_little && class_has_word(model, "forecast_setting_failure", w)))
            return false;
        if (w == "likely" && (is_one_of({"how", "is", "more", "less", "it"}, lower_word_at(tokens, i - 1)) || is_one_of({"that", "to"}, lower_word_at(tokens, i + 1))))
            asked = true;
        // "the odds that we win", "what are my odds of ...", "the chance my claim gets turned down".
        if (is_one_of({"odds", "chances", "chance"}, w) &&
            (is_one_of({"that", "my", "our", "your", "his", "her", "their"}, lower_word_at(tokens, i + 1)) ||
             (is_one_of({"the", "my", "our", "your"}, lower_word_at(tokens, i - 1)) && lower_word_at(tokens, i - 2) == "are")))
            asked = true;
    }
    return asked;
}

// "my car fails its MOT with a 12mm chip", "a 3-inch crack": the one
// number of the question sizes a thing, as an adjective does, and is no value
// a chance is worked out from.
bool sizes_the_thing_asked_about(Tokens tokens) {
    static constexpr std::string_view kSizes[] = {"mm", "cm", "m", "km", "inch", "in", "ft", "foot", "metre", "meter",
                                                  "kg", "g", "lb", "oz", "litre", "liter", "ml", "gallon", "tonne", "ton"};
    std::size_t numbers = 0, sized = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != QuestionTokenKind::Number) continue;
        ++numbers;
        std::size_t unit = i + 1;
        if (unit < tokens.size() && tokens[unit].text == "-" && !tokens[unit].space_before) ++unit;
        if (i > 0 && is_one_of({"a", "an"}, lower_word_at(tokens, i - 1)) && is_one_of(kSizes, lower_word_at(tokens, unit)) &&
            !lower_word_at(tokens, unit + 1).empty() && !is_one_of({"of", "per", "or", "and", "to"}, lower_word_at(tokens, unit + 1)))
            ++sized;
    }
    return numbers == 1 && sized == 1;
}

// "P(a post brings a booking) = 0.12", "P(X = 3)": a chance in the notation of probability.
bool writes_probability_notation(Tokens tokens) {
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        if (tokens[i].text == "P" && tokens[i + 1].text.starts_with("(") && !tokens[i + 1].space_before) return true;
    return false;
}

// "fair die, probability the first six comes on the 4th throw?", "the chance
// that the first buyer is the 5th person I see": when a first success comes,
// asked as a chance, is a geometric probability in everyday words.
bool asks_when_a_first_success_comes(Tokens tokens) {
    static constexpr std::string_view kTries[] = {"try", "attempt", "roll", "throw", "spin", "toss", "draw", "go", "turn",
                                                  "call", "day", "press", "shot", "pick", "person", "house", "visit", "week"};
    if (!says_any_word(tokens, {"chance", "chances", "probability", "odds", "likely"})) return false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (lower_word_at(tokens, i) != "first") continue;
        for (std::size_t k = i + 2; k < tokens.size() && k <= i + 10; ++k) {
            const std::string_view w = lower_word_at(tokens, k);
            // "on the 4th throw", "the third spin", "roll number 4".
            if (is_later_ordinal_word(w) || (tokens[k].kind == QuestionTokenKind::Number && is_ordinal_suffix(tokens, k + 1)))
                return true;
            if (is_one_of(kTries, w) && lower_word_at(tokens, k + 1) == "number" && k + 2 < tokens.size() &&
                tokens[k + 2].kind == QuestionTokenKind::Number)
                return true;
        }
    }
    return false;
}

// "What do I need on the fourth test to bring my average up to 75?", "how
// many more do we have to close by Friday?", "how many points do we need in
// the last round?": what is still needed to reach a target is arithmetic on
// the numbers so far, however many are listed.
// "how many more ... for each extra degree", "... per hour of sun": more for
// every unit of another measure is the slope of a relation, no target to reach.
bool asks_more_for_each_unit(Tokens tokens, std::size_t from) {
    for (std::size_t k = from; k < tokens.size() && !is_one_of({".", "?", "!"}, std::string_view(tokens[k].text)); ++k) {
        const std::string_view w = lower_word_at(tokens, k);
        if (w == "per") return true;
        if (is_one_of({"for", "with", "by"}, w) && is_one_of({"each", "every"}, lower_word_at(tokens, k + 1))) return true;
    }
    return false;
}

bool asks_what_is_needed_to_reach_a_target(Tokens tokens) {
    // Levels and shares ("80% power", "a margin of 0.03") belong to a sample size.
    for (const QuestionToken& t : tokens)
        if (t.text == "%" || (t.kind == QuestionTokenKind::Number && t.value != std::floor(t.value))) return false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w == "how" && lower_word_at(tokens, i + 1) == "many" && lower_word_at(tokens, i + 2) == "more")
            return !asks_more_for_each_unit(tokens, i + 3);
        if (!is_one_of({"need", "needed"}, w)) continue;
        // "... need on the fourth one", "... in the last round", "... for the final exam".
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 6; ++k) {
            if (!is_one_of({"on", "in", "for", "from"}, lower_word_at(tokens, k)) || !is_one_of({"the", "my", "our"}, lower_word_at(tokens, k + 1))) continue;
            if (is_one_of({"next", "last", "final", "remaining", "fourth", "fifth", "sixth", "third", "second", "other"}, lower_word_at(tokens, k + 2)))
                return true;
        }
    }
    return false;
}

// "the area of a triangle with base 14 cm", "the average value of f(x) =
// x^2 on [0, 3]", "the c of the mean value theorem": geometry of a shape
// and calculus of a function written out are mathematics, whatever
// statistics words they share.
bool asks_geometry_or_calculus(Tokens tokens) {
    static constexpr std::string_view kShapes[] = {"triangle", "circle",  "rectangle", "cylinder", "sphere",
                                                   "cone",     "trapezium", "trapezoid", "parallelogram", "rhombus",
                                                   "hexagon",  "pentagon", "polygon",  "cube",     "prism"};
    static constexpr std::string_view kMeasures[] = {"area", "perimeter", "volume", "circumference", "hypotenuse",
                                                     "radius", "diameter", "angle", "angles", "length", "sides",
                                                     "vertices", "vertex", "median", "medians", "centroid", "altitude", "altitudes",
                                                     "bisector", "bisectors"};
    static constexpr std::string_view kCalculus[] = {"theorem",   "derivative", "integral",  "integrate", "differentiate",
                                                     "tangent",   "value",      "stationary", "turning",   "inflection",
                                                     "concave",   "concavity",  "extrema",   "extremum",  "asymptote",
                                                     "asymptotes", "domain",     "roots",     "zeros"};
    bool shape = false, measure = false, calculus = false, function = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        if (is_word(t)) {
            shape = shape || is_one_of(kShapes, t.lower);
            measure = measure || is_one_of(kMeasures, t.lower);
            calculus = calculus || is_one_of(kCalculus, t.lower);
            // "the critical points of f": where a function's slope is zero, not a critical value.
            calculus = calculus || (t.lower == "critical" && i + 1 < tokens.size() &&
                                    is_one_of({"point", "points", "numbers"}, tokens[i + 1].lower));
            // "f′(2)", "g'(x)": a derivative written with its prime (what follows may be read as an item number).
            if (char_count(t.lower) == 1 && i + 1 < tokens.size() && !tokens[i + 1].space_before &&
                is_one_of({"'", "\u2032", "\u2033"}, std::string_view(tokens[i + 1].text)))
                calculus = true;
        }
        // "f(x) = x^3", "g(x) = ...", "y = x^2": a function of x written with a power of x.
        std::size_t body = 0;
        if (is_one_of({"f", "g", "h"}, t.lower) && i + 4 < tokens.size() && tokens[i + 1].text == "(" && tokens[i + 2].lower == "x" &&
            tokens[i + 3].text == ")" && tokens[i + 4].text == "=")
            body = i + 5;
        if (t.lower == "y" && i + 2 < tokens.size() && tokens[i + 1].text == "=" && tokens[i + 2].lower.starts_with("x")) body = i + 2;
        for (std::size_t k = body; body > 0 && k < tokens.size() && k <= body + 3; ++k)
            if (tokens[k].text == "^" || tokens[k].text.find("\u00b2") != std::string::npos ||
                tokens[k].text.find("\u00b3") != std::string::npos)
                function = true;
        // "the area under y = x^2 from 0 to 3": an integral, beside a function written.
        if (is_word(t) && t.lower == "under" && i > 0 && tokens[i - 1].lower == "area") calculus = true;
    }
    // "a gate 3.6 m wide and 1.2 m high: how long is the diagonal brace?": Pythagoras.
    const bool diagonal = says_any_word(tokens, {"diagonal", "diagonally"});
    const bool sized =
        says_any_word(tokens, {"wide", "width"}) && says_any_word(tokens, {"high", "height", "tall", "long", "deep"});
    // "the slope of the line through (2, 5) and (6, 17)": two points fix a line exactly.
    std::size_t points = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = tokens[i].text;
        if (tokens[i].kind == QuestionTokenKind::List && t.starts_with("(") && std::count(t.begin(), t.end(), ',') == 1) ++points;
        if (t == "(" && i + 4 < tokens.size() && tokens[i + 1].kind == QuestionTokenKind::Number && tokens[i + 2].text == "," &&
            tokens[i + 3].kind == QuestionTokenKind::Number && tokens[i + 4].text == ")")
            ++points;
    }
    const bool two_points = points == 2 && says_any_word(tokens, {"line", "slope", "gradient", "distance", "midpoint"});
    return (shape && measure) || (function && calculus) || (diagonal && sized) || two_points;
}

// "Make r the subject of V = (4/3)πr^3", "the next number in 2, 6, 12, 20",
// "the lowest common denominator", "a remainder of 1 when divided by 2, 3,
// 4": school algebra and number work, whatever list it writes, unless it
// names a statistic.
bool asks_school_algebra(Tokens tokens) {
    static constexpr std::string_view kAlgebra[] = {
        "substitute", "simplify", "factorise", "factorize", "quadratic", "polynomial",
        "remainder", "sequence", "sequences", "tangent", "gradient", "subject", "divisible", "lcm", "hcf", "gcd"};
    static constexpr std::string_view kStatistic[] = {
        "mean", "average", "median", "mode", "variance", "deviation", "sd", "probability", "regression", "correlation",
        "test", "interval", "percentile", "quartile", "distribution", "outlier", "outliers", "range", "spread", "critical",
        "df", "freedom", "alpha", "tail"};
    bool algebra = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w.empty()) continue;
        if (is_one_of(kStatistic, w)) return false;
        // "make r the subject of", not "the subjects of a study".
        if (w == "subject" && !(i >= 2 && lower_word_at(tokens, i - 1) == "the" && lower_word_at(tokens, i - 3) == "make")) continue;
        if (is_one_of(kAlgebra, w)) algebra = true;
        if (is_one_of({"next", "nth"}, w) && is_one_of({"number", "term", "terms"}, lower_word_at(tokens, i + 1))) algebra = true;
        // "Are 4/10 and 14/35 in proportion?"
        if (w == "proportion" && lower_word_at(tokens, i - 1) == "in" && (i + 1 == tokens.size() || tokens[i + 1].text == "?") &&
            is_one_of({"are", "is"}, lower_word_at(tokens, 0)))
            algebra = true;
        // "3:5 is in the same proportion as x:40".
        if (w == "same" && is_one_of({"proportion", "ratio"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 2) == "as")
            algebra = true;
        // "the 20th term of 7, 11, 15, ...".
        if (w == "term" && is_ordinal_suffix(tokens, i - 1)) algebra = true;
        // "the lowest common denominator", not an F ratio's denominator df.
        if (w == "denominator" && lower_word_at(tokens, i - 1) == "common") algebra = true;
        if (w == "scale" && says_any_word(tokens, {"map"})) algebra = true;
    }
    return algebra;
}

// "the root mean square of a 325 V peak", "the elasticity from $4 to $5",
// "R = 1.5 kΩ and C = 22 nF": words only physics, chemistry, engineering or
// economics use name a problem of their own.
bool says_a_science_word(const SearchIndex& index, Tokens tokens) {
    static constexpr std::string_view kScience[] = {
        "voltage", "volts", "resistor", "resistors", "capacitor", "capacitors", "capacitance", "inductance", "inductor",
        "wavelength", "momentum", "torque", "acceleration", "velocity", "elasticity", "enthalpy", "molar", "moles",
        "molarity", "kinetic", "ohm", "ohms", "longitude", "latitude", "newtons", "joules", "bending", "refraction",
        "friction", "bohr", "orbit", "orbital", "hydrogen", "oxygen", "propane", "methane", "combustion", "perihelion",
        "aphelion", "isotope", "isotopes", "compass", "magnetic", "op-amp", "redshift", "galaxy", "luminosity",
        "brightness", "parsec", "parsecs", "depreciation", "depreciate", "depreciated", "depreciating", "amortization", "amortisation", "salvage", "meantone", "mean-tone",
        "equal-tempered", "semitone", "semitones", "handicap", "megawatts", "kilowatts", "horsepower", "humidity", "dew",
        "equity", "cofounders", "carbon-14", "first-order", "second-order", "ghz", "mhz", "amps", "amperes", "force", "forces", "wheelbase", "watts", "restitution", "thermal", "expand", "expands", "expansion", "leverage", "leveraged", "gravity", "gravitational", "ftse", "nasdaq",
        // Named equations of other subjects.
        "drake", "arrhenius", "nernst", "henderson-hasselbalch", "hasselbalch", "navier-stokes", "schrodinger",
        "schrödinger", "black-scholes", "michaelis-menten", "michaelis", "haversine", "pythagoras", "pythagorean", "ladder", "break-even", "breakeven",
        // Genetics and knitting.
        "dna", "genome", "chromosome", "chromosomes", "ribbing", "purl", "purlwise", "knitwise", "crochet",
        // Music and sound.
        "decibel", "decibels", "db", "fortissimo", "pianissimo", "crotchet", "crotchets", "quaver", "quavers", "metronome", "tempo"};
    // A model of that subject names the word itself ("the force on a mass").
    auto own = [&](std::string_view w) {
        return std::binary_search(index.naming_words.begin(), index.naming_words.end(), normalize_word(w));
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (is_one_of(kScience, lower_word_at(tokens, i)) && !own(lower_word_at(tokens, i))) return true;
        // "how fast is it going when it hits the ground": a falling body.
        if (is_one_of({"hits", "hit", "hitting"}, lower_word_at(tokens, i)) && lower_word_at(tokens, i + 1) == "the" &&
            is_one_of({"ground", "floor", "water", "deck"}, lower_word_at(tokens, i + 2)))
            return true;
        if (is_one_of({"freefall", "free-fall"}, lower_word_at(tokens, i)) ||
            (lower_word_at(tokens, i) == "free" && lower_word_at(tokens, i + 1) == "fall") ||
            (lower_word_at(tokens, i) == "terminal" && lower_word_at(tokens, i + 1) == "velocity"))
            return true;
        // "6/8 and 3/4 time": a time signature.
        if (lower_word_at(tokens, i) == "time" && i >= 3 && tokens[i - 1].kind == QuestionTokenKind::Number &&
            tokens[i - 2].text == "/" && tokens[i - 3].kind == QuestionTokenKind::Number && !tokens[i - 1].space_before &&
            !tokens[i - 2].space_before && is_one_of({"2", "4", "8", "16"}, tokens[i - 1].text) &&
            lower_word_at(tokens, i + 1) != "of")
            return true;
        // "factor of safety if the yield strength is 250 MPa", "a safety factor of 2".
        if ((lower_word_at(tokens, i) == "factor" && lower_word_at(tokens, i + 1) == "of" &&
             is_one_of({"safety", "saftey"}, lower_word_at(tokens, i + 2))) ||
            (is_one_of({"safety", "saftey"}, lower_word_at(tokens, i)) && is_one_of({"factor", "factors"}, lower_word_at(tokens, i + 1))))
            return true;
        // "how many units to break even".
        if (is_one_of({"break", "breaking"}, lower_word_at(tokens, i)) && lower_word_at(tokens, i + 1) == "even") return true;
        // "carbon-14", "uranium-238": an isotope.
        if (is_one_of({"carbon", "uranium", "iodine", "cobalt", "radium", "strontium", "caesium", "cesium", "potassium"},
                      lower_word_at(tokens, i)) &&
            i + 2 < tokens.size() && tokens[i + 1].text == "-" && tokens[i + 2].kind == QuestionTokenKind::Number)
            return true;
    }
    return false;
}

// "4, 6 and 12 ohms wired in parallel: the equivalent resistance?": a
// circuit's value, unless a chance of working or failing is asked of it.
bool asks_a_circuit_value(Tokens tokens) {
    if (says_any_word(tokens, {"reliability", "reliable", "probability", "chance", "chances", "fail", "fails", "failure",
                               "failures", "work", "works", "working"}))
        return false;
    const bool circuit = says_any_word(tokens, {"ohm", "ohms", "resistor", "resistors", "capacitor", "capacitors",
                                                "inductor", "inductors", "kilohms", "farads", "microfarads"});
    bool equivalent = false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        if (is_one_of({"equivalent", "total", "combined", "effective"}, lower_word_at(tokens, i)) &&
            is_one_of({"resistance", "capacitance", "inductance"}, lower_word_at(tokens, i + 1)))
            equivalent = true;
    return equivalent || (circuit && says_any_word(tokens, {"parallel", "series"}));
}

// "the fewest weighings to find the fake coin", "knights and knaves",
// "how many squares on a chessboard": a puzzle of logic or counting,
// unless a chance is asked of it.
bool asks_a_puzzle(Tokens tokens) {
    if (says_any_word(tokens, {"probability", "chance", "chances", "odds", "likely", "expected", "random", "randomly"})) return false;
    return says_any_word(tokens, {"knaves", "knave", "chessboard", "riddle"}) ||
           (says_any_word(tokens, {"weighings"}) && says_any_word(tokens, {"coin", "coins", "fake", "counterfeit", "balls"}));
}

}  // namespace asking

}  // namespace qv
