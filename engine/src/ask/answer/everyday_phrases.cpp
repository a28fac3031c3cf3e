// Everyday phrases: statistics words used in their everyday senses, and
// terms of other subjects.
#include "ask/answer/asking.h"

#include <optional>

namespace qv {

namespace asking {

namespace {

// One word of a question with the words around it, read for an everyday sense.
struct PhraseAt {
    const Model& model;
    Tokens tokens;
    std::size_t i;
    std::string_view w, next, prev;

    // The word before, stepping over one possessive or article ("build my confidence").
    std::string_view before(std::size_t k) const {
        if (k == 0) return std::string_view();
        if (k >= 2 && is_one_of({"my", "your", "his", "her", "our", "their", "some", "more", "the", "a"}, lower_word_at(tokens, k - 1))) return lower_word_at(tokens, k - 2);
        return lower_word_at(tokens, k - 1);
    }
    // Whether one of the words stands within the next few words.
    bool soon(std::size_t k, std::size_t span, std::initializer_list<std::string_view> list) const {
        return says_word_within(tokens, k + 1, k + span, list);
    }
    // Whether one of the words stands within the few words before.
    bool lately(std::size_t k, std::size_t span, std::initializer_list<std::string_view> list) const {
        for (std::size_t j = k >= span ? k - span : 0; j < k; ++j)
            if (is_one_of(list, lower_word_at(tokens, j))) return true;
        return false;
    }
    // Whether a word of the model's class stands within the next few words.
    bool soon_of(std::size_t k, std::size_t span, std::string_view word_class) const {
        for (std::size_t j = k + 1; j < tokens.size() && j <= k + span; ++j)
            if (class_has_word(model, word_class, lower_word_at(tokens, j))) return true;
        return false;
    }
    // How many numbers the question states.
    std::ptrdiff_t numbers() const {
        return std::count_if(tokens.begin(), tokens.end(), [](const QuestionToken& t) { return t.kind == QuestionTokenKind::Number; });
    }
    // "a shorter range than 4G" from its comparative at j: how far a thing
    // reaches, both words of it everyday.
    bool reach_compared_at(std::size_t j) const {
        return is_one_of({"shorter", "longer", "better", "worse", "bigger", "greater", "wider"}, lower_word_at(tokens, j)) &&
               lower_word_at(tokens, j + 1) == "range" && lower_word_at(tokens, j + 2) == "than";
    }

    // A thing shared out, a pool to swim in, a road's median. Each gives its answer, or none to read on.
    std::optional<bool> shares_out_or_names_a_place() const {
        // "how is the weight distributed between the two wheels": shared out,
        // unless a distribution's shape or its bounds are said ("uniformly
        // distributed between 0 and 1").
        if (w == "distributed" && is_one_of({"between", "among", "amongst", "across", "evenly", "equally"}, next))
            return !class_has_word(model, "distribution_shape_adverbs", prev) &&
                   !(i + 2 < tokens.size() && tokens[i + 2].kind == QuestionTokenKind::Number);
        // "how should I distribute the weight on the bar": shared out, not a distribution.
        if (w == "distribute" || w == "distributing")
            return soon(i, 3, {"weight", "weights", "load", "loads", "workload", "pressure", "heat", "money", "funds", "tasks", "chores",
                               "leaflets", "flyers", "seeds", "fertiliser", "fertilizer", "presents"});
        // "a public pool", "the pool table": a pool to swim in or play on, not variances pooled.
        // "the learner pool ... chlorine", "pool swimming": water to swim in, by the question's other words.
        if (w == "pool") {
            if (is_one_of({"variance", "variances", "sd", "sds", "estimate", "estimates", "the", "their", "them", "these", "those",
                           "all", "both", "data", "together", "results", "samples", "groups"},
                          next))
                return false;
            static constexpr std::string_view kWater[] = {"swimming", "swim", "swimmers", "chlorine", "litres", "liters",
                                                          "gallons", "gallon", "saltwater", "lengths", "lanes", "lane", "tiles", "lifeguard",
                                                          "lifeguards", "shallow", "hypochlorite", "ph", "diving", "garmin"};
            // A noun after any word but one that makes it a verb ("to pool", "should we pool").
            return (i > 0 && is_word(tokens[i - 1]) &&
                    !is_one_of({"to", "i", "we", "you", "they", "should", "can", "could", "would", "then", "and", "or", "not", "please",
                                "we'll", "i'll", "and/or", "shall", "must", "may", "might", "did", "do", "does"},
                               prev)) ||
                   std::any_of(tokens.begin(), tokens.end(),
                               [](const QuestionToken& t) { return is_word(t) && is_one_of(kWater, t.lower); });
        }
        // "the median strip", "the road's median is 2.5 m wide".
        if (w == "median")
            return is_one_of({"nerve", "nerves", "strip", "barrier", "reservation", "lane"}, next) ||
                   is_one_of({"road's", "road", "highway", "highway's", "motorway", "freeway", "roadway", "grass", "central"}, prev) ||
                   soon(i, 6, {"wide", "width", "lanes", "lane", "kerb", "curb"}) ||
                   // "planting trees along the median on Route 9".
                   (lately(i, 3, {"along", "across", "crossed", "mow", "mowing", "planting", "planted"}) &&
                    !soon(i, 1, {"of"})) ||
                   (next == "on" && soon(i, 4, {"route", "road", "highway", "motorway", "freeway", "street", "avenue", "interstate",
                                                "carriageway", "dual"}));
        return std::nullopt;
    }
    // A chance of one's own life or thing, a price, what a thing stands for, odds as a saying. Each gives its answer, or none to read on.
    std::optional<bool> asks_a_chance_of_ones_own() const {
        // "whats the odds of having twins if my mum was a twin": a chance of one's
        // own life, with no counts or rates to work from.
        if (is_one_of({"odds", "chance", "chances"}, w) && next == "of" &&
            is_one_of({"having", "getting", "being", "me", "us", "catching"}, lower_word_at(tokens, i + 2)) && numbers() == 0 &&
            !soon(i, 12, {"coin", "coins", "die", "dice", "card", "cards", "deck", "ball", "balls", "six", "sixes", "heads", "tails"}))
            return true;
        // "the probability my old Bernina 830 just needs a belt": a guess about
        // one's own thing, whose only number, if any, is a model's.
        if (is_one_of({"probability", "odds", "chance", "chances"}, w) &&
            (next == "my" || (next == "that" && lower_word_at(tokens, i + 2) == "my"))) {
            // A name inside a sentence right before the number ("my old Bernina 830").
            auto after_a_name = [&] {
                const auto k = static_cast<std::size_t>(
                    std::find_if(tokens.begin(), tokens.end(), [](const QuestionToken& t) { return t.kind == QuestionTokenKind::Number; }) -
                    tokens.begin());
                return k > 1 && is_word(tokens[k - 1]) && std::isupper(static_cast<unsigned char>(tokens[k - 1].text[0])) &&
                       !tokens[k - 2].text.empty() && tokens[k - 2].text != "." && tokens[k - 2].text != "?";
            };
            const auto count = numbers();
            if (count == 0 || (count == 1 && after_a_name())) return true;
        }
        // "what odds are the bookies giving", "the odds a dealer takes an offer
        // 10% under sticker": a price, not a chance worked out from data.
        if (is_one_of({"odds", "chance", "chances"}, w) &&
            (soon(i, 6, {"bookies", "bookie", "bookmakers", "bookmaker", "betfair"}) ||
             (numbers() <= 1 && soon(i, 10, {"sticker", "asking", "offer", "haggle", "discount"}))))
            return true;
        // "the significance of 108 beads on a mala": what a thing stands for.
        if (w == "significance" && next == "of" && numbers() <= 1 &&
            !soon_of(i, 12, "significance_words"))
            return true;
        // "odds and ends", "at odds with".
        // "turn 11/4 odds into decimal odds": a bookmaker's price.
        if (w == "odds")
            return (next == "and" && lower_word_at(tokens, i + 2) == "ends") || (prev == "at" && next == "with") ||
                   soon(i, 4, {"decimal", "fractional"}) || lately(i, 4, {"decimal", "fractional", "betting", "bookmaker", "bookie"}) ||
                   // "my pot odds" at poker; "beating the odds", "against all odds".
                   prev == "pot" || prev == "against" ||
                   (is_one_of({"the", "all"}, prev) &&
                    is_one_of({"beat", "beats", "beating", "beaten", "against", "defy", "defying", "defied"}, lower_word_at(tokens, i - 2)));
        // "courts normally start at 10": as a rule, unless a distribution is said.
        if (w == "normally")
            return !is_one_of({"distributed", "distribution", "distributions", "shaped", "spread", "approximated"}, next) &&
                   !is_one_of({"distributed", "spread"}, prev);
        // "what's the distribution like now" of a tree across the world.
        // "a fair distribution of chores between the kids": a sharing out.
        if (w == "distribution" && (prev == "fair" || prev == "unfair" || prev == "even" ||
                                    (next == "of" && soon(i, 3, {"chores", "tasks", "work", "workload", "money", "wealth", "income",
                                                                 "seats", "food", "aid", "leaflets", "presents", "tickets"}))))
            return true;
        if (w == "distribution" && (next == "like" || is_one_of({"geographic", "geographical", "global", "worldwide"}, prev)))
            return true;
        // "Kendal Mint Cake": the town, spelt with one l.
        if (w == "kendal" && tokens[i].text == "Kendal") return true;
        return std::nullopt;
    }
    // Confidence in oneself or a thing, and trials at court or for free. Each gives its answer, or none to read on.
    std::optional<bool> trusts_or_tries() const {
        if (w == "confidence") {
            // "build confidence intervals" is statistics again.
            if (is_one_of({"interval", "intervals", "level", "levels", "limit", "limits", "bound", "bounds", "coefficient"}, next))
                return false;
            // "how much confidence can I put in a 5 day forecast": trust in a thing.
            if (prev == "much" && lower_word_at(tokens, i - 2) == "how" && is_one_of({"can", "should", "do"}, next) &&
                soon(i, 4, {"put", "place"}))
                return true;
            // "how much confidence do you have in your own answers", "confidence in myself".
            for (std::size_t k = i + 1; k < tokens.size() && k <= i + 5; ++k)
                if (is_one_of({"in", "into"}, lower_word_at(tokens, k)) &&
                    is_one_of({"your", "yourself", "you", "myself", "me", "himself", "herself", "themselves", "him", "her", "us"},
                              lower_word_at(tokens, k + 1)))
                    return true;
            return is_one_of({"build", "building", "builds", "get", "getting", "gain", "gaining", "boost", "boosting", "lose", "losing",
                       "lost", "lack", "lacking", "restore", "regain", "grow", "growing", "self"},
                      before(i)) ||
                   // "build up confidence", "build up the confidence to talk", "a confidence man".
                   (prev == "up" && i >= 2 && is_one_of({"build", "building", "builds", "boost", "boosting"}, lower_word_at(tokens, i - 2))) ||
                   (prev == "the" && i >= 3 && lower_word_at(tokens, i - 2) == "up" &&
                    is_one_of({"build", "building", "builds", "boost", "boosting"}, lower_word_at(tokens, i - 3))) ||
                   (next == "to" && is_one_of({"the", "enough", "more", "some", "any"}, prev) && i + 2 < tokens.size() &&
                    is_word(tokens[i + 2]) && !is_one_of({"within", "be"}, lower_word_at(tokens, i + 2))) ||
                   is_one_of({"vote", "trick", "boost", "issues", "man", "men", "trickster", "game"}, next) || prev == "zero" ||
                   (next == "and" && lower_word_at(tokens, i + 2) == "supply") ||
                   (next == "in" && is_one_of({"my", "your", "his", "her", "our", "their", "myself", "yourself"}, lower_word_at(tokens, i + 2))) ||
                   (prev == "of" && i >= 2 && lower_word_at(tokens, i - 2) == "vote") ||
                   (prev == "no" && i >= 3 && lower_word_at(tokens, i - 2) == "of" && lower_word_at(tokens, i - 3) == "vote");
        }
        if (w == "trial" || w == "trials")
            return is_one_of({"free", "time", "court", "jury", "murder"}, prev) ||
                   // "trial and error", "trial and improvement": a way to solve.
                   (next == "and" && is_one_of({"error", "improvement"}, lower_word_at(tokens, i + 2))) ||
                   is_one_of({"period", "version", "subscription", "lesson", "session", "class", "membership"}, next) ||
                   (next == "for" && is_one_of({"the", "a", "an", "our", "my"}, lower_word_at(tokens, i + 2)));
        return std::nullopt;
    }
    // A model text, a specimen, a program's variable, a share of one's own, power at work. Each gives its answer, or none to read on.
    std::optional<bool> names_a_model_a_program_or_power() const {
        // "a sample rate of 44.1 kHz" is audio.
        // "a sample 45-minute class plan", "a sample cover letter": a model to copy.
        // "sample wording for a clause": the model text, and the word that names it.
        static constexpr std::string_view kModelTexts[] = {"wording", "clause", "clauses", "template", "templates"};
        if ((prev == "sample" || prev == "samples") && is_one_of(kModelTexts, w)) return true;
        // "a saliva sample for a DNA test": a specimen, not a sample of data.
        if ((w == "sample" || w == "samples") && is_one_of({"saliva", "urine", "stool", "swab", "dna", "sperm", "semen", "breath"}, prev))
            return true;
        // "which population groups should get the RSV vaccine": people to treat, not a population of data.
        if (w == "population" || w == "populations")
            return soon(i, 8, {"vaccine", "vaccines", "vaccinated", "jab", "jabs", "booster", "boosters", "screening", "screened"});
        // "my power output pushing a sled", "a power cut": physics and the mains.
        // "variable costs", "a variable-rate mortgage".
        if (w == "variable" && is_one_of({"cost", "costs", "rate", "rates", "mortgage", "pricing", "speed", "pay", "annuity"}, next))
            return true;
        // "in a fair test, which variable do you change": a school experiment's.
        if ((w == "variable" || w == "variables") && says_phrase_in_order(tokens, {"fair", "test"})) return true;
        // "variable or fixed rate", "a fixed or variable mortgage".
        if (w == "variable" && ((next == "or" && lower_word_at(tokens, i + 2) == "fixed") || (prev == "or" && lower_word_at(tokens, i - 2) == "fixed")))
            return true;
        // "which variable in .bashrc sets my PATH": a program's.
        if ((w == "variable" || w == "variables") &&
            soon(i, 6, {"bashrc", "zshrc", "path", "env", "shell", "terminal", "script", "javascript", "python", "css"}))
            return true;
        // "his moods are so variable": changeable.
        if (w == "variable" && is_one_of({"so", "very", "quite", "too", "really", "pretty", "extremely", "rather", "wildly"}, prev))
            return true;
        // "an SD card", "the sd slot".
        if (w == "sd" && is_one_of({"card", "cards", "slot", "reader"}, next)) return true;
        // "what proportion of my train fare goes to the railway", "what share of my
        // DNA comes from a grandparent": how a thing is made up, asked without counts.
        // "what proportion of a jet's takeoff weight is fuel" alike.
        if (is_one_of({"proportion", "share", "percentage", "fraction"}, w) && next == "of" &&
            is_one_of({"my", "your", "our", "a", "an"}, lower_word_at(tokens, i + 2)) &&
            soon(i, 10, {"goes", "go", "went", "comes", "come", "came", "is", "are", "keep", "keeps", "take", "takes"}) && numbers() == 0)
            return true;
        // "what proportion of the Camino can you walk in a fortnight": how much of a thing one can do.
        if (w == "proportion")
            for (std::size_t k = i + 2; k + 2 < tokens.size() && k <= i + 8; ++k)
                if (is_one_of({"can", "could"}, lower_word_at(tokens, k)) &&
                    is_one_of({"you", "i", "we"}, lower_word_at(tokens, k + 1)) &&
                    is_one_of({"walk", "cycle", "drive", "swim", "cover", "visit", "see", "read", "finish", "eat", "climb", "sail",
                               "claim", "reclaim", "deduct", "expense"},
                              lower_word_at(tokens, k + 2)))
                    return true;
        // "an environment variable", "solve for the variable": programs and algebra.
        if ((w == "variable" || w == "variables") &&
            (is_one_of({"environment", "global", "local", "static", "shell", "session", "config"}, prev) ||
             (prev == "the" && lower_word_at(tokens, i - 2) == "for" && lately(i - 2, 12, {"solve", "solving"})) ||
             // "what value of the variable makes 5n - 12 = 43 true?"
             (prev == "the" && is_one_of({"makes", "make"}, next))))
            return true;
        // "what power does a 60 kg climber produce": work done in a time.
        if (w == "power" && soon(i, 6, {"produce", "produces", "generate", "generates", "develop", "develops", "deliver", "delivers",
                                        "consume", "consumes", "draw", "draws"}))
            return true;
        if (w == "power")
            return is_one_of({"output", "outage", "outages", "cut", "cuts", "station", "stations", "plant", "supply", "bank",
                              "banks", "tool", "tools", "steering", "nap", "naps", "ballad", "couple", "word", "words",
                              "shower", "washer", "hour", "lines", "line", "socket", "sockets", "cable", "cord", "button", "bill", "bills"},
                             next) ||
                   is_one_of({"horse", "solar", "wind", "nuclear", "electric", "engine", "staying", "purchasing", "buying", "super", "will"},
                             prev) ||
                   // "the power of my reading glasses", "boost the power of my wifi signal".
                   (next == "of" && soon(i, 5, {"glasses", "lens", "lenses", "wifi", "wi-fi", "signal", "router", "engine", "battery",
                                                "magnifier", "telescope", "binoculars", "microscope", "microwave", "amp", "amplifier",
                                                "speaker", "speakers", "kettle", "hoover", "vacuum"}));
        if (w == "sample" || w == "samples")
            return prev == "free" ||
                   is_one_of({"menu", "paper", "papers", "sale", "rate", "letter", "letters", "contract"}, next) ||
                   is_one_of(kModelTexts, next) ||
                   (prev == "a" && soon(i, 7, {"plan", "plans", "letter", "email", "workout", "schedule", "essay", "cv", "resume",
                                               "diet", "routine", "contract", "itinerary", "speech", "timetable"}));
        return std::nullopt;
    }
    // Survival, tails, regression, normal, significant and variance in everyday senses. Each gives its answer, or none to read on.
    std::optional<bool> says_a_result_word_in_its_everyday_sense() const {
        // "the 5-year survival rate for stage 2 melanoma" is a figure to look up.
        if (w == "survival")
            return is_one_of({"tips", "kit", "guide", "film", "films", "movie", "movies", "skills", "game", "games", "mode", "horror",
                       "instinct", "instincts", "show", "shows"},
                      next) ||
                   (is_one_of({"rate", "rates"}, next) && is_one_of({"for", "of"}, lower_word_at(tokens, i + 2)));
        // "off the tail lift", "a tail light out": parts of a vehicle or an animal.
        if (w == "tail" || w == "tails")
            return is_one_of({"lift", "lifts", "light", "lights", "fin", "fins", "feathers", "wind", "winds", "rotor", "gate", "board",
                              "pipe", "docking"},
                             next);
        if (w == "regression") {
            if (is_one_of({"sleep", "toddler", "age", "baby", "infant", "into"}, prev)) return true;
            // "regression testing", "our regression test suite": software.
            if (is_one_of({"test", "tests", "testing", "suite", "suites", "bug", "bugs"}, next)) return true;
            // "gone backwards with potty training ... is that a normal regression?",
            // "regression in my pup's house training".
            for (std::size_t k = i >= 12 ? i - 12 : 0; k < tokens.size() && k <= i + 12; ++k) {
                std::string_view near = lower_word_at(tokens, k);
                if (near.ends_with("'s")) near.remove_suffix(2);
                if (is_one_of({"potty", "toddler", "puppy", "pup", "kitten", "baby", "sleep", "tantrums", "teething", "house-training",
                               "housetraining"},
                              near))
                    return true;
            }
            return false;
        }
        if (w == "normal") {
            // "is a 15% tip still considered normal", "the normal force on a block".
            if (next == "force" || next == "reaction") return true;
            // "the normal to y = x^3 at x = 2".
            if (next == "to" && is_one_of({"y", "f"}, lower_word_at(tokens, i + 2))) return true;
            // "the gradient of the normal to the curve".
            if (next == "to" && lower_word_at(tokens, i + 2) == "the" &&
                is_one_of({"curve", "line", "surface", "plane", "tangent", "graph"}, lower_word_at(tokens, i + 3)))
                return true;
            if (is_one_of({"climate", "pretty", "perfectly", "quite", "completely", "totally", "fairly", "new", "considered", "still",
                           "seem", "seems", "look", "looks", "feel", "feels"},
                          prev) ||
                (prev == "to" && i >= 2 && lower_word_at(tokens, i - 2) == "back"))
                return true;
            // "a normal resting pulse for a 40 year old": a usual value to look up,
            // unless the words are the distribution's.
            // "the normal allowance for cigarettes" alike.
            if ((prev != "a" && prev != "the") || is_one_of({"distribution", "distributed", "curve", "approximation", "model", "variable", "random",
                                    "probability", "table", "population", "range"},
                                   next))
                return false;
            return soon(i, 4, {"for"});
        }
        if (w == "standard" || w == "standrad" || w == "standart")
            return is_one_of({"form", "working", "class", "edition", "issue"}, next) || prev == "gold";
        // "a bar chart of the league table" is a picture, not an X-bar chart.
        if (w == "bar" || w == "pie") return is_one_of({"chart", "charts", "graph", "graphs"}, next) && prev != "x";
        if (w == "significant")
            return is_one_of({"other", "others", "problem", "problems", "issue", "issues", "amount", "figures", "figure", "digits",
                       "figs", "profit", "profits", "damage", "savings", "discount", "upset", "gap", "moment", "event", "events",
                       "milestone", "role", "part", "contribution", "person", "date", "anniversary", "delay", "delays"},
                      next) ||
                   // "did anything significant go wrong", "considered significant".
                   is_one_of({"anything", "something", "nothing", "considered"}, prev) ||
                   (prev == "a" && next == "difference" &&
                    // "is a wheelset 400 g lighter a significant difference on climbs": one
                    // change of one's own weighed up, no data.
                    ((numbers() <= 1 && lately(i, 12, {"is", "was", "would", "will"})) ||
                     // "a significant difference between a 7 kg and a 9 kg blanket": two sizes of a thing to buy.
                     (lower_word_at(tokens, i + 2) == "between" && numbers() == 2 &&
                      [&] {
                          for (std::size_t k = 0; k < tokens.size(); ++k)
                              if (tokens[k].kind == QuestionTokenKind::Number && !is_one_of({"a", "an"}, lower_word_at(tokens, k - 1)))
                                  return false;
                          return true;
                      }()) ||
                     // "will going to 300 Mbps make a significant difference": a change weighed up before it is made.
                     (lately(i, 3, {"make", "makes"}) && lately(i, 14, {"will", "would"})))) ||
                   // "is the crack significant, or is it just the house settling?",
                   // "significant enough to count as dismissal".
                   next == "enough" || or_just_follows(tokens, i);
        if (w == "expected") return is_one_of({"arrival", "delivery"}, next) || is_one_of({"baby", "babies", "due"}, prev);
        if (w == "variance") {
            // "can the council give us a variance", "budgeted 12,500, actual 14,200: is the variance favourable?"
            if (lately(i, 16, {"council", "planning", "zoning", "budget", "budgeted", "accounting"})) return true;
            return is_one_of({"budget", "planning", "zoning", "stock"}, prev) ||
                   soon(i, 8, {"council", "planning", "zoning", "permit", "permission", "budget", "budgeted", "stock", "stocktake",
                               "till", "editions", "edition", "versions", "favourable", "unfavourable", "favorable", "unfavorable"});
        }
        return std::nullopt;
    }
    // Deviations and tolerances of a craft, frequencies of physics and services, a mean person. Each gives its answer, or none to read on.
    std::optional<bool> says_a_spread_or_centre_word_of_a_craft() const {
        // "the deviation from plumb allowed on a wall": a tolerance, not a spread.
        if (w == "deviation" || w == "deviations") {
            if (is_one_of({"standard", "absolute", "mean", "median", "average", "squared"}, prev)) return false;
            // "the magnetic deviation between true north and magnetic north".
            if (is_one_of({"magnetic", "compass"}, prev)) return true;
            // "how much deviation from 50 m is allowed": a tolerance on a length.
            if (next == "from" && i + 2 < tokens.size() && tokens[i + 2].kind == QuestionTokenKind::Number) return true;
            // "deviation from my weekday bedtime" strays from a habit; "from the mean" is a spread.
            if (next == "from") {
                std::size_t k = i + 2;
                if (is_one_of({"my", "your", "our", "the", "a", "their", "his", "her"}, lower_word_at(tokens, k))) ++k;
                const std::string_view from = lower_word_at(tokens, k);
                if (!from.empty() && !is_one_of({"mean", "means", "average", "median", "expected", "expectation", "target",
                                                 "nominal", "normal", "normality", "centre", "center", "line", "regression",
                                                 "fitted", "predicted", "model", "value", "values", "sample", "population"},
                                                from))
                    return true;
            }
            return soon(i, 4, {"recipe", "plan", "route", "rules", "script", "schedule", "instructions", "plumb", "vertical",
                               "level", "square", "allowed", "permitted", "acceptable"}) ||
                   soon(i, 8, {"roadworks", "detour", "diversion", "closure", "compass", "prism", "drawings", "drawing", "gridline",
                               "gridlines"});
        }
        // "a glucose tolerance test", "zero tolerance": the body's or a rule's, no limits of a process.
        if (w == "tolerance")
            return is_one_of({"glucose", "lactose", "pain", "alcohol", "heat", "cold", "drug", "zero", "risk", "exercise"}, prev);
        // "the cutoff frequency of a filter", "the resonant frequency": physics.
        if (w == "frequency")
            return (next == "of" && soon(i, 5, {"line", "bus", "buses", "train", "trains", "service", "tram", "trams", "flights"})) ||
                   is_one_of({"cutoff", "cut-off", "resonant", "natural", "sampling", "clock", "carrier", "radio", "fundamental",
                              "angular", "corner"},
                             prev) ||
                   // "what frequency should I clean the lines", "what frequency does 5G use":
                   // how often to do a thing, or a band, asked without counts.
                   (prev == "what" && is_one_of({"should", "does", "do", "did", "can"}, next)) ||
                   // "what frequency is the mains electricity", "the frequency of Radio 4".
                   soon(i, 6, {"mains", "electricity", "hz", "hertz", "khz", "mhz", "ghz", "station", "wifi", "wi-fi", "fm"});
        // "she says I'm mean for giving her 40 files": unkind, not an average.
        if (w == "mean" && is_one_of({"i'm", "im", "am", "you're", "youre", "he's", "she's", "being"}, prev) &&
            (is_one_of({"for", "to", "when", "because", "if", "and", "but"}, next) || next.empty()))
            return true;
        // "being mean to him", "mean reversion", "the mean value theorem".
        // "the mean distance from the Earth to the Sun": astronomy's figure.
        if (w == "mean" && is_one_of({"distance", "radius", "diameter", "orbital", "anomaly"}, next) &&
            soon(i, 8, {"sun", "earth", "moon", "mars", "venus", "jupiter", "saturn", "mercury", "planet", "planets", "orbit", "star"}))
            return true;
        if (w == "mean")
            return (next == "value" && lower_word_at(tokens, i + 2) == "theorem") || (next == "sea" && lower_word_at(tokens, i + 2) == "level") ||
                   // "the root mean square voltage", "the mean free path".
                   (prev == "root" && next == "square") || (next == "free" && lower_word_at(tokens, i + 2) == "path") ||
                   next == "reversion" || is_one_of({"being", "so", "too", "very", "really", "bit"}, prev) ||
                   // "do mean people live longer?", "a mean streak".
                   is_one_of({"people", "person", "girls", "boys", "kids", "boss", "streak", "comment", "comments", "spirited",
                              "neighbour", "neighbours", "neighbor", "neighbors"}, next) ||
                   (next == "to" && is_one_of({"me", "him", "her", "us", "them", "you"}, lower_word_at(tokens, i + 2)));
        if (w == "expectancy") return true;
        return std::nullopt;
    }
    // Terms of medicine, brewing, knitting, cookery, software and mechanics. Each gives its answer, or none to read on.
    std::optional<bool> says_a_term_of_another_craft() const {
        // "how can I lower my cortisol", "to lower your blood pressure": to bring down.
        if (w == "lower" && is_one_of({"can", "could", "to", "i", "we", "you", "help", "naturally"}, prev) &&
            is_one_of({"my", "your", "his", "her", "our", "their", "its", "blood", "cholesterol", "bills"}, next))
            return true;
        // "hazard perception", "the alpha acid of a hop": driving and brewing.
        if (w == "hazard" && next == "perception") return true;
        // "a knee replacement", "a battery replacement": a part put in, not drawing with replacement.
        if (w == "replacement" && is_one_of({"knee", "hip", "joint", "hormone", "valve", "battery", "screen", "window", "boiler", "roof",
                                             "cataract", "shoulder", "part", "bulb", "tyre", "tire"},
                                            prev))
            return true;
        if (w == "alpha" && is_one_of({"acid", "acids"}, next)) return true;
        if (reach_compared_at(i)) return true;
        // "2x2 ribbing": a knitting pattern, no design of two factors.
        if (w.ends_with("x2") && is_one_of({"rib", "ribbing", "ribbed"}, next)) return true;
        if (is_one_of({"long-tail", "long-tailed"}, w) && next == "cast") return true;
        // "one person talking normally", "the engine runs normally".
        if (w == "normally" && !is_one_of({"distributed", "distribution"}, next) &&
            ((prev.size() > 4 && prev.ends_with("ing")) ||
             is_one_of({"talk", "talks", "speak", "speaks", "walk", "walks", "work", "works", "behave", "behaves", "act", "acts",
                        "breathe", "breathes", "sleep", "sleeps", "eat", "eats", "function", "functions", "run", "runs"},
                       prev)))
            return true;
        // "the curve of the earth", "a learning curve"; "do mean people live longer?".
        if (w == "curve")
            return (next == "of" && soon(i, 3, {"earth", "road", "bay", "spine", "coast", "river", "ball"})) || prev == "learning";
        if (w == "longer" && is_one_of({"live", "lives", "living"}, prev)) return true;
        // "tai chi classes", "brown rice", "poisson en papillote": an exercise, a
        // colour and a fish, not chi-square, Brown-Forsythe or Poisson.
        if (w == "chi")
            return prev == "tai" || is_one_of({"energy", "flow", "gong"}, next) ||
                   soon(i, 8, {"feng", "meridians", "acupuncture", "tai", "qigong"});
        if (w == "brown") return !soon(i, 2, {"forsythe"});
        if (class_has_word(model, "family_names_of_a_dish", w))
            return is_one_of({"en", "au", "cru", "a", "à"}, next) ||
                   soon(i, 8, {"recipe", "fish", "oven", "bake", "baked", "cook", "cooked", "sauce", "papillote"}) ||
                   lately(i, 8, {"recipe", "fish", "cook", "bake"});
        // "my unit test fails in CI": software, not a unit, a test or an interval.
        if (w == "unit" || w == "units") return is_one_of({"test", "tests", "testing"}, next);
        if (w == "ci")
            return is_one_of({"pipeline", "pipelines", "build", "builds", "job", "jobs", "server", "runner"}, next) ||
                   lately(i, 10, {"locally", "unit", "pipeline", "commit", "merge", "deploy", "github", "gitlab", "jenkins"});
        // "at the moment", "wait a moment": time, not a moment of a distribution.
        // "the maximum bending moment", "the moment of inertia": mechanics.
        if (w == "moment")
            return is_one_of({"this", "that", "a", "any", "bending", "turning", "magnetic", "dipole"}, prev) ||
                   (next == "of" && is_one_of({"inertia", "force", "area"}, lower_word_at(tokens, i + 2))) ||
                   (prev == "the" && i >= 2 && is_one_of({"at", "for", "in", "of"}, lower_word_at(tokens, i - 2)));
        // "a correlation between the winter and the losses, or was it mostly typhus?"
        if (w == "correlation" && or_just_follows(tokens, i)) return true;
        return std::nullopt;
    }
    // Rates and margins of money, claims, modes of devices, ranges of reach, service intervals. Each gives its answer, or none to read on.
    std::optional<bool> says_a_money_device_or_service_word() const {
        // "the interest rate on a loan", "a 144 Hz refresh rate", "a profit margin".
        if (w == "rate" || w == "rates")
            return (is_one_of({"interest", "exchange", "mortgage", "tax", "inflation", "unemployment", "refresh", "frame", "bit",
                               "hourly", "vat", "day", "pay", "heart"},
                              prev) &&
                    !is_one_of({"mean", "average", "median", "sd"}, lower_word_at(tokens, i - 2))) ||
                   // "the required rate off 11 overs", "a strike rate": cricket's.
                   is_one_of({"required", "run", "strike", "economy"}, prev) ||
                   // "the rate of climb of a Cessna", "a rate of fire".
                   (next == "of" &&
                    is_one_of({"climb", "descent", "fire", "turn", "knots", "exchange", "pay"}, lower_word_at(tokens, i + 2)));
        // "a profit margin", "a margin of safety for a crane".
        if (w == "margin" || w == "margins")
            return is_one_of({"profit", "gross", "net", "operating", "trading"}, prev) || next == "call" ||
                   (next == "of" && is_one_of({"safety", "victory", "defeat"}, lower_word_at(tokens, i + 2)));
        // "can I claim part of my bill", "claim on my travel insurance", "my claim
        // gets turned down": a claim for money, not one a test weighs.
        // "can we claim the proportion is above a half" is a claim a test weighs.
        if ((w == "claim" || w == "claims") &&
            (next == "that" || (next == "the" && is_one_of({"proportion", "mean", "average", "median", "rate", "difference", "share",
                                                            "percentage", "variance", "correlation"},
                                                           lower_word_at(tokens, i + 2)))))
            return false;
        if (w == "claim" || w == "claims")
            return is_one_of({"i", "we", "can", "insurance", "my", "our", "your", "warranty", "expense", "expenses", "tax", "no"}, prev) ||
                   is_one_of({"on", "back", "form", "refund", "refunds"}, next);
        // "the percent yield" of a reaction is chemistry.
        if (w == "yield") return is_one_of({"percent", "percentage", "theoretical", "actual"}, prev);
        // "what mode should my calculator be in", "what mode is the song in, Dorian or Aeolian?"
        if (w == "mode" || w == "modes")
            return soon(i, 6, {"calculator", "phone", "camera", "car", "laptop", "monitor", "screen", "display", "tv", "television",
                               "printer", "oven", "dishwasher", "router"}) ||
                   soon(i, 10, {"dorian", "lydian", "aeolian", "ionian", "mixolydian", "phrygian", "locrian", "major", "minor"}) ||
                   (next == "of" && is_one_of({"transport", "transportation", "payment", "travel", "delivery", "transmission",
                                        "inheritance", "action", "operation", "entry"},
                                       lower_word_at(tokens, i + 2))) ||
                   is_one_of({"dorian", "lydian", "aeolian", "ionian", "mixolydian", "phrygian", "locrian", "sleep", "airplane",
                       "aeroplane", "dark", "game", "flight", "eco", "reader", "night", "safe", "sport", "battery", "silent",
                       "incognito", "portrait", "landscape"},
                      prev);
        // "what range of night temperatures do peppers need": a condition to look up.
        // "the range of the shuttle buses on one charge": how far a vehicle goes.
        if (w == "range")
            return is_one_of({"vocal", "price", "mountain", "driving", "cruising", "geographic", "geographical", "luminous",
                              "nominal", "visual", "firing", "flight", "shooting", "effective", "wifi", "wi-fi", "bluetooth", "signal"},
                             prev) ||
                   is_one_of({"hood", "cooker", "rover"}, next) ||
                   soon(i, 16, {"charge", "battery", "tank"}) ||
                   // "the range on our handheld radios": how far a device reaches.
                   (is_one_of({"on", "of"}, next) &&
                    soon(i, 8, {"radio", "radios", "walkie-talkie", "walkie-talkies", "laser", "router", "transmitter", "drone", "handset",
                                "handsets", "antenna", "aerial", "vhf", "uhf", "binoculars", "rifle", "telescope"})) ||
                   (next == "of" && soon(i, 8, {"need", "needs", "needed", "ideal", "safe", "healthy", "recommended", "tolerate"})) ||
                   // "my voice has a range of about two octaves".
                   soon(i, 6, {"octave", "octaves"}) || lately(i, 4, {"voice", "voices", "singing", "singer"}) ||
                   (i > 0 && reach_compared_at(i - 1)) ||
                   // "the range of movement of a knee".
                   (next == "of" && is_one_of({"movement", "motion"}, lower_word_at(tokens, i + 2))) ||
                   // "what range should chlorine be kept in", "the recommended range for ...".
                   (next == "should" && lower_word_at(tokens, i - 1) == "what") ||
                   is_one_of({"ideal", "recommended", "safe", "healthy", "optimal", "acceptable"}, prev);
        if (w == "error") return is_one_of({"code", "message", "messages"}, next) || is_one_of({"percentage", "percent"}, prev);
        // "the timetable says 'mean interval 7 minutes'": a service's headway.
        if (w == "interval" || w == "intervals")
            return is_one_of({"booster", "training", "service", "contour", "musical", "hour", "hourly", "minute", "day", "week",
                              "month", "feeding"},
                             prev) ||
                   next == "training" ||
                   soon(i, 12, {"tram", "trams", "bus", "buses", "train", "trains", "timetable"}) ||
                   lately(i, 12, {"tram", "trams", "bus", "buses", "train", "trains", "timetable"}) ||
                   soon(i, 6, {"doses", "meals", "feeds", "injections", "jabs", "vaccinations", "visits"});
        return std::nullopt;
    }
};

}  // namespace

bool in_everyday_phrase(const Model& model, Tokens tokens, std::size_t i) {
    if (!is_word(tokens[i])) return false;
    const std::string_view w = tokens[i].lower;
    const std::string_view next = lower_word_at(tokens, i + 1), prev = i > 0 ? lower_word_at(tokens, i - 1) : std::string_view();
    const PhraseAt at{model, tokens, i, w, next, prev};
    // The groups in the order their checks have always run; the first to decide answers.
    for (auto step : {&PhraseAt::shares_out_or_names_a_place, &PhraseAt::asks_a_chance_of_ones_own, &PhraseAt::trusts_or_tries,
                      &PhraseAt::names_a_model_a_program_or_power, &PhraseAt::says_a_result_word_in_its_everyday_sense,
                      &PhraseAt::says_a_spread_or_centre_word_of_a_craft, &PhraseAt::says_a_term_of_another_craft,
                      &PhraseAt::says_a_money_device_or_service_word})
        if (const auto says = (at.*step)()) return *says;
    return false;
}

bool says_an_everyday_phrase(const Model& model, Tokens tokens) {
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (in_everyday_phrase(model, tokens, i)) return true;
    return false;
}

// A term of other subjects, or a misspelling of one or of an everyday word
// that a keyword spells so ("varience", "avrage", "regresion").
bool is_term_of_other_subjects(std::string_view normalized) {
    static const WordSet* words = normalized_set(kTermsOfOtherSubjects);
    if (words->contains(normalized)) return true;
    if (char_count(normalized) < 5) return false;
    static const std::vector<std::string>* near = [] {
        auto* v = new std::vector<std::string>;
        for (std::string_view w : kTermsOfOtherSubjects) v->push_back(normalize_word(w));
        for (std::string_view w : kEverydayWords) v->push_back(normalize_word(w));
        return v;
    }();
    // A word that extends another ("factori" of "factorial" beside "factor") is no misspelling of it.
    return std::any_of(near->begin(), near->end(), [&](const std::string& w) {
        return one_edit_apart(normalized, w) && !normalized.starts_with(w) && !std::string_view(w).starts_with(normalized);
    });
}

// A word capitalised inside a sentence, not all in capitals, is a name
// ("where Fischer played"); a sentence's first word is not.
bool written_as_a_name(Tokens tokens, std::size_t i) {
    const std::string& t = tokens[i].text;
    if (t.empty() || !std::isupper(static_cast<unsigned char>(t.front())) || tokens[i].lower == t) return false;
    if (std::none_of(t.begin() + 1, t.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); })) return false;
    std::size_t k = i;
    while (k > 0 && is_quote_mark(tokens, k - 1)) --k;
    return k > 0 && !is_one_of({".", "?", "!", ":", ";", "(", "-"}, tokens[k - 1].text);
}

}  // namespace asking

}  // namespace qv
